#pragma once
// Time base of the astronomy: the entered Central European clock time and date
// become a Julian Date (UT) and Julian centuries from J2000.0, and a Julian
// Date becomes a date and clock time again; Greenwich sidereal time; rotation
// of a coordinate pair. Stateless; radians throughout.
//
// Time scales: CET exists only at the boundary with the user (what is entered
// and what is shown): JulianDate takes a CET date and clock time and returns
// a UT Julian Date, CetMomentOf and ClockTimeOf turn one back. Everything in
// between is UT; UT1 is taken equal to UT. The default model passes these UT
// Julian Dates (as Julian centuries, JulianCenturies) to the Sun and Venus
// series, which are written in TT: it drops Delta T (astro/Sun.h says what
// that costs). The precise model adds Delta T itself (astro/DeltaT.h,
// astro/PrecisePositions.h).

#include <cstdint>

inline constexpr long double HoursPerDay = 24;
inline constexpr long double MinutesPerDay = 24 * 60;
inline constexpr long double SecondsPerDay = 24 * 3600;
// The program's clock time is CET, UT + 1 h on every date (no summer time).
inline constexpr long double CetMinusUtHours = 1;
inline constexpr long double CetMinusUtDays = CetMinusUtHours / HoursPerDay;

// A date as entered: unchecked, out-of-range fields roll over in the formulas.
struct TCalendarDate {
    int32_t Day = 0, Month = 0, Year = 0;
};

// A moment as the geometry takes it: the CET date and the h.mm clock time
// (a fraction of a minute carries the seconds).
struct TCetMoment {
    TCalendarDate Date;
    long double Time = 0;
};

// A date and a clock time rounded to the second.
struct TClockTime {
    TCalendarDate Date;
    int32_t Hour = 0, Minute = 0, Second = 0;
};

// h.mm clock time (23.14 is 23 h 14 min) in decimal hours; keeps the sign of x.
// A time whose integer part does not fit 64 bits raises ArithmeticError.
long double HoursFromHMM(long double x);
// Julian Date (UT) of a CET date and h.mm clock time; Gregorian from
// 15.10.1582 0.00 CET as entered, Julian before.
// Given: date, CET calendar date; t, CET clock time, h.mm.
// Returned: Julian Date, UT (days): the CET moment less CetMinusUtHours.
long double JulianDate(const TCalendarDate& date, long double t);
// The calendar date of a Julian Day Number (the day whose noon is that Julian
// Date on the scale in question): Gregorian from 2299161 (15 October 1582) on,
// Julian before. A year that does not fit 32 bits raises ArithmeticError.
TCalendarDate CalendarDateOfDayNumber(long double dayNumber);
// The CET date and h.mm clock time of a Julian Date (UT), which JulianDate
// turns back into the same Julian Date: Gregorian from 15.10.1582 CET on,
// Julian before, as an entered date is read; the clock time lies in [0, 24)
// hours. Raises ArithmeticError for a year beyond 32 bits.
TCetMoment CetMomentOf(long double julianDate);
// A Julian Date (UT) as date and clock time on a scale offsetHours ahead of UT
// (0 for UT, CetMinusUtHours for CET), rounded to the second: Gregorian from
// 15 October 1582 of that scale on, Julian before, as JulianDate reads an
// entered date. A date whose year does not fit 32 bits raises ArithmeticError.
TClockTime ClockTimeOf(long double julianDate, long double offsetHours);
// T = (jd - 2451545) / 36525: Julian centuries from J2000.0 on the scale of
// jd (the default model passes UT, for the series' TT; see above).
long double JulianCenturies(long double jd);
// Local mean sidereal time in [0, 2 pi) radians for a CET date, h.mm time
// (turned into UT inside: CET less 1 h) and east longitude (radians, 0 for
// Greenwich): the linear formula from 0 h UT of the date; no nutation, so
// it is not the precise model's apparent sidereal time (eraGst06).
long double SiderealTimeGreenwich(const TCalendarDate& date, long double t, long double longitude);
// (a, b) turned counter-clockwise by the angle whose sine is s and cosine c.
void RotatePair(long double& a, long double& b, long double s, long double c);
