// Delta T from the Espenak-Meeus expressions against tabulated and measured
// values, and the joins of its pieces.
#include "astro/DeltaT.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/Errors.h"

namespace {

struct TDeltaTCase {
    long double Year, Want, Tolerance;  // decimal year, seconds, seconds
    const char* Source;
};

TEST(DeltaT, AgreesWithTabulatedAndMeasuredValues)
{
    const TDeltaTCase cases[] = {
        {1900.0L, -2.70L, 0.15L, "Meeus, Astronomical Algorithms, table 10.A (Astronomical Almanac)"},
        {1950.0L, 29.10L, 0.15L, "Meeus, Astronomical Algorithms, table 10.A (Astronomical Almanac)"},
        {2000.0L, 63.8285L, 0.15L, "USNO/IERS measured TT - UT1 (deltat.data), 2000-01-01"},
        // The Canon's piece for 2005-2050 is an extrapolation made in 2006;
        // by 2012 it runs about a second ahead of the measured values.
        {2012.0L, 66.6030L, 1.1L, "USNO/IERS measured TT - UT1 (deltat.data), 2012-01-01"},
        {2012.4153L, 66.7579L, 1.1L, "USNO/IERS measured TT - UT1 (deltat.data), 2012-06-01"},
    };
    for (const TDeltaTCase& c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.Year), c.Want, c.Tolerance)
            << c.Source << ": want " << c.Want << " got " << DeltaTSeconds(c.Year);
}

// A mistyped coefficient shows as a step where two pieces meet; the published
// pieces join within 0.26 s (the largest step is 0.25 s, at 1600).
TEST(DeltaT, PiecesJoinWithoutSteps)
{
    const long double joins[] = {-500, 500, 1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150};
    for (long double year : joins) {
        const long double step = DeltaTSeconds(year) - DeltaTSeconds(year - 1e-9L);
        EXPECT_LT(std::fabs(step), 0.26L) << "at " << year << ": step of " << step << " s";
    }
}

// Morrison & Stephenson, "Historical values of the Earth's clock error Delta T
// and the calculation of eclipses", J. Hist. Astron. 35 (2004), table 1: the
// historical record that the expressions were fitted to (-500 to 1600) or, before
// -500, that the long-term parabola stands for; the tolerance is the table's
// standard error, except where a fitted piece is known to do better.
TEST(DeltaT, AgreesWithTheHistoricalRecord)
{
    const TDeltaTCase cases[] = {
        {-1000, 25400, 640, "Morrison & Stephenson 2004, table 1 (parabola; sigma 640 s)"},
        {-900, 23700, 590, "Morrison & Stephenson 2004, table 1 (parabola; sigma 590 s)"},
        // Espenak & Meeus state that their piece from -500 to 500 reproduces
        // table 1 within 4 s (at -500 they moved 17190 to 17203.7 to meet the parabola).
        {-500, 17190, 14, "Morrison & Stephenson 2004, table 1; Espenak & Meeus's join value 17203.7"},
        {0, 10580, 4, "Morrison & Stephenson 2004, table 1 (sigma 260 s; the fit within 4 s)"},
        {100, 9600, 4, "Morrison & Stephenson 2004, table 1 (sigma 240 s; the fit within 4 s)"},
        {1000, 1570, 55, "Morrison & Stephenson 2004, table 1 (sigma 55 s)"},
        {1100, 1090, 40, "Morrison & Stephenson 2004, table 1 (sigma 40 s)"},
    };
    for (const TDeltaTCase& c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.Year), c.Want, c.Tolerance)
            << c.Source << ": want " << c.Want << " got " << DeltaTSeconds(c.Year);
}

// Beyond the pieces, before -500 and after 2150, Delta T follows the long-term
// parabola of Morrison & Stephenson, symmetric about 1820: years as far before
// 1820 as others lie after it have the same Delta T, and it grows with the distance.
TEST(DeltaT, BeyondThePiecesSymmetricAbout1820)
{
    const long double distances[] = {2400, 2900, 4820, 6000};  // years from 1820
    long double previous = 0;
    for (long double d : distances) {
        const long double before = DeltaTSeconds(1820 - d), after = DeltaTSeconds(1820 + d);
        EXPECT_NEAR(before, after, 1e-12L * before) << d << " years from 1820";
        EXPECT_GT(before, previous) << d << " years from 1820";
        previous = before;
    }
}

TEST(DeltaT, AYearThatIsNotFiniteIsAnArithmeticError)
{
    EXPECT_THROW(DeltaTSeconds(std::numeric_limits<long double>::quiet_NaN()), ArithmeticError);
    EXPECT_THROW(DeltaTSeconds(std::numeric_limits<long double>::infinity()), ArithmeticError);
}

TEST(DecimalYear, JulianYearsFromJ2000)
{
    EXPECT_EQ(DecimalYear(2451545.0L), 2000.0L);
    EXPECT_NEAR(DecimalYear(2451545.0L + 365.25L * 12.5L), 2012.5L, 1e-12L);
    // 2012 June 5, 22:14 UT: five months and five days into the year.
    EXPECT_NEAR(DecimalYear(2456084.4263889L), 2012.43L, 0.005L);
}

}  // namespace
