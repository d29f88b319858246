#pragma once
// The shown moment: the moment the picture shows, kept apart from the entered
// TransitDate and TransitTime, which the report always describes. The arrow
// keys move it by the time step, Page Up and Page Down change the step, Home
// brings it back, and playing moves it by one step per frame at a steady rate
// of the wall clock. Every start and restart sets it to the entered moment, so
// as long as nobody moves it the picture is the one the start drew.
//
// The shown moment is the entered one plus a whole number of seconds, so that
// stepping there and back returns exactly to the entered moment and its texts.

#include <cstdint>
#include <string>

#include "astro/Calendar.h"
#include "simulation/RunState.h"

inline constexpr int32_t ShortestTimeStepSeconds = 60;
inline constexpr int32_t LongestTimeStepSeconds = 8 * 3600;
inline constexpr int64_t PlayFramePeriodMs = 100;  // 10 frames per second

// The shown moment, the step and playing are kept in the run state
// (CurrentRun().ShownOffsetSeconds and so on) and change only through the
// operations below.

// The wall clock that paces playing.
void UseWallClock(TWallClock clock);

// Back to the state at program start: the entered moment, the first step,
// not playing, the steady clock, nothing drawn.
void ResetAnimationState();
// Start and restart: the entered moment, not playing; the step is kept. The
// scene the start draws is the entered moment's.
void ResetShownMoment();
// Home: back to the entered moment; playing goes on from there.
void ReturnToEnteredMoment();
// The entered moment plus the offset, checked as StepShownMoment checks it.
void MoveShownMoment(int64_t offsetSeconds);
// One time step later (sign +1) or earlier (-1). A moment whose date the
// calendar cannot hold (a year beyond 32 bits) raises ArithmeticError and
// leaves the shown moment where it was, and stops playing.
void StepShownMoment(int sign);
// Doubles or halves the step, kept between ShortestTimeStepSeconds and
// LongestTimeStepSeconds (10 min halves to 5, 2.5, 1.25 and then 1 min;
// 1 min doubles up to 4 h 16 min and then 8 h).
void DoubleTimeStep();
void SetTimeStep(int32_t seconds);  // kept within the same limits
void HalveTimeStep();
// Starts playing (the first frame is due at once) or stops it.
void TogglePlaying();
// '+': play forwards; '-': turn the playing direction round.
void PlayForwards();
void ReversePlaying();
// Run once per animation tick. While playing, one time step in the playing
// direction when a frame is due: every PlayFramePeriodMs of the wall clock,
// however often the ticks come. A tick that comes late gives one frame, not the ones missed, so a
// pause, a slow redraw or a film written in between never makes the moment
// jump. In single-step mode every call gives one frame.
void AdvancePlaying(bool singleStep);

// Julian Dates (UT) of the entered and the shown moment.
long double EnteredJulianDate();
long double ShownJulianDate();
bool ShownMomentMoved();  // the shown moment is not the entered one
// The shown moment for the geometry: the entered TransitDate and TransitTime
// themselves while it was not moved, else CetMomentOf (astro/Calendar.h) its
// Julian Date.
TCetMoment ShownCetMoment();

// The moment in the form of the entered texts, rounded to the minute:
// "6.6.2012" and "1.29 MEZ" (no leading zeros; two digits of minutes).
std::string DateTextOf(long double julianDate);
std::string TimeTextOf(long double julianDate);
// A clock time (CET, "23.14") as the screen shows it: "23.14 MEZ", in English
// "23.14 CET".
std::string CetTimeText(const std::string& clock);

// Whether the picture shows the shown moment. The scene marks the offset of
// the moment it drew (0 for the entered moment); a film, which draws other
// moments, forgets it.
bool ShownMomentDrawn();
void MarkMomentDrawn(int64_t offsetSeconds);
void ForgetDrawnMoment();

// n and v: the shown moment becomes greatest transit of the next (+1) or the
// previous (-1) transit; false, and nothing moves, when there is none.
bool JumpToNeighbouringTransit(int direction);
// Key m: Venus becomes Mercury and back, and the shown moment moves to the
// greatest moment of the other planet's transit nearest to it (the shown
// moment stays where no transit lies within the list's years). Mercury is
// computed in the precise model.
void SwitchTransitPlanet();
