// "CITY.DAT".
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/earthmap/MapTestSupport.h"

namespace {

// Cities are stored as floats, so a comparison with a long double expectation needs a tolerance of
// a few float steps.
constexpr double FloatTolerance = 2e-6;
// Radians per degree; the file gives latitude and longitude in degrees.
constexpr long double Degree = Pi / 180;

// Builds a header line and count city lines "Ci,(i % 90),0", so every latitude stays in 0..89 and
// each line is valid. For example, count 3 gives "Name,Breite,Laenge\nC0,0,0\nC1,1,0\nC2,2,0\n".
std::string CityLines(int count)
{
    std::string text = "Name,Breite,Laenge\n";
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about
    // "C" + std::string in a Release build.
    for (int i = 0; i < count; ++i) {
        text += 'C';
        text += std::to_string(i);
        text += ',';
        text += std::to_string(i % 90);
        text += ",0\n";
    }
    return text;
}

using CityFileTest = MapModuleTest;

// Names are kept byte for byte, including the Latin-1 byte 0xFC and blanks at both ends. Each
// point gets radius 1, and Z is the sine of its latitude, here -33.9 degrees.
TEST_F(CityFileTest, TheFixtureLoadsAsDocumented)
{
    const ScopedWorkDir dir;
    CopyMapFixture(CityFile);
    LoadCities();
    ASSERT_TRUE(CitiesLoaded);
    const std::vector<std::string> names = {"Berlin", "Quito", "Abcdefghijklmnopqrst", "M\xFCnchen", "  Two Blanks  "};
    EXPECT_EQ(CityNames, names);
    ASSERT_EQ(Cities.Count, 5);
    EXPECT_NEAR(Cities.Points[0].Latitude, 52.52L * Degree, FloatTolerance);
    EXPECT_NEAR(Cities.Points[0].Longitude, 13.40L * Degree, FloatTolerance);
    EXPECT_NEAR(Cities.Points[1].Latitude, -0.22L * Degree, FloatTolerance) << "blanks around a number";
    EXPECT_NEAR(Cities.Points[1].Longitude, -78.51L * Degree, FloatTolerance);
    EXPECT_EQ(Cities.Points[4].Radius, 1.0f);
    EXPECT_NEAR(Cities.Points[4].Z, std::sin(-33.9L * Degree), FloatTolerance);
}

TEST_F(CityFileTest, TheFirstLineAfterTheCommentsIsTheHeaderEvenWhenItIsACity)
{
    // The comment line is skipped and the Berlin line is taken as the header, so Quito is the only
    // city.
    LoadCityBytes("% comment\nBerlin,52.52,13.40\nQuito,-0.22,-78.51\n");
    ASSERT_EQ(Cities.Count, 1);
    EXPECT_EQ(CityNames[0], "Quito");
}

TEST_F(CityFileTest, LineBudget)
{
    const struct {
        std::string Text;
        int Cities;
        const char* Source;
    } cases[] = {
        {CityLines(300), 199, "300 city lines give 199 cities"},
        {CityLines(198) + "\nX,1,1\nY,1,1\n", 198, "a blank line counts among the 199 lines but gives no city"},
        {"% only comments\n", 0, "no header, no cities"},
        {"Name,Breite,Laenge", 0, "only the header, without its line break"},
        {CityLines(199) + "Ignored,1,1", 199, "a cut line beyond the 199 is never read"},
    };
    for (const auto& c : cases) {
        LoadCityBytes(c.Text);
        EXPECT_TRUE(CitiesLoaded) << c.Source;
        EXPECT_EQ(Cities.Count, c.Cities) << c.Source;
        EXPECT_EQ(CityNames.size(), static_cast<size_t>(c.Cities)) << c.Source;
    }
}

// Line numbers count from 1 and include the header and comment lines, as in "Zeile 4" for the
// fourth line after a comment. Any error leaves no city loaded.
TEST_F(CityFileTest, InvalidNumbersRaiseAnErrorNamingTheLine)
{
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"h\nBerlin,52.5x,13.4\n", "Zeile 2: die Breite \"52.5x\" ist keine Zahl"},
        {"h\nBerlin,52.5,\n", "Zeile 2: die L\xE4nge \"\" ist keine Zahl"},
        {"h\nBerlin 52.5 13.4\n", "Zeile 2: die Breite \"\" ist keine Zahl"},
        {"h\nBerlin,52.5\n", "Zeile 2: die Breite \"\" ist keine Zahl"},
        {"h\nBerlin,52.5,13.4,7\n", "Zeile 2: die L\xE4nge \"13.4,7\" ist keine Zahl"},
        {"%\nh\nA,1,1\nB,91,0\n", "Zeile 4: Breite 91"},
        {"h\nA,1,1e41\n", "Zeile 2: die L\xE4nge ist zu gro\xDF"},
        // A file cut short: its last city could have lost digits unseen.
        {"", "Zeile 1: die Datei ist leer"},
        {"h\nBerlin,52.52,13.40\nParis,48.85,2.3", "Zeile 3: die Zeile endet ohne Zeilenumbruch"},
    };
    for (const auto& c : cases) {
        ExpectFormatError([&] { LoadCityBytes(c.Text); }, CityFile, c.Expected);
        EXPECT_FALSE(CitiesLoaded);
        EXPECT_EQ(Cities.Count, 0);
    }
}

// A missing file raises nothing; it only leaves CitiesLoaded false, and the next LoadCities reads
// the file once it exists. FreeCities resets the point storage to null.
TEST_F(CityFileTest, AMissingFileLeavesTheCitiesOutAndIsTriedAgain)
{
    const ScopedWorkDir dir;
    LoadCities();
    EXPECT_FALSE(CitiesLoaded);
    CopyMapFixture(CityFile);
    LoadCities();
    EXPECT_TRUE(CitiesLoaded);
    FreeCities();
    EXPECT_FALSE(CitiesLoaded);
    EXPECT_EQ(Cities.Points, nullptr);
}

}  // namespace
