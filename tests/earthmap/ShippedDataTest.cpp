// The map files the program ships with load and stay within every limit of
// their formats.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/earthmap/MapTestSupport.h"

namespace {

const std::filesystem::path ShippedDir = VENUS_SHIPPED_DATA_DIR;

// Copies a shipped file into the working directory; false while it is not shipped yet.
bool CopyShipped(const std::string& name)
{
    if (!std::filesystem::exists(ShippedDir / name))
        return false;
    std::filesystem::copy_file(ShippedDir / name, name);
    return true;
}

class ShippedDataTest : public MapModuleTest {
protected:
    ScopedWorkDir dir_;
};

// Reads every record of a packed file the way the drawing does and checks the
// limits the generator promises: whole step blocks, records of at most
// maxPoints points, the file ending right after its last record.
int CheckPackedRecords(const std::string& name, bool wordMode, int32_t maxPoints)
{
    WordDeltaMode = wordMode;
    TPackedFileScope file(name);
    int records = 0;
    while (!PackedFileAtEnd()) {
        int32_t count = 0;
        float longitude = 0, latitude = 0;
        ReadRecordHeader(count, longitude, latitude);
        EXPECT_EQ(ReadDeltaBlock(count), count) << name << ", record " << records + 1 << ": step block cut short";
        EXPECT_LE(count + 1, maxPoints) << name << ", record " << records + 1;
        ++records;
    }
    return records;
}

TEST_F(ShippedDataTest, CoastlinesFitTheTableAndEverySegmentItsBuffer)
{
    if (!CopyShipped(CompactCoastFile))
        GTEST_SKIP() << CompactCoastFile << " is not in the shipped data yet";
    const int records = CheckPackedRecords(CompactCoastFile, true, PointBufferSize);
    LoadCoastlines(EndForMissingMapFile);
    ASSERT_TRUE(CoastLoaded);
    EXPECT_EQ(CoastCount, records) << "no record was split";
    EXPECT_LE(CoastCount, SegmentTableSize);
    int64_t points = 0;
    for (int32_t i = 0; i < CoastCount; ++i) {
        const TMapSegment& s = Coastlines[i];
        ASSERT_GE(s.Count, 2) << "segment " << i;
        points += s.Count;
        for (int32_t k = 0; k < s.Count; ++k) {
            const TMapPoint& p = s.Points[k];
            ASSERT_TRUE(p.Longitude >= 0 && static_cast<long double>(p.Longitude) <= TwoPi)
                << "segment " << i << ", point " << k;
            ASSERT_LE(std::fabs(p.Latitude), Pi / 2 + CodeUnitK) << "segment " << i << ", point " << k;
        }
    }
    RecordProperty("CoastSegments", CoastCount);
    RecordProperty("CoastPoints", std::to_string(points));
}

TEST_F(ShippedDataTest, BordersAreWholeRecordsOfAtMost1024Points)
{
    if (!CopyShipped(BorderFile))
        GTEST_SKIP() << BorderFile << " is not in the shipped data yet";
    EXPECT_GT(CheckPackedRecords(BorderFile, false, MaxRecordSteps + 1), 0);
    // And the drawing reads the whole file without a format error.
    UseViewProcedures([](const TMapPoint& s, TMapPoint& t) { t = s; },
                      [](const TMapPoint&, int32_t& column, int32_t& row) { column = row = -10; },
                      [](const TMapPoint&) { return false; });
    EXPECT_NO_THROW(DrawMapFile(BorderFile, 0));
}

TEST_F(ShippedDataTest, CitiesAre199WithShortNamesAndTheirAttribution)
{
    if (!CopyShipped(CityFile))
        GTEST_SKIP() << CityFile << " is not in the shipped data yet";
    LoadCities();
    ASSERT_TRUE(CitiesLoaded);
    EXPECT_EQ(Cities.Count, MaxCityLines);
    for (const std::string& name : CityNames) {
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), CityNameLength);
    }
    const std::string text = FileBytes(CityFile);
    EXPECT_EQ(text.front(), '%');
    EXPECT_NE(text.find("GeoNames"), std::string::npos);
    EXPECT_NE(text.find("CC BY 4.0"), std::string::npos);
}

}  // namespace
