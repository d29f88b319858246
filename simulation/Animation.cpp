#include "simulation/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Translation.h"
#include "simulation/RunState.h"
#include "transit/Contacts.h"
#include "transit/TransitSearch.h"

namespace {

int64_t NextFrameDueMs = 0;
// The offset the picture shows, when DrawnKnown.
int64_t DrawnOffsetSeconds = 0;
bool DrawnKnown = false;

long double JulianDateAtOffset(int64_t offsetSeconds)
{
    return EnteredJulianDate() + static_cast<long double>(offsetSeconds) / SecondsPerDay;
}

// The clock time rounded to the minute: the CET moment on the grid of whole
// minutes, then its date and time.
TClockTime MinuteOf(long double julianDate)
{
    const long double minutes = std::nearbyint((julianDate + CetMinusUtDays) * MinutesPerDay);
    return ClockTimeOf(minutes / MinutesPerDay - CetMinusUtDays, CetMinusUtHours);
}

}  // namespace

void ResetAnimationState()
{
    TRunState& run = ChangeRun();
    run.TimeStepSeconds = FirstTimeStepSeconds;
    run.AnimationClock = SteadyClockMs;
    run.PlayingBackwards = false;
    ResetShownMoment();
    DrawnKnown = false;
}

void UseWallClock(TWallClock clock)
{
    ChangeRun().AnimationClock = clock;
}

void ResetShownMoment()
{
    ChangeRun().ShownOffsetSeconds = 0;
    ChangeRun().Playing = false;
    NextFrameDueMs = 0;
}

// Moves only to a moment whose date and texts can be formed, so that a move
// beyond the calendar fails once instead of on every following tick.
void MoveShownMoment(int64_t offsetSeconds)
{
    if (offsetSeconds != 0) {
        try {
            const long double jd = JulianDateAtOffset(offsetSeconds);
            CetMomentOf(jd);
            DateTextOf(jd);
        } catch (...) {
            ChangeRun().Playing = false;
            throw;
        }
    }
    ChangeRun().ShownOffsetSeconds = offsetSeconds;
}

void ReturnToEnteredMoment()
{
    MoveShownMoment(0);
}

void StepShownMoment(int sign)
{
    MoveShownMoment(CurrentRun().ShownOffsetSeconds + (sign < 0 ? -1 : 1) * int64_t{CurrentRun().TimeStepSeconds});
}

void SetTimeStep(int32_t seconds)
{
    ChangeRun().TimeStepSeconds = std::clamp(seconds, ShortestTimeStepSeconds, LongestTimeStepSeconds);
}

void DoubleTimeStep()
{
    SetTimeStep(2 * CurrentRun().TimeStepSeconds);
}

void HalveTimeStep()
{
    SetTimeStep(CurrentRun().TimeStepSeconds / 2);
}

void TogglePlaying()
{
    ChangeRun().Playing = !CurrentRun().Playing;
    NextFrameDueMs = CurrentRun().AnimationClock();
}

void PlayForwards()
{
    ChangeRun().PlayingBackwards = false;
}

void ReversePlaying()
{
    ChangeRun().PlayingBackwards = !CurrentRun().PlayingBackwards;
}

void AdvancePlaying(bool singleStep)
{
    if (!CurrentRun().Playing)
        return;
    const int64_t now = CurrentRun().AnimationClock();
    if (!singleStep) {
        if (now < NextFrameDueMs)
            return;
        NextFrameDueMs += PlayFramePeriodMs;
        if (NextFrameDueMs <= now)
            NextFrameDueMs = now + PlayFramePeriodMs;
    }
    StepShownMoment(CurrentRun().PlayingBackwards ? -1 : 1);
}

long double EnteredJulianDate()
{
    return JulianDate(TransitDate, TransitTime);
}

long double ShownJulianDate()
{
    return JulianDateAtOffset(CurrentRun().ShownOffsetSeconds);
}

bool ShownMomentMoved()
{
    return CurrentRun().ShownOffsetSeconds != 0;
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
    std::snprintf(text, sizeof text, "%d.%02d", t.Hour, t.Minute);
    return CetTimeText(text);
}

std::string CetTimeText(const std::string& clock)
{
    //: MEZ: Central European Time (CET), the clock of the entered and the shown moment.
    return Filled(Tr("Animation", "%1 MEZ"), {clock});
}

bool ShownMomentDrawn()
{
    return DrawnKnown && DrawnOffsetSeconds == CurrentRun().ShownOffsetSeconds;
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
    if (!NeighbouringTransit(ShownJulianDate(), direction, ModelInUse(), greatest, PlanetInUse()))
        return false;
    ChangeRun().ShownOffsetSeconds = std::llround((greatest - EnteredJulianDate()) * SecondsPerDay);
    return true;
}

void SwitchTransitPlanet()
{
    const TPlanet other = PlanetInUse() == TPlanet::Venus ? TPlanet::Mercury : TPlanet::Venus;
    SetPlanetInUse(other);
    const long double shown = ShownJulianDate();
    // The other planet's transit at the shown moment itself is the nearest
    // (a moment typed in from the title's list): the searches pass over one
    // within a minute of where they start, so they start two minutes beyond.
    constexpr long double Beyond = 2.0L / (24 * 60);
    long double before = 0, after = 0;
    const bool earlier = NeighbouringTransit(shown + Beyond, -1, ModelInUse(), before, other);
    const bool later = NeighbouringTransit(shown - Beyond, +1, ModelInUse(), after, other);
    if (!earlier && !later)
        return;
    const long double nearest =
        !later || (earlier && std::fabs(shown - before) < std::fabs(after - shown)) ? before : after;
    ChangeRun().ShownOffsetSeconds = std::llround((nearest - EnteredJulianDate()) * SecondsPerDay);
}
