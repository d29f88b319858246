// The world map of a transit: pixels at open-sea places in their class's
// colour, the legend, the contrast of its lines on every class, its layout
// on the usual screens, the GIF read back by giflib, the keys s and g while
// it is shown; the cities of CITY.DAT by name and near a place, and their
// table.
#include "views/WorldMap.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "places/Cities.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "tests/gif/GifTestSupport.h"
#include "tests/support/Contrast.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "texts/ContactTexts.h"
#include "views/PlacePanel.h"
#include "views/StatusColumn.h"

namespace {

constexpr long double Degree = Pi / 180;
// Greatest transit of 2012 in CET (NASA/GSFC: 01:29:36 UT on 6 June).
const TCetMoment Greatest2012{TCalendarDate{6, 6, 2012}, 2.29L};

class WorldMapTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartOn(1280, 1024);
        ResetWorldMap();
        SetModelInUse(TModel::Precise);
    }
    void TearDown() override
    {
        SetPlanetInUse(TPlanet::Venus);
        ResetTransitState();
        ResetWorldMap();
        StartedProgram::TearDown();
    }
    void ExpectTheMapFillsTheScreen(int32_t width, int32_t height);
};

struct TSeaPlace {
    const char* Where;
    long double Latitude, Longitude;
    TVisibility Class;
};

// Open sea, off the graticule, the coasts and the limit lines. The classes
// follow NASA/GSFC's global visibility map of 2012 (F. Espenak): the whole
// transit over the Pacific, the beginning over the western Atlantic, the
// end over the Indian Ocean, nothing over the South Atlantic.
const TSeaPlace SeaPlaces[] = {
    {"Pacific", 10, -170, TVisibility::Whole},
    {"western Atlantic", 35, -50, TVisibility::BeginningOnly},
    {"Indian Ocean", -20, 70, TVisibility::EndOnly},
    {"South Atlantic", -35, -20, TVisibility::Nothing},
};

TEST_F(WorldMapTest, SeaPixelsHaveTheirClassColourAndTheLegendShowsEveryColour)
{
    DrawWorldMap(Greatest2012);
    const TMapSize size = WorldMapSize(MaxX() + 1, MaxY() + 1);
    EXPECT_EQ(size.Width, 1280);
    EXPECT_EQ(size.Height, 640);
    for (const TSeaPlace& p : SeaPlaces) {
        const TGeoPlace place{p.Latitude * Degree, p.Longitude * Degree};
        int32_t column = 0, row = 0;
        MapPixelOfPlace(place, size, column, row);
        EXPECT_EQ(PixelColorIndex(column, row), VisibilityColor(p.Class)) << p.Where;
        const TLocalCircumstances c =
            ComputeLocalCircumstances(place, Greatest2012.Date, Greatest2012.Time, ModelInUse());
        EXPECT_EQ(c.Visibility, p.Class) << p.Where;
    }
    int counts[256] = {};
    for (int32_t y = size.Height; y <= MaxY(); ++y)
        for (int32_t x = 0; x <= MaxX(); ++x)
            ++counts[PixelColorIndex(x, y)];
    for (int v = 0; v < VisibilityCount; ++v)
        EXPECT_GT(counts[VisibilityColor(static_cast<TVisibility>(v))], 100) << "legend box " << v;
    EXPECT_GT(counts[ColorBlack], 2000) << "legend text";
    EXPECT_GT(counts[OuterLimitColor()], 10) << "legend line";
}

TEST_F(WorldMapTest, TheClassColoursAreAllDifferentAndNoneIsRedOrGreen)
{
    for (int a = 0; a < VisibilityCount; ++a) {
        const int32_t colour = VisibilityColor(static_cast<TVisibility>(a));
        for (const int32_t redOrGreen : {ColorRed, ColorLightRed, ColorGreen, ColorLightGreen})
            EXPECT_NE(colour, redOrGreen);
        for (int b = a + 1; b < VisibilityCount; ++b)
            EXPECT_NE(colour, VisibilityColor(static_cast<TVisibility>(b)));
    }
}

TEST_F(WorldMapTest, EveryLineKeepsAContrastOfThreeToOneOnEveryClass)
{
    DefineWorldMapColours();
    const struct {
        const char* Name;
        int32_t Color;
    } lines[] = {
        {"coast", CoastColor()}, {"border", BorderColor()},   {"graticule", GraticuleColor()},
        {"city", CityColor()},   {"I/IV", OuterLimitColor()}, {"II/III", InnerLimitColor()},
    };
    for (const auto& line : lines)
        for (int v = 0; v < VisibilityCount; ++v)
            EXPECT_GE(ContrastRatio(line.Color, VisibilityColor(static_cast<TVisibility>(v))), 3.0)
                << line.Name << " on " << VisibilityWord(static_cast<TVisibility>(v));
    // The two kinds of limit line differ in blue, which red-green colour
    // blindness keeps, not only in red and green.
    const auto blue = [](int32_t c) { return static_cast<int>(ColorTable[c] & 0xFF); };
    EXPECT_GE(std::abs(blue(OuterLimitColor()) - blue(InnerLimitColor())), 128);
}

// The usual screens: the map as wide as the screen and at least three
// quarters as high as half of that, the legend in a readable font below it,
// nothing of it cut off at the right or above the status strip.
// The map and its legend with a place picked on a screen of that size.
void WorldMapTest::ExpectTheMapFillsTheScreen(int32_t width, int32_t height)
{
    StartOn(width, height);
    PickPlace(TGeoPlace{52.5L * Degree, 13.4L * Degree});
    DrawWorldMap(Greatest2012);
    const TMapLayout layout = WorldMapLayout(width, height);
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    EXPECT_EQ(layout.Map.Width, width) << where;
    EXPECT_LE(layout.Map.Height, width / 2) << where;
    EXPECT_GE(4 * layout.Map.Height, 3 * width / 2) << where;
    EXPECT_GE(layout.LegendFontSize, 10) << where;
    EXPECT_LT(layout.StripTop, height) << where;
    // A margin of a character's width (8 pixels at 10 points) at the right stays white.
    for (int32_t y = layout.Map.Height; y < layout.StripTop; ++y)
        for (int32_t x = width - 8; x < width; ++x)
            ASSERT_EQ(PixelColorIndex(x, y), ColorWhite) << where << ": legend reaches " << x << "," << y;
    for (int32_t x = 0; x < width; ++x)
        ASSERT_EQ(PixelColorIndex(x, layout.StripTop - 1), ColorWhite) << where << ": legend cut off at " << x;
    EXPECT_EQ(PixelColorIndex(0, layout.StripTop), ColumnBackground()) << where;
    ResetWorldMap();
}

TEST_F(WorldMapTest, FillsTheScreenOnUsualSizes)
{
    for (const auto& [width, height] :
         {std::pair{1280, 1024}, std::pair{1366, 768}, std::pair{800, 600}, std::pair{1920, 1080}})
        ExpectTheMapFillsTheScreen(width, height);
}

// The English legend is longer: it takes a smaller font where it must, and
// nothing of it is cut off.
TEST_F(WorldMapTest, TheEnglishLegendFitsTheScreen)
{
    EnglishCatalogue english;
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}})
        ExpectTheMapFillsTheScreen(width, height);
}

// Mercury's model text is the longest ("... (für Merkur stets), Zeiten ..."):
// the title then gives the model a row of its own rather than making the
// whole legend smaller than Venus's.
TEST_F(WorldMapTest, MercurysLongTitleTakesARowNotASmallerFont)
{
    SetModelInUse(TModel::Precise);
    for (const bool inEnglish : {false, true}) {
        std::optional<EnglishCatalogue> english;
        if (inEnglish)
            english.emplace();
        for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
            SetPlanetInUse(TPlanet::Venus);
            const int32_t venus = WorldMapLayout(width, height).LegendFontSize;
            SetPlanetInUse(TPlanet::Mercury);
            EXPECT_GE(WorldMapLayout(width, height).LegendFontSize, venus)
                << (inEnglish ? "English " : "German ") << width << "x" << height;
        }
    }
}

// On every usual screen, in both models and both languages, for Venus in
// 2012 and Mercury in 2032, no label of the map covers or touches another,
// the graticule's numbers among them: half a character's width parts any
// two side by side and one above the other. "III" at the map's
// south-western corner once stood against "150\xB0W" on a screen of
// 800 x 600, beside it and then right above it. Each box is where its label
// is drawn: the corners of its cell inside the pixel's margin are white.
TEST_F(WorldMapTest, LabelsKeepClearOfEachOther)
{
    const struct {
        int32_t Width, Height;
    } screens[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {640, 480}};
    // Greatest transit of Mercury on 13 November 2032 in CET (NASA/GSFC:
    // 08:54 UT).
    const TCetMoment greatestMercury2032{TCalendarDate{13, 11, 2032}, 9.54L};
    const struct {
        const char* Name;
        TPlanet Planet;
        TCetMoment Moment;
    } transits[] = {{"Venus 2012", TPlanet::Venus, Greatest2012},
                    {"Mercury 2032", TPlanet::Mercury, greatestMercury2032}};
    for (const bool inEnglish : {false, true}) {
        std::optional<EnglishCatalogue> english;
        if (inEnglish)
            english.emplace();
        for (const auto& transit : transits)
            for (const TModel model : {TModel::Series, TModel::Precise})
                for (const auto& screen : screens) {
                    StartOn(screen.Width, screen.Height);
                    SetModelInUse(model);
                    SetPlanetInUse(transit.Planet);
                    DrawWorldMap(transit.Moment);
                    const std::string where = std::string(transit.Name) + " " + std::to_string(screen.Width) + "x" +
                                              std::to_string(screen.Height) +
                                              (model == TModel::Precise ? " genau" : " einfach") +
                                              (inEnglish ? " English" : "");
                    const std::vector<TMapLabelBox> labels = WorldMapLabels();
                    EXPECT_GE(labels.size(), 16u) << where << ": the graticule's numbers at least";
                    const int32_t gap = CharWidth / 2;
                    for (size_t i = 0; i < labels.size(); ++i) {
                        const TMapLabelBox& box = labels[i];
                        for (const auto& [x, y] : {std::pair{box.Left + 1, box.Top + 1},
                                                   {box.Right - 2, box.Top + 1},
                                                   {box.Left + 1, box.Bottom - 2},
                                                   {box.Right - 2, box.Bottom - 2}})
                            EXPECT_EQ(PixelColorIndex(x, y), ColorWhite)
                                << where << ": label " << i << " at " << x << "," << y;
                        const TMapLabelBox widened{box.Left - gap, box.Top - gap, box.Right + gap, box.Bottom + gap};
                        for (size_t j = i + 1; j < labels.size(); ++j)
                            EXPECT_FALSE(widened.Overlaps(labels[j]))
                                << where << ": labels " << i << " and " << j << " at " << box.Left << "," << box.Top
                                << " and " << labels[j].Left << "," << labels[j].Top;
                    }
                    ResetWorldMap();
                }
    }
}

TEST_F(WorldMapTest, TheGifDecodesWithGiflibAsDrawn)
{
    DrawWorldMap(Greatest2012);
    SaveWorldMapGif("karte.gif");
    const TGiflibImage image = DecodeWithGiflib(ReadFileBytes("karte.gif"));
    ASSERT_EQ(image.Width, 1280);
    ASSERT_EQ(image.Height, WorldMapLayout(1280, 1024).StripTop);
    const TMapSize size = WorldMapSize(1280, 1024);
    for (const TSeaPlace& p : SeaPlaces) {
        int32_t column = 0, row = 0;
        MapPixelOfPlace(TGeoPlace{p.Latitude * Degree, p.Longitude * Degree}, size, column, row);
        EXPECT_EQ(image.Pixels[static_cast<size_t>(row) * 1280 + static_cast<size_t>(column)], VisibilityColor(p.Class))
            << p.Where;
    }
}

// The colour indices of the screen's rows first to last, whole rows.
std::vector<uint8_t> Rows(int32_t first, int32_t last)
{
    const auto width = static_cast<size_t>(MaxX() + 1);
    std::vector<uint8_t> indices(static_cast<size_t>(last - first + 1) * width);
    for (int32_t y = first; y <= last; ++y)
        PixelColorIndexRow(y, 0, MaxX() + 1, indices.data() + static_cast<size_t>(y - first) * width);
    return indices;
}

bool Reports(const std::string& text)
{
    for (const TPanelLine& line : ReportLines())
        if (line.Text.find(text) != std::string::npos)
            return true;
    return false;
}

TEST_F(WorldMapTest, KeySSavesTheMapAsShownAndTheStripNamesTheFile)
{
    Ticks("w", 1);
    ASSERT_TRUE(CurrentRun().WorldMapShown);
    const TMapLayout layout = WorldMapLayout(1280, 1024);
    const std::vector<uint8_t> strip = Rows(layout.StripTop, MaxY());
    Ticks("s", 1);
    ASSERT_TRUE(std::filesystem::is_regular_file("venusschatten01.gif"));
    const TGiflibImage saved = DecodeWithGiflib(ReadFileBytes("venusschatten01.gif"));
    EXPECT_EQ(saved.Width, 1280);
    EXPECT_EQ(saved.Height, layout.StripTop);
    // The picture a batch run's --map writes.
    SaveWorldMapGif("karte.gif");
    EXPECT_EQ(ReadFileBytes("venusschatten01.gif"), ReadFileBytes("karte.gif"));
    EXPECT_TRUE(Reports("gespeichert: venusschatten01.gif"));
    EXPECT_NE(Rows(layout.StripTop, MaxY()), strip) << "the strip shows the report";
    EXPECT_TRUE(CurrentRun().WorldMapShown);
}

TEST_F(WorldMapTest, AFilmFromTheMapReturnsToTheMapAndEveryKeyWorksAfterwards)
{
    StartOn(480, 360);
    const std::vector<uint8_t> globe = SquareIndices();
    Ticks("w", 1);
    const TMapLayout layout = WorldMapLayout(480, 360);
    const std::vector<uint8_t> map = Rows(0, layout.StripTop - 1);
    Ticks("g", 1);
    ASSERT_TRUE(FilmInProgress());
    EXPECT_FALSE(CurrentRun().WorldMapShown) << "the globe stands on the screen while the film is written";
    for (int i = 0; i < 500 && FilmInProgress(); ++i)
        RunTick();
    ASSERT_FALSE(FilmInProgress());
    EXPECT_TRUE(std::filesystem::is_regular_file("venusschatten-film01.gif"));
    EXPECT_TRUE(CurrentRun().WorldMapShown);
    EXPECT_EQ(Rows(0, layout.StripTop - 1), map) << "the map as it was shown";
    EXPECT_TRUE(Reports("gespeichert: venusschatten-film01.gif"));

    Ticks("w", 1);
    EXPECT_FALSE(CurrentRun().WorldMapShown);
    EXPECT_EQ(SquareIndices(), globe);
    TPanelBox column;
    ASSERT_TRUE(StatusColumnBox(column));
    EXPECT_EQ(PixelColorIndex(column.Left + 1, column.Top + 1), ColumnBackground()) << "the column is drawn";
    Ticks("\x0e", 1);  // right arrow
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 600);
    EXPECT_NE(SquareIndices(), globe);
    Ticks("\x11", 1);  // Home
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 0);
    EXPECT_EQ(SquareIndices(), globe);
}

TEST_F(WorldMapTest, ThePickedPlaceIsMarkedWithACross)
{
    TCity berlin;
    ASSERT_TRUE(FindCity("Berlin", berlin));
    DrawWorldMap(Greatest2012);
    int32_t column = 0, row = 0;
    MapPixelOfPlace(berlin.Place, WorldMapSize(1280, 1024), column, row);
    const int32_t arm = 5;
    EXPECT_NE(PixelColorIndex(column + arm, row), ColorBlack) << "no cross without a picked place";
    PickPlace(berlin.Place);
    DrawWorldMap(Greatest2012);
    for (const auto& [dx, dy] : {std::pair{0, 0}, {arm, 0}, {-arm, 0}, {0, arm}, {0, -arm}})
        EXPECT_EQ(PixelColorIndex(column + dx, row + dy), ColorBlack) << dx << "," << dy;
    EXPECT_EQ(PixelColorIndex(column + arm, row + 1), ColorWhite) << "the white cross around the black one";
}

TEST_F(WorldMapTest, WithoutATransitNothingIsSeenAnywhere)
{
    DrawWorldMap(TCetMoment{TCalendarDate{6, 6, 2013}, 2.29L});
    int32_t column = 0, row = 0;
    MapPixelOfPlace(TGeoPlace{10 * Degree, -170 * Degree}, WorldMapSize(1280, 1024), column, row);
    EXPECT_EQ(PixelColorIndex(column, row), VisibilityColor(TVisibility::Nothing));
}

TEST_F(WorldMapTest, KeyWShowsTheMapAndTheGlobeAgain)
{
    DrawShownScene();
    const std::vector<uint8_t> globe = SquareIndices();
    Ticks("w", 1);
    EXPECT_TRUE(CurrentRun().WorldMapShown);
    EXPECT_NE(SquareIndices(), globe);
    Ticks("w", 1);
    EXPECT_FALSE(CurrentRun().WorldMapShown);
    EXPECT_EQ(SquareIndices(), globe);
}

// ---- the map follows the shown moment ----------------------------------------------

// The map's picture above the status strip on the 1280 x 1024 screen.
std::vector<uint8_t> MapPicture()
{
    return Rows(0, WorldMapLayout(1280, 1024).StripTop - 1);
}

// The class colour at an open-sea place of the whole 2012 transit.
int32_t PacificColour()
{
    int32_t column = 0, row = 0;
    MapPixelOfPlace(TGeoPlace{10 * Degree, -170 * Degree}, WorldMapSize(1280, 1024), column, row);
    return PixelColorIndex(column, row);
}

// The map the shown moment has when it is drawn from scratch.
std::vector<uint8_t> FreshMapOfShownMoment()
{
    const bool shown = CurrentRun().WorldMapShown;
    ResetWorldMap();
    ChangeRun().WorldMapShown = shown;
    DrawWorldMap(ShownCetMoment());
    return MapPicture();
}

TEST_F(WorldMapTest, ArrowsAndHomeRedrawTheMapForTheShownMoment)
{
    Ticks("w", 1);
    const std::vector<uint8_t> transit2012 = MapPicture();
    ASSERT_EQ(PacificColour(), VisibilityColor(TVisibility::Whole));
    Ticks("\x13\x13\x13\x13\x13\x13", 6);  // page up: the longest step, 8 hours
    // A day after the entered moment of the evening of 5 June 2012 the
    // transit (NASA/GSFC: 22:09 to 04:49 UT) is long over.
    Ticks("\x0e\x0e\x0e", 3);  // right arrow
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 3 * 8 * 3600);
    ASSERT_TRUE(CurrentRun().WorldMapShown);
    EXPECT_EQ(PacificColour(), VisibilityColor(TVisibility::Nothing));
    EXPECT_NE(MapPicture(), transit2012) << "the legend says that there is no transit";
    Ticks("\x11", 1);  // Home
    EXPECT_EQ(MapPicture(), transit2012);
    Ticks("\x0d\x0d\x0d", 3);  // left arrow: a day before
    EXPECT_EQ(PacificColour(), VisibilityColor(TVisibility::Nothing));
    Ticks("\x0e\x0e\x0e\x0e", 4);  // 8 hours after the entered moment, an hour after the end
    EXPECT_EQ(MapPicture(), transit2012) << "another moment of the same transit, the same map";
    EXPECT_TRUE(CurrentRun().WorldMapShown);
}

TEST_F(WorldMapTest, KeyKRedrawsTheMapInTheOtherModel)
{
    Ticks("w", 1);
    const std::vector<uint8_t> precise = MapPicture();
    Ticks("k", 1);
    ASSERT_EQ(ModelInUse(), TModel::Series);
    ASSERT_TRUE(CurrentRun().WorldMapShown);
    const std::vector<uint8_t> simple = MapPicture();
    EXPECT_NE(simple, precise) << "the legend names the model";
    EXPECT_EQ(simple, FreshMapOfShownMoment());
    Ticks("k", 1);
    EXPECT_EQ(MapPicture(), precise) << "the map of the first model again";
}

TEST_F(WorldMapTest, KeysNAndVRedrawTheMapOfTheNeighbouringTransit)
{
    Ticks("w", 1);
    const std::vector<uint8_t> transit2012 = MapPicture();
    Ticks("n", 1);  // greatest transit of 2012, later that night
    EXPECT_EQ(MapPicture(), transit2012);
    Ticks("n", 1);  // 2117
    ASSERT_TRUE(CurrentRun().WorldMapShown);
    const std::vector<uint8_t> transit2117 = MapPicture();
    EXPECT_NE(transit2117, transit2012);
    EXPECT_EQ(transit2117, FreshMapOfShownMoment());
    Ticks("v", 1);
    EXPECT_EQ(MapPicture(), transit2012);
}

// ---- cities ------------------------------------------------------------------------

TEST_F(WorldMapTest, CitiesByNameAndNearAPlace)
{
    TCity city;
    ASSERT_TRUE(FindCity("bErLiN", city));
    EXPECT_EQ(city.Name, "Berlin");
    EXPECT_NEAR(city.Place.Latitude / Degree, 52.5244L, 1e-4L);
    EXPECT_FALSE(FindCity("Bogota", city)) << "a name is found as written, accents included";
    ASSERT_TRUE(FindCity("bogot\xC1", city));
    EXPECT_EQ(CloseCityNames("Bogota").front(), "Bogot\xE1");
    EXPECT_EQ(CloseCityNames("Berlni").front(), "Berlin");

    // Potsdam lies 27 km from Berlin, Leipzig 150 km.
    EXPECT_EQ(NearestCityName(TGeoPlace{52.40L * Degree, 13.07L * Degree}), "Berlin");
    EXPECT_EQ(NearestCityName(TGeoPlace{51.34L * Degree, 12.37L * Degree}), "");
}

TEST_F(WorldMapTest, TheCityTableHasAHeaderAndALinePerCity)
{
    const std::vector<std::string> lines = CityTable(Greatest2012.Date, Greatest2012.Time, ModelInUse());
    ASSERT_EQ(lines.size(), CityList().size() + 1);
    EXPECT_EQ(lines.front(), CityTableHeader);
    TCity berlin;
    ASSERT_TRUE(FindCity("Berlin", berlin));
    const std::string line = CityTableLine(
        berlin, ComputeLocalCircumstances(berlin.Place, Greatest2012.Date, Greatest2012.Time, ModelInUse()));
    // Berlin, 2012: the end only (NASA/GSFC's visibility map, F. Espenak).
    EXPECT_EQ(line.substr(0, 28), "Berlin,52.5244,13.4105,2012-") << line;
    EXPECT_EQ(line.substr(line.rfind(',')), ",Ende") << line;
    // A field for each of the header's columns: the times, altitudes,
    // azimuths, P and Z of the five events and the visibility word.
    const std::string header = CityTableHeader;
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), std::count(header.begin(), header.end(), ','));
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 34);
}

}  // namespace
