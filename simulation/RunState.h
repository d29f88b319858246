#pragma once
// The entered parameters and the run state: what the user typed at the last
// start, the values parsed from it, and the flags of the run loop. The run
// loop (RunLoop.h) sets them; the scene, the shown moment, the film, the
// place panel and the status column read them from here.

#include <cstdint>
#include <string>

#include "astro/Calendar.h"
#include "transit/Shadow.h"

extern bool DefaultsSet;
extern bool Aborted;  // Esc was taken and the restart has not completed
extern bool Paused;
extern bool SingleStep;  // the animation step runs only on ticks with a key waiting
extern int32_t LastKey;
extern int32_t Step;           // changed by Up and Down
extern int32_t Direction;      // changed by + and -
extern int32_t SnapshotCount;  // the number of the last snapshot of this program run
extern int32_t FilmCount;      // the number of the last film of this run (Film.h names them)
extern std::string DayText, MonthText, YearText, TimeText, ScaleText;
extern TCalendarDate TransitDate;
extern long double TransitTime;  // CET, h.mm
extern long double Scale;        // Earth radii
extern std::string RunStatus;    // shown in the caption while running or paused

inline constexpr char VersionText[] = "29. Februar 2012";
inline constexpr char InputStatus[] = "  Eingabe der Parameter";
inline constexpr char RunningStatus[] = " \"p\": Pause, \"Esc\": Abbruch";
inline constexpr char PauseStatus[] = "Pausenanfang";
inline constexpr char AbortStatus[] = "Abbruch";

// The texts SetDefaults proposes; the command line may change them first.
struct TEnteredTexts {
    std::string Day = "5", Month = "6", Year = "2012", Time = "23.14", Scale = "1";
};
extern TEnteredTexts DefaultTexts;

// The values above as at program start (the proposed texts kept).
void ResetEnteredParameters();

// The model everything is computed in: the series model at the start; k and
// the command line switch it.
TModel ModelInUse();
void SetModelInUse(TModel model);
// The shadow of the moment in the model in use. The last one is kept with its
// moment and model and computed again only when one of them changes: a tick
// that shows the same moment again costs a comparison.
const TShadow& ShadowInModel(const TCetMoment& moment);
