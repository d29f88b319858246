// The stations of the expeditions on the globe: which stations a year has,
// that the key x shows and hides them in the scene, that a station the
// projection leaves out (the globe's far side) is not drawn.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "expeditions/Observations.h"
#include "simulation/Picking.h"
#include "simulation/RunState.h"
#include "tests/support/StartedProgram.h"
#include "transit/Contacts.h"
#include "views/StationMarks.h"

namespace {

constexpr long double Degree = Pi / 180;

class StationMarksTest : public StartedProgram {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(std::filesystem::path(VENUS_SHIPPED_DATA_DIR) / ExpeditionsFile, ExpeditionsFile);
        StartOn(400, 400);
    }
    void TearDown() override
    {
        ShowStationMarks(false);
        StartedProgram::TearDown();
    }
};

}  // namespace

TEST_F(StationMarksTest, AYearHasEachOfItsStationsOnceUnderItsShortName)
{
    const std::vector<TStationMark> stations = StationsOfYear(1769);
    ASSERT_GE(stations.size(), 8u);
    const auto tahiti =
        std::find_if(stations.begin(), stations.end(), [](const TStationMark& s) { return s.Name == "Tahiti"; });
    ASSERT_NE(tahiti, stations.end());
    // Fort Venus, Point Venus: 17 29' 15" S, 149 32' 30" W as Green and Cook
    // printed it (Phil. Trans. 61, the file's row).
    EXPECT_NEAR(tahiti->Place.Latitude / Degree, -17.4875L, 1e-3L);
    EXPECT_NEAR(tahiti->Place.Longitude / Degree, -149.5417L, 1e-3L);
    for (const TStationMark& s : stations)
        EXPECT_EQ(
            std::count_if(stations.begin(), stations.end(), [&](const TStationMark& t) { return t.Name == s.Name; }), 1)
            << s.Name;
    EXPECT_TRUE(StationsOfYear(2012).empty());
}

TEST_F(StationMarksTest, TheKeyShowsTheStationsOfTheShownTransitOnTheGlobe)
{
    // 3.6.1769 23.00 CET: the Pacific faces the viewer, Tahiti under the shadow.
    DayText = "3";
    MonthText = "6";
    YearText = "1769";
    TimeText = "23.00";
    std::string failed;
    ASSERT_TRUE(ParseEnteredTexts(failed)) << failed;
    ComputeAndDrawScene();
    const std::vector<uint8_t> plain = SquareIndices();
    TGeoPlace tahiti;
    for (const TStationMark& s : StationsOfYear(1769))
        if (s.Name == "Tahiti")
            tahiti = s.Place;
    int32_t column = 0, row = 0;
    ASSERT_TRUE(PixelOfPlace(tahiti, column, row));
    Ticks("x", 1);
    ASSERT_TRUE(CurrentRun().StationMarksShown);
    const std::vector<uint8_t> marked = SquareIndices();
    EXPECT_EQ(marked[static_cast<size_t>(row) * (MaxY() + 1) + column], ColorYellow);
    EXPECT_NE(plain, marked);
    Ticks("x", 1);
    EXPECT_FALSE(CurrentRun().StationMarksShown);
    EXPECT_EQ(SquareIndices(), plain);
}

TEST_F(StationMarksTest, AStationTheProjectionLeavesOutIsNotDrawn)
{
    const std::vector<uint8_t> before = SquareIndices();
    ShowStationMarks(true);
    DrawStationMarks(1769, [](const TGeoPlace&, int32_t&, int32_t&) { return false; });
    EXPECT_EQ(SquareIndices(), before);
    ShowStationMarks(false);
    DrawStationMarks(1769, [](const TGeoPlace&, int32_t& column, int32_t& row) {
        column = row = 100;
        return true;
    });
    EXPECT_EQ(SquareIndices(), before);
}
