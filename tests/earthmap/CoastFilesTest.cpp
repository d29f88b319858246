// "ERDE.BIN", its conversion from "ECLGRAPH.DAT", and the choice of the
// coastline source.
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "graphics/DrawingKernel.h"
#include "tests/earthmap/MapTestSupport.h"

namespace {

constexpr double FloatTolerance = 2e-6;

// Encodes two floats as 8 bytes, each one's bit pattern lowest byte first, which is the pair
// layout LoadCoastBinaryBytes reads.
std::string Pair(float a, float b)
{
    std::string bytes;
    for (const float v : {a, b}) {
        const uint32_t word = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(word >> (8 * i) & 0xFF);
    }
    return bytes;
}

// The marker values 900, 990 and 991 are in degrees, turned to radians like the coordinates around
// them.
const float SegmentEnd = DegreesToRadians(900);
const float Separator990 = DegreesToRadians(990);
const float Drop = DegreesToRadians(991);

// Point i lies at longitude i * 0.1 degrees and latitude 10 degrees. The 450th point (i = 449)
// therefore sits at 44.9 degrees.
std::string Points(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += Pair(DegreesToRadians(i * 0.1L), DegreesToRadians(10));
    return bytes;
}

using CoastBinaryTest = MapModuleTest;

// Coordinates from the file are turned into map longitudes: an x of 10 becomes longitude 350
// degrees. Each point's radius and length come out as 1.
TEST_F(CoastBinaryTest, TheFixtureLoadsAsDocumented)
{
    LoadCoastBinaryBytes(FileBytes(MapFixture(CoastBinaryFile)));
    ASSERT_TRUE(CoastLoaded);
    ASSERT_EQ(CoastCount, 4);
    const int counts[] = {2, 1, 0, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Coastlines[i].Count, counts[i]) << "segment " << i;
    EXPECT_NEAR(Coastlines[0].Points[0].Longitude, 350 * Pi / 180, FloatTolerance) << "x = 10 is 350 degrees";
    EXPECT_NEAR(Coastlines[0].Points[1].Latitude, -30 * Pi / 180, FloatTolerance);
    EXPECT_NEAR(Coastlines[1].Points[0].Longitude, 315 * Pi / 180, FloatTolerance);
    EXPECT_NEAR(Coastlines[3].Points[1].Latitude, 45.5L * Pi / 180, FloatTolerance);
    EXPECT_EQ(Coastlines[3].Points[1].Radius, 1.0f);
    EXPECT_EQ(Coastlines[3].Points[1].Length, 1.0f);
    EXPECT_NEAR(Coastlines[3].Points[1].Y, std::cos(45.5L * Pi / 180), FloatTolerance) << "longitude 90 degrees";
}

TEST_F(CoastBinaryTest, A990SeparatorEndsASegmentBecauseTheThresholdsAreExtended)
{
    // Rounded to a float, the 990-degree threshold is the very value the
    // converter writes for 990, and the separator would read as a drop mark.
    ASSERT_EQ(static_cast<float>(DropMarkThreshold), Separator990);
    // DropMarkThreshold lies above the float that 990 degrees rounds to. Because the loader
    // compares against the extended value, a 990 separator stays below the drop threshold.
    ASSERT_LT(Separator990, DropMarkThreshold);
    // One point, then a 990 separator, gives one segment holding that one point.
    LoadCoastBinaryBytes(Pair(1, 0.5f) + Pair(Separator990, 0));
    ASSERT_EQ(CoastCount, 1);
    ASSERT_EQ(Coastlines[0].Count, 1);
    EXPECT_EQ(Coastlines[0].Points[0].Longitude, 1.0f);
}

// The float next to an extended threshold, below or at and above it.
float FloatBelow(long double threshold)
{
    float f = static_cast<float>(threshold);
    // If the rounded float is not below the threshold, nextafter toward 0 steps one float down,
    // since the thresholds are positive.
    return static_cast<long double>(f) < threshold ? f : std::nextafter(f, 0.0f);
}

float FloatAtOrAbove(long double threshold)
{
    float f = static_cast<float>(threshold);
    // Both thresholds are below 100 in radians, so stepping toward 100 moves one float up.
    return static_cast<long double>(f) >= threshold ? f : std::nextafter(f, 100.0f);
}

// Each case is a point, then the value under test, then a drop mark. A value that ends the segment
// keeps one segment with the first point. A value that is a point or a drop mark leaves the line
// open, or throws it away, so the trailing drop takes it and nothing is kept.
TEST_F(CoastBinaryTest, ThresholdBandsOfTheFirstValue)
{
    struct Case {
        float A;
        int Segments;
        const char* Source;
    } cases[] = {
        {FloatBelow(SegmentEndThreshold), 0, "just below 899 degrees: a point, dropped with the line"},
        {FloatAtOrAbove(SegmentEndThreshold), 1, "899 degrees: segment end"},
        {FloatBelow(DropMarkThreshold), 1, "just below 990 degrees: segment end"},
        {FloatAtOrAbove(DropMarkThreshold), 0, "990 degrees: drop mark"},
        {Separator990, 1, "990: segment end"},
        {Drop, 0, "991: drop mark"},
        {ClosingDropMark, 0, "the converter's closing mark"},
    };
    for (const auto& c : cases) {
        LoadCoastBinaryBytes(Pair(1, 0.5f) + Pair(c.A, 0) + Pair(Drop, 0));
        EXPECT_EQ(CoastCount, c.Segments) << c.Source;
    }
}

TEST_F(CoastBinaryTest, ALineLongerThanTheBufferIsSplitAndADropTakesBackAllItsPieces)
{
    // 450 points are split into pieces of at most 201, each piece starting with the last point of
    // the piece before: 201 + 200 + 49 new points make 450. The 300 points before the drop mark
    // are discarded with all their pieces. Then come 3 points and an end, and an end with no
    // points gives the empty fifth segment.
    LoadCoastBinaryBytes(Points(450) + Pair(SegmentEnd, 0) + Points(300) + Pair(Drop, 0) + Points(3) +
                         Pair(SegmentEnd, 0) + Pair(SegmentEnd, 0));
    ASSERT_EQ(CoastCount, 5);
    const int counts[] = {201, 201, 50, 3, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Coastlines[i].Count, counts[i]) << "segment " << i;
    EXPECT_EQ(Coastlines[1].Points[0].Longitude, Coastlines[0].Points[200].Longitude) << "no gap between pieces";
    EXPECT_EQ(Coastlines[2].Points[0].Longitude, Coastlines[1].Points[200].Longitude);
    EXPECT_NEAR(Coastlines[2].Points[49].Longitude, 44.9L * Pi / 180, FloatTolerance) << "the 450th point";
}

TEST_F(CoastBinaryTest, PointsAfterTheLastSegmentEndAreNotLoadedEvenWhenSplit)
{
    // The 500 trailing points fill more than one piece before the drop mark takes them back; no
    // piece of them stays counted.
    LoadCoastBinaryBytes(Points(2) + Pair(SegmentEnd, 0) + Points(500) + Pair(Drop, 0));
    EXPECT_EQ(CoastCount, 1);
}

TEST_F(CoastBinaryTest, FormatBreaksRaiseAnErrorNamingThePairAndLeaveNothingLoaded)
{
    // One end mark more than the segment table holds, so the last pair must overflow the table.
    std::string tooMany;
    for (int i = 0; i < SegmentTableSize + 1; ++i)
        tooMany += Pair(SegmentEnd, 0);
    // Errors name the pair from 1 and its first byte, 8 * (n - 1): pair 503 starts at byte 502 * 8
    // = 4016, and pair 702 at 701 * 8 = 5608. A failure leaves nothing loaded.
    const struct {
        std::string Bytes;
        const char* Expected;
    } cases[] = {
        {Pair(1, 0) + Pair(1, 0).substr(0, 5), "Paar 2 (ab Byte 8): das Paar endet nach 5 von 8 Bytes"},
        {Pair(std::numeric_limits<float>::quiet_NaN(), 0),
         "Paar 1 (ab Byte 0): der erste Wert ist keine endliche Zahl"},
        {Pair(-std::numeric_limits<float>::infinity(), 0), "Paar 1"},
        {Pair(1, 0) + Pair(1, DegreesToRadians(91)), "Paar 2 (ab Byte 8): Breite 91"},
        {Pair(1, std::numeric_limits<float>::quiet_NaN()), "Paar 1 (ab Byte 0): Breite"},
        {tooMany, "Paar 702 (ab Byte 5608): mehr als 701"},
        // Cut at a pair boundary: without its end mark the last line would be lost unseen.
        {"", "Paar 1: die Datei ist leer"},
        {Points(2) + Pair(SegmentEnd, 0) + Points(500), "Paar 503 (ab Byte 4016): die Datei endet mitten"},
    };
    for (const auto& c : cases) {
        ExpectFormatError([&] { LoadCoastBinaryBytes(c.Bytes); }, CoastBinaryFile, c.Expected);
        EXPECT_FALSE(CoastLoaded);
        EXPECT_EQ(CoastCount, 0);
    }
}

using CoastTextTest = MapModuleTest;

TEST_F(CoastTextTest, TheFixtureConvertsByteForByteIntoTheIndependentlyComputedFile)
{
    // The converted bytes must end with a closing pair of two ClosingDropMark values, which the
    // loader reads as a drop mark.
    const std::string converted = ConvertCoastTextBytes(FileBytes(MapFixture(CoastTextFile)));
    EXPECT_EQ(converted, FileBytes(MapFixture(CoastBinaryFile)));
    EXPECT_EQ(converted.substr(converted.size() - 8), Pair(ClosingDropMark, ClosingDropMark));
}

// Every expected output gets the closing pair appended. Whatever follows the 999 pair is not
// converted, whether 999 stands as x or as y. "+1.5e1" reads as 15, which becomes 345 degrees. The
// separators 990 and 991 and the y beside them are scaled like coordinates.
TEST_F(CoastTextTest, PairsAndTheirMeaning)
{
    const struct {
        const char* Text;
        std::string Expected;
        const char* Source;
    } cases[] = {
        {"10\n20\n999\n0\n", Pair(6.10865238f, DegreesToRadians(20)), "x = 10 is 350 degrees (6.10865 rad)"},
        {"999\n20\n5\n5\n", "", "999 as x ends the data"},
        {"10\n999\n5\n5\n", "", "999 as y ends the data, even with an ordinary x"},
        {"  +1.5e1 remark\n\n\t-2.5 \r\n999\n0", Pair(DegreesToRadians(345), DegreesToRadians(-2.5L)),
         "sign, exponent, blanks, empty lines, remarks and CR LF"},
        {"990\n7\n991\n8\n999\n0\n", Pair(DegreesToRadians(990), DegreesToRadians(7)) + Pair(Drop, DegreesToRadians(8)),
         "separators are scaled like coordinates, y too"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertCoastTextBytes(c.Text), c.Expected + Pair(ClosingDropMark, ClosingDropMark)) << c.Source;
}

TEST_F(CoastTextTest, TextsThatBreakTheFormatRaiseAnErrorNamingTheLine)
{
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"", "Zeile 1: der Text endet ohne das Endepaar mit 999"},
        {"10\n20\n30\n", "Zeile 4: der Text endet ohne das Endepaar mit 999"},
        {"10\n20\n900\n0\n", "Zeile 5: der Text endet ohne"},
        {"10\nabc\n999\n0\n", "Zeile 2: \"abc\" ist keine Zahl"},
        {"10\n20x\n", "Zeile 2: \"20x\" ist keine Zahl"},
        {"1,5\n20\n", "Zeile 1: \"1,5\" ist keine Zahl"},
        {"nan\n20\n", "Zeile 1: \"nan\" ist keine Zahl"},
        {"\n\n1e39\n0\n", "Zeile 3: \"1e39\" ist zu gro\xDF"},
        {"-600\n0\n999\n0\n", "Zeile 1: ein Punkt mit x <= -539"},
        {"10\n\n95\n999\n0\n", "Zeile 3: Breite 95"},
    };
    for (const auto& c : cases)
        ExpectFormatError([&] { ConvertCoastTextBytes(c.Text); }, CoastTextFile, c.Expected);
}

// The source choice works on files of fixed names in the current directory.
class CoastSourceTest : public MapModuleTest {
protected:
    // The surface, drawing state and palette are set up because the path for a missing source
    // writes a message line onto the picture.
    void SetUp() override
    {
        MapModuleTest::SetUp();
        CreateSurface(400, 300);
        ResetDrawingState();
        InitPalette();
    }
    // Each test runs in its own working directory, since the source choice looks for fixed file
    // names in the current directory.
    ScopedWorkDir dir_;
};

TEST_F(CoastSourceTest, OnlyTheTextPresentConvertsItOnceAndLoadsTheResult)
{
    CopyMapFixture(CoastTextFile);
    // Only the text is present, so it is converted, written as ERDE.BIN and loaded; the byte
    // comparison checks the written file, and the directory count checks that no other file is
    // left.
    LoadCoastlines(EndForMissingMapFile);
    ASSERT_TRUE(CoastLoaded);
    EXPECT_EQ(CoastCount, 4);
    EXPECT_EQ(FileBytes(CoastBinaryFile), FileBytes(MapFixture(CoastBinaryFile)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2)
        << "nothing but the text and the converted file";

    // A later start reads "ERDE.BIN" and leaves the text alone.
    WriteFile(CoastTextFile, "not read any more");
    // Once ERDE.BIN exists it is read in place of the text: one segment, and the text is not
    // touched.
    WriteFile(CoastBinaryFile, Pair(1, 0) + Pair(SegmentEnd, 0));
    FreeCoastlines();
    LoadCoastlines(EndForMissingMapFile);
    EXPECT_EQ(CoastCount, 1);
    EXPECT_EQ(FileBytes(CoastTextFile), "not read any more");
}

// With all three files present the compact file is loaded, giving 3 segments. A second
// LoadCoastlines keeps the loaded table even after that file is removed.
TEST_F(CoastSourceTest, TheCompactFileTakesPrecedenceAndALoadedTableIsKept)
{
    CopyMapFixture(CoastTextFile);
    CopyMapFixture(CoastBinaryFile);
    CopyMapFixture(CompactCoastFile);
    LoadCoastlines(EndForMissingMapFile);
    EXPECT_EQ(CoastCount, 3);
    std::filesystem::remove(CompactCoastFile);
    LoadCoastlines(EndForMissingMapFile);
    EXPECT_EQ(CoastCount, 3) << "loaded once, kept";
}

TEST_F(CoastSourceTest, AFailedConversionLeavesNoBinaryFileBehind)
{
    // The conversion fails with DataFormatError, leaving the directory with the text alone and
    // nothing loaded.
    WriteFile(CoastTextFile, "10\n20\n900\n0\n");  // no 999 pair
    EXPECT_THROW(LoadCoastlines(EndForMissingMapFile), DataFormatError);
    EXPECT_FALSE(std::filesystem::exists(CoastBinaryFile));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << "nothing but the text";
    EXPECT_FALSE(CoastLoaded);
}

TEST_F(CoastSourceTest, NoSourceAtAllWritesTheMessageLineAndEndsThroughTheSlot)
{
    // A missing source writes its message as one text line, so the cursor moves down by
    // CharHeight. In this fixture the fatal end then arrives as TMapFatalEndCalled.
    const int32_t cursorBefore = TextCursorY;
    try {
        LoadCoastlines(EndForMissingMapFile);
        ADD_FAILURE() << "no fatal end";
    } catch (const TMapFatalEndCalled& e) {
        EXPECT_EQ(std::string(e.what()), " Weder \"ECLGRAPH.DAT\" noch \"ERDE.BIN\" noch \"ERDE_0.BIN\" gefunden ! ");
    }
    EXPECT_EQ(TextCursorY, cursorBefore + CharHeight) << "one text line was written";
    EXPECT_FALSE(CoastLoaded);
}

TEST_F(CoastSourceTest, ASlotThatReturnsStillStopsTheLoad)
{
    // Even if the fatal-end slot returns, the load stops with IoError rather than going on without
    // a coastline.
    SetMapFatalEnd([](const std::string&) {});
    EXPECT_THROW(LoadCoastlines(EndForMissingMapFile), IoError);
}

TEST_F(CoastSourceTest, AMissingFileHandlerThatReturnsStillStopsTheLoad)
{
    // Static so that the lambda, which captures nothing, can still reach it.
    static std::string handed;
    handed.clear();
    try {
        // The handler passed to LoadCoastlines receives MissingCoastMessage. When it returns, the
        // same text is thrown as IoError.
        LoadCoastlines([](const std::string& message) { handed = message; });
        ADD_FAILURE() << "no coast source, yet the load went on";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), MissingCoastMessage());
    }
    EXPECT_EQ(handed, MissingCoastMessage());
    EXPECT_FALSE(CoastLoaded);
}

}  // namespace
