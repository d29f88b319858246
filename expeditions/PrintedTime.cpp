/*
 * Turns a time as an observer printed it into a UT Julian Date, and formats such a date back as
 * text. UniversalTimeOf goes from the printed date and clock to local mean time, then takes off
 * the longitude to reach Greenwich. For apparent solar time it then calls EquationOfTimeSeconds in
 * a short fixed-point loop, so the correction is taken at the instant being solved for. IsoTimeOf
 * is the inverse used in messages and CSV output.
 */
#include "expeditions/PrintedTime.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/DeltaT.h"
#include "astro/PrecisePositions.h"

namespace {

constexpr int Corrections = 2;

// Julian Date of the local civil midnight that begins the date, counted as
// if the local clock were UT.
long double MidnightOf(const TCalendarDate& date)
{
    // Adds CetMinusUtDays to the Julian Date of 0 h, so the result is the local midnight read on
    // that clock.
    return JulianDate(date, 0) + CetMinusUtDays;
}

}  // namespace

long double EquationOfTimeSeconds(long double jdUT)
{
    const TApparentPlaces places = ApparentPlaces(jdUT, DeltaTSeconds(DecimalYear(jdUT)));
    const long double rightAscension = std::atan2(places.Sun.Y, places.Sun.X);
    const long double apparentSolar = places.SiderealTime - rightAscension + Pi;
    // Mean solar time at Greenwich as an angle from midnight: the fraction of the UT day elapsed
    // since the Julian Date's .5 boundary, times 2 pi.
    const long double meanSolar = TwoPi * (jdUT - 0.5L - std::floor(jdUT - 0.5L));
    // remainder wraps the difference into (-pi, pi] across midnight: apparent 0.01 rad less mean
    // 6.27 rad is -6.26, which wraps to +0.023 rad, about +319 s, not nearly a day.
    return std::remainder(apparentSolar - meanSolar, TwoPi) * SecondsPerDay / TwoPi;
}

long double UniversalTimeOf(const TPrintedTime& printed, long double eastLongitude)
{
    // An astronomical day adds half a day: June 5, 20 h printed becomes June 5 midnight + 0.5 +
    // 20/24, June 6 at 08 h.
    const long double localClock =
        MidnightOf(printed.Date) + (printed.AstronomicalDay ? 0.5L : 0) + printed.Seconds / SecondsPerDay;
    // East longitude is ahead of Greenwich: a station at +pi/2 (90 degrees E) is 0.25 day ahead,
    // so 0.25 is taken off.
    const long double meanAtGreenwich = localClock - eastLongitude / TwoPi;
    if (printed.Convention == TTimeConvention::LocalMean)
        return meanAtGreenwich;
    long double ut = meanAtGreenwich;
    // Each pass evaluates the equation of time at the latest UT estimate and subtracts it from the
    // fixed mean time, starting from the mean time itself.
    for (int i = 0; i < Corrections; ++i)
        ut = meanAtGreenwich - EquationOfTimeSeconds(ut) / SecondsPerDay;
    return ut;
}

std::string IsoTimeOf(long double jdUT)
{
    const TClockTime t = ClockTimeOf(jdUT, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.Date.Year, t.Date.Month, t.Date.Day, t.Hour,
                  t.Minute, t.Second);
    return text;
}
