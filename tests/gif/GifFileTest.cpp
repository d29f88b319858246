// WriteGifFile: the rectangle read through GifPixelSource, the file on disk,
// and its failures.
#include "base/Errors.h"
#include "tests/gif/GifTestSupport.h"
#include "tests/support/OutputTargets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// The picture GifPixelSource shows, with its top-left pixel at the origin.
const TPicture* ShownPicture = nullptr;
int32_t OriginX = 0, OriginY = 0;
int64_t SourceCalls = 0;

int32_t PictureSource(int32_t x, int32_t y)
{
    ++SourceCalls;
    const int32_t px = x - OriginX, py = y - OriginY;
    if (px < 0 || px >= ShownPicture->Width || py < 0 || py >= ShownPicture->Height)
        throw std::logic_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the rectangle");
    return ShownPicture->Pixels[static_cast<std::size_t>(py) * ShownPicture->Width + px];
}

class GifFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        Dir = fs::temp_directory_path() / ("venus-gif-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        ResetGifWriter();
        SourceCalls = 0;
    }
    void TearDown() override
    {
        ResetGifWriter();
        fs::remove_all(Dir);
    }

    std::string PathOf(const std::string& name) const { return (Dir / name).string(); }

    // Shows the picture with its top-left pixel at (x, y) and writes exactly
    // its rectangle.
    static void WritePicture(const std::string& file, const TPicture& picture, int32_t x = 0, int32_t y = 0)
    {
        ShownPicture = &picture;
        OriginX = x;
        OriginY = y;
        GifPixelSource = PictureSource;
        WriteGifFile(file, x, y, x + picture.Width - 1, y + picture.Height - 1);
    }

    fs::path Dir;
};

void WriteText(const std::string& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const std::string& file)
{
    const auto bytes = ReadFileBytes(file);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// ---- what is written -------------------------------------------------------

// Pictures as large as today's screens are written whole (no cut to a fixed
// buffer), up to the format's limit of 65535 in either direction.
struct TLargeCase {
    const char* Name;
    TPicture Picture;
};

class GifFileLarge : public GifFile, public ::testing::WithParamInterface<TLargeCase> {};

TEST_P(GifFileLarge, WritesTheWholeRectangle)
{
    const TPicture& picture = GetParam().Picture;
    GifColorMap = RandomColorMap(3);
    WritePicture(PathOf("large.gif"), picture, 17, 9);
    const TGiflibImage image = DecodeWithGiflib(ReadFileBytes(PathOf("large.gif")));
    EXPECT_EQ(image.ScreenWidth, picture.Width);
    EXPECT_EQ(image.ScreenHeight, picture.Height);
    EXPECT_EQ(image.ColorMap, GifColorMap);
    EXPECT_TRUE(image.Pixels == picture.Pixels) << "the decoded indices differ";
    EXPECT_EQ(SourceCalls, int64_t{picture.Width} * picture.Height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifFileLarge,
                         ::testing::Values(TLargeCase{"scene_1080x1080", ScenePicture(1080, 1080)},
                                           TLargeCase{"scene_2000x1500", ScenePicture(2000, 1500)},
                                           TLargeCase{"widest_65535x2", RandomPicture(65535, 2, 1)},
                                           TLargeCase{"highest_2x65535", RunsPicture(2, 65535, 40, 2)}),
                         [](const auto& scene) { return std::string(scene.param.Name); });

// The file holds exactly what the encoder makes of the same pixels, however
// the previous write ended: every write starts the encoder afresh.
TEST_F(GifFile, FileEqualsTheEncodingInMemory)
{
    const TPicture first = RandomPicture(123, 45, 1), second = RunsPicture(77, 31, 9, 2);
    GifColorMap = RandomColorMap(4);
    WritePicture(PathOf("first.gif"), first);
    WritePicture(PathOf("second.gif"), second, -40, 1000);
    EXPECT_EQ(ReadFileBytes(PathOf("second.gif")), EncodeInMemory(second, GifColorMap));
}

// The source is called once per pixel, row by row from the top, each row
// from the left, with screen coordinates; only the low 8 bits count.
TEST_F(GifFile, ReadsEachPixelOnceInRowOrderAndKeepsTheLow8Bits)
{
    static std::vector<std::pair<int32_t, int32_t>> calls;
    calls.clear();
    GifPixelSource = [](int32_t x, int32_t y) {
        calls.emplace_back(x, y);
        return x == 11 ? -1 : 0x1200 + 10 * y + x;
    };
    WriteGifFile(PathOf("order.gif"), 10, -2, 12, -1);
    const std::vector<std::pair<int32_t, int32_t>> want{{10, -2}, {11, -2}, {12, -2}, {10, -1}, {11, -1}, {12, -1}};
    EXPECT_EQ(calls, want);
    // low bytes of 0x11F6, -1, 0x11F8 and 0x1200, -1, 0x1202
    const std::vector<uint8_t> pixels{0xF6, 0xFF, 0xF8, 0x00, 0xFF, 0x02};
    EXPECT_EQ(DecodeWithGiflib(ReadFileBytes(PathOf("order.gif"))).Pixels, pixels);
}

// The row source is asked once per row, top to bottom, for the whole width.
TEST_F(GifFile, RowSourceIsAskedForEachWholeRowOnce)
{
    static std::vector<std::array<int32_t, 3>> calls;
    calls.clear();
    const auto rows = [](int32_t y, int32_t x, int32_t count, uint8_t* out) {
        calls.push_back({y, x, count});
        for (int32_t i = 0; i < count; ++i)
            out[i] = static_cast<uint8_t>(10 * y + i);
    };
    WriteGifFileRows(PathOf("rows.gif"), -3, 4, 0, 6, rows);
    const std::vector<std::array<int32_t, 3>> want{{4, -3, 4}, {5, -3, 4}, {6, -3, 4}};
    EXPECT_EQ(calls, want);
    const std::vector<uint8_t> pixels{40, 41, 42, 43, 50, 51, 52, 53, 60, 61, 62, 63};
    EXPECT_EQ(DecodeWithGiflib(ReadFileBytes(PathOf("rows.gif"))).Pixels, pixels);
}

TEST_F(GifFile, ReplacesAnExistingFile)
{
    const std::string file = PathOf("old.gif");
    WriteText(file, std::string(5000, 'x'));
    WritePicture(file, {1, 1, {15}});
    EXPECT_EQ(fs::file_size(file), 799u);
}

// ---- rectangles that cannot be written -------------------------------------

struct TBadRectangle {
    const char* Name;
    int32_t X1, Y1, X2, Y2;
    const char* Says;  // part of the message
};

class GifFileBadRectangle : public GifFile, public ::testing::WithParamInterface<TBadRectangle> {};

TEST_P(GifFileBadRectangle, RaisesIoErrorAndLeavesTheFileAlone)
{
    const TBadRectangle& c = GetParam();
    const std::string missing = PathOf("missing.gif"), existing = PathOf("existing.gif");
    WriteText(existing, "an older snapshot");
    GifPixelSource = PictureSource;
    for (const std::string& file : {missing, existing}) {
        try {
            WriteGifFile(file, c.X1, c.Y1, c.X2, c.Y2);
            ADD_FAILURE() << "no error for " << file;
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Die GIF-Datei \"" + file + "\" wird nicht geschrieben: das Rechteck"));
            EXPECT_THAT(error.what(), HasSubstr(c.Says));
        }
    }
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(ReadText(existing), "an older snapshot");
    EXPECT_EQ(SourceCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, GifFileBadRectangle,
    ::testing::Values(TBadRectangle{"x2_left_of_x1", 5, 0, 4, 9, "leer (x 5 bis 4)"},
                      TBadRectangle{"y2_above_y1", 0, 5, 9, 3, "leer (y 5 bis 3)"},
                      TBadRectangle{"both_inverted", 3, 3, 0, 0, "leer (x 3 bis 0)"},
                      TBadRectangle{"width_65536", 0, 0, 65535, 0, "65536 Pixel breit"},
                      TBadRectangle{"height_65536", -1, -65536, -1, -1, "65536 Pixel hoch"},
                      // x2 - x1 + 1 overflows 32 bits
                      TBadRectangle{"width_beyond_32_bits", INT32_MIN, 0, INT32_MAX, 0, "4294967296 Pixel breit"},
                      TBadRectangle{"inverted_beyond_32_bits", INT32_MAX, 0, INT32_MIN, 0, "leer"}),
    [](const auto& scene) { return std::string(scene.param.Name); });

// ---- failures of the file --------------------------------------------------

TEST_F(GifFile, FileThatCannotBeCreatedRaisesIoErrorNamingIt)
{
    const std::string inMissingDir = PathOf("no-such-dir/snap.gif");
    const std::string aDirectory = PathOf("a-directory");
    fs::create_directory(aDirectory);
    for (const std::string& file : {inMissingDir, aDirectory}) {
        try {
            WritePicture(file, {1, 1, {15}});
            ADD_FAILURE() << "no error for " << file;
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Die GIF-Datei \"" + file + "\" kann nicht angelegt werden"));
        }
    }
    EXPECT_FALSE(fs::exists(PathOf("no-such-dir")));
    EXPECT_TRUE(fs::is_directory(aDirectory));
}

// A write that fails part way leaves the older file as it was, whether the
// failure shows in a write (large picture) or only when the rest is written
// at the end (small picture).
struct TFullDiskCase {
    const char* Name;
    int32_t Side;  // of a square of random pixels
};

class GifFileFullDisk : public GifFile, public ::testing::WithParamInterface<TFullDiskCase> {};

TEST_P(GifFileFullDisk, KeepsTheOlderFile)
{
    const TPicture picture = RandomPicture(GetParam().Side, GetParam().Side, 5);
    const std::string file = PathOf("full.gif");
    WriteText(file, "an older snapshot");
    try {
        const output_targets::TFileSizeLimit limit(1000);
        WritePicture(file, picture);
        ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Die GIF-Datei \"" + file + "\" kann nicht geschrieben werden"));
    }
    EXPECT_EQ(ReadText(file), "an older snapshot");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GifFileFullDisk,
                         ::testing::Values(TFullDiskCase{"fails_at_the_end", 20},
                                           TFullDiskCase{"fails_in_a_write", 300}),
                         [](const auto& scene) { return std::string(scene.param.Name); });

TEST_F(GifFile, EveryKindOfTarget)
{
    const TPicture picture = RandomPicture(40, 30, 7);
    GifColorMap = RandomColorMap(8);
    output_targets::RunTargetTable(
        [&](const std::string& name) { WritePicture(name, picture); },
        [&](const fs::path& file) { EXPECT_EQ(ReadFileBytes(file.string()), EncodeInMemory(picture, GifColorMap)); });
}

// A device is written to but never removed.
TEST_F(GifFile, FailureOnADeviceLeavesTheDevice)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_THROW(WritePicture("/dev/full", RandomPicture(300, 300, 6)), IoError);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(GifFile, ErrorOfThePixelSourcePassesOnAndKeepsTheOlderFile)
{
    const std::string file = PathOf("source-error.gif");
    WriteText(file, "an older snapshot");
    GifPixelSource = [](int32_t x, int32_t y) -> int32_t {
        if (y == 700 && x == 3)
            throw std::runtime_error("the surface is gone");
        return x ^ y;
    };
    EXPECT_THROW(WriteGifFile(file, 0, 0, 999, 999), std::runtime_error);
    EXPECT_EQ(ReadText(file), "an older snapshot");
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);
}
