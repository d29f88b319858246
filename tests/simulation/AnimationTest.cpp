// The shown moment: its date and time texts across midnight, month and year
// ends and the calendar switch of 1582; the date and clock time handed to the
// geometry; moves the calendar cannot follow.
#include <gtest/gtest.h>

#include "astro/Calendar.h"
#include "base/Errors.h"
#include "simulation/Animation.h"
#include "simulation/RunLoop.h"
#include "simulation/Scene.h"

namespace {

class ShownMomentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRunState();
        // 5.6.2012, 23.14, copied from strings: GCC 12 warns falsely
        // (-Wrestrict) about assigning the literals in a Release build.
        const TEnteredTexts moment;
        DayText = moment.Day;
        MonthText = moment.Month;
        YearText = moment.Year;
        TimeText = moment.Time;
    }
    void TearDown() override { ResetRunState(); }
};

}  // namespace

// Expected texts from the calendar rules: 2012 is a leap year, 2100 is none
// in the Gregorian calendar, 1500 is one in the Julian calendar, and
// 4.10.1582 (Julian) was followed by 15.10.1582 (Gregorian). Entered dates
// outside the calendar roll over as JulianDate reads them.
TEST_F(ShownMomentTest, TextsRollOverMidnightMonthsYearsAndTheCalendarSwitch)
{
    struct Case {
        TCalendarDate Date;
        long double Time;
        int64_t Offset;  // seconds
        const char* DateText;
        const char* TimeText;
    };
    const Case cases[] = {
        {{5, 6, 2012}, 23.14L, 60, "5.6.2012", "23.15 MEZ"},
        {{5, 6, 2012}, 23.14L, 3600, "6.6.2012", "0.14 MEZ"},
        {{6, 6, 2012}, 0.05L, -600, "5.6.2012", "23.55 MEZ"},
        {{31, 12, 2012}, 23.50L, 600, "1.1.2013", "0.00 MEZ"},
        {{1, 1, 2013}, 0.00L, -60, "31.12.2012", "23.59 MEZ"},
        {{1, 3, 2012}, 0.05L, -600, "29.2.2012", "23.55 MEZ"},
        {{1, 3, 2100}, 0.05L, -600, "28.2.2100", "23.55 MEZ"},
        {{1, 3, 1500}, 0.05L, -600, "29.2.1500", "23.55 MEZ"},
        {{4, 10, 1582}, 23.50L, 1200, "15.10.1582", "0.10 MEZ"},
        {{15, 10, 1582}, 0.05L, -600, "4.10.1582", "23.55 MEZ"},
        {{32, 12, 2012}, 1.00L, 3600, "1.1.2013", "2.00 MEZ"},
        {{5, 6, 2012}, 1.00L, -8 * 86400, "28.5.2012", "1.00 MEZ"},
        {{1, 1, -100}, 0.05L, -600, "31.12.-101", "23.55 MEZ"},
        // Rounded to the minute: 23:59:40 to midnight, 23:14:29 to 23:14.
        {{5, 6, 2012}, 23.59L, 40, "6.6.2012", "0.00 MEZ"},
        {{5, 6, 2012}, 23.14L, 29, "5.6.2012", "23.14 MEZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DateText + std::string(" ") + c.TimeText);
        TransitDate = c.Date;
        TransitTime = c.Time;
        MoveShownMoment(c.Offset);
        const TSceneMoment shown = ShownSceneMoment();
        EXPECT_EQ(shown.DateText, c.DateText);
        EXPECT_EQ(shown.TimeText, c.TimeText);
    }
}

TEST_F(ShownMomentTest, UntilMovedTheEnteredMomentAndTextsAreShown)
{
    DayText = "05";
    TimeText = "23,14";
    TransitDate = {5, 6, 2012};
    TransitTime = 23.14L;
    EXPECT_FALSE(ShownMomentMoved());
    const TSceneMoment shown = ShownSceneMoment();
    EXPECT_EQ(shown.DateText, "05.6.2012");
    EXPECT_EQ(shown.TimeText, "23,14 MEZ");
    EXPECT_EQ(shown.Moment.Time, 23.14L) << "the entered time itself";
    StepShownMoment(+1);
    StepShownMoment(-1);
    EXPECT_FALSE(ShownMomentMoved());
    EXPECT_EQ(ShownSceneMoment().DateText, "05.6.2012");
}

// The date and h.mm time of a moment are what JulianDate turns back into the
// moment, on both sides of the calendar switch, at any second of the day.
TEST(CetMoment, JulianDateTurnsItBack)
{
    const long double moments[] = {
        JulianDate({5, 6, 2012}, 23.14L) + 12.345L / 86400,
        JulianDate({15, 10, 1582}, 0.00L),
        JulianDate({15, 10, 1582}, 0.00L) - 0.5L / 86400,
        JulianDate({1, 1, 2000}, 23.5959L) + 0.999L / 86400,
        JulianDate({29, 2, -4000}, 12.00L),
    };
    for (const long double jd : moments) {
        const TCetMoment m = CetMomentOf(jd);
        EXPECT_NEAR(static_cast<double>((JulianDate(m.Date, m.Time) - jd) * 86400), 0, 1e-6)
            << m.Date.Day << "." << m.Date.Month << "." << m.Date.Year << " " << static_cast<double>(m.Time);
        EXPECT_GE(m.Time, 0);
        EXPECT_LT(m.Time, 24);
    }
}

TEST_F(ShownMomentTest, AMoveTheCalendarCannotFollowIsRefusedOnce)
{
    TransitDate = {31, 12, 2147483646};
    TransitTime = 23.55L;
    TogglePlaying();
    EXPECT_THROW(StepShownMoment(+1), ArithmeticError);
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 0);
    EXPECT_FALSE(CurrentRun().Playing) << "playing would fail on every frame";
    StepShownMoment(-1);
    EXPECT_EQ(ShownSceneMoment().TimeText, "23.45 MEZ");
}
