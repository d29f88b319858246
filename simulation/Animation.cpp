#include "simulation/Animation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "simulation/RunState.h"
#include "transit/Contacts.h"
#include "transit/TransitSearch.h"

int64_t ShownOffsetSeconds = 0;
int32_t TimeStepSeconds = FirstTimeStepSeconds;
bool Playing = false;
bool PlayingBackwards = false;
TWallClock AnimationClock = SteadyClockMs;

namespace {

int64_t NextFrameDueMs = 0;
// The offset the picture shows, when DrawnKnown.
int64_t DrawnOffsetSeconds = 0;
bool DrawnKnown = false;

long double JulianDateAtOffset(int64_t offsetSeconds)
{
    return EnteredJulianDate() + static_cast<long double>(offsetSeconds) / SecondsPerDay;
}

// Moves only to a moment whose date and texts can be formed, so that a move
// beyond the calendar fails once instead of on every following tick.
void MoveShownMomentTo(int64_t offsetSeconds)
{
    if (offsetSeconds != 0) {
        try {
            const long double jd = JulianDateAtOffset(offsetSeconds);
            CetMomentOf(jd);
            DateTextOf(jd);
        } catch (...) {
            Playing = false;
            throw;
        }
    }
    ShownOffsetSeconds = offsetSeconds;
}

// The clock time rounded to the minute: the CET moment on the grid of whole
// minutes, then its date and time.
TClockTime MinuteOf(long double julianDate)
{
    const long double minutes = std::nearbyint((julianDate + CetMinusUtDays) * MinutesPerDay);
    return ClockTimeOf(minutes / MinutesPerDay - CetMinusUtDays, CetMinusUtHours);
}

}  // namespace

int64_t SteadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ResetAnimationState()
{
    TimeStepSeconds = FirstTimeStepSeconds;
    AnimationClock = SteadyClockMs;
    PlayingBackwards = false;
    ResetShownMoment();
    DrawnKnown = false;
}

void ResetShownMoment()
{
    ShownOffsetSeconds = 0;
    Playing = false;
    NextFrameDueMs = 0;
}

void ReturnToEnteredMoment()
{
    MoveShownMomentTo(0);
}

void StepShownMoment(int sign)
{
    MoveShownMomentTo(ShownOffsetSeconds + (sign < 0 ? -1 : 1) * int64_t{TimeStepSeconds});
}

void DoubleTimeStep()
{
    TimeStepSeconds = std::min(2 * TimeStepSeconds, LongestTimeStepSeconds);
}

void HalveTimeStep()
{
    TimeStepSeconds = std::max(TimeStepSeconds / 2, ShortestTimeStepSeconds);
}

void TogglePlaying()
{
    Playing = !Playing;
    NextFrameDueMs = AnimationClock();
}

void PlayForwards()
{
    PlayingBackwards = false;
}

void ReversePlaying()
{
    PlayingBackwards = !PlayingBackwards;
}

void AdvancePlaying(bool singleStep)
{
    if (!Playing)
        return;
    const int64_t now = AnimationClock();
    if (!singleStep) {
        if (now < NextFrameDueMs)
            return;
        NextFrameDueMs += PlayFramePeriodMs;
        if (NextFrameDueMs <= now)
            NextFrameDueMs = now + PlayFramePeriodMs;
    }
    StepShownMoment(PlayingBackwards ? -1 : 1);
}

long double EnteredJulianDate()
{
    return JulianDate(TransitDate, TransitTime);
}

long double ShownJulianDate()
{
    return JulianDateAtOffset(ShownOffsetSeconds);
}

bool ShownMomentMoved()
{
    return ShownOffsetSeconds != 0;
}

TCetMoment ShownCetMoment()
{
    if (!ShownMomentMoved())
        return TCetMoment{TransitDate, TransitTime};
    return CetMomentOf(ShownJulianDate());
}

std::string DateTextOf(long double julianDate)
{
    const TCalendarDate date = MinuteOf(julianDate).Date;
    char text[40];
    std::snprintf(text, sizeof text, "%d.%d.%d", date.Day, date.Month, date.Year);
    return text;
}

std::string TimeTextOf(long double julianDate)
{
    const TClockTime t = MinuteOf(julianDate);
    char text[24];
    std::snprintf(text, sizeof text, "%d.%02d MEZ", t.Hour, t.Minute);
    return text;
}

bool ShownMomentDrawn()
{
    return DrawnKnown && DrawnOffsetSeconds == ShownOffsetSeconds;
}

void MarkMomentDrawn(int64_t offsetSeconds)
{
    DrawnOffsetSeconds = offsetSeconds;
    DrawnKnown = true;
}

void ForgetDrawnMoment()
{
    DrawnKnown = false;
}

bool JumpToNeighbouringTransit(int direction)
{
    long double greatest = 0;
    if (!NeighbouringTransit(ShownJulianDate(), direction, ModelInUse(), greatest))
        return false;
    ShownOffsetSeconds = std::llround((greatest - EnteredJulianDate()) * SecondsPerDay);
    return true;
}
