// The code page conversions at the border between the program's byte texts and Qt.
#include <gtest/gtest.h>

#include "base/Windows1252.h"

namespace {

// Each row is checked both ways: UnicodeToWindows1252 must give the byte or -1. Where there is a
// byte, Windows1252ToUnicode must give the character back. The rows cover the ASCII and Latin-1
// ranges, where byte and code point agree, and the 0x80–0x9F block, where they differ.
TEST(Windows1252Test, CharactersAndBytes)
{
    // (Unicode, byte or -1); the high block from the Windows-1252 code chart.
    struct TRow {
        char32_t Unicode;
        int Byte;
        const char* Why;
    };
    const TRow rows[] = {
        {U'p', 112, "ASCII"},
        {0x1B, 27, "control characters pass"},
        {U'\u00DF', 0xDF, "sharp s: Latin-1 range"},
        {U'\u00B0', 0xB0, "degree sign"},
        {U'\u20AC', 0x80, "euro sign"},
        {U'\u2026', 0x85, "ellipsis"},
        {U'\u0178', 0x9F, "Y with diaeresis"},
        {0x81, 0x81, "unassigned byte: the C1 control of the same number"},
        {0x80, -1, "the C1 control 0x80 has no byte: 0x80 is the euro sign"},
        {U'\u011B', -1, "e with caron; its low byte would be Esc"},
        {U'\u0173', -1, "u with ogonek; its low byte would be s"},
        {0x1F600, -1, "beyond the BMP"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(UnicodeToWindows1252(row.Unicode), row.Byte) << row.Why;
        // A row with -1 has no byte to turn back, so only the forward direction is checked for it.
        if (row.Byte >= 0) {
            EXPECT_EQ(Windows1252ToUnicode(static_cast<unsigned char>(row.Byte)), row.Unicode) << row.Why;
        }
    }
}

TEST(Windows1252Test, EveryByteSurvivesTheRoundTrip)
{
    // All 256 byte values in order, so the round trip through QString passes control, unassigned
    // and high-block bytes alike.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Windows1252FromQString(QStringFromWindows1252(all)), all);
    // A lone 0xC4 is invalid UTF-8, and C4 9B decodes to e with caron, which the code page lacks;
    // both must come out as '?'.
    EXPECT_EQ(Windows1252FromQString(QString::fromUtf8("\xC4"
                                                       "bc \xC4\x9B")),
              "?bc ?")
        << "invalid UTF-8 and a character the code page lacks";
    // Sharp s and the euro sign must map to 0xDF and 0x80.
    EXPECT_EQ(Windows1252FromQString(QString::fromUtf8("Ma\xC3\x9F"
                                                       "stab \xE2\x82\xAC")),
              "Ma\xDF"
              "stab \x80");
}

}  // namespace
