// The program end to end: prompts, report, picture, command keys, snapshots,
// restarts and failures, driven through the real entry as a user would.
#include <filesystem>
#include <map>

#include <QImage>
#include <QKeyEvent>

#include "../gif/GifTestSupport.h"
#include "ProgramFixture.h"
#include "simulation/Picking.h"
#include "simulation/RunLoop.h"
#include "simulation/RunState.h"
#include "simulation/Scene.h"
#include "simulation/Transit.h"
#include "views/ContactCircles.h"
#include "views/PlacePanel.h"
#include "views/StatusColumn.h"
#include "views/WorldMap.h"

namespace {

const std::filesystem::path ExpectedReport =
    std::filesystem::path(VENUS_TEST_DATA_DIR) / "simulation" / "Transitprotokoll-5.6.2012-23.14.txt";

// How often each colour index occurs in a rectangle of the picture.
std::map<int32_t, int> ColourCounts(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    std::map<int32_t, int> counts;
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
            ++counts[PixelColorIndex(x, y)];
    return counts;
}

void ExpectSnapshotOfTheSquare(const std::string& file)
{
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const TGiflibImage image = DecodeWithGiflib(ReadFileBytes(file));
    EXPECT_EQ(image.Width, MaxY() + 1);
    EXPECT_EQ(image.Height, MaxY() + 1);
    EXPECT_TRUE(image.Pixels == SquareIndices()) << file << " differs from the picture";
}

const std::vector<std::string> ThePrompts = {"Tag", "Monat", "Jahr", "Uhrzeit (MEZ)", "Ma\xDFstab der Zeichnung in rE"};

}  // namespace

TEST_F(ProgramTest, DefaultInputGivesTheDefaultReportAndItsPicture)
{
    Start();
    EXPECT_EQ(Prompts, ThePrompts);
    EXPECT_EQ(Proposals, (std::vector<std::string>{"5", "6", "2012", "23.14", "1"}));
    EXPECT_EQ(FileContent(ReportFileName), FileContent(ExpectedReport));
    EXPECT_EQ(StatusText, RunningCaption);

    ASSERT_EQ(MaxX(), 1279);
    ASSERT_EQ(MaxY(), 1023);
    const int32_t cx = WorldToScreenX(0), cy = WorldToScreenY(0), r = EarthRadiusPx;
    EXPECT_NEAR(r, MaxY() / 2.2, 1);
    // Black background up to the last row (the shadow covers the right-hand corners).
    for (auto [x, y] : {std::pair{0, 0}, {0, MaxY()}})
        EXPECT_EQ(PixelColorIndex(x, y), ColorBlack) << x << "," << y;
    // The shadow covers a little more than the upper right half of the Earth.
    auto lowerLeft = ColourCounts(cx - r / 2, cy + r / 4, cx - r / 4, cy + r / 2);
    auto upperRight = ColourCounts(cx + r / 4, cy - r / 2, cx + r / 2, cy - r / 4);
    EXPECT_GT(lowerLeft[ColorLightBlue], 0.7 * (r / 4 + 1) * (r / 4 + 1));
    EXPECT_GT(upperRight[ColorLightGray], 0.7 * (r / 4 + 1) * (r / 4 + 1));
    auto globe = ColourCounts(cx - r, cy - r, cx + r, cy + r);
    EXPECT_GT(globe[ColorWhite], 5000) << "coastlines";
    EXPECT_GT(globe[ColorLightRed], 200) << "borders";
    // Date and time at the top right, outside the square.
    auto corner = ColourCounts(MaxY() + 1, 0, MaxX(), 2 * CharHeight);
    EXPECT_GT(corner[ColorLightRed], 50);
    EXPECT_GT(ColourCounts(MaxX() - CharWidth, 0, MaxX(), 2 * CharHeight)[ColorLightRed], 0)
        << "the texts end at the right edge";

    PressKey('s');
    ASSERT_TRUE(WaitFor([] { return SnapshotCount == 1; }));
    ExpectSnapshotOfTheSquare("venusschatten01.gif");

    // Esc: a full restart with the texts of the last run; the count goes on.
    PressKey(27);
    Start();
    EXPECT_EQ(Proposals.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(Proposals.begin() + 5, Proposals.end()),
              (std::vector<std::string>{"5", "6", "2012", "23.14", "1"}));
    PressKey('s');
    ASSERT_TRUE(WaitFor([] { return SnapshotCount == 2; }));
    ExpectSnapshotOfTheSquare("venusschatten02.gif");
    EXPECT_TRUE(ProgramRecord.Errors.empty());
}

TEST_F(ProgramTest, TextsAreKeptAsTypedAndProposedAgain)
{
    Start({"8", "6", "$7D4", "9,20", "1,5"});
    EXPECT_EQ(TransitDate.Year, 2004);
    EXPECT_EQ(TransitTime, 9.20L);
    EXPECT_EQ(Scale, 1.5L);
    EXPECT_EQ(FileContent(ReportFileName).substr(0, 27), " 8. 6.2004,   9.200 Uhr MEZ");
    PressKey(27);
    Start();
    EXPECT_EQ(std::vector<std::string>(Proposals.begin() + 5, Proposals.end()),
              (std::vector<std::string>{"8", "6", "$7D4", "9,20", "1,5"}));
}

TEST_F(ProgramTest, AnInvalidNumberRingsTheBellAndIsAskedAgain)
{
    Start({"5 ", "5", "", "", "", "x", "1"});
    EXPECT_EQ(Prompts, (std::vector<std::string>{"Tag", "Tag", "Monat", "Jahr", "Uhrzeit (MEZ)",
                                                 "Ma\xDFstab der Zeichnung in rE", "Ma\xDFstab der Zeichnung in rE"}));
    EXPECT_EQ(Proposals[1], "5 ") << "the rejected text comes back";
    EXPECT_EQ(Proposals[6], "x");
    const int32_t bell = TextWidth(std::string(1, '\a'));
    EXPECT_EQ(TextCursorAtPrompt[1] - TextCursorAtPrompt[0], bell);
    EXPECT_EQ(TextCursorAtPrompt[6] - TextCursorAtPrompt[5], bell);
}

TEST_F(ProgramTest, APauseIsEndedByTheNextKeyWhichIsNoCommand)
{
    Start();
    PressKey('p');
    ASSERT_TRUE(WaitFor([] { return Paused; }));
    EXPECT_EQ(StatusText, PauseStatus);
    PressKey('s');
    ASSERT_TRUE(WaitFor([] { return !Paused; }));
    EXPECT_EQ(SnapshotCount, 0);
    PressKey('s');
    ASSERT_TRUE(WaitFor([] { return SnapshotCount == 1; }));
}

TEST_F(ProgramTest, AbbruchInTheDialogAndCtrlCEndTheProgram)
{
    Start({ClickAbbruch, "", "", "", ""});  // the recorder lets the program go on
    EXPECT_EQ(ProgramRecord.ExitCodes, std::vector<int>{0});

    QKeyEvent ctrlShiftC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
    QApplication::sendEvent(Grundfenster, &ctrlShiftC);
    EXPECT_EQ(ProgramRecord.ExitCodes.size(), 1u) << "Ctrl+Shift+C does not end the program";
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
    QApplication::sendEvent(Grundfenster, &ctrlC);
    EXPECT_EQ(ProgramRecord.ExitCodes, (std::vector<int>{0, 0}));
}

// A failed start is shown and asked for again; so is a failed restart.
TEST_F(ProgramTest, AFailedStartOrRestartIsShownAndRetried)
{
    std::filesystem::create_directory(ReportFileName);  // the report cannot be created
    Answers = {"", "", "", "", ""};
    ASSERT_TRUE(WaitFor([] { return !ProgramRecord.Errors.empty(); }));
    EXPECT_NE(ProgramRecord.Errors[0].find(ReportFileName), std::string::npos) << ProgramRecord.Errors[0];
    std::filesystem::remove(ReportFileName);
    Start();

    std::filesystem::remove(ReportFileName);
    std::filesystem::create_directory(ReportFileName);
    PressKey(27);
    Answers = {"", "", "", "", "2"};
    ASSERT_TRUE(WaitFor([] { return ProgramRecord.Errors.size() == 2; }));
    EXPECT_TRUE(Aborted);
    std::filesystem::remove(ReportFileName);
    Start({"", "", "", "", "1"});  // the restart is tried again
    EXPECT_EQ(Scale, 1.0L);
}

// A date that does not exist, a moment or a scale outside the supported
// range is refused like a bad number: a line naming the range on the main
// window, the bell, and all five prompts again with the texts just entered.
TEST_F(ProgramTest, AnEntryOutOfRangeIsNamedAndAskedAgain)
{
    // Each row is refused in turn; its texts are the next round's proposals.
    const std::vector<std::vector<std::string>> refused = {
        {"5", "6", "9000", "23.14", "1"},           // a year past the range
        {"5", "6", "-4001", "23.14", "1"},          // a year before it
        {"2147483647", "6", "2012", "23.14", "1"},  // a day that rolls over into the far future
        {"32", "6", "2012", "23.14", "1"},          // a day beyond its month
        {"5", "0", "2012", "23.14", "1"},           // a month before January
        {"5", "6", "2012", "1e999", "1"},           // a clock time beyond any calendar
        {"5", "6", "2012", "23.14", "-0,1"},        // a scale below the smallest
    };
    std::deque<std::string> answers;
    for (const auto& round : refused)
        answers.insert(answers.end(), round.begin(), round.end());
    for (const char* text : {"5", "6", "2012", "23.14", "1"})
        answers.push_back(text);
    const int32_t firstRow = TextCursorY;
    Start(answers);
    ASSERT_EQ(Proposals.size(), 5 * (refused.size() + 1));
    for (size_t r = 0; r < refused.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(std::vector<std::string>(Proposals.begin() + 5 * (r + 1), Proposals.begin() + 5 * (r + 2)),
                  refused[r]);
        EXPECT_EQ(TextCursorAtPrompt[5 * (r + 1)] - CharWidth, TextWidth(std::string(1, '\a'))) << "the bell";
    }
    EXPECT_GE(TextCursorY, firstRow + static_cast<int32_t>(refused.size()) * CharHeight)
        << "each refusal is a line on the main window";
    EXPECT_TRUE(ProgramRecord.Errors.empty());
    EXPECT_EQ(TransitDate.Year, 2012);
    EXPECT_EQ(Scale, 1.0L);
}

// A title file that cannot be read does not lock the user out.
TEST_F(ProgramTest, AnUnreadableTitleFileIsLikeAMissingOne)
{
    std::filesystem::remove("venusschatten.txt");
    std::filesystem::create_directory("venusschatten.txt");
    Start();
    EXPECT_TRUE(ProgramRecord.Errors.empty());
}

// On the world map (precise model, to be quick) a click picks no place; w
// brings the globe back.
TEST_F(ProgramTest, TheWorldMapTakesNoClicks)
{
    Start();
    PressKey('k');
    ASSERT_TRUE(WaitFor([] { return ModelInUse() == TModel::Precise; }));
    const int32_t cx = WorldToScreenX(0), cy = WorldToScreenY(0);
    PressKey('w');
    ASSERT_TRUE(WaitFor([] { return CurrentRun().WorldMapShown; }));
    QTest::mouseClick(Grundfenster, Qt::LeftButton, {}, QPoint(cx, cy));
    // A tick takes the clicks before the key, so once the w after the click
    // has been read, the click has been dealt with too.
    PressKey('w');
    ASSERT_TRUE(WaitFor([] { return !CurrentRun().WorldMapShown; })) << "the w after the click";
    EXPECT_FALSE(CurrentRun().PlacePicked);
    QTest::mouseClick(Grundfenster, Qt::LeftButton, {}, QPoint(cx, cy));
    EXPECT_TRUE(WaitFor([] { return CurrentRun().PlacePicked; })) << "the globe takes clicks again";
}

// A click on the globe picks the place under it and draws its cross and panel;
// a click beside the globe (in the drawing square) clears it; k switches the apparent positions, with
// the caption and the report following.
TEST_F(ProgramTest, AClickPicksAPlaceAndKSwitchesTheMode)
{
    Start();
    const QImage columnBefore = ColumnImage();
    const int32_t cx = WorldToScreenX(0), cy = WorldToScreenY(0);
    QTest::mouseClick(Grundfenster, Qt::LeftButton, {}, QPoint(cx, cy));
    ASSERT_TRUE(WaitFor([] { return CurrentRun().PlacePicked; }));
    int32_t column = 0, row = 0;
    ASSERT_TRUE(PixelOfPlace(CurrentRun().PickedPlace, column, row));
    EXPECT_LE(std::abs(column - cx), 1);
    EXPECT_LE(std::abs(row - cy), 1);
    EXPECT_EQ(PixelColorIndex(cx + PlaceMarkArm - 1, row), ColorYellow) << "the cross";
    EXPECT_NE(ColumnImage(), columnBefore) << "the panel";
    // A click on the column keeps the place whose times it shows.
    QTest::mouseClick(Grundfenster, Qt::LeftButton, {}, QPoint(MaxY() + 20, MaxY() / 2));
    // The c after the click is read in the tick that takes the click or a
    // later one; a second c puts the circles away again.
    PressKey('c');
    ASSERT_TRUE(WaitFor([] { return CurrentRun().ContactCirclesShown; })) << "the c after the click";
    EXPECT_TRUE(CurrentRun().PlacePicked);
    PressKey('c');
    ASSERT_TRUE(WaitFor([] { return !CurrentRun().ContactCirclesShown; }));

    QTest::mouseClick(Grundfenster, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(WaitFor([] { return !CurrentRun().PlacePicked; }));
    EXPECT_EQ(ColumnImage(), columnBefore);

    PressKey('k');
    ASSERT_TRUE(WaitFor([] { return ModelInUse() == TModel::Precise; }));
    EXPECT_NE(StatusText.find("genaue \xD6rter (VSOP87): TT = UT + 67.8 s"), std::string::npos) << StatusText;
    const std::string report = FileContent(ReportFileName);
    EXPECT_EQ(report.substr(0, 27), " 5. 6.2012,  23.140 Uhr MEZ");
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 17);
    PressKey('k');
    ASSERT_TRUE(WaitFor([] { return ModelInUse() != TModel::Precise; }));
    EXPECT_EQ(FileContent(ReportFileName), FileContent(ExpectedReport));
    EXPECT_EQ(StatusText, RunningCaption);
}
