// Pictures encoded in memory and read back by giflib, an independent decoder,
// and by the strict decoder of GifTestSupport; and compared with what giflib's
// encoder makes of them.
#include "tests/gif/GifTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct TRoundTripCase {
    const char* Name;
    TPicture Picture;
};

TPicture FlatPicture(int32_t width, int32_t height, uint8_t index)
{
    return {width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height, index)};
}

}  // namespace

class GifRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(GifRoundTrip, GiflibReadsBackEveryIndexAndTheColourMap)
{
    const TPicture& picture = GetParam().Picture;
    const TColorMap map = RandomColorMap(static_cast<uint32_t>(picture.Pixels.size()));
    const auto file = EncodeInMemory(picture, map);

    const TGiflibImage image = DecodeWithGiflib(file);
    EXPECT_EQ(image.ScreenWidth, picture.Width);
    EXPECT_EQ(image.ScreenHeight, picture.Height);
    EXPECT_EQ(image.Width, picture.Width);
    EXPECT_EQ(image.Height, picture.Height);
    EXPECT_EQ(image.ColorMap, map);
    EXPECT_TRUE(image.Pixels == picture.Pixels) << "giflib decodes other indices";

    EXPECT_TRUE(DecodeLzwStrict(ParseGifFile(file).Data).Pixels == picture.Pixels)
        << "the strict decoder decodes other indices";
}

// giflib's encoder follows the same LZW rules (a clear code where its table
// would take code 4095, the end code as wide as a decoder reads it), so for a
// file without extensions it writes the very same bytes: an independent
// check of every code and every bit.
TEST_P(GifRoundTrip, BytesEqualThoseOfGiflibsEncoder)
{
    const TPicture& picture = GetParam().Picture;
    const TColorMap map = RandomColorMap(7);
    std::vector<uint8_t> theirs;
    EncodeWithGiflib(picture, map, theirs);
    EXPECT_TRUE(EncodeInMemory(picture, map) == theirs) << "the files differ";
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifRoundTrip,
                         ::testing::Values(TRoundTripCase{"random_1x1", RandomPicture(1, 1, 1)},
                                           TRoundTripCase{"random_5x3", RandomPicture(5, 3, 2)},
                                           TRoundTripCase{"random_64x64", RandomPicture(64, 64, 3)},
                                           // about 16 tables of 3838 strings, so 15 clear codes inside
                                           TRoundTripCase{"random_300x200", RandomPicture(300, 200, 4)},
                                           TRoundTripCase{"random_640x480", RandomPicture(640, 480, 5)},
                                           TRoundTripCase{"random_16_colours_333x97", RandomPicture(333, 97, 6, 4)},
                                           TRoundTripCase{"runs_up_to_3000_800x600", RunsPicture(800, 600, 3000, 7)},
                                           TRoundTripCase{"runs_up_to_20_400x300", RunsPicture(400, 300, 20, 8)},
                                           // strings grow to about 1400 pixels; the table never fills
                                           TRoundTripCase{"flat_1000x1000", FlatPicture(1000, 1000, 9)},
                                           TRoundTripCase{"flat_index_255_70x70", FlatPicture(70, 70, 255)},
                                           TRoundTripCase{"scene_400x400", ScenePicture(400, 400)},
                                           TRoundTripCase{"column_1x5000", RandomPicture(1, 5000, 10)},
                                           TRoundTripCase{"row_5000x1", RandomPicture(5000, 1, 11)},
                                           TRoundTripCase{"runs_column_1x20000", RunsPicture(1, 20000, 500, 12)},
                                           // ends right after code 2047 (see GifEncoderTest)
                                           TRoundTripCase{"random_16_colours_1134x26", RandomPicture(1134, 26, 6, 4)}),
                         [](const auto& scene) { return std::string(scene.param.Name); });
