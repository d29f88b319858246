// SaveSnapshotGif on the drawing kernel's picture: the nominal palette as
// colour map and the colour indices read back from the surface.
#include "tests/gif/GifTestSupport.h"

#include "gif/Snapshot.h"
#include "graphics/DrawingKernel.h"

#include <QImage>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        File = (fs::temp_directory_path() / ("venus-snapshot-" + std::to_string(getpid()) + ".gif")).string();
        ResetDrawingState();
        ResetGifWriter();
        CreateSurface(40, 30);
        InitPalette();
    }
    void TearDown() override
    {
        ResetGifWriter();
        fs::remove(File);
    }

    TGiflibImage Saved(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        SaveSnapshotGif(File, x1, y1, x2, y2);
        return DecodeWithGiflib(ReadFileBytes(File));
    }

    std::string File;
};

}  // namespace

TEST_F(Snapshot, ColourMapIsTheNominalPalette)
{
    const TGiflibImage image = Saved(0, 0, 3, 3);
    for (int32_t i = 0; i < 256; ++i) {
        const TPaletteEntry& p = PaletteRGB[static_cast<std::size_t>(i)];
        EXPECT_EQ(image.ColorMap[3 * i], p.Red) << "entry " << i;
        EXPECT_EQ(image.ColorMap[3 * i + 1], p.Green) << "entry " << i;
        EXPECT_EQ(image.ColorMap[3 * i + 2], p.Blue) << "entry " << i;
    }
    // 6-bit palette times 4: index 4 is (40, 7, 7), index 255 repeats entry
    // 255 mod 16 = 15, (63, 63, 63); index 15 itself is set to pure white
    const auto rgb = [&](int32_t i) {
        return std::array<uint8_t, 3>{image.ColorMap[3 * i], image.ColorMap[3 * i + 1], image.ColorMap[3 * i + 2]};
    };
    EXPECT_EQ(rgb(4), (std::array<uint8_t, 3>{160, 28, 28}));
    EXPECT_EQ(rgb(15), (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(rgb(255), (std::array<uint8_t, 3>{252, 252, 252}));
}

// Each pixel is the lowest index whose table colour it shows: index 20 draws
// the colour of 4, index 255 the one of 31, white is 15, and a colour of no
// table entry is 255.
TEST_F(Snapshot, PixelsAreTheIndicesReadBack)
{
    PutPixel(1, 2, 4);
    PutPixel(2, 2, 20);
    PutPixel(3, 2, 255);
    Surface().setPixel(4, 2, qRgb(1, 2, 3));
    const TGiflibImage image = Saved(1, 2, 5, 3);
    ASSERT_EQ(image.Width, 5);
    ASSERT_EQ(image.Height, 2);
    const std::vector<uint8_t> want{4, 4, 31, 255, 15, 15, 15, 15, 15, 15};
    EXPECT_EQ(image.Pixels, want);
}

TEST_F(Snapshot, LeavesPixelColorIndexInTheSlot)
{
    Saved(0, 0, 1, 1);
    EXPECT_EQ(GifPixelSource, &PixelColorIndex);
}

// A rectangle reaching past the surface reads 255 there.
TEST_F(Snapshot, RectangleBeyondTheSurfaceReads255)
{
    const TGiflibImage image = Saved(38, 28, 41, 29);
    const std::vector<uint8_t> want{15, 15, 255, 255, 15, 15, 255, 255};
    EXPECT_EQ(image.Pixels, want);
}

// The program saves the drawing square, (0, 0)-(MaxY, MaxY): on a 1920 x 1080
// screen 1080 rows, all of which reach the file.
TEST_F(Snapshot, DrawingSquareOfAFullHdScreenIsSavedWhole)
{
    CreateSurface(1920, 1080);
    InitPalette();
    PutPixel(1079, 1079, 4);
    PutPixel(1080, 1079, 4);
    const TGiflibImage image = Saved(0, 0, MaxY(), MaxY());
    ASSERT_EQ(image.Width, 1080);
    ASSERT_EQ(image.Height, 1080);
    EXPECT_EQ(image.Pixels[1080 * 1080 - 1], 4);
    EXPECT_EQ(std::count(image.Pixels.begin(), image.Pixels.end(), 4), 1);
}

// A numbered name taken by another program between the choice of the number
// and the end of the writing is kept; the snapshot moves on to the next free
// number, and past the last one says that the numbers are used up.
TEST_F(Snapshot, ANumberTakenMeanwhileMovesOnAndTheLastNumberEnds)
{
    const fs::path folder = fs::temp_directory_path() / ("venus-numbered-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const auto name = [&folder](int64_t n) { return (folder / NumberedFileName("bild", n, ".gif")).string(); };
    for (const int64_t taken : {1, 2})
        std::ofstream(name(taken)) << "taken";
    EXPECT_EQ(SaveNumberedSnapshotGif(name, 1, 5, 0, 0, 9, 9), 3);
    EXPECT_EQ(DecodeWithGiflib(ReadFileBytes(name(3))).Width, 10);
    for (const int64_t taken : {1, 2})
        EXPECT_EQ(ReadFileBytes(name(taken)).size(), 5u) << "the older file " << taken << " was replaced";
    EXPECT_EQ(SaveNumberedSnapshotGif(name, 4, 5, 0, 0, 9, 9), 4);
    EXPECT_EQ(SaveNumberedSnapshotGif(name, 4, 5, 0, 0, 9, 9), 5);
    try {
        SaveNumberedSnapshotGif(name, 4, 5, 0, 0, 9, 9);
        ADD_FAILURE() << "a sixth picture was written";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("bis 5 vergeben"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(name(6)));
    fs::remove_all(folder);
}
