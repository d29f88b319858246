// Printed times of the transits made UT: the astronomical day, the equation
// of time and the longitude.
#include "expeditions/PrintedTime.h"

#include <cmath>

#include <gtest/gtest.h>

#include "vecmath/Mathe.h"

namespace {

constexpr long double HourOfLongitude = Pi / 12;

long double Seconds(int h, int m, long double s)
{
    return h * 3600 + m * 60 + s;
}

struct TDayCase {
    const char* Name;
    TCalendarDate Printed;
    long double PrintedSeconds;
    const char* Civil;
};

// The civil equivalents the observers' own papers and their readers give:
// Bliss, Phil. Trans. 52 (June 5, 20h 19m 08s at Greenwich is the morning of
// June 6); Green & Cook, Phil. Trans. 61 (June 2, 21h 43m 15s is June 3
// forenoon); Hell at Wardhus, in Hornsby, Phil. Trans. 61 (June 3, 15h 27m is
// the early morning of June 4).
const TDayCase DayCases[] = {
    {"Greenwich1761", {5, 6, 1761}, Seconds(20, 19, 8), "1761-06-06T08:19:08"},
    {"Tahiti1769", {2, 6, 1769}, Seconds(21, 43, 15), "1769-06-03T09:43:15"},
    {"Wardhus1769", {3, 6, 1769}, Seconds(15, 27, 24), "1769-06-04T03:27:24"},
    {"NoonIsMidnightOfTheCount", {3, 6, 1769}, Seconds(0, 17, 27), "1769-06-03T12:17:27"},
};

class AstronomicalDay : public ::testing::TestWithParam<TDayCase> {};

TEST_P(AstronomicalDay, BeginsAtNoonOfTheCivilDay)
{
    const TDayCase& c = GetParam();
    const TPrintedTime printed{c.Printed, true, c.PrintedSeconds, TTimeConvention::LocalMean};
    EXPECT_EQ(IsoTimeOf(UniversalTimeOf(printed, 0)), c.Civil);
    // The same instant counted civilly.
    TPrintedTime civil = printed;
    civil.AstronomicalDay = false;
    civil.Seconds += 12 * 3600;
    EXPECT_NEAR(static_cast<double>(UniversalTimeOf(civil, 0)), static_cast<double>(UniversalTimeOf(printed, 0)), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(PrintedDays, AstronomicalDay, ::testing::ValuesIn(DayCases),
                         [](const ::testing::TestParamInfo<TDayCase>& param) { return param.param.Name; });

// Meeus, Astronomical Algorithms, 2nd ed., Example 28.b: E = +13m 42.6s on
// 1992 October 13 at 0h TD (Delta T taken as 59 s there).
TEST(EquationOfTime, MatchesThePublishedExample)
{
    const long double jdUT = 2448908.5L - 59.0L / 86400;
    EXPECT_NEAR(static_cast<double>(EquationOfTimeSeconds(jdUT)), 13 * 60 + 42.6, 0.5);
}

TEST(EquationOfTime, TurnsApparentIntoMeanTime)
{
    // A sundial reading at Greenwich and the clock reading it stands for:
    // UT = apparent time - E, with E at the instant itself.
    const TPrintedTime apparent{{3, 6, 1769}, false, Seconds(19, 10, 58), TTimeConvention::LocalApparent};
    const long double ut = UniversalTimeOf(apparent, 0);
    TPrintedTime mean = apparent;
    mean.Convention = TTimeConvention::LocalMean;
    const long double e = EquationOfTimeSeconds(ut);
    EXPECT_NEAR(static_cast<double>((UniversalTimeOf(mean, 0) - ut) * 86400), static_cast<double>(e), 1e-3);
    // Early June the Sun is ahead of the mean clock by one to three minutes.
    EXPECT_GT(e, 60);
    EXPECT_LT(e, 180);
}

// Messier observed at the College Louis-le-Grand, 2 s of time east of the
// Paris Observatory, the internal contact at 7h 38m 45s local time, which he
// reduced to 7h 38m 43s at the Observatory (Lalande & Messier, Phil. Trans.
// 59, jstor 105848): one instant, two clocks.
TEST(Longitude, LocalTimesOfOneInstantAtTwoMeridians)
{
    const long double paris = (9 * 60 + 10) / 3600.0L * HourOfLongitude;
    const long double college = paris + 2 / 3600.0L * HourOfLongitude;
    const TPrintedTime local{{3, 6, 1769}, false, Seconds(19, 38, 45), TTimeConvention::LocalApparent};
    const TPrintedTime reduced{{3, 6, 1769}, false, Seconds(19, 38, 43), TTimeConvention::LocalApparent};
    EXPECT_NEAR(static_cast<double>((UniversalTimeOf(local, college) - UniversalTimeOf(reduced, paris)) * 86400), 0,
                1e-3);
    // Greenwich lies 9m 10s of time west of Paris: its clocks read 9m 10s less.
    const TPrintedTime greenwich{{3, 6, 1769}, false, Seconds(19, 29, 33), TTimeConvention::LocalApparent};
    EXPECT_NEAR(static_cast<double>((UniversalTimeOf(greenwich, 0) - UniversalTimeOf(reduced, paris)) * 86400), 0,
                1e-3);
}

}  // namespace
