// The encoder's output checked against hand-derived bytes and code sequences,
// read back by the strict decoder of GifTestSupport.
#include "tests/gif/GifTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

std::vector<TLzwCode> NineBitCodes(std::initializer_list<int32_t> codes)
{
    std::vector<TLzwCode> result;
    for (int32_t code : codes)
        result.push_back({code, 9});
    return result;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Everything before the first sub-block of a width x height file.
std::vector<uint8_t> FileHead(uint8_t width, uint8_t height, const TColorMap& map)
{
    const std::vector<uint8_t> screen{'G', 'I', 'F', '8', '7', 'a', width, 0, height, 0, 0xF7, 0, 0};
    const std::vector<uint8_t> image{0x2C, 0, 0, 0, 0, width, 0, height, 0, 0x00, 8};
    return Concat({screen, std::vector<uint8_t>(map.begin(), map.end()), image});
}

TLzwStream EncodeAndDecode(const TPicture& picture)
{
    return DecodeLzwStrict(ParseGifFile(EncodeInMemory(picture)).Data);
}

}  // namespace

// Two streams worked out by hand: the codes 256, 15, 257 and
// 256, 15, 258, 15, 257 packed nine bits each, least significant bit first.
TEST(GifEncoder, OnePixelFileIsByteExact)
{
    const TColorMap map = RandomColorMap(1);
    const auto file = EncodeInMemory({1, 1, {15}}, map);
    EXPECT_EQ(file.size(), 799u);
    EXPECT_EQ(file, Concat({FileHead(1, 1, map), {0x04, 0x00, 0x1F, 0x04, 0x04}, {0x00, 0x3B}}));
}

TEST(GifEncoder, TwoByTwoFileIsByteExact)
{
    const TColorMap map = RandomColorMap(2);
    const auto file = EncodeInMemory({2, 2, {15, 15, 15, 15}}, map);
    EXPECT_EQ(file, Concat({FileHead(2, 2, map), {0x06, 0x00, 0x1F, 0x08, 0x7C, 0x10, 0x10}, {0x00, 0x3B}}));
}

// Small pictures whose code sequence is worked out by hand with the LZW rule
// (extend the pending string while the table knows it; else send it, store
// the extension under the next code, restart with the pixel).
struct TCodeCase {
    const char* Name;
    TPicture Picture;
    std::vector<TLzwCode> Codes;
};

class GifEncoderCodes : public ::testing::TestWithParam<TCodeCase> {};

TEST_P(GifEncoderCodes, SendsTheHandDerivedCodes)
{
    const TCodeCase& c = GetParam();
    const TLzwStream stream = EncodeAndDecode(c.Picture);
    EXPECT_EQ(stream.Codes, c.Codes);
    EXPECT_EQ(stream.Pixels, c.Picture.Pixels);
}

// The cases are added one by one: GCC 12 warns falsely
// (-Wmaybe-uninitialized) about a braced list of them in a Release build.
std::vector<TCodeCase> SmallPictureCases()
{
    std::vector<TCodeCase> cases;
    const auto add = [&cases](const char* name, int32_t width, int32_t height, std::initializer_list<uint8_t> pixels,
                              std::initializer_list<int32_t> codes) {
        cases.push_back({name, {width, height, pixels}, NineBitCodes(codes)});
    };
    // 15 | end
    add("one_pixel", 1, 1, {15}, {256, 15, 257});
    // 15 | 15 15 (258 = 15 15) | 15
    add("two_by_two", 2, 2, {15, 15, 15, 15}, {256, 15, 258, 15, 257});
    // 1 | 2 | 1 2 (258) | 1 2 1 (260); 258 = 1 2, 259 = 2 1, 260 = 1 2 1
    add("abababa", 7, 1, {1, 2, 1, 2, 1, 2, 1}, {256, 1, 2, 258, 260, 257});
    // strings run on across the row end: 7 | 7 7 (258) | 7 7 7 (259)
    add("run_across_rows", 3, 2, {7, 7, 7, 7, 7, 7}, {256, 7, 258, 259, 257});
    // 0 | 1 | 0 1 (258) | 0 1 (258); 259 = 1 0, 260 = 0 1 0
    add("column_pairs", 2, 3, {0, 1, 0, 1, 0, 1}, {256, 0, 1, 258, 258, 257});
    // a column: each row is one pixel
    add("column", 1, 4, {9, 9, 3, 9}, {256, 9, 9, 3, 9, 257});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SmallPictures, GifEncoderCodes, ::testing::ValuesIn(SmallPictureCases()),
                         [](const auto& scene) { return std::string(scene.param.Name); });

// Pictures of n pixels in which no pair of neighbours repeats: every pixel is
// sent as its own code, and pixel k (k >= 1) stores code 257 + k. Counting
// data codes j from the last clear code, code j is sent before code 258 + j
// is stored, after 257 + j: 9 bits while 257 + j < 512 (j < 255), 10 bits
// while j < 767, 11 while j < 1791, 12 up to j = 3837, which stores 4095 and
// is followed by a clear code of 12 bits. Reading the last code, the decoder
// stores the string the encoder stored last, 256 + n; it reads the end code
// one bit wider than the last code when 256 + n is 511, 1023 or 2047.
struct TWidthCase {
    int32_t Pixels;
    int32_t EndWidth;
};

class GifEncoderWidths : public ::testing::TestWithParam<TWidthCase> {};

TEST_P(GifEncoderWidths, GrowAndClearAfterTheHandDerivedCodes)
{
    const TWidthCase& c = GetParam();
    const std::vector<uint8_t> pixels = DistinctPairPixels(c.Pixels);
    std::vector<TLzwCode> want{{256, 9}};
    int32_t j = 0;
    for (uint8_t pixel : pixels) {
        if (j == 3838) {
            want.push_back({256, 12});
            j = 0;
        }
        want.push_back({pixel, j < 255 ? 9 : j < 767 ? 10 : j < 1791 ? 11 : 12});
        ++j;
    }
    want.push_back({257, c.EndWidth});
    const TLzwStream stream = EncodeAndDecode({c.Pixels, 1, pixels});
    EXPECT_EQ(stream.Codes, want);
    EXPECT_EQ(stream.Pixels, pixels);
}

INSTANTIATE_TEST_SUITE_P(DistinctPairs, GifEncoderWidths,
                         ::testing::Values(TWidthCase{254, 9}, TWidthCase{255, 10}, TWidthCase{256, 10},
                                           TWidthCase{766, 10}, TWidthCase{767, 11}, TWidthCase{1791, 12},
                                           TWidthCase{3838, 12}, TWidthCase{3839, 9}),
                         [](const auto& scene) { return std::to_string(scene.param.Pixels) + "_pixels"; });

// Random pixels hit every table size many times over: between two clear codes
// there are exactly 3838 data codes with the width schedule above, and the
// strict decoder finds no string that was sent as new while already stored.
TEST(GifEncoder, RandomPictureClearsRightAfterCode4095)
{
    const TPicture picture = RandomPicture(300, 200, 11);
    const TLzwStream stream = EncodeAndDecode(picture);
    ASSERT_EQ(stream.Pixels, picture.Pixels);
    int32_t clears = 0, j = 0;
    for (std::size_t i = 1; i + 1 < stream.Codes.size(); ++i) {
        const TLzwCode code = stream.Codes[i];
        if (code.Code == 256) {
            ASSERT_EQ(j, 3838) << "clear code at code " << i;
            ASSERT_EQ(code.Width, 12) << "clear code at code " << i;
            ++clears;
            j = 0;
            continue;
        }
        ASSERT_EQ(code.Width, j < 255 ? 9 : j < 767 ? 10 : j < 1791 ? 11 : 12) << "code " << i;
        ++j;
    }
    EXPECT_GE(clears, 10);
}

// A picture that ends right after code 2047 has been stored: the end code has
// to be 12 bits wide, and here its twelfth bit is the only one in the last
// byte, so the 11-bit end code of the unmended rule, which is those bytes
// without the last one, leaves a strict reader one bit short. Random indices
// of 16 colours, as the program draws; the seed is the first of 1, 2, 3, ...
// that ends this way.
TEST(GifEncoder, EndCodeAfterCode2047IsSentWide)
{
    const TPicture picture = RandomPicture(1134, 26, 6, 4);
    std::vector<uint8_t> data = ParseGifFile(EncodeInMemory(picture)).Data;
    const TLzwStream stream = DecodeLzwStrict(data);
    ASSERT_EQ(stream.Pixels, picture.Pixels);
    const std::size_t n = stream.Codes.size();
    ASSERT_GE(n, 2u);
    EXPECT_EQ(stream.Codes[n - 2].Width, 11);
    EXPECT_EQ(stream.Codes[n - 1], (TLzwCode{257, 12}));
    EXPECT_EQ(stream.BitsUsed % 8, 1);
    data.pop_back();
    EXPECT_THROW(DecodeLzwStrict(data), std::runtime_error);
}

TEST(GifEncoder, RejectsPicturesOutsideTheFormat)
{
    auto encoder = std::make_unique<TGifEncoder>();
    const TGifByteSink none{[](void*, const uint8_t*, std::size_t) {}, nullptr};
    for (auto [w, h] : {std::pair{0, 1}, {1, 0}, {-3, 5}, {65536, 1}, {1, 65536}})
        EXPECT_THROW(GifBeginImage(*encoder, none, w, h, {}), std::invalid_argument) << w << " x " << h;
}

TEST(GifEncoder, InsistsOnExactlyHeightRows)
{
    auto encoder = std::make_unique<TGifEncoder>();
    const TGifByteSink none{[](void*, const uint8_t*, std::size_t) {}, nullptr};
    const uint8_t row[2] = {1, 2};
    GifBeginImage(*encoder, none, 2, 2, {});
    GifPutRow(*encoder, row);
    EXPECT_THROW(GifEndImage(*encoder), std::logic_error);
    GifPutRow(*encoder, row);
    EXPECT_THROW(GifPutRow(*encoder, row), std::logic_error);
    EXPECT_NO_THROW(GifEndImage(*encoder));
}
