// The animated GIF: a two-frame film byte by byte, films read back by giflib,
// misuse of the writer, and the film file that appears only when complete.
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include "../support/OutputTargets.h"
#include "../support/ScopedWorkDir.h"
#include "base/Errors.h"
#include "gif/GifFilm.h"
#include "tests/gif/GifFilmTestSupport.h"

namespace {

void Append(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes)
{
    out.insert(out.end(), bytes);
}

// The film's frames through the encoder, into memory.
std::vector<uint8_t> EncodeFilm(const std::vector<TPicture>& frames, const std::vector<int32_t>& delays,
                                const TColorMap& colorMap, uint16_t loopCount = 0)
{
    auto film = std::make_unique<TGifFilm>();
    TByteCollector out;
    GifBeginFilm(*film, out.Sink(), frames[0].Width, frames[0].Height, colorMap, loopCount);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        GifBeginFrame(*film, delays[f]);
        for (int32_t y = 0; y < frames[f].Height; ++y)
            GifPutRow(film->Encoder, frames[f].Pixels.data() + static_cast<std::size_t>(y) * frames[f].Width);
        GifEndFrame(*film);
    }
    GifEndFilm(*film);
    return out.Bytes;
}

void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Rows of one picture, for the file writer.
const TPicture* RowPicture = nullptr;
void RowsOfPicture(int32_t y, int32_t x, int32_t count, uint8_t* out)
{
    for (int32_t i = 0; i < count; ++i)
        out[i] = RowPicture->Pixels[static_cast<std::size_t>(y) * RowPicture->Width + x + i];
}

void ThrowingRows(int32_t, int32_t, int32_t, uint8_t*)
{
    throw std::runtime_error("no pixels");
}

std::set<std::string> FilesHere()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// Two 1 x 1 frames, colour 15 and then 3, checked against the bytes worked
// out by hand from the format: each frame's data are the codes 256 (clear),
// the pixel and 257 (end), 9 bits each, least significant bit first.
TEST(GifFilm, TwoFramesByteByByte)
{
    const TColorMap map = RandomColorMap(5);
    const std::vector<uint8_t> file = EncodeFilm({TPicture{1, 1, {15}}, TPicture{1, 1, {3}}}, {10, 300}, map);

    std::vector<uint8_t> want = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0xF7, 0, 0};
    want.insert(want.end(), map.begin(), map.end());
    Append(want, {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0});
    Append(want, {0x21, 0xF9, 4, 0x04, 10, 0, 0, 0});       // delay 10
    Append(want, {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 8});     // image, code size 8
    Append(want, {4, 0x00, 0x1F, 0x04, 0x04, 0});           // 256, 15, 257
    Append(want, {0x21, 0xF9, 4, 0x04, 0x2C, 0x01, 0, 0});  // delay 300
    Append(want, {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 8});
    Append(want, {4, 0x00, 0x07, 0x04, 0x04, 0});  // 256, 3, 257
    Append(want, {0x3B});
    EXPECT_EQ(file, want);
}

TEST(GifFilm, GiflibReadsEveryFrameWithItsDelayAndTheLoop)
{
    const TColorMap map = RandomColorMap(9);
    const std::vector<TPicture> frames = {ScenePicture(61, 47), RandomPicture(61, 47, 3), RunsPicture(61, 47, 9, 4)};
    const std::vector<int32_t> delays = {10, 0, GifMaxFrameDelay};
    ScopedWorkDir dir;
    WriteBytes("film.gif", EncodeFilm(frames, delays, map, 3));

    const TGiflibFilm film = DecodeFilmWithGiflib("film.gif");
    EXPECT_EQ(film.ScreenWidth, 61);
    EXPECT_EQ(film.ScreenHeight, 47);
    EXPECT_EQ(film.ColorMap, map);
    EXPECT_EQ(film.LoopCount, 3);
    ASSERT_EQ(film.Frames.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        const TGiflibFrame& frame = film.Frames[f];
        EXPECT_EQ(frame.Left, 0);
        EXPECT_EQ(frame.Top, 0);
        EXPECT_EQ(frame.Width, 61);
        EXPECT_EQ(frame.Height, 47);
        EXPECT_FALSE(frame.Interlaced);
        EXPECT_FALSE(frame.LocalColorMap);
        EXPECT_EQ(frame.Delay, delays[f]);
        EXPECT_EQ(frame.Disposal, DISPOSE_DO_NOT);
        EXPECT_EQ(frame.TransparentColor, NO_TRANSPARENT_COLOR);
        EXPECT_TRUE(frame.Pixels == frames[f].Pixels);
    }
}

// Each frame's data are those of a single picture of the same pixels.
TEST(GifFilm, FrameDataAreThoseOfTheSinglePicture)
{
    const TPicture picture = RandomPicture(300, 200, 17);
    const std::vector<uint8_t> single = EncodeInMemory(picture);
    const std::vector<uint8_t> film = EncodeFilm({picture}, {10}, {});
    // The single picture's data run from its minimum code size (offset 791)
    // to its block terminator; the film's from offset 13 + 768 + 19 + 8 + 10.
    const std::vector<uint8_t> singleData(single.begin() + 791, single.end() - 1);
    const std::vector<uint8_t> filmData(film.begin() + 818, film.end() - 1);
    EXPECT_TRUE(singleData == filmData);
}

TEST(GifFilm, MisuseIsRefused)
{
    auto film = std::make_unique<TGifFilm>();
    TByteCollector out;
    EXPECT_THROW(GifBeginFilm(*film, out.Sink(), 0, 5, {}), std::invalid_argument);
    EXPECT_THROW(GifBeginFilm(*film, out.Sink(), 5, GifMaxSide + 1, {}), std::invalid_argument);
    GifBeginFilm(*film, out.Sink(), 2, 1, {});
    EXPECT_THROW(GifEndFilm(*film), std::logic_error) << "no frame yet";
    EXPECT_THROW(GifBeginFrame(*film, -1), std::invalid_argument);
    EXPECT_THROW(GifBeginFrame(*film, GifMaxFrameDelay + 1), std::invalid_argument);
    EXPECT_THROW(GifEndFrame(*film), std::logic_error) << "no frame begun";
    GifBeginFrame(*film, 5);
    EXPECT_THROW(GifBeginFrame(*film, 5), std::logic_error) << "frame still open";
    EXPECT_THROW(GifEndFilm(*film), std::logic_error) << "frame still open";
    EXPECT_THROW(GifEndFrame(*film), std::logic_error) << "no row written";
}

class GifFilmFileTest : public ::testing::Test {
protected:
    ScopedWorkDir dir;
    TPicture picture = ScenePicture(40, 30);
    void SetUp() override { RowPicture = &picture; }
};

TEST_F(GifFilmFileTest, TheFileAppearsOnlyWhenFinished)
{
    const TColorMap map = RandomColorMap(2);
    TGifFilmFile file("film.gif", 40, 30, map);
    file.AddFrame(10, 0, 0, RowsOfPicture);
    file.AddFrame(20, 0, 0, RowsOfPicture);
    EXPECT_FALSE(std::filesystem::exists("film.gif"));
    EXPECT_EQ(FilesHere().size(), 1u) << "the temporary file";
    file.Finish();
    EXPECT_EQ(FilesHere(), std::set<std::string>{"film.gif"});
    EXPECT_EQ(file.Frames(), 2);
    EXPECT_EQ(ReadFileBytes("film.gif"), EncodeFilm({picture, picture}, {10, 20}, map));

    // A new file gets the permissions the process's umask leaves.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat("film.gif", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST_F(GifFilmFileTest, AFilmNotFinishedLeavesNothing)
{
    WriteBytes("film.gif", {1, 2, 3});
    {
        TGifFilmFile file("film.gif", 40, 30, {});
        file.AddFrame(10, 0, 0, RowsOfPicture);
    }
    EXPECT_EQ(FilesHere(), std::set<std::string>{"film.gif"});
    EXPECT_EQ(ReadFileBytes("film.gif"), (std::vector<uint8_t>{1, 2, 3})) << "an older file stays as it was";

    TGifFilmFile failing("other.gif", 40, 30, {});
    EXPECT_THROW(failing.AddFrame(10, 0, 0, ThrowingRows), std::runtime_error);
    EXPECT_EQ(FilesHere(), std::set<std::string>{"film.gif"});
    EXPECT_THROW(failing.Finish(), std::logic_error);
}

TEST_F(GifFilmFileTest, FailuresNameTheFilm)
{
    try {
        TGifFilmFile file("nowhere/film.gif", 40, 30, {});
        FAIL() << "a film in a missing folder";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("\"nowhere/film.gif\" kann nicht angelegt"), std::string::npos)
            << e.what();
    }
    std::filesystem::create_directory("film.gif");
    try {
        TGifFilmFile file("film.gif", 40, 30, {});
        FAIL() << "a film onto a folder";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("\"film.gif\" kann nicht angelegt werden: das ist ein Verzeichnis"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(FilesHere(), std::set<std::string>{"film.gif"});
    EXPECT_THROW(TGifFilmFile("big.gif", GifMaxSide + 1, 30, {}), IoError);
    EXPECT_EQ(FilesHere(), std::set<std::string>{"film.gif"});
}

TEST_F(GifFilmFileTest, EveryKindOfTarget)
{
    const TColorMap map = RandomColorMap(3);
    output_targets::RunTargetTable(
        [&](const std::string& name) {
            TGifFilmFile file(name, 40, 30, map);
            file.AddFrame(10, 0, 0, RowsOfPicture);
            file.AddFrame(20, 0, 0, RowsOfPicture);
            file.Finish();
        },
        [&](const std::filesystem::path& file) {
            EXPECT_EQ(ReadFileBytes(file.string()), EncodeFilm({picture, picture}, {10, 20}, map));
        });
}
