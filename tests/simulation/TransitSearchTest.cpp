// Keys n and v and the note on the next transit: from moments before,
// inside and after the transit pair of 2004 and 2012, in both models.
#include "transit/TransitSearch.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "graphics/Eingabe.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "views/TransitList.h"

namespace {

constexpr long double Minute = 1.0L / 1440;

// Greatest transit, UT: NASA/GSFC's six-millennium catalogue of transits of
// Venus (F. Espenak), given to the minute.
long double Greatest(TCalendarDate date, int hour, int minute)
{
    return JulianDate(date, 1.00L) + (hour * 60 + minute) * Minute;
}
const long double Greatest2004 = Greatest({8, 6, 2004}, 8, 20);
const long double Greatest2012 = Greatest({6, 6, 2012}, 1, 29);
const long double Greatest2117 = Greatest({11, 12, 2117}, 2, 48);
const long double Greatest1882 = Greatest({6, 12, 1882}, 17, 6);

class TransitSearchTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartOn(640, 640);
        ResetTransitSearch();
    }
    void TearDown() override
    {
        ResetTransitState();
        ResetTransitSearch();
        StartedProgram::TearDown();
    }
};

TEST_F(TransitSearchTest, NextAndPreviousFromBeforeInsideAndAfterThePair)
{
    struct TCase {
        const char* From;
        long double JulianDate;
        long double Next, Previous;
    };
    const TCase cases[] = {
        {"1.1.2000, before the pair", JulianDate({1, 1, 2000}, 12.00L), Greatest2004, Greatest1882},
        {"1.1.2008, inside the pair", JulianDate({1, 1, 2008}, 12.00L), Greatest2012, Greatest2004},
        {"1.1.2020, after the pair", JulianDate({1, 1, 2020}, 12.00L), Greatest2117, Greatest2012},
    };
    // The catalogue's minutes allow a minute; the default model's greatest
    // transit comes some minutes early.
    for (const bool precise : {true, false}) {
        SetModelInUse(precise ? TModel::Precise : TModel::Series);
        const long double tolerance = precise ? 1.5L * Minute : 15 * Minute;
        for (const TCase& k : cases) {
            long double next = 0, previous = 0;
            ASSERT_TRUE(NeighbouringTransit(k.JulianDate, +1, ModelInUse(), next)) << k.From;
            ASSERT_TRUE(NeighbouringTransit(k.JulianDate, -1, ModelInUse(), previous)) << k.From;
            EXPECT_NEAR(next, k.Next, tolerance) << k.From << (precise ? " precise" : " default");
            EXPECT_NEAR(previous, k.Previous, tolerance) << k.From << (precise ? " precise" : " default");
        }
        // From greatest transit itself, in the model's own time, to its neighbours.
        long double greatest = 0, next = 0, previous = 0;
        ASSERT_TRUE(NeighbouringTransit(JulianDate({1, 1, 2008}, 12.00L), +1, ModelInUse(), greatest));
        ASSERT_TRUE(NeighbouringTransit(greatest, +1, ModelInUse(), next));
        ASSERT_TRUE(NeighbouringTransit(greatest, -1, ModelInUse(), previous));
        EXPECT_NEAR(next, Greatest2117, tolerance);
        EXPECT_NEAR(previous, Greatest2004, tolerance);
    }
}

// Far beyond the listed years (-1999 to 4000) in either direction, v and n
// still find the list's last and first transit: the same ones as from the
// list's own ends, however many years lie between.
TEST_F(TransitSearchTest, BeyondTheListTheNeighbourIsItsLastOrFirstTransit)
{
    SetModelInUse(TModel::Precise);
    long double last = 0, first = 0;
    ASSERT_TRUE(NeighbouringTransit(JulianDate({31, 12, 4000}, 12.00L), -1, ModelInUse(), last));
    ASSERT_TRUE(NeighbouringTransit(JulianDate({1, 1, -1999}, 12.00L), +1, ModelInUse(), first));
    for (const int32_t year : {4131, 6000, 8000}) {
        long double previous = 0;
        ASSERT_TRUE(NeighbouringTransit(JulianDate({1, 1, year}, 12.00L), -1, ModelInUse(), previous)) << year;
        EXPECT_EQ(previous, last) << year;
        long double next = 0;
        EXPECT_FALSE(NeighbouringTransit(JulianDate({1, 1, year}, 12.00L), +1, ModelInUse(), next)) << year;
    }
    for (const int32_t year : {-2130, -4000}) {
        long double next = 0;
        ASSERT_TRUE(NeighbouringTransit(JulianDate({1, 1, year}, 12.00L), +1, ModelInUse(), next)) << year;
        EXPECT_EQ(next, first) << year;
    }
}

TEST_F(TransitSearchTest, KeysMoveTheShownMomentToGreatestTransit)
{
    // The entered moment lies in the transit of 2012, before its greatest moment.
    const long double expected[] = {Greatest2012, Greatest2117, Greatest2012, Greatest2004, Greatest1882};
    const char keys[] = "nnvvv";
    for (size_t i = 0; i < std::size(expected); ++i) {
        Ticks(std::string(1, keys[i]), 1);
        EXPECT_NEAR(ShownJulianDate(), expected[i], 15 * Minute) << "key " << i + 1;
    }
}

// Key m: from the transit of Venus of 2012 to the nearest transit of Mercury,
// 2016 May 9 (greatest 14:57 UT, F. Espenak) rather than 2006 November 8,
// in the precise model; n then steps to 2019 November 11 (15:20 UT,
// NASA/GSFC), and m again back to Venus, to 2012 (nearer than 2004).
TEST_F(TransitSearchTest, KeyMSwitchesToTheNearestTransitOfTheOtherPlanet)
{
    Ticks("m", 1);
    EXPECT_EQ(PlanetInUse(), TPlanet::Mercury);
    EXPECT_EQ(ModelInUse(), TModel::Precise);
    EXPECT_NEAR(ShownJulianDate(), Greatest({9, 5, 2016}, 14, 57), 2 * Minute);
    Ticks("n", 1);
    EXPECT_NEAR(ShownJulianDate(), Greatest({11, 11, 2019}, 15, 20), 2 * Minute);
    Ticks("m", 1);
    EXPECT_EQ(PlanetInUse(), TPlanet::Venus);
    EXPECT_EQ(ModelInUse(), TModel::Series);
    EXPECT_NEAR(ShownJulianDate(), Greatest2012, 15 * Minute);
}

// The title list invites typing in a transit of Mercury and pressing m: the
// transit at the shown moment itself is the nearest, not the one before or
// after it (2032 November 13, greatest 08:54 UT, F. Espenak's catalogue).
TEST_F(TransitSearchTest, KeyMAtATransitOfTheOtherPlanetStaysAtIt)
{
    const long double greatest2032 = Greatest({13, 11, 2032}, 8, 54);
    for (const long double offset : {-40 * Minute, 0.0L, 40 * Minute}) {
        SetPlanetInUse(TPlanet::Venus);
        ChangeRun().ShownOffsetSeconds = std::llround((greatest2032 + offset - EnteredJulianDate()) * SecondsPerDay);
        Ticks("m", 1);
        ASSERT_EQ(PlanetInUse(), TPlanet::Mercury);
        EXPECT_NEAR(ShownJulianDate(), greatest2032, 2 * Minute) << static_cast<double>(offset / Minute) << " min";
    }
}

TEST_F(TransitSearchTest, FarFromATransitTheNoteNamesTheNext)
{
    EXPECT_EQ(NextTransitNote(Greatest2012), "") << "inside a transit";
    SetModelInUse(TModel::Precise);
    EXPECT_EQ(NextTransitNote(JulianDate({1, 1, 2020}, 12.00L)),
              "n\xE4"
              "chster Transit: 11.12.2117 3.48 MEZ (Taste n)");
    EXPECT_EQ(NextTransitNote(JulianDate({1, 1, 2100}, 12.00L)),
              "n\xE4"
              "chster Transit: 11.12.2117 3.48 MEZ (Taste n)")
        << "the remembered search serves a later moment before the same transit";
    EXPECT_EQ(NextTransitNote(JulianDate({1, 1, 3990}, 12.00L)), "kein Transit bis 4000 (Taste v: voriger)");
}

// The title screen's list: the ten transits from 1631 to 2125, five to a
// row; 2004 and 2012 at greatest transit 08:19:44 and 01:29:36 UT (NASA/GSFC,
// F. Espenak), 9.20 and 2.30 CET as the dialog takes them.
TEST_F(TransitSearchTest, TheTitleListsTheTransitsFrom1631To2125)
{
    const std::vector<std::string> lines = TitleTransitLines(5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 16), " 7.12.1631  6.20");
    EXPECT_NE(lines[2].find("  8.6.2004  9.20"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("  6.6.2012  2.30"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[2].substr(lines[2].size() - 16), " 8.12.2125 17.01");
    EXPECT_EQ(TitleTransitLines(4).size(), 4u);
}

// The second block: the six transits of Mercury from 2016 to 2052, greatest
// transit 2016 May 9 14:57:26 UT (F. Espenak, Observer's Handbook 2016) and
// 2032 November 13 08:54 UT (NASA/GSFC), 15.57 and 9.54 CET.
TEST_F(TransitSearchTest, TheTitleListsTheTransitsOfMercuryFrom2016To2052)
{
    const std::vector<std::string> lines = TitleTransitLines(5, TPlanet::Mercury);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 20), "Merkurtransite 2016-");
    EXPECT_EQ(lines[1].substr(0, 16), "  9.5.2016 15.57");
    EXPECT_NE(lines[1].find("13.11.2032  9.54"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].substr(lines[2].size() - 16), " 9.11.2052  3.30") << lines[2];
    EXPECT_EQ(TitleTransitLines(5).size(), 3u) << "the Venus block stays as it is";
}

// Drawn at the bottom, below the centred input dialog and within the width,
// on the screens the title is made for, in both languages (the English
// heading of Mercury's block once ran off a screen 800 pixels wide).
TEST_F(TransitSearchTest, TheTitleListStandsBelowTheInputDialog)
{
    TEingabeDialog dialog;
    std::optional<EnglishCatalogue> english;
    for (const auto& [width, height, inEnglish] :
         {std::tuple{1280, 1024, false}, {1366, 768, false}, {800, 600, false}, {1280, 1024, true}, {800, 600, true}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (inEnglish ? " English" : " German"));
        if (inEnglish && !english)
            english.emplace();
        CreateSurface(width, height);
        InitGraphics("Courier", 10, 0);
        InitPalette();
        // The list follows the title in the title's body font.
        ShowHeader(VENUS_SHIPPED_DATA_DIR "/venusschatten.txt", "Courier", "1.0", ColorBlack);
        ClearScreen();
        DrawTitleTransitList();
        int32_t highest = height, rightmost = -1;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (PixelColorIndex(x, y) != ColorWhite) {
                    highest = std::min(highest, y);
                    rightmost = std::max(rightmost, x);
                }
        constexpr int32_t TitleBar = 32;  // a window manager's, above the dialog
        EXPECT_GT(highest, (height + dialog.height() + TitleBar) / 2);
        EXPECT_LT(rightmost, width - 1);
        // A line cut at the screen's edge may end in a blank column: the
        // headings' own widths tell.
        for (const TPlanet planet : {TPlanet::Venus, TPlanet::Mercury})
            EXPECT_LT(TextWidth(TitleTransitLines(1, planet).front()), width) << PlanetName(planet);
    }
}

}  // namespace
