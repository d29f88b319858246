// The packed records of "ERDE_0.BIN" and "grenze_1.bin": headers, steps, the
// compact coastline loader, and what damaged files do.
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/earthmap/MapTestSupport.h"

namespace {

// Radians per degree, kept in long double so that expected steps are computed without float
// rounding.
constexpr long double Degree = Pi / 180;
constexpr double FloatTolerance = 2e-6;

// Five raw header bytes, the delta mode to read them in, and the count, start point and line flag
// expected.
struct HeaderCase {
    std::string Bytes;
    bool WordMode;
    int32_t Count;
    double Longitude, Latitude;
    bool StartsNewLine;
    const char* Source;
};

// The bytes follow PackedHeader: bit 7 of byte 0 starts a new line. Bits 4-0 of bytes 0 and 2 are
// the high parts of the 13-bit longitude and latitude codes. Bits 7-6 of byte 2 with byte 4 form a
// 10-bit count, and the latitude is code/8191·π - π/2.
TEST(ReadRecordHeader, DecodesTheBitFieldsInBothModes)
{
    const HeaderCase cases[] = {
        {Bytes({0x80, 0, 0, 0, 0}), true, 0, 0, -Pi / 2, true, "two-byte mode starts at longitude 0"},
        {Bytes({0x80, 0, 0, 0, 0}), false, 0, -Pi, -Pi / 2, true, "one-byte mode starts at -pi"},
        {Bytes({0x1F, 0xFF, 0x1F, 0xFF, 0}), true, 0, TwoPi, Pi / 2, false, "codes 8191: 2 pi and the north pole"},
        {Bytes({0x60, 0, 0x20, 0, 0}), true, 0, 0, -Pi / 2, false,
         "bits 6-5 of byte 0 and bit 5 of byte 2 are ignored"},
        {Bytes({0, 0, 0x40, 0, 5}), true, 261, 0, -Pi / 2, false, "count bits 01 add 256"},
        {Bytes({0, 0, 0x80, 0, 5}), true, 517, 0, -Pi / 2, false, "count bits 10 add 512"},
        {Bytes({0, 0, 0xC0, 0, 0xFF}), true, 1023, 0, -Pi / 2, false, "count bits 11 add 768: the largest count"},
    };
    for (const auto& c : cases) {
        // WordDeltaMode and StartsNewLine are module globals, so each case resets them before it
        // runs.
        ResetMapFiles();
        WordDeltaMode = c.WordMode;
        TPackedFileScope file("test.bin", c.Bytes);
        // The -1 values make a field the reader leaves unwritten fail its check.
        int32_t count = -1;
        float longitude = -1, latitude = -1;
        ReadRecordHeader(count, longitude, latitude);
        EXPECT_EQ(count, c.Count) << c.Source;
        EXPECT_NEAR(longitude, c.Longitude, FloatTolerance) << c.Source;
        EXPECT_NEAR(latitude, c.Latitude, FloatTolerance) << c.Source;
        EXPECT_EQ(StartsNewLine, c.StartsNewLine) << c.Source;
        EXPECT_TRUE(PackedFileAtEnd()) << c.Source << ": no step bytes";
    }
}

struct StepCase {
    int Code;
    long double Longitude, Latitude;  // radians
    const char* Source;
};

// A word step is code·K - 5° in longitude and code·K - 2.4° in latitude, with the longitude code
// in the high byte. A byte step is (2·hi - 14.8)·K and (lo - 7.4)·K, so 0x80 gives (16 - 14.8)·K =
// 1.2·K and (0 - 7.4)·K.
TEST(DecodeDelta, GivesTheStepsOfTheFormatTables)
{
    const long double k = CodeUnitK;
    const StepCase wordSteps[] = {
        {0x0000, -5 * Degree, -2.4L * Degree, "0x00 0x00: -5 and -2.4 degrees"},
        {0xFFFF, 255 * k - 5 * Degree, 255 * k - 2.4L * Degree, "0xFF 0xFF: about +6.2074 and +8.8074 degrees"},
        {0x7200, 114 * k - 5 * Degree, -2.4L * Degree, "the high byte is the longitude code"},
    };
    for (const auto& c : wordSteps) {
        const TMapStep step = DecodeWordDelta(static_cast<uint16_t>(c.Code));
        EXPECT_NEAR(static_cast<double>(step.Longitude), static_cast<double>(c.Longitude), 1e-15) << c.Source;
        EXPECT_NEAR(static_cast<double>(step.Latitude), static_cast<double>(c.Latitude), 1e-15) << c.Source;
    }
    EXPECT_NEAR(static_cast<double>(DecodeWordDelta(0xFFFF).Longitude / Degree), 6.2074, 1e-4);
    EXPECT_NEAR(static_cast<double>(DecodeWordDelta(0xFFFF).Latitude / Degree), 8.8074, 1e-4);

    const StepCase byteSteps[] = {
        {0x77, -0.8L * k, -0.4L * k, "0x77: -0.8 K and -0.4 K (offsets 7.4, longitude unit 2 K)"},
        {0x00, -14.8L * k, -7.4L * k, "the smallest step, -0.6505 and -0.3252 degrees"},
        {0xFF, 15.2L * k, 7.6L * k, "the largest step, +0.6681 and +0.3340 degrees"},
        {0x80, 1.2L * k, -7.4L * k, "the high nibble is the longitude"},
    };
    for (const auto& c : byteSteps) {
        const TMapStep step = DecodeByteDelta(static_cast<uint8_t>(c.Code));
        EXPECT_NEAR(static_cast<double>(step.Longitude), static_cast<double>(c.Longitude), 1e-15) << c.Source;
        EXPECT_NEAR(static_cast<double>(step.Latitude), static_cast<double>(c.Latitude), 1e-15) << c.Source;
    }
    // Since 14.8 and 7.4 are not whole numbers, no nibble can give a zero step in either
    // direction.
    for (int code = 0; code < 256; ++code) {
        const TMapStep step = DecodeByteDelta(static_cast<uint8_t>(code));
        EXPECT_NE(step.Longitude, 0) << code;
        EXPECT_NE(step.Latitude, 0) << code;
    }
}

using PackedRecordTest = MapModuleTest;

// The second record starts at codes 4096 in one-byte mode and takes steps 0x77 and then 0xFF. Each
// point is the float rounding of the previous float plus the step, which is why exact equality
// holds only for float running sums.
TEST_F(PackedRecordTest, RunningSumsAreFloatsAndTheBorderFixtureReadsAsDocumented)
{
    TPackedFileScope file(BorderFile, FileBytes(MapFixture(BorderFile)));
    ASSERT_EQ(ReadPackedRecord(), 1);
    EXPECT_FLOAT_EQ(RecordPoints()[0].Longitude, static_cast<float>(-Pi));
    ASSERT_EQ(ReadPackedRecord(), 3);
    EXPECT_TRUE(StartsNewLine);
    const float lon0 = static_cast<float>(4096 * CodeUnitK - Pi);
    const float lat0 = static_cast<float>(4096 / 8191.0L * Pi - Pi / 2);
    const float lon1 = static_cast<float>(static_cast<long double>(lon0) - 0.8L * CodeUnitK);
    const float lat1 = static_cast<float>(static_cast<long double>(lat0) - 0.4L * CodeUnitK);
    EXPECT_EQ(RecordPoints()[1].Longitude, lon1);
    EXPECT_EQ(RecordPoints()[1].Latitude, lat1);
    EXPECT_EQ(RecordPoints()[2].Longitude, static_cast<float>(static_cast<long double>(lon1) + 15.2L * CodeUnitK));
    EXPECT_EQ(RecordPoints()[2].Latitude, static_cast<float>(static_cast<long double>(lat1) + 7.6L * CodeUnitK));
    EXPECT_EQ(RecordPoints()[2].Radius, 1.0f);
    // The last record does not start a new line and uses up the file.
    ASSERT_EQ(ReadPackedRecord(), 1);
    EXPECT_FALSE(StartsNewLine);
    EXPECT_TRUE(PackedFileAtEnd());
}

TEST_F(PackedRecordTest, CompactFixtureGivesOneSegmentPerRecordWithLongitudesTurnedIntoZeroToTwoPi)
{
    const ScopedWorkDir dir;
    CopyMapFixture(CompactCoastFile);
    LoadCompactCoastFile();
    ASSERT_TRUE(CoastLoaded);
    ASSERT_EQ(CoastCount, 3);
    EXPECT_EQ(Coastlines[0].Count, 1);
    // The first segment's single point is at the south pole, so Z is -1.
    EXPECT_NEAR(Coastlines[0].Points[0].Z, -1, FloatTolerance);
    ASSERT_EQ(Coastlines[1].Count, 3);
    const TMapPoint& last = Coastlines[1].Points[2];
    // The compact file is read in word mode: from 4096·K, step 0x0000 adds -5°, then 0xFFFF adds
    // 255·K - 5°. The latitude is built up the same way, and the Cartesian part is filled from it.
    EXPECT_NEAR(last.Longitude, 4096 * CodeUnitK - 5 * Degree + 255 * CodeUnitK - 5 * Degree, 1e-5);
    EXPECT_NEAR(last.Latitude, 4096 / 8191.0L * Pi - Pi / 2 - 2.4L * Degree + 255 * CodeUnitK - 2.4L * Degree, 1e-5);
    EXPECT_EQ(last.Radius, 1.0f);
    EXPECT_EQ(last.Length, 1.0f);
    EXPECT_NEAR(last.X, std::cos(last.Latitude) * std::cos(last.Longitude), FloatTolerance);
    ASSERT_EQ(Coastlines[2].Count, 2);
    // Step code 10 gives 10·K - 5°, about -4.56°, which is stored with 2π added.
    EXPECT_NEAR(Coastlines[2].Points[1].Longitude, TwoPi + 10 * CodeUnitK - 5 * Degree, 1e-5)
        << "-4.56 degrees is stored as 355.44";
}

TEST_F(PackedRecordTest, ARecordOfMoreThan201PointsContinuesInTheNextSegmentFromItsLastPoint)
{
    // 250 steps of +0.0104 degrees in longitude and +0.0173 in latitude: 251 points.
    std::string steps;
    // Step words are read low byte first, so 0x37, 0x72 is 0x7237. Longitude code 114 gives 114·K
    // - 5° and latitude code 55 gives 55·K - 2.4°.
    for (int k = 0; k < 250; ++k)
        steps += Bytes({0x37, 0x72});
    TPackedFileScope file(CompactCoastFile, PackedHeader(true, 100, 2000, 250) + steps);
    LoadCompactCoastRecords();
    // The 251 points are split as 201 + 51, because the second segment repeats the first one's
    // last point: 201 + 51 - 1 = 251.
    ASSERT_EQ(CoastCount, 2);
    ASSERT_EQ(Coastlines[0].Count, 201);
    ASSERT_EQ(Coastlines[1].Count, 51);
    EXPECT_EQ(Coastlines[1].Points[0].Longitude, Coastlines[0].Points[200].Longitude);
    EXPECT_EQ(Coastlines[1].Points[0].Latitude, Coastlines[0].Points[200].Latitude);
    EXPECT_GT(Coastlines[1].Points[1].Longitude, Coastlines[1].Points[0].Longitude);
}

struct DamageCase {
    std::string Bytes;
    const char* Expected;  // part of the message
    const char* Source;
};

TEST_F(PackedRecordTest, DamagedCompactFilesRaiseAFormatErrorNamingFileAndRecordAndLeaveNothingLoaded)
{
    // This gives 702 headers of zero count, one more than SegmentTableSize holds.
    std::string tooMany;
    for (int i = 0; i < SegmentTableSize + 1; ++i)
        tooMany += PackedHeader(true, 0, 4096, 0);
    // The second header starts at byte 5 because the first is a bare 5-byte header. Step 0x00FF
    // adds about 8.8° of latitude from code 8000, about 85.8°, which passes the pole at point 2.
    const DamageCase cases[] = {
        {PackedHeader(true, 0, 4096, 0) + Bytes({0x80, 0, 0}),
         "Datensatz 2 (ab Byte 5): der Kopf endet nach 3 von 5 Bytes", "a header cut short"},
        {PackedHeader(true, 0, 8000, 2) + Bytes({0xFF, 0, 0xFF, 0}), "Datensatz 1 (ab Byte 0), Punkt 2: Breite",
         "a step beyond the north pole"},
        {tooMany, "Datensatz 702", "more than 701 segments"},
        // Three steps announced, one and a half in the file.
        {PackedHeader(true, 0, 4096, 0) + PackedHeader(true, 100, 4096, 3) + Bytes({0x72, 0x72, 0x72}),
         "Datensatz 2 (ab Byte 5): die Datei endet nach 1 von 3 Schritten", "a step block cut short"},
    };
    for (const auto& c : cases) {
        TPackedFileScope file(CompactCoastFile, c.Bytes);
        ExpectFormatError([] { LoadCompactCoastRecords(); }, CompactCoastFile, c.Expected);
        // A failed load leaves no coastline, not even the records read before the error.
        EXPECT_FALSE(CoastLoaded) << c.Source;
        EXPECT_EQ(CoastCount, 0) << c.Source;
    }
}

TEST_F(PackedRecordTest, TheSharedHandleIsClosedWhenAReadFails)
{
    const ScopedWorkDir dir;
    // Two bytes are a cut-off header, so the load fails after it has opened the shared handle.
    WriteFile(CompactCoastFile, Bytes({0x80, 0}));
    EXPECT_THROW(LoadCompactCoastFile(), DataFormatError);
    // Another reader can open the handle: the failed one did not leave it open.
    CopyMapFixture(CompactCoastFile, "good_0.bin");
    // Opening a second file succeeds only if the failed load released the handle. The fixture
    // holds records, so it is not at end.
    TPackedFileScope file("good_0.bin");
    EXPECT_FALSE(PackedFileAtEnd());
}

TEST_F(PackedRecordTest, OnlyOneReaderHoldsTheSharedHandle)
{
    {
        const TPackedFileScope first("a.bin", "x");
        // While the first scope holds the shared handle, a second reader throws logic_error.
        EXPECT_THROW(TPackedFileScope("b.bin", "y"), std::logic_error);
    }
    const ScopedWorkDir dir;
    // A missing file on disk throws IoError.
    EXPECT_THROW(TPackedFileScope(std::string("missing.bin")), IoError);
}

}  // namespace

// A map file that is there but cannot be read says so, with the reason; a
// name from outside (UTF-8) is shown converted once.
TEST_F(PackedRecordTest, UnreadableFilesAreNamedWithTheReason)
{
    const ScopedWorkDir dir;
    struct Case {
        const char* Name;
        void (*Load)();
        const char* Expected;
    };
    // A directory with the coast file's name must be reported as such, not read.
    std::filesystem::create_directory(CompactCoastFile);
    const Case cases[] = {
        {"a folder named like the coast file", [] { LoadCoastlines(EndForMissingMapFile); },
         "Die Kartendatei \"ERDE_0.BIN\" kann nicht gelesen werden: das ist ein Verzeichnis"},
        {"a missing file with a non-ASCII name", [] { TPackedFileScope file("Grenze-\xC3\xBC.bin"); },
         "Die Kartendatei \"Grenze-\xFC.bin\" kann nicht gelesen werden: die Datei oder ihr Verzeichnis gibt es "
         "nicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Load();
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.Expected);
        }
        EXPECT_FALSE(CoastLoaded);
    }
    // The name is UTF-8 and the message is expected in converted form. The header announces 2
    // steps but only one 2-byte step follows.
    TPackedFileScope file("K\xC3\xBCste_0.bin", PackedHeader(true, 0, 4096, 2) + Bytes({0x72, 0x72}));
    ExpectFormatError([] { ReadPackedRecord(); }, "K\xFCste_0.bin",
                      "Datensatz 1 (ab Byte 0): die Datei endet nach 1 von 2");
}

// A map file is read only when it is a regular file of at most the size its
// format allows: a pipe or a link to an endless device is refused at once
// instead of hanging the program or filling the memory.
TEST_F(PackedRecordTest, OnlyRegularMapFilesWithinTheirSizeAreRead)
{
    // TooBig is the largest size the format allows plus one. For example, the compact file allows
    // 701 records of a 5-byte header and at most 1023 two-byte steps.
    const struct {
        const char* File;
        void (*Load)();
        std::uintmax_t TooBig;  // one byte beyond the format's records
    } kinds[] = {
        {CompactCoastFile, [] { LoadCoastlines(EndForMissingMapFile); }, 701 * (5 + 2 * 1023) + 1},
        {CoastBinaryFile, [] { LoadCoastlines(EndForMissingMapFile); }, (701 * 202 + 1) * 8 + 1},
        {CoastTextFile, [] { LoadCoastlines(EndForMissingMapFile); }, (701 * 202 + 1) * 2 * 40 + 1},
        {BorderFile, [] { TPackedFileScope file(BorderFile); }, 16384 * (5 + 1023) + 1},
        {CityFile, [] { LoadCities(); }, 1200 * 256 + 1},
    };
    const auto expectRefused = [](void (*load)(), const std::string& file, const std::string& reason) {
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_EQ(std::string(e.what()), "Die Kartendatei \"" + file + "\" kann nicht gelesen werden: " + reason);
        }
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.File);
        {
            const ScopedWorkDir dir;
            // A FIFO with the map file's name: the check must refuse it without reading, or the
            // read would block.
            ASSERT_EQ(mkfifo(kind.File, 0600), 0);
            expectRefused(kind.Load, kind.File,
                          "das ist keine gew\xF6hnliche Datei (ein Ger\xE4t, eine Pipe oder ein Socket)");
        }
        {
            const ScopedWorkDir dir;
            // A link to /dev/zero is refused too, so the type check looks at what the link points
            // to.
            std::filesystem::create_symlink("/dev/zero", kind.File);
            expectRefused(kind.Load, kind.File,
                          "das ist keine gew\xF6hnliche Datei (ein Ger\xE4t, eine Pipe oder ein Socket)");
        }
        {
            const ScopedWorkDir dir;
            WriteFile(kind.File, "");
            // resize_file makes a sparse file of TooBig bytes, and the message states the limit,
            // TooBig - 1.
            std::filesystem::resize_file(kind.File, kind.TooBig);
            expectRefused(kind.Load, kind.File, "zu gro\xDF (mehr als " + std::to_string(kind.TooBig - 1) + " Bytes)");
        }
    }
}

// An empty input is reported as a format error in record 1, for both packed files.
TEST_F(PackedRecordTest, AnEmptyPackedFileIsAFormatError)
{
    for (const char* file : {CompactCoastFile, BorderFile})
        ExpectFormatError([file] { TPackedFileScope scope(file, ""); }, file, "Datensatz 1: die Datei ist leer");
}
