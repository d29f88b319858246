#pragma once
// Times as the observers of the transits printed them, made UT: the
// astronomical day (counted from noon) made civil, local apparent (true)
// solar time made local mean time with the equation of time of the precise
// model, and the station's longitude taken off to reach Greenwich.

#include <string>

#include "astro/Calendar.h"

enum class TTimeConvention { LocalApparent, LocalMean };

// A time as printed.
//   Date              the day as printed (Gregorian)
//   AstronomicalDay   the day began at noon: "June 5, 20h" is June 6, 08 h civil
//   Seconds           the time of day as printed, seconds
struct TPrintedTime {
    TCalendarDate Date;
    bool AstronomicalDay = false;
    long double Seconds = 0;
    TTimeConvention Convention = TTimeConvention::LocalApparent;
};

// The equation of time (apparent less mean solar time) at a UT Julian Date,
// seconds: Greenwich apparent sidereal time less the Sun's apparent right
// ascension of the precise model, plus 12 h, less UT. Positive when a
// sundial runs ahead of the mean clock (early November: about +16 min).
long double EquationOfTimeSeconds(long double jdUT);

// The UT Julian Date of a printed time at a station of the given east
// longitude (radians). Apparent time is solved for the equation of time at
// the instant itself (two corrections reach 1e-6 s).
long double UniversalTimeOf(const TPrintedTime& printed, long double eastLongitude);

// A UT Julian Date as YYYY-MM-DDTHH:MM:SS (Gregorian, rounded to the second).
std::string IsoTimeOf(long double jdUT);
