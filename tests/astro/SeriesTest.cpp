#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "astro/Calendar.h"
#include "astro/Sun.h"
#include "astro/TermSeries.h"
#include "astro/Venus.h"
#include "tests/astro/ErfaReference.h"
#include "tests/vecmath/ExtendedNear.h"

namespace {

struct TPositionCase {
    TCalendarDate date;
    long double t;
    long double L, B, R;     // radians, radians, AU
    long double tolL, tolB;  // radians; the distance is given to 1e-7 AU
    const char* source;
};

constexpr long double DistanceTolerance = 5e-8L;
constexpr long double NotGiven = std::numeric_limits<long double>::infinity();

constexpr long double RadiansPerArcsecond = 4.848136811095359936e-6L;

// How far a series may lie from ERFA: just above the largest residuals over
// 1600-2200 (ErfaCrossCheckTest).
struct TErfaTolerance {
    long double Longitude, Latitude, Distance;  // arcseconds, arcseconds, AU
};
constexpr TErfaTolerance SunFromEpv00{3.8L, 0.25L, 2.8e-6L};
constexpr TErfaTolerance VenusFromPlan94{7.2L, 3.6L, 7.8e-6L};

// The series' value against the row (the digits it keeps) and against ERFA's
// place at the same instant.
void ExpectPosition(void (*position)(long double, long double&, long double&, long double&), const TPositionCase& c,
                    TErfaPlace (*erfa)(double), const TErfaTolerance& fromErfa)
{
    const long double jd = JulianDate(c.date, c.t);
    long double L = 0, B = 0, R = 0;
    position(JulianCenturies(jd), L, B, R);
    EXPECT_TRUE(ExtendedNear(L, c.L, c.tolL)) << c.source << ": want L " << c.L << " got " << L;
    if (c.tolB != NotGiven) {
        EXPECT_TRUE(ExtendedNear(B, c.B, c.tolB)) << c.source << ": want B " << c.B << " got " << B;
    }
    EXPECT_TRUE(ExtendedNear(R, c.R, DistanceTolerance)) << c.source << ": want R " << c.R << " got " << R;

    const TErfaPlace reference = erfa(static_cast<double>(jd - 2451545.0L));
    EXPECT_NEAR(std::remainder(static_cast<long double>(reference.Longitude) - c.L, TwoPi) / RadiansPerArcsecond, 0,
                fromErfa.Longitude)
        << c.source << ": longitude from ERFA (arcseconds)";
    if (c.tolB != NotGiven) {
        EXPECT_NEAR((static_cast<long double>(reference.Latitude) - c.B) / RadiansPerArcsecond, 0, fromErfa.Latitude)
            << c.source << ": latitude from ERFA (arcseconds)";
    }
    EXPECT_NEAR(static_cast<long double>(reference.Distance) - c.R, 0, fromErfa.Distance)
        << c.source << ": distance from ERFA (AU)";
}

// The SUN200 series' own values at these instants, kept to the digits shown so
// that a change of a single small term shows; their authority is ERFA
// (eraEpv00, ErfaReference.h), which each row matches within the series'
// accuracy.
TEST(SunPosition, ReferenceValues)
{
    const TPositionCase cases[] = {
        // The latitude at T = 0 is 3.711e-6 rad, that is 0.76546".
        {{1, 1, 2000}, 13.00L, 4.8935099L, 3.711e-6L, 0.9833268L, 5e-8L, 5e-10L, "T = 0 (J2000.0)"},
        {{5, 6, 2012}, 23.14L, 1.3200019L, 2.0e-7L, 1.0147240L, 5e-8L, 5e-9L, "transit of 2012"},
        {{1, 2, 1998},
         13.00L,
         -0.8302692L,
         0,
         0.9853948L,
         5e-8L,
         NotGiven,
         "a negative bracket gives a negative longitude (312.42908 degrees)"},
    };
    for (const TPositionCase& c : cases)
        ExpectPosition(SunPosition, c, ErfaSun, SunFromEpv00);
}

// The VEN200 series' own values at these instants, kept to the digits shown;
// their authority is ERFA (eraPlan94, ErfaReference.h), which each row matches
// within the series' accuracy.
TEST(VenusPosition, ReferenceValues)
{
    const TPositionCase cases[] = {
        {{1, 1, 2000}, 13.00L, 3.1870241L, 0.0569780L, 0.7202117L, 5e-8L, 5e-8L, "T = 0 (J2000.0)"},
        {{5, 6, 2012}, 23.14L, 4.4602996L, 0.0012815L, 0.7260249L, 5e-8L, 5e-8L, "transit of 2012"},
        {{1, 2, 1998},
         13.00L,
         -3.8018639L,
         0.0539230L,
         0.7185153L,
         5e-8L,
         5e-8L,
         "a negative bracket gives a negative longitude (142.16924 degrees)"},
    };
    for (const TPositionCase& c : cases)
        ExpectPosition(VenusPosition, c, ErfaVenus, VenusFromPlan94);
}

TEST(Series, TimeThatIsNoNumberIsArithmeticError)
{
    long double L, B, R;
    const long double notANumber = std::numeric_limits<long double>::quiet_NaN();
    for (long double T : {notANumber, std::numeric_limits<long double>::infinity()}) {
        EXPECT_THROW(SunPosition(T, L, B, R), ArithmeticError);
        EXPECT_THROW(VenusPosition(T, L, B, R), ArithmeticError);
    }
}

// Far outside their range the series still compute a number: Frac works in the
// reals and needs no integer conversion.
TEST(Series, HugeTimesComputeThrough)
{
    for (long double T : {1e30L, -1e30L}) {
        long double L, B, R;
        SunPosition(T, L, B, R);
        EXPECT_TRUE(std::isfinite(L) && std::isfinite(B) && std::isfinite(R)) << "Sun at T = " << T;
        VenusPosition(T, L, B, R);
        EXPECT_TRUE(std::isfinite(L) && std::isfinite(B) && std::isfinite(R)) << "Venus at T = " << T;
    }
}

TEST(HarmonicTerm, AddsTwoAngles)
{
    const long double a = 0.9L, b = -2.2L;
    long double c, s;
    HarmonicTerm(std::cos(a), std::sin(a), std::cos(b), std::sin(b), c, s);
    EXPECT_TRUE(ExtendedNear(c, std::cos(a + b), 1e-18L));
    EXPECT_TRUE(ExtendedNear(s, std::sin(a + b), 1e-18L));
}

TEST(Frac, KeepsTheSignAndEqualsXMinusTrunc)
{
    EXPECT_EQ(Frac(2.75L), 0.75L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    // Halves, integers and the ends of the 64-bit mantissa, where rounding
    // instead of truncating would show.
    for (long double x :
         {0.0L, -0.0L, 0.5L, 1.5L, 2.5L, -1.5L, 3.0L, -3.0L, 1 - 1e-19L, 1e-30L, -1e-30L, 4611686018427387904.5L,
          9223372036854775807.0L, -9223372036854775807.0L, 9223372036854775808.0L, 1e30L, -1e30L})
        EXPECT_EQ(Frac(x), x - std::trunc(x)) << x;
}

// The term machinery on one-row tables: the multiple-angle tables built by angle
// addition must give cos and sin of k M + j Mp for every index the series use.
TEST(TermSeries, MultipleAngleTablesMatchDirectTrigonometry)
{
    constexpr long double M = 0.7L, Mp = 2.9L, T = 0.3L;
    const int indices[][2] = {{-1, 0}, {0, -1}, {1, 0}, {7, -8}, {8, -5}, {3, -3}, {-1, -1}, {5, -8}};
    for (const auto& [k, j] : indices) {
        const TPerturbationTerm row[] = {{k, j, 0, 1, 0, 0, 1, 0.5L, 0}};
        const TPerturbingBody body[] = {{Mp, 7, row}};
        TTermSeries series(T, M, 8);
        series.AccumulateBodies(body);
        const long double argument = k * M + j * Mp;
        EXPECT_TRUE(ExtendedNear(series.DeltaL, std::cos(argument), 1e-17L)) << "k " << k << " j " << j;
        EXPECT_TRUE(ExtendedNear(series.DeltaR, std::sin(argument), 1e-17L)) << "k " << k << " j " << j;
        EXPECT_TRUE(ExtendedNear(series.DeltaB, 0.5L * std::cos(argument), 1e-17L)) << "k " << k << " j " << j;
    }
}

// A row with p > 0 multiplies the pair of the row before it by T, so the order
// of the rows is part of the table.
TEST(TermSeries, PowerRowsScaleThePairOfTheRowBefore)
{
    constexpr long double M = 0.4L, Mp = 1.3L, T = 3;
    const TPerturbationTerm rows[] = {
        {2, -1, 0, 1, 0, 0, 0, 0, 0},
        {2, -1, 1, 1, 0, 0, 0, 0, 0},
        {2, -1, 2, 1, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 1, 0, 0, 0},
    };
    const TPerturbingBody body[] = {{Mp, 1, rows}};
    TTermSeries series(T, M, 2);
    series.AccumulateBodies(body);
    EXPECT_TRUE(ExtendedNear(series.DeltaL, std::cos(2 * M - Mp) * (1 + T + T * T), 1e-16L));
    EXPECT_TRUE(ExtendedNear(series.DeltaR, std::cos(M), 1e-17L));

    const TPerturbationTerm reordered[] = {rows[0], rows[3], rows[1], rows[2]};
    EXPECT_TRUE(IsWellFormed(rows, 2, 1));
    EXPECT_FALSE(IsWellFormed(reordered, 2, 1)) << "a power row must follow its row of one power lower";
}

TEST(TermSeries, WellFormedTablesIndexOnlyFilledEntries)
{
    const TPerturbationTerm kTooLarge[] = {{3, -1, 0, 0, 0, 0, 0, 0, 0}};
    const TPerturbationTerm jTooDeep[] = {{1, -3, 0, 0, 0, 0, 0, 0, 0}};
    const TPerturbationTerm deepestJ[] = {{-1, -2, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_FALSE(IsWellFormed(kTooLarge, 2, 1));
    EXPECT_FALSE(IsWellFormed(jTooDeep, 2, 1));
    EXPECT_TRUE(IsWellFormed(deepestJ, 2, 1));
    EXPECT_FALSE(IsWellFormed(deepestJ, 9, 1)) << "the own table ends at k = 8";
}

}  // namespace
