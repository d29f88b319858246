/*
 * Tests the calendar routines: reading hours written as H.MM, turning a CET date and clock time
 * into a Julian Date, Julian centuries from J2000, Greenwich sidereal time with a longitude, the
 * RotatePair rotation, and turning a Julian Date back into a calendar date and time. Expected
 * values come from published instants, from ERFA (eraCal2jd, eraGmst82) and from hand evaluation
 * of the day-count formula. Dates are written day, month, year. A time of 1.00 CET is 0 h UT, so
 * the ERFA comparisons and the UT helper pass 1.00 to JulianDate.
 */
#include "astro/Calendar.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <erfa.h>
#include <gtest/gtest.h>

#include "tests/vecmath/ExtendedNear.h"
#include "vecmath/Mathe.h"

namespace {

// Scales tolerances to the spacing of long double values near 1, so the exact-looking cases may
// differ only by rounding.
constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();

struct THoursCase {
    long double hmm, want, tolerance;
    const char* source;
};

// The digits after the point are read as minutes: 23.14 gives 23 + 14/60, and 1.75 gives 1 + 75/60
// = 2.25 because minutes are not checked. The sign applies to both parts, so -1.30 gives -1.5.
TEST(HoursFromHMM, ConvertsMinutesAndKeepsTheSign)
{
    const THoursCase cases[] = {
        {23.14L, 23 + 14 / 60.0L, 32 * Epsilon, "23 h 14 min"},
        {1.75L, 2.25L, 8 * Epsilon, "minutes are not validated: 75 min"},
        {-1.30L, -1.5L, 8 * Epsilon, "both parts keep the sign"},
        {-0.30L, -0.5L, 8 * Epsilon, "half an hour before midnight"},
        {24.00L, 24, 0, "24.00 is a valid clock time"},
        {9223372036854775807.0L, 9223372036854775807.0L, 0, "largest hour count of 64 bits"},
    };
    for (const THoursCase& c : cases)
        EXPECT_TRUE(ExtendedNear(HoursFromHMM(c.hmm), c.want, c.tolerance)) << c.source;
}

// 2^63 is the first hour count that no longer fits a signed 64-bit integer, while 2^63 - 1 in the
// test above must convert exactly; NaN and infinity must throw too.
TEST(HoursFromHMM, HourCountBeyond64BitsIsArithmeticError)
{
    for (long double t : {1e30L, -1e30L, 9223372036854775808.0L, std::numeric_limits<long double>::quiet_NaN(),
                          std::numeric_limits<long double>::infinity()})
        EXPECT_THROW(HoursFromHMM(t), ArithmeticError) << t;
}

struct TJulianDateCase {
    TCalendarDate date;
    long double t, want, tolerance;
    const char* source;
};

// 13.00 CET is 12 h UT, so 1.1.2000 gives exactly 2451545.0. For 23.14 CET, 0 h UT of 5 June 2012
// is 2456083.5, and 22 h 14 min UT adds 0.926389, giving 2456084.426389.
TEST(JulianDate, PublishedInstants)
{
    // The switch between calendars compares the entered CET date. So 14.10.1582 23.59 is still
    // Julian, and 10 days after Julian 4 October, that is 2299169.5 plus 22 h 59 min UT, even
    // though that UT instant falls after 15.10.1582 0 h UT.
    const TJulianDateCase cases[] = {
        {{1, 1, 2000}, 13.00L, 2451545.0L, 0, "J2000.0 is 2000 January 1, 12 h UT"},
        {{5, 6, 2012}, 23.14L, 2456084.4263889L, 5e-8L, "transit of 2012, 22:14 UT"},
        {{15, 10, 1582}, 1.00L, 2299160.5L, 0, "first Gregorian day, 0 h UT"},
        {{4, 10, 1582}, 1.00L, 2299159.5L, 0, "last Julian day, 0 h UT"},
        {{14, 10, 1582},
         23.59L,
         2299169.5L + (22 + 59 / 60.0L) / 24,
         1e-9L,
         "a Julian date although 15.10.1582 0.00 UT has passed: the switch uses the CET date"},
        {{15, 10, 1582}, 0.00L, 2299160.5L - 1 / 24.0L, 1e-9L, "Gregorian from 0.00 CET"},
        {{1, 3, -4712}, 13.00L, 60.0L, 1e-9L, "day 60 of the Julian day count (leap year 4713 BC)"},
        {{1, 1, -4712},
         13.00L,
         1.0L,
         1e-9L,
         "day 0 of the count, but trunc(365.25 * -1) rounds toward zero: one day more for Y < 0"},
    };
    for (const TJulianDateCase& c : cases)
        EXPECT_TRUE(ExtendedNear(JulianDate(c.date, c.t), c.want, c.tolerance)) << c.source;
}

// The Gregorian calendar against ERFA's eraCal2jd, at 0 h UT (1.00 CET).
// Years beyond 300000 overflow Year * 10000 and Year + 4712 in 32 bits.
TEST(JulianDate, AgreesWithErfaOnGregorianDates)
{
    // Includes INT32_MAX as a year; per the note above, Year * 10000 and Year + 4712 would
    // overflow in 32 bits there.
    const TCalendarDate dates[] = {
        {15, 10, 1582}, {29, 2, 1600}, {1, 3, 1700},   {28, 2, 1900},  {1, 3, 1900},   {31, 12, 1999},
        {29, 2, 2000},  {5, 6, 2012},  {11, 12, 2117}, {31, 12, 2200}, {1, 3, 300000}, {31, 12, 2147483647},
    };
    for (const TCalendarDate& d : dates) {
        double mjd0 = 0, mjd = 0;
        // eraCal2jd returns 0 on success and splits the result as 2400000.5 plus the MJD; ASSERT
        // stops the test if ERFA rejects a date.
        ASSERT_EQ(eraCal2jd(d.Year, d.Month, d.Day, &mjd0, &mjd), 0);
        // Exact equality: at 1.00 CET both sides are the Julian Date of 0 h UT of the same day.
        EXPECT_EQ(JulianDate(d, 1.00L), static_cast<long double>(mjd0) + static_cast<long double>(mjd))
            << d.Day << "." << d.Month << "." << d.Year;
    }
}

struct TSameInstantCase {
    TCalendarDate date;
    long double t;
    TCalendarDate sameDate;
    long double sameT;
    const char* source;
};

// Each pair must name the same instant, so month 13 or 0, day 32, 24.00 and negative times carry
// into the neighbouring unit instead of failing.
TEST(JulianDate, OutOfRangeFieldsRollOver)
{
    const TSameInstantCase cases[] = {
        {{5, 13, 2011}, 12.00L, {5, 1, 2012}, 12.00L, "month 13 is January of the next year"},
        {{5, 0, 2012}, 12.00L, {5, 12, 2011}, 12.00L, "month 0 is December of the year before"},
        {{32, 1, 2012}, 12.00L, {1, 2, 2012}, 12.00L, "day 32 of January is 1 February"},
        {{5, 6, 2012}, 24.00L, {6, 6, 2012}, 0.00L, "24.00 is 0.00 of the next day"},
        {{6, 6, 2012}, -0.30L, {5, 6, 2012}, 23.30L, "negative times count back from midnight"},
        {{1, 1, 2012}, -25.00L, {30, 12, 2011}, 23.00L, "a negative time may cross a month and a year"},
    };
    for (const TSameInstantCase& c : cases)
        EXPECT_TRUE(ExtendedNear(JulianDate(c.date, c.t), JulianDate(c.sameDate, c.sameT), 1e-9L)) << c.source;
}

// Fields at the limits of 32 bits: the sums are formed without overflow.
// Expected values are the day-count formula evaluated by hand at 1.00 CET.
TEST(JulianDate, FieldsAtThe32BitLimits)
{
    // Expected values come from evaluating the day-count formula by hand, as each source string
    // shows, so they check that Month + 1 = 2^31 and Year = INT32_MIN do not wrap.
    const TJulianDateCase cases[] = {
        {{5, INT32_MAX, 2012},
         1.00L,
         65715670246.5L,
         1e-6L,
         "Month + 1 = 2^31: trunc(365.25 * 6724) + trunc(30.6001 * 2^31) + 5 - 76.5"},
        {{1, 1, INT32_MIN},
         1.00L,
         -784366681373.5L,
         1e-6L,
         "Year + 4712 - 1 = -2147478937, Julian calendar: trunc(365.25 Y) + 428 + 1 - 63.5"},
    };
    for (const TJulianDateCase& c : cases)
        EXPECT_TRUE(ExtendedNear(JulianDate(c.date, c.t), c.want, c.tolerance)) << c.source;
}

// A huge clock time throws both in JulianDate and through SiderealTimeGreenwich, and a huge
// longitude (third argument) throws as well.
TEST(JulianDate, HugeTimeIsArithmeticError)
{
    EXPECT_THROW(JulianDate({5, 6, 2012}, 1e30L), ArithmeticError);
    EXPECT_THROW(SiderealTimeGreenwich({5, 6, 2012}, 1e30L, 0), ArithmeticError);
    EXPECT_THROW(SiderealTimeGreenwich({5, 6, 2012}, 23.14L, 1e30L), ArithmeticError);
}

// One Julian century is 36525 days counted from JD 2451545.0, so that date gives 0 and one century
// later gives 1.
TEST(JulianCenturies, CountsFromJ2000)
{
    EXPECT_EQ(JulianCenturies(2451545.0L), 0);
    EXPECT_EQ(JulianCenturies(2451545.0L + 36525), 1);
    const long double transit2012 = JulianCenturies(JulianDate({5, 6, 2012}, 23.14L));
    const long double february1998 = JulianCenturies(JulianDate({1, 2, 1998}, 13.00L));
    EXPECT_TRUE(ExtendedNear(transit2012, 0.1242827211L, 5e-11L)) << "transit of 2012";
    EXPECT_TRUE(ExtendedNear(february1998, -0.0191375770L, 5e-11L)) << "1.2.1998";
}

// 24 h of sidereal time is 2π, so one hour is π/12 rad; the tables below are in hours and are
// converted with this.
constexpr long double RadiansPerHour = Pi / 12;

// The longitude is in radians, east positive: +π/2 adds 6 h.
struct TSiderealCase {
    TCalendarDate date;
    long double t, longitude, wantHours, toleranceHours;
    const char* source;
};

// Adding the longitude's hours to Greenwich time and wrapping gives the last row: 15.21562 - 12 =
// 3.21562 h.
TEST(SiderealTimeGreenwich, ReferenceInstants)
{
    const TSiderealCase cases[] = {
        {{1, 1, 2000}, 13.00L, 0, 18.69737L, 5e-6L, "J2000.0 (4.89496 rad)"},
        {{5, 6, 2012}, 23.14L, 0, 15.21562L, 5e-6L, "transit of 2012 (3.98344 rad)"},
        {{5, 6, 2012}, 23.14L, Pi / 2, 21.21562L, 5e-6L, "6 h later at longitude 90 E"},
        {{5, 6, 2012}, 23.14L, -Pi, 3.21562L, 5e-6L, "12 h earlier at 180 W, wrapped into [0, 24 h)"},
    };
    for (const TSiderealCase& c : cases)
        EXPECT_TRUE(ExtendedNear(SiderealTimeGreenwich(c.date, c.t, c.longitude), c.wantHours * RadiansPerHour,
                                 c.toleranceHours * RadiansPerHour))
            << c.source;
}

// At the rule's epoch (1984 January 1, 0 h UT) a longitude that cancels the
// 6.656306 h of Greenwich leaves remainders of a few ulps around zero; one
// just below zero must not round up to 24 h.
TEST(SiderealTimeGreenwich, StaysBelowTwoPiForRemaindersJustBelowZero)
{
    // Cancels the 6.656306 h Greenwich value at the rule's epoch, expressed in radians.
    long double longitude = -6.656306L * Pi / 12;
    for (int step = 0; step < 6; ++step) {
        const long double got = SiderealTimeGreenwich({1, 1, 1984}, 1.00L, longitude);
        EXPECT_GE(got, 0) << longitude;
        EXPECT_LT(got, TwoPi) << longitude;
        // Each step makes the longitude one ulp more negative, so the six values move through the
        // cancellation point and some remainders fall just below zero.
        longitude = std::nextafter(longitude, -Pi);
    }
}

// Against IAU 1982 GMST (ERFA eraGmst82), whose quadratic term the linear rule
// leaves out: it stays within 0.05 s of time from 1950 to 2050. The dates
// before 1984 take the branch that wraps a negative remainder.
TEST(SiderealTimeGreenwich, AgreesWithErfaGmst82)
{
    constexpr long double ToleranceSeconds = 0.05L;
    // Years 1950 to 2050 in steps of 5, months 1, 5 and 9 on the 17th, at four clock times,
    // reaching dates on both sides of 1984.
    for (int32_t year = 1950; year <= 2050; year += 5)
        for (int32_t month = 1; month <= 12; month += 4)
            for (long double t : {0.00L, 7.30L, 13.00L, 23.59L}) {
                const TCalendarDate date{17, month, year};
                const long double got = SiderealTimeGreenwich(date, t, 0);
                ASSERT_GE(got, 0);
                ASSERT_LT(got, TwoPi);
                // The test's UT Julian Date is passed to eraGmst82 as UT1, split at 2451545.0 so
                // the double keeps its precision.
                const double jd = static_cast<double>(JulianDate(date, t));
                const double want = eraGmst82(2451545.0, jd - 2451545.0);
                // eraAnpm wraps the difference into ±π, so results just below 2π and just above 0
                // count as close; dividing by RadiansPerHour and multiplying by 3600 gives seconds
                // of time.
                const long double seconds =
                    static_cast<long double>(eraAnpm(want - static_cast<double>(got))) / RadiansPerHour * 3600;
                EXPECT_LT(std::fabs(seconds), ToleranceSeconds)
                    << "17." << month << "." << year << " " << t << ": want " << want << " got " << got;
            }
}

// The results match a' = a·cos − b·sin and b' = a·sin + b·cos. With (0, 1) and 23.5 degrees this
// gives (−sin, cos) = (−0.39875, 0.91706).
TEST(RotatePair, TurnsEclipticNorthIntoEquatorialCoordinates)
{
    constexpr long double Obliquity = 0.4101523742186674506L;  // 23.5 degrees
    long double a = 0, b = 1;
    RotatePair(a, b, std::sin(Obliquity), std::cos(Obliquity));
    EXPECT_TRUE(ExtendedNear(a, -0.3987491L, 5e-8L));
    EXPECT_TRUE(ExtendedNear(b, 0.9170601L, 5e-8L));
}

// If a were overwritten before b was formed, b would be 4·0 + (−4)·1 = −4 instead of 3.
TEST(RotatePair, UsesTheOldPairForBothResults)
{
    long double a = 3, b = 4;
    RotatePair(a, b, 1, 0);  // a quarter turn
    EXPECT_EQ(a, -4);
    EXPECT_EQ(b, 3);
}

// ---- Julian Date to calendar --------------------------------------------------------

// Julian Date (UT) of a UT calendar date and clock time.
long double UT(TCalendarDate date, int hour, int minute, long double second)
{
    // 1.00 CET is 0 h UT of the date, and the clock time is added as a fraction of a day.
    return JulianDate(date, 1.00L) + (hour * 3600 + minute * 60 + second) / SecondsPerDay;
}

// Compares field by field so that a failure names the field that differs.
void ExpectClockTime(const TClockTime& t, const TClockTime& want)
{
    EXPECT_EQ(t.Date.Year, want.Date.Year);
    EXPECT_EQ(t.Date.Month, want.Date.Month);
    EXPECT_EQ(t.Date.Day, want.Date.Day);
    EXPECT_EQ(t.Hour, want.Hour);
    EXPECT_EQ(t.Minute, want.Minute);
    EXPECT_EQ(t.Second, want.Second);
}

// ClockTimeOf adds the offset in hours and rounds to the nearest second. For example, 59.6 s
// rounds up to 60 and carries through the minute, hour and day.
TEST(ClockTime, RoundsToTheSecondAndCarries)
{
    struct Case {
        long double JulianDate, Offset;
        TClockTime Want;
        const char* What;
    };
    // 2299160.4 is 0.1 day, that is 2.4 h, before midnight, so 21:36. 2436116.31 is 0.81 day after
    // 0 h of 4 October, that is 19.44 h, so 19:26:24.
    const Case cases[] = {
        {UT({5, 6, 2012}, 22, 4, 11.4L), 0, {{5, 6, 2012}, 22, 4, 11}, "rounds down"},
        {UT({5, 6, 2012}, 22, 4, 11.6L), 0, {{5, 6, 2012}, 22, 4, 12}, "rounds up"},
        {UT({5, 6, 2012}, 23, 59, 59.6L), 0, {{6, 6, 2012}, 0, 0, 0}, "carries into the next day"},
        {UT({5, 6, 2012}, 23, 30, 0), CetMinusUtHours, {{6, 6, 2012}, 0, 30, 0}, "CET is an hour ahead"},
        {UT({31, 12, 1999}, 23, 0, 0), CetMinusUtHours, {{1, 1, 2000}, 0, 0, 0}, "into the next year"},
        // Meeus, Astronomical Algorithms, ch. 7: JD 2299160.5 is 1582 October 15.0,
        // the first Gregorian day; the day before it is Julian October 4.
        {2299160.5L, 0, {{15, 10, 1582}, 0, 0, 0}, "the first Gregorian day"},
        {2299160.4L, 0, {{4, 10, 1582}, 21, 36, 0}, "the Julian day before it"},
        // Meeus, ch. 7, example 7.c: JD 2436116.31 is 1957 October 4.81.
        {2436116.31L, 0, {{4, 10, 1957}, 19, 26, 24}, "Meeus example 7.c"},
        // Meeus, ch. 7, table 7.a: JD 0.0 is -4712 January 1.5 (Julian).
        {0.0L, 0, {{1, 1, -4712}, 12, 0, 0}, "the origin of the Julian Date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectClockTime(ClockTimeOf(c.JulianDate, c.Offset), c.Want);
    }
}

// JulianDate reads an entered CET date and time; the clock time of its result
// must name that date and time again, on both sides of the calendar switch
// and before the era. (The Julian dates 5 to 14 October 1582, which JulianDate
// accepts as entered, come back as the Gregorian dates of the same days.)
TEST(ClockTime, IsTheInverseOfJulianDate)
{
    struct Case {
        TCalendarDate Date;
        int Hour, Minute;
    };
    const Case cases[] = {{{5, 6, 2012}, 23, 14}, {{1, 1, 2000}, 0, 0},    {{4, 10, 1582}, 23, 59},
                          {{15, 10, 1582}, 0, 0}, {{29, 2, 1600}, 12, 5},  {{22, 11, -1034}, 10, 44},
                          {{1, 3, -4000}, 6, 30}, {{31, 12, 2999}, 23, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Date.Day) + "." + std::to_string(c.Date.Month) + "." +
                     std::to_string(c.Date.Year));
        // Builds the H.MM form that JulianDate reads, so 23 h 14 min becomes 23.14.
        const long double jd = JulianDate(c.Date, c.Hour + c.Minute / 100.0L);
        // The CET offset brings back the clock time that JulianDate was given, with zero seconds.
        ExpectClockTime(ClockTimeOf(jd, CetMinusUtHours), {c.Date, c.Hour, c.Minute, 0});
        const TCetMoment moment = CetMomentOf(jd);
        EXPECT_EQ(moment.Date.Day, c.Date.Day);
        EXPECT_EQ(moment.Date.Month, c.Date.Month);
        EXPECT_EQ(moment.Date.Year, c.Date.Year);
        // Feeding CetMomentOf's date and time back to JulianDate must land within 4 ulps of jd,
        // relative to its size.
        EXPECT_TRUE(ExtendedNear(JulianDate(moment.Date, moment.Time), jd, 4 * Epsilon * jd))
            << "CetMomentOf reads back as the same Julian Date";
    }
}

TEST(ClockTime, AYearBeyond32BitsIsAnArithmeticError)
{
    // 1e13 days is about 2.7e10 years, beyond a 32-bit year, so both conversions throw.
    EXPECT_THROW(ClockTimeOf(1e13L, 0), ArithmeticError);
    EXPECT_THROW(CetMomentOf(1e13L), ArithmeticError);
}

}  // namespace
