#pragma once
// The expeditions on the command line: --expeditionen JAHR prints the replay
// of a transit's historical timings against the precise model as CSV,
// --parallaxe JAHR or --parallaxe DATEI.csv the solar parallax reduced from
// them or from a user's own timings. Either stands alone on the command line.

#include <string>

#include "expeditions/Observations.h"

inline constexpr char ReplayOption[] = "--expeditionen";
inline constexpr char ParallaxOption[] = "--parallaxe";

// One of the two options with its value as given (UTF-8).
struct TExpeditionsRequest {
    std::string Option, Value;
};

// Prints the answer on standard output and returns 0, or returns 2 with one
// German line on standard error (naming the file's row where a row is at
// fault) and nothing on standard output. The data file is looked for beside
// the executable as the map data are.
int RunExpeditionsRequest(const TExpeditionsRequest& request, const std::string& executablePath);
