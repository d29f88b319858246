// World-to-screen mapping, lines from the current point, running text, the
// title screen and the file test.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/Errors.h"
#include "graphics/FensterGraf.h"
#include "tests/graphics/KernelFixture.h"
#include "tests/support/ScopedWorkDir.h"

namespace {

constexpr int32_t Limit = 2147483647;

TEST(WorldMappingTest, MapsTheWorldWindowOntoTheViewport)
{
    ResetDrawingState();
    SetViewport(0, 700, 0, 700);
    SetWindow(-2, 2, -2, 2);
    struct TRow {
        long double X, Y;
        int32_t ScreenX, ScreenY;
        const char* Why;
    };
    const TRow rows[] = {
        {0, 0, 350, 350, "centre"},
        {-2, 2, 0, 0, "upper-left corner: y grows upwards"},
        {2, -2, 700, 700, "lower-right corner"},
        {1e12L, 1e12L, Limit, Limit, "beyond 32 bits"},
        {-1e12L, -1e12L, Limit, Limit, "large negative values give the same limit"},
        {2.0L / 700, 0, 350, 350, "x = 0.5 pixel right of the centre: halves go to the even 350"},
        {6.0L / 700, 0, 352, 350, "1.5 pixels: to the even 352"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WorldToScreenX(row.X), row.ScreenX) << row.Why;
        EXPECT_EQ(WorldToScreenY(row.Y), row.ScreenY) << row.Why;
    }
    EXPECT_EQ(WorldToScreenX(std::numeric_limits<long double>::quiet_NaN()), Limit);
    EXPECT_EQ(WorldToScreenY(std::numeric_limits<long double>::infinity()), Limit);
}

TEST(WorldMappingTest, ScreenToWorldGivesThePixelCentreBack)
{
    ResetDrawingState();
    SetViewport(100, 800, 50, 750);
    SetWindow(-2, 2, -2, 2);
    struct TRow {
        int32_t ScreenX, ScreenY;
        long double X, Y;
        const char* Why;
    };
    const TRow rows[] = {
        {450, 400, 0, 0, "centre"},
        {100, 50, -2, 2, "upper-left corner: y grows upwards"},
        {800, 750, 2, -2, "lower-right corner"},
        {275, 400, -1, 0, "a quarter of the viewport right of its left edge"},
    };
    for (const auto& row : rows) {
        const TWorldPoint p = ScreenToWorld(row.ScreenX, row.ScreenY);
        EXPECT_EQ(p.X, row.X) << row.Why;
        EXPECT_EQ(p.Y, row.Y) << row.Why;
    }
    EXPECT_EQ(WorldPixelWidth(), 4.0L / 700);
    for (int32_t x = 90; x <= 810; x += 7)
        for (int32_t y = 40; y <= 760; y += 9) {
            const TWorldPoint p = ScreenToWorld(x, y);
            ASSERT_EQ(WorldToScreenX(p.X), x) << x << "," << y;
            ASSERT_EQ(WorldToScreenY(p.Y), y) << x << "," << y;
        }
}

TEST(WorldMappingTest, PixelWidthIsPositiveInAMirroredWindow)
{
    ResetDrawingState();
    SetViewport(0, 200, 0, 200);
    SetWindow(1, -1, -1, 1);
    EXPECT_EQ(WorldPixelWidth(), 0.01L);
    EXPECT_EQ(ScreenToWorld(0, 100).X, 1);
    EXPECT_EQ(ScreenToWorld(200, 100).X, -1);
}

TEST(WorldMappingTest, ViewportChangeAfterSetWindowKeepsTheScales)
{
    ResetDrawingState();
    SetViewport(0, 700, 0, 700);
    SetWindow(-2, 2, -2, 2);
    SetViewport(100, 300, 50, 250);
    EXPECT_EQ(WorldToScreenX(-2), 100);
    EXPECT_EQ(WorldToScreenX(2), 800) << "old scale of 175 pixels per unit";
    EXPECT_EQ(WorldToScreenY(2), 50);
    SetWindow(-2, 2, -2, 2);
    EXPECT_EQ(WorldToScreenX(2), 300);
}

TEST(WorldMappingTest, WindowWithoutExtentRaisesAndKeepsTheMapping)
{
    ResetDrawingState();
    SetViewport(0, 700, 0, 700);
    SetWindow(-2, 2, -2, 2);
    EXPECT_THROW(SetWindow(1, 1, -2, 2), ArithmeticError);
    EXPECT_THROW(SetWindow(-2, 2, 3, 3), ArithmeticError);
    EXPECT_EQ(WorldToScreenX(0), 350);
    EXPECT_EQ(ScaleX, 175.0L);
}

TEST_F(KernelTest, LineToDrawsFromTheCurrentPoint)
{
    MoveTo(10, 10);
    LineTo(20, 10, ColorRed);
    LineTo(20, 30, ColorBlue);
    EXPECT_EQ(CurrentX, 20);
    EXPECT_EQ(CurrentY, 30);
    EXPECT_EQ(BoxOf(ColorRed), (TBox{10, 10, 19, 10}));
    EXPECT_EQ(BoxOf(ColorBlue), (TBox{20, 10, 20, 29}));
}

class TextCursorTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        SetFont("Courier", 10, 0);  // CharWidth 8, CharHeight 15
        SetTextBackground(ColorYellow);
    }
    TBox Written() { return BoxOf(ColorYellow); }
};

TEST_F(TextCursorTest, WriteTextRunsOnAndWrapsToCharWidth)
{
    SetTextCursor(10, 20);
    WriteText("AB");
    EXPECT_EQ(TextCursorX, 10 + 2 * CharWidth);
    EXPECT_EQ(TextCursorY, 20);
    EXPECT_EQ(Written(), (TBox{10, 20, 10 + 2 * CharWidth - 1, 20 + CharHeight - 1}))
        << "one CharHeight below the cursor";

    SetTextCursor(MaxX() - 20, 40);  // three characters need 24 pixels
    WriteText("XYZ");
    EXPECT_EQ(TextCursorX, CharWidth + 3 * CharWidth);
    EXPECT_EQ(TextCursorY, 40 + CharHeight);
    EXPECT_EQ(Index(CharWidth, 40 + CharHeight), ColorYellow) << "the new row starts at CharWidth";
    EXPECT_EQ(Index(CharWidth - 1, 40 + CharHeight), ColorWhite);
}

TEST_F(TextCursorTest, BellAdvancesTheCursorAndShowsABox)
{
    SetTextCursor(10, 20);
    WriteText("\x07");
    EXPECT_EQ(TextCursorX, 10 + CharWidth);
    EXPECT_NE(BoxOf(ColorBlack), TBox{}) << "the font shows its missing-glyph box";
}

TEST_F(TextCursorTest, WriteTextLinePutsTheLowerEdgeOnTheCursorAndMovesDown)
{
    SetTextCursor(30, 50);
    WriteTextLine("Zeile");
    EXPECT_EQ(Written(), (TBox{30, 50 - CharHeight, 30 + 5 * CharWidth - 1, 49}));
    EXPECT_EQ(TextCursorX, CharWidth);
    EXPECT_EQ(TextCursorY, 50 + CharHeight);

    SetTextCursor(0, ScreenHeight);
    WriteTextLine("unten");
    EXPECT_EQ(TextCursorY, ScreenHeight) << "the cursor stays at the screen height";
}

class HeaderTest : public TextCursorTest {
protected:
    ScopedWorkDir dir;
    int32_t Big = 0, Small = 0;  // CharHeight of the title and body fonts

    void SetUp() override
    {
        TextCursorTest::SetUp();
        Start(400, 200);  // room for a title screen
        SetTextBackground(ColorYellow);
        SetFont("Courier", 16, 1);
        Big = CharHeight;
        SetFont("Courier", 12, 0);
        Small = CharHeight;
        SetFont("Courier", 10, 0);
    }
    static void WriteFile(const std::string& text) { std::ofstream("titel.txt", std::ios::binary) << text; }
};

TEST_F(HeaderTest, MissingFileChangesNothing)
{
    SetTextCursor(3, 4);
    ShowHeader("fehlt.txt", "Courier", "1.0", ColorRed);
    EXPECT_EQ(TextCursorX, 3);
    EXPECT_EQ(TextCursorY, 4);
    EXPECT_EQ(PixelsNot(ColorWhite).size(), 0u);
}

TEST_F(HeaderTest, EmptyFileOnlySetsTheCursor)
{
    WriteFile("");
    const int32_t height = CharHeight;
    ShowHeader("titel.txt", "Courier", "1.0", ColorRed);
    EXPECT_EQ(TextCursorX, 0);
    EXPECT_EQ(TextCursorY, 2 * height);
    EXPECT_EQ(CharHeight, height) << "font unchanged";
    EXPECT_TRUE(PixelsNot(ColorWhite).empty());
}

TEST_F(HeaderTest, OneLineLeavesTheTitleFontCentred)
{
    WriteFile("Venus\n");
    const int32_t height = CharHeight;
    ShowHeader("titel.txt", "Courier", "1.0", ColorRed);
    EXPECT_EQ(CharHeight, Big);
    EXPECT_EQ(HorizontalJustify, 1);
    EXPECT_EQ(VerticalJustify, 0);
    EXPECT_EQ(TextCursorY, 2 * height);
    const TBox title = Written();
    EXPECT_NEAR((title.Left + title.Right) / 2, MaxX() / 2, 1);
    EXPECT_EQ(title.Bottom, 2 * Big - 1);
}

TEST_F(HeaderTest, TwoAndMoreLinesEndInTheBodyFontBelowTheLastLine)
{
    WriteFile("Titel\r\nUntertitel\r\nText 1\r\nText 2");
    ShowHeader("titel.txt", "Courier", "29. Februar 2012", ColorRed);
    const int32_t big = Big, small = Small;
    EXPECT_EQ(CharHeight, small);
    EXPECT_EQ(HorizontalJustify, 0);
    EXPECT_EQ(VerticalJustify, 0);
    const int32_t versionRow = 3 * big + small;
    const int32_t lastRow = versionRow + 2 * small;
    EXPECT_EQ(TextCursorX, 0);
    EXPECT_EQ(TextCursorY, lastRow + small);
    EXPECT_EQ(Written().Bottom, lastRow - 1);
    // The version line is centred, the body starts at the left edge.
    EXPECT_EQ(Index(MaxX() / 2, versionRow - 1), ColorYellow);
    EXPECT_EQ(Index(0, lastRow - 1), ColorYellow);
    EXPECT_EQ(Index(0, versionRow - 1), ColorWhite);

    // Two lines: the cursor right below the version line.
    SetUp();
    WriteFile("Titel\nUntertitel\n");
    ShowHeader("titel.txt", "Courier", "1", ColorRed);
    EXPECT_EQ(TextCursorY, versionRow + small);
}

// Only what the screen can show is read: the first lines, each cut to the
// screen's width, and no byte beyond their total.
TEST(TitleLines, AtMostWhatTheScreenCanShow)
{
    struct Case {
        const char* Name;
        std::string Text;
        TTitleCapacity Capacity;
        std::vector<std::string> Lines;
    };
    const std::string longLine(100000, 'x');
    const Case cases[] = {
        {"short lines", "a\r\nb\n\nc", {10, 80}, {"a", "b", "", "c"}},
        {"more lines than rows", "1\n2\n3\n4\n5\n", {3, 80}, {"1", "2", "3"}},
        {"a line wider than the screen", "abcdefgh\nzwei\n", {5, 4}, {"abcd", "zwei"}},
        {"one huge line", longLine + "\nnoch", {4, 10}, {"xxxxxxxxxx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::istringstream in(c.Text);
        EXPECT_EQ(ReadVisibleTitleLines(in, c.Capacity), c.Lines);
        const std::streamoff read =
            in.eof() ? static_cast<std::streamoff>(c.Text.size()) : static_cast<std::streamoff>(in.tellg());
        EXPECT_LE(read, static_cast<std::streamoff>(c.Capacity.Lines * (c.Capacity.LineBytes + 2)));
    }
}

TEST(FileExistsTest, NeedsAReadableFileWithAName)
{
    ScopedWorkDir dir;
    std::ofstream("da.txt") << "x";
    std::ofstream("nur-lesen.txt") << "x";
    std::filesystem::permissions("nur-lesen.txt", std::filesystem::perms::owner_read);
    std::filesystem::create_directory("ordner");
    EXPECT_TRUE(FileExists("da.txt"));
    EXPECT_TRUE(FileExists("nur-lesen.txt"));
    EXPECT_FALSE(FileExists("fehlt.txt"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("ordner"));
}

TEST(FileExistsTest, FollowsLinksAndLeavesSpecialFilesAlone)
{
    ScopedWorkDir dir;
    std::ofstream("da.txt") << "x";
    std::filesystem::create_symlink("da.txt", "verweis.txt");
    std::filesystem::create_symlink("fehlt.txt", "ins-leere.txt");
    ASSERT_EQ(mkfifo("rohr", 0600), 0);
    EXPECT_TRUE(FileExists("verweis.txt"));
    EXPECT_FALSE(FileExists("ins-leere.txt"));
    EXPECT_FALSE(FileExists("rohr")) << "a named pipe is no file (and opening it would wait for a writer)";
}

TEST_F(KernelTest, InitGraphicsSetsTheFontAndClears)
{
    PutPixel(3, 3, ColorRed);
    InitGraphics("Courier", 10, 0);
    EXPECT_EQ(CharWidth, 8);
    EXPECT_TRUE(PixelsNot(ColorWhite).empty());
}

}  // namespace
