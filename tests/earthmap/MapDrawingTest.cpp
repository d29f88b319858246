// Map drawing through recording view procedures onto the kernel's picture.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "graphics/DrawingKernel.h"
#include "graphics/FensterGraf.h"
#include "tests/earthmap/MapTestSupport.h"

namespace {

// ---- recording view procedures ---------------------------------------------
int ProjectCalls = 0;
// TransformCalls counts the calls of the transform procedure.
int TransformCalls = 0;
// A letter is added only when the layer changes, so "CBGT" means each layer was drawn in one
// unbroken run.
std::string LayerSequence;  // one letter per change of layer: C, B, G, T

// Segments for DrawSegments are written directly in screen terms: X is the
// column, Z the row, Y below 0 means visible.
void CopyPoint(const TMapPoint& source, TMapPoint& target)
{
    ++TransformCalls;
    target = source;
}
bool NegativeY(const TMapPoint& p)
{
    // Treats a negative Y as visible, matching ScreenPoint.
    return p.Y < 0;
}
void ColumnFromXRowFromZ(const TMapPoint& p, int32_t& column, int32_t& row)
{
    ++ProjectCalls;
    column = static_cast<int32_t>(p.X);
    row = static_cast<int32_t>(p.Z);
}

// Visible points get Y = -1 and invisible ones Y = +1.
TMapPoint ScreenPoint(int column, int row, bool visible = true)
{
    TMapPoint p;
    p.X = static_cast<float>(column);
    p.Z = static_cast<float>(row);
    p.Y = visible ? -1.0f : 1.0f;
    return p;
}

// Packed files: one code step K is one pixel in column, half a step one
// pixel in row, so a record at codes (4000 + c, 4000 + r) in one-byte mode
// stands at (c, r); points from column InvisibleFrom on are not visible.
int32_t InvisibleFrom = 1 << 30;
int32_t CodeColumn(const TMapPoint& p)
{
    // Inverse of the packed code: (longitude + Pi) / CodeUnitK is rounded and 4000 is taken off,
    // so code 4100 lands in column 100.
    return static_cast<int32_t>(std::lround((static_cast<long double>(p.Longitude) + Pi) / CodeUnitK)) - 4000;
}
bool WestOfInvisibleFrom(const TMapPoint& p)
{
    return CodeColumn(p) < InvisibleFrom;
}
// The row uses half a code step per pixel: (latitude + Pi / 2) / (CodeUnitK / 2), less 4000.
void CodeGrid(const TMapPoint& p, int32_t& column, int32_t& row)
{
    ++ProjectCalls;
    column = CodeColumn(p);
    row = static_cast<int32_t>(std::lround((static_cast<long double>(p.Latitude) + Pi / 2) / (CodeUnitK / 2))) - 4000;
}

// One record at codes (4000 + column, 4000 + row), which the packed-file procedures place at
// (column, row).
std::string OnePointRecord(bool startsNewLine, int column, int row)
{
    return PackedHeader(startsNewLine, 4000 + column, 4000 + row, 0);
}

// Cities: longitude and latitude in hundredths of a radian from (100, 100);
// east of 45 degrees is the far side.
bool WestOf45Degrees(const TMapPoint& p)
{
    return static_cast<long double>(p.Longitude) < Pi / 4;
}
void HundredthsOfARadian(const TMapPoint& p, int32_t& column, int32_t& row)
{
    ++ProjectCalls;
    // City (0, 0) lands at (100, 100); the row is subtracted so that north is up.
    column = 100 + static_cast<int32_t>(std::lround(p.Longitude * 100));
    row = 100 - static_cast<int32_t>(std::lround(p.Latitude * 100));
}

bool Within(const TMapPoint& p, const TMapSegment& s)
{
    // Compares addresses with the segment's own point storage; an empty segment never matches.
    return s.Count > 0 && &p >= s.Points.get() && &p < s.Points.get() + s.Count;
}
bool WithinTable(const TMapPoint& p, const TMapSegmentTable& table, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (Within(p, table[i]))
            return true;
    return false;
}
// Which layer a stored point comes from; border points are copies of the reader's record.
void RecordLayer(const TMapPoint& source, TMapPoint& target)
{
    // Any point not found in a loaded table is taken as coming from the border reader.
    char layer = 'B';
    if (WithinTable(source, Coastlines, CoastCount))
        layer = 'C';
    else if (WithinTable(source, Graticule, GraticuleCount))
        layer = 'G';
    else if (Within(source, Cities))
        layer = 'T';
    if (LayerSequence.empty() || LayerSequence.back() != layer)
        LayerSequence += layer;
    target = source;
}
bool AlwaysVisible(const TMapPoint&)
{
    return true;
}

// ---- the picture --------------------------------------------------------------
class MapDrawingTest : public MapModuleTest {
protected:
    // Each test starts from a fresh 500 × 300 picture, zeroed call counters, no invisible column
    // and an empty layer record.
    void SetUp() override
    {
        MapModuleTest::SetUp();
        CreateSurface(500, 300);
        ResetDrawingState();
        InitPalette();
        SetFont("Courier", 10, 0);
        ProjectCalls = TransformCalls = 0;
        InvisibleFrom = 1 << 30;
        LayerSequence.clear();
    }

    static bool Red(int x, int y) { return PixelColorIndex(x, y) == ColorRed; }
    // A red pixel at or next to (x, y): where a slanted line crosses a column.
    static bool RedNear(int x, int y) { return Red(x, y - 1) || Red(x, y) || Red(x, y + 1); }

    // Counts over the whole picture, with MaxX and MaxY included.
    static int CountPixels(int32_t color)
    {
        int n = 0;
        for (int y = 0; y <= MaxY(); ++y)
            for (int x = 0; x <= MaxX(); ++x)
                n += PixelColorIndex(x, y) == color;
        return n;
    }

    // Stores each list into table_ in order, empty lists included, then draws them all in red with
    // the screen-term procedures.
    void DrawTable(std::initializer_list<std::initializer_list<TMapPoint>> segments)
    {
        int32_t count = 0;
        for (const auto& points : segments) {
            const std::vector<TMapPoint> copy(points);
            StoreSegment(table_[count++], copy.data(), static_cast<int32_t>(copy.size()));
        }
        DrawSegments(table_, count, CopyPoint, ColumnFromXRowFromZ, NegativeY, ColorRed);
    }

    // Writes the bytes as the border file and draws it through the packed-code procedures.
    void DrawBorderBytes(const std::string& bytes)
    {
        WriteFile(BorderFile, bytes);
        UseViewProcedures(CopyPoint, CodeGrid, WestOfInvisibleFrom);
        DrawMapFile(BorderFile, ColorRed);
    }

    TMapSegmentTable table_;
    ScopedWorkDir dir_;
};

// A line is drawn only when both offsets are under 200 pixels; the test looks at the midpoint.
TEST_F(MapDrawingTest, JoiningRuleJoinsBelow200PixelsInColumnAndRowOnly)
{
    const struct {
        int DColumn, DRow;
        bool Joined;
    } cases[] = {{199, 0, true},  {200, 0, false},  {0, 199, true},    {0, 200, false},
                 {-199, 0, true}, {-200, 0, false}, {150, -199, true}, {150, -200, false}};
    for (const auto& c : cases) {
        CreateSurface(500, 300);
        // For negative row offsets the start is row 250, so the end stays on the 300-row picture.
        const int column = 250, row = c.DRow < 0 ? 250 : 40;
        DrawTable({{ScreenPoint(column, row), ScreenPoint(column + c.DColumn, row + c.DRow)}});
        // RedNear allows for the slant where the line crosses the midpoint column; whether joined
        // or not, the current position ends at the second point.
        EXPECT_EQ(RedNear(column + c.DColumn / 2, row + c.DRow / 2), c.Joined) << c.DColumn << ", " << c.DRow;
        EXPECT_EQ(CurrentX, column + c.DColumn);
        EXPECT_EQ(CurrentY, row + c.DRow);
    }
}

TEST_F(MapDrawingTest, ASegmentPassingBehindTheGlobeIsDrawnAsTwoPieces)
{
    // The invisible point at column 30 breaks the line, so only 40 to 60 is drawn; it is also
    // skipped by the projection, which leaves 3 calls.
    DrawTable({{ScreenPoint(20, 20), ScreenPoint(30, 20, false), ScreenPoint(40, 20), ScreenPoint(60, 20)}});
    EXPECT_FALSE(Red(25, 20));
    EXPECT_FALSE(Red(35, 20)) << "no line from the last point before the limb to the first after it";
    EXPECT_TRUE(Red(50, 20));
    EXPECT_EQ(ProjectCalls, 3) << "an invisible point is not projected";
}

TEST_F(MapDrawingTest, AnInvisibleFirstPointSetsTheFirstMoveButStartsNoLine)
{
    // The current position still moves to the invisible point; the second call then draws no pixel
    // toward the visible point at 60.
    DrawTable({{ScreenPoint(50, 50, false)}});
    EXPECT_EQ(CurrentX, 50);
    EXPECT_EQ(CurrentY, 50);
    DrawTable({{ScreenPoint(50, 50, false), ScreenPoint(60, 50)}});
    EXPECT_EQ(CountPixels(ColorRed), 0);
    EXPECT_EQ(CurrentX, 60);
}

TEST_F(MapDrawingTest, SegmentsWithoutPointsAreSkipped)
{
    // The empty middle segment costs no transform call; the four calls are for the four points.
    DrawTable({{ScreenPoint(10, 10), ScreenPoint(30, 10)}, {}, {ScreenPoint(10, 50), ScreenPoint(30, 50)}});
    EXPECT_EQ(TransformCalls, 4);
    EXPECT_TRUE(Red(20, 10));
    EXPECT_TRUE(Red(20, 50));
}

TEST_F(MapDrawingTest, TheFirstPointOfAPackedFileIsNeverJoined)
{
    // Moving to (0, 0) first shows that even with its start flag clear the first record draws no
    // line from the old position.
    MoveTo(0, 0);
    DrawBorderBytes(OnePointRecord(false, 100, 100));
    EXPECT_EQ(CountPixels(ColorRed), 0);
    EXPECT_EQ(CurrentX, 100);
    EXPECT_EQ(CurrentY, 100);
}

TEST_F(MapDrawingTest, ARecordWithTheStartFlagClearContinuesTheLineOfTheRecordBefore)
{
    const struct {
        bool StartsNewLine;
        int Column;
        int32_t InvisibleFrom;
        bool Joined;
        const char* Source;
    } cases[] = {
        {false, 150, 1 << 30, true, "flag clear, both visible and close"},
        {true, 150, 1 << 30, false, "flag set: never joined"},
        {false, 150, 140, false, "flag clear, but the second point invisible"},
        {false, 300, 1 << 30, false, "flag clear, but 200 pixels apart"},
    };
    // The second point lies 50 columns to the right, so (125, 100) is on the joining line. Column
    // 300 is 200 away, and with InvisibleFrom = 140 the point at column 150 is invisible.
    for (const auto& c : cases) {
        CreateSurface(500, 300);
        InvisibleFrom = c.InvisibleFrom;
        DrawBorderBytes(OnePointRecord(true, 100, 100) + OnePointRecord(c.StartsNewLine, c.Column, 100));
        EXPECT_EQ(Red(125, 100), c.Joined) << c.Source;
    }
}

TEST_F(MapDrawingTest, EveryPointOfAPackedFileIsProjectedVisibleOrNot)
{
    InvisibleFrom = 140;
    DrawBorderBytes(OnePointRecord(true, 100, 100) + OnePointRecord(false, 150, 100) + OnePointRecord(false, 130, 120) +
                    OnePointRecord(false, 120, 140));
    EXPECT_EQ(ProjectCalls, 4);
    EXPECT_FALSE(Red(125, 100));
    EXPECT_FALSE(Red(140, 110)) << "no line from an invisible point";
    EXPECT_TRUE(Red(125, 130));
}

// Border points reach the view procedures as read, with the cartesian part
// of their polar part, also when the file changed since the last drawing.
std::vector<std::pair<int32_t, int32_t>> BorderPointsSeen;
// Counts points whose stored bytes differ from those rebuilt by MapPolarToCartesian from their
// polar part.
int StaleCartesianParts = 0;
void CheckCartesianPart(const TMapPoint& source, TMapPoint& target)
{
    TMapPoint fresh = source;
    MapPolarToCartesian(fresh);
    // memcmp compares the whole point, so any cartesian part left from an earlier file shows as a
    // difference.
    StaleCartesianParts += std::memcmp(&fresh, &source, sizeof fresh) != 0;
    int32_t column = 0, row = 0;
    CodeGrid(source, column, row);
    BorderPointsSeen.emplace_back(column, row);
    target = source;
}

// Five drawings alternate two files, and every one must see the points written just before it, in
// order.
TEST_F(MapDrawingTest, EveryDrawingOfABorderFileTurnsWhatItReadsNow)
{
    using TPoints = std::vector<std::pair<int32_t, int32_t>>;
    const TPoints first = {{100, 100}, {150, 100}}, second = {{100, 120}, {150, 100}, {170, 90}};
    TPoints expected;
    for (const TPoints* points : {&first, &second, &second, &first, &second}) {
        std::string bytes;
        for (const auto& [column, row] : *points)
            bytes += OnePointRecord(bytes.empty(), column, row);
        WriteFile(BorderFile, bytes);
        UseViewProcedures(CheckCartesianPart, CodeGrid, WestOfInvisibleFrom);
        DrawMapFile(BorderFile, ColorRed);
        expected.insert(expected.end(), points->begin(), points->end());
    }
    EXPECT_EQ(BorderPointsSeen, expected);
    EXPECT_EQ(StaleCartesianParts, 0);
}

TEST_F(MapDrawingTest, TheBorderFixtureDrawsItsStepsAndItsContinuation)
{
    CopyMapFixture(BorderFile);
    UseViewProcedures(CopyPoint, CodeGrid, WestOfInvisibleFrom);
    DrawMapFile(BorderFile, ColorRed);
    EXPECT_EQ(ProjectCalls, 5);
    // Record 2 runs from (96, 96) by (-0.8, -0.8) and (+15.2, +15.2) pixels to
    // (110, 110); record 3 continues it to (100, 100).
    EXPECT_TRUE(Red(103, 103));
    EXPECT_EQ(CurrentX, 100);
    EXPECT_EQ(CurrentY, 100);
}

// Both files hold the same single record. "coast_0.bin" selects word deltas while
// "maps_0/grenze_1.bin" does not, though its directory name contains "_0".
TEST_F(MapDrawingTest, TheFileNameAloneChoosesTheStepWidth)
{
    std::filesystem::create_directory("maps_0");
    WriteFile("maps_0/grenze_1.bin", OnePointRecord(true, 1, 1));
    WriteFile("coast_0.bin", OnePointRecord(true, 1, 1));
    UseViewProcedures(CopyPoint, CodeGrid, WestOfInvisibleFrom);
    DrawMapFile("coast_0.bin", ColorRed);
    EXPECT_TRUE(WordDeltaMode);
    DrawMapFile("maps_0/grenze_1.bin", ColorRed);
    EXPECT_FALSE(WordDeltaMode);
}

TEST_F(MapDrawingTest, AMissingBorderFileEndsTheProgramWithItsMessage)
{
    UseViewProcedures(CopyPoint, CodeGrid, WestOfInvisibleFrom);
    try {
        DrawMapFile(BorderFile, ColorRed);
        ADD_FAILURE() << "no fatal end";
    } catch (const TMapFatalEndCalled& e) {
        // The message names the border file.
        EXPECT_EQ(std::string(e.what()), " \"grenze_1.bin\" nicht gefunden ! ");
    }
}

TEST_F(MapDrawingTest, ADamagedBorderFileRaisesAndTheNextDrawingReadsAgain)
{
    // Bytes after a valid record that do not form a record raise DataFormatError. The next drawing
    // reads the file afresh and joins its two points.
    EXPECT_THROW(DrawBorderBytes(OnePointRecord(true, 100, 100) + Bytes({0x80, 0x0F})), DataFormatError);
    CreateSurface(500, 300);
    DrawBorderBytes(OnePointRecord(true, 100, 100) + OnePointRecord(false, 150, 100));
    EXPECT_TRUE(Red(125, 100));
}

TEST_F(MapDrawingTest, AVisibleCityHasANinePixelMarkerAndItsNameSixPixelsToTheRight)
{
    // A blue background shows any text brush: only blue or red may remain.
    SetFillStyle(255, ColorBlue, ColorBlue);
    Bar(0, 0, 500, 300);
    LoadCityBytes("h\nWWW,0,0\n");
    DrawCities(CopyPoint, HundredthsOfARadian, WestOf45Degrees, ColorRed);
    // The marker is the 3 × 3 block at 99..101 around (100, 100), nine pixels in all.
    for (int x = 98; x <= 102; ++x)
        for (int y = 98; y <= 102; ++y)
            EXPECT_EQ(Red(x, y), x >= 99 && x <= 101 && y >= 99 && y <= 101) << x << ", " << y;
    // The name's cell: from column 106, rows centred on the city; no brush behind it.
    int ink = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 500; ++x) {
            const int32_t color = PixelColorIndex(x, y);
            // Other red pixels belong to the name: from column 106, six to the right of the city,
            // in CharHeight rows starting at 100 - CharHeight / 2.
            if (color == ColorRed && !(x >= 99 && x <= 101 && y >= 99 && y <= 101)) {
                ++ink;
                EXPECT_GE(x, 106) << y;
                EXPECT_GE(y, 100 - CharHeight / 2);
                EXPECT_LT(y, 100 - CharHeight / 2 + CharHeight);
            } else if (color != ColorRed) {
                EXPECT_EQ(color, ColorBlue) << x << ", " << y << ": transparent text background";
            }
        }
    EXPECT_GT(ink, 0);
    // After drawing, the justification is left in effect with horizontal 0 and vertical 1.
    EXPECT_EQ(HorizontalJustify, 0);
    EXPECT_EQ(VerticalJustify, 1);
}

TEST_F(MapDrawingTest, ACityOnTheFarSideDrawsNothing)
{
    LoadCityBytes("h\nFar,0,60\n");
    const QImage before = Surface().copy();
    DrawCities(CopyPoint, HundredthsOfARadian, WestOf45Degrees, ColorRed);
    // A city on the far side is not even projected, and the picture stays unchanged.
    EXPECT_EQ(ProjectCalls, 0);
    EXPECT_TRUE(Surface() == before);
}

TEST_F(MapDrawingTest, DrawEarthDrawsTheLayersInOrderAndKeepsTheFirstGridSpacing)
{
    CopyMapFixture(CompactCoastFile);
    CopyMapFixture(BorderFile);
    CopyMapFixture(CityFile);
    // Layers come in the order coast, border, graticule, cities; the graticule is built with
    // 30-degree spacing into 11 segments.
    DrawEarth(RecordLayer, CodeGrid, AlwaysVisible, ColorWhite, 3, ColorLightRed, true, true, true, 30, ColorBlack,
              ColorRed);
    EXPECT_EQ(LayerSequence, "CBGT");
    EXPECT_EQ(CoastCount, 3);
    EXPECT_EQ(GraticuleCount, 11);
    EXPECT_EQ(Cities.Count, 5);

    DrawEarth(RecordLayer, CodeGrid, AlwaysVisible, ColorWhite, 3, ColorLightRed, false, true, false, 15, ColorBlack,
              ColorRed);
    // The graticule is kept from the first build, so the spacing of 15 in the second call is
    // ignored.
    EXPECT_EQ(GraticuleSpacing, 30 * Pi / 180) << "a later spacing has no effect";
    EXPECT_EQ(GraticuleCount, 11);

    // ReleaseMapData frees all three layers.
    ReleaseMapData();
    EXPECT_FALSE(CoastLoaded);
    EXPECT_FALSE(GraticuleBuilt);
    EXPECT_FALSE(CitiesLoaded);
}

TEST_F(MapDrawingTest, WithoutBordersTheBorderFileIsNotNeeded)
{
    CopyMapFixture(CompactCoastFile);
    EXPECT_NO_THROW(DrawEarth(RecordLayer, CodeGrid, AlwaysVisible, ColorWhite, 3, ColorLightRed, false, false, false,
                              30, ColorBlack, ColorRed));
    EXPECT_EQ(LayerSequence, "C");
    // With the first of the three flags set, the border file is needed, and its absence ends
    // through the fatal-end slot.
    EXPECT_THROW(DrawEarth(RecordLayer, CodeGrid, AlwaysVisible, ColorWhite, 3, ColorLightRed, true, false, false, 30,
                           ColorBlack, ColorRed),
                 TMapFatalEndCalled);
}

// Records the exit code passed to the end procedure, so the test process keeps running.
int EndedWith = -1;
void RecordEnd(int code)
{
    EndedWith = code;
}

TEST_F(MapDrawingTest, TheDefaultFatalEndShowsTheMessageOnTheLastRowAndEndsWithCode1)
{
    // The earlier end procedure is restored after the call, so later tests end as before.
    const TEndProgram savedEnd = SetEndProgram(RecordEnd);
    SetMapFatalEnd(ShowMapFatalMessageAndEnd);
    // A long title screen has pushed the text cursor off the picture.
    SetTextCursor(CharWidth, 400);
    // Once the end procedure returns, EndForMissingMapFile still stops the caller with IoError.
    EXPECT_THROW(EndForMissingMapFile(MissingCoastMessage()), IoError);
    SetEndProgram(savedEnd);
    EXPECT_EQ(EndedWith, 1);
    int ink = 0;
    // Looks for black ink in the bottom CharHeight + 1 rows of the picture.
    for (int y = MaxY() - CharHeight; y <= MaxY(); ++y)
        for (int x = 0; x <= MaxX(); ++x)
            ink += PixelColorIndex(x, y) == ColorBlack;
    EXPECT_GT(ink, 0) << "the message stands on the last text row";
}

}  // namespace
