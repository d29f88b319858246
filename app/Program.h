#pragma once
// The program entry: the command line, the interactive program with its
// window and run loop, and the batch run that draws one scene headless.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ExpeditionsBatch.h"
#include "app/Usage.h"
#include "simulation/RunLoop.h"

struct TProgramOptions {
    TEnteredTexts Texts;  // proposed (interactive) or used (batch) texts
    bool Batch = false;
    int32_t Width = 1280;  // batch screen size
    int32_t Height = 1024;
    bool Windowed = false;  // --window: a decorated window of the size below
    int32_t WindowWidth = 1280, WindowHeight = 1024;
    std::string SnapshotFile;                           // batch picture; empty: the program's snapshot name
    std::string FilmFile;                               // batch film of the passage; empty: none
    bool Apparent = false;                              // the precise model (--apparent, --precise)
    bool PlaceGiven = false;                            // a place picked from the start
    long double PlaceLatitude = 0, PlaceLongitude = 0;  // degrees, north and east positive
    std::string PlaceCity;                              // --place NAME: a city of CITY.DAT (UTF-8), found at the start
    std::string MapFile;                                // batch world map of the transit; empty: none
    std::string GeoJsonFile, KmlFile;                   // batch world map as GeoJSON, KML; empty: none
    std::string IcsFile;                                // batch calendar of the place's contacts; empty: none
    std::string ViewFile;                               // batch local view of the place; empty: none
    bool ViewZenithUp = false, ViewInverted = false;    // the local view's orientation (keys o, i)
    bool StationMarks = false;                          // --stationen: the expeditions' stations shown (key x)
    bool Cities = false;                                // list every city's contacts for the entered moment
    // --zone: the IANA zone of every place's local times; empty: each place's own.
    std::string Zone;
    // --sprache, --lang: "de" or "en"; empty for the locale's language. Read
    // once more before the other options (their messages speak it).
    std::string Language;
    bool Help = false;
    bool Version = false;
    bool Transits = false;  // list the transits of the years TransitsFrom to TransitsTo
    int32_t TransitsFrom = 0, TransitsTo = 0;
    TPlanet Planet = TPlanet::Venus;                 // --planet
    std::optional<TExpeditionsRequest> Expeditions;  // --expeditionen, --parallaxe: alone
};

// Reads the options; a bad one raises std::invalid_argument with a message
// (UTF-8) naming it.
TProgramOptions ParseCommandLine(const std::vector<std::string>& arguments);
std::string VersionLine();

// The executable's path as the kernel derives the program's name from it.
std::string ExecutablePath(const char* argv0);

// Creates the main window and the input dialog, prepares the kernel and
// installs the start and tick procedures. Needs a QApplication. A window size
// (client area) asks for a decorated window instead of the whole screen.
void StartProgram(const std::string& executablePath, const TEnteredTexts& texts, int32_t windowWidth = 0,
                  int32_t windowHeight = 0);
// Draws the scene for the given texts on a headless screen of the given size,
// writes the report and saves the picture, then the film when one is asked
// for. Needs a QApplication. Errors raise.
void RunBatch(const std::string& executablePath, const TProgramOptions& options);

// The city --place names (PlaceCity) as the place's degrees; an unknown name
// raises std::invalid_argument (UTF-8) listing close names.
void ResolvePlaceCity(TProgramOptions& options);

// The mode and the place the options ask for (after StartProgram or at the
// start of RunBatch).
void ApplyViewOptions(const TProgramOptions& options);

// The whole program: returns the process's exit code.
int ProgramMain(int argc, char** argv);
