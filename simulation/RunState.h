#pragma once
// The entered parameters and the run state: what the user typed at the last
// start, the values parsed from it, and the flags of the run loop. The run
// loop (RunLoop.h) sets them; the scene, the shown moment, the film, the
// place panel and the status column read them from here.

#include <cstdint>
#include <string>

#include <QtGlobal>

#include "astro/Calendar.h"
#include "transit/Contacts.h"
#include "transit/Shadow.h"

extern bool DefaultsSet;
extern bool Aborted;  // Esc was taken and the restart has not completed
extern bool Paused;
extern bool SingleStep;  // the animation step runs only on ticks with a key waiting
extern int32_t LastKey;
extern int32_t Step;           // changed by Up and Down
extern int32_t Direction;      // changed by + and -
extern int32_t SnapshotCount;  // the number of the last snapshot of this program run
extern std::string DayText, MonthText, YearText, TimeText, ScaleText;
extern TCalendarDate TransitDate;
extern long double TransitTime;  // CET, h.mm
extern long double Scale;        // Earth radii
extern std::string RunStatus;    // shown in the caption while running or paused

// The texts a person reads are translated where they are shown (Tr with the
// context "RunState"). RunningStatus is a mark, not a text: the caption shows
// its own text in its place.
inline constexpr char VersionText[] = QT_TRANSLATE_NOOP("RunState", "29. Februar 2012");
inline constexpr char InputStatus[] = QT_TRANSLATE_NOOP("RunState", "  Eingabe der Parameter");
inline constexpr char RunningStatus[] = " \"p\": Pause, \"Esc\": Abbruch";
inline constexpr char PauseStatus[] = QT_TRANSLATE_NOOP("RunState", "Pausenanfang");
inline constexpr char AbortStatus[] = QT_TRANSLATE_NOOP("RunState", "Abbruch");

// The texts SetDefaults proposes; the command line may change them first.
struct TEnteredTexts {
    std::string Day = "5", Month = "6", Year = "2012", Time = "23.14", Scale = "1";
};

inline constexpr int32_t FirstTimeStepSeconds = 10 * 60;

// Milliseconds of a monotonic wall clock; a slot so that tests drive the time.
using TWallClock = int64_t (*)();
int64_t SteadyClockMs();  // the default

// What this program keeps of a run beyond the variables above: the shown
// moment and its playing (Animation.h), the views switched on, the picked
// place, the films written and the proposed texts.
struct TRunState {
    int64_t ShownOffsetSeconds = 0;                  // shown moment minus entered moment
    int32_t TimeStepSeconds = FirstTimeStepSeconds;  // of the arrow keys and of each played frame
    bool Playing = false;
    // Playing runs backwards after '-' and forwards again after '+'. The run
    // state's Direction, which '-' only negates, stays 0 until '+' is pressed,
    // so playing keeps a direction of its own.
    bool PlayingBackwards = false;
    TWallClock AnimationClock = SteadyClockMs;
    bool ContactCirclesShown = false;
    bool WorldMapShown = false;      // the map stands on the screen instead of the globe
    bool StationMarksShown = false;  // key x: the expeditions' stations on the globe and map
    // Key l: the Sun's disc as the picked place sees it stands in the square
    // instead of the globe; o turns it zenith up, i upside down.
    bool LocalViewShown = false;
    bool LocalViewZenithUp = false;
    bool LocalViewInverted = false;
    bool PlacePicked = false;
    TGeoPlace PickedPlace;
    // The station the place was picked on (its short name and year); empty
    // for a place picked anywhere else.
    std::string PickedStation;
    int32_t PickedStationYear = 0;
    std::string PlaceZone;  // --zone: the zone of the picked place's local times; empty: the place's own
    int32_t FilmCount = 0;  // the number of the last film of this run (Film.h names them)
    TEnteredTexts DefaultTexts;
};

// The run state for reading. It changes only through the operations of the
// modules that own a part of it: the shown moment (Animation.h), the contact
// circles, the world map and the picked place (views), the films and the
// proposed texts (RunLoop.h, ProposeTexts).
const TRunState& CurrentRun();
// For those operations only; tools/global-state.py keeps the list of the
// files that may call it.
TRunState& ChangeRun();

// The texts the next SetDefaults proposes.
void ProposeTexts(const TEnteredTexts& texts);

// The values above as at program start (the proposed texts kept).
void ResetEnteredParameters();

// The model everything is computed in: the series model at the start; k and
// the command line switch it. With Mercury it is always the precise model
// (ModelFor in transit/Shadow.h); k's choice comes back with Venus.
TModel ModelInUse();
void SetModelInUse(TModel model);
// The planet in front of the Sun: Venus at the start; m and --planet switch it.
TPlanet PlanetInUse();
void SetPlanetInUse(TPlanet planet);
// The shadow of the moment in the model and of the planet in use. The last one
// is kept with its moment, model and planet and computed again only when one
// of them changes: a tick
// that shows the same moment again costs a comparison.
const TShadow& ShadowInModel(const TCetMoment& moment);
