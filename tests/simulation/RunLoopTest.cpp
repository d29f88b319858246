// The tick procedure's run states and command keys, tick by tick, with a
// recording start procedure; the keys that move the shown moment, play and
// write the film; playing by the wall clock; and the snapshot names.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/ProgramFolders.h"
#include "simulation/Transit.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "views/ContactCircles.h"
#include "views/StationMarks.h"
#include "views/StatusColumn.h"

namespace {

int Starts = 0;

// Stands for StartRun: completes the start as the real one does at its end.
void RecordStart()
{
    ++Starts;
    ResetShownMoment();
    ProgramStarted = true;
    Aborted = false;
    Paused = false;
}

class RunTickTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        StartHook = RecordStart;
        Starts = 0;
    }
};

}  // namespace

TEST_F(RunTickTest, CommandKeysOneKeyPerTick)
{
    struct Case {
        const char* Name;
        bool Paused, SingleStep;
        int32_t Step, Direction;
        std::string Keys;
        int TickCount;
        // expected
        bool NowPaused, NowSingleStep;
        int32_t NowStep, NowDirection;
        int Restarts, Snapshots, KeysLeft;
    };
    const Case cases[] = {
        {"Up at 0 stays 0", false, false, 0, 0, "\x0f", 1, false, false, 0, 0, 0, 0, 0},
        {"Down at 0 stays 0", false, false, 0, 0, "\x10", 1, false, false, 0, 0, 0, 0, 0},
        {"Up halves above 2", false, false, 8, 0, "\x0f\x0f\x0f", 3, false, false, 2, 0, 0, 0, 0},
        {"Up halves toward zero", false, false, 5, 0, "\x0f", 1, false, false, 2, 0, 0, 0, 0},
        {"Down doubles", false, false, 3, 0, "\x10\x10", 2, false, false, 12, 0, 0, 0, 0},
        {"+ sets 1", false, false, 0, -1, "+", 1, false, false, 0, 1, 0, 0, 0},
        {"- of 0 is 0", false, false, 0, 0, "-", 1, false, false, 0, 0, 0, 0, 0},
        {"- turns 1 round", false, false, 0, 1, "-", 1, false, false, 0, -1, 0, 0, 0},
        {"e toggles single step", false, false, 0, 0, "e", 1, false, true, 0, 0, 0, 0, 0},
        {"p pauses", false, false, 0, 0, "p", 1, true, false, 0, 0, 0, 0, 0},
        {"s saves", false, false, 0, 0, "s", 1, false, false, 0, 0, 0, 1, 0},
        {"Esc restarts", false, false, 0, 0, "\x1b", 1, false, false, 0, 0, 1, 0, 0},
        {"upper case does nothing", false, false, 0, 0, "PES", 3, false, false, 0, 0, 0, 0, 0},
        {"one key per tick", false, false, 0, 0, "ss+", 2, false, false, 0, 0, 0, 2, 1},
        {"a paused s only resumes", true, false, 0, 0, "s", 1, false, false, 0, 0, 0, 0, 0},
        {"a second s saves", true, false, 0, 0, "ss", 2, false, false, 0, 0, 0, 1, 0},
        {"paused Esc only resumes", true, false, 0, 0, "\x1b", 3, false, false, 0, 0, 0, 0, 0},
        {"paused: nothing without a key", true, false, 0, 0, "", 3, true, false, 0, 0, 0, 0, 0},
        {"single step waits for a key", false, true, 0, 0, "", 3, false, true, 0, 0, 0, 0, 0},
        {"single step takes each key", false, true, 0, 1, "--", 5, false, true, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        // Each case counts its own snapshots: those of the case before go.
        for (int32_t n = 1; n <= 3; ++n)
            std::filesystem::remove(SnapshotFileName(n));
        Paused = c.Paused;
        SingleStep = c.SingleStep;
        Step = c.Step;
        Direction = c.Direction;
        Ticks(c.Keys, c.TickCount);
        EXPECT_EQ(Paused, c.NowPaused);
        EXPECT_EQ(SingleStep, c.NowSingleStep);
        EXPECT_EQ(Step, c.NowStep);
        EXPECT_EQ(Direction, c.NowDirection);
        EXPECT_EQ(Starts, c.Restarts);
        EXPECT_EQ(SnapshotCount, c.Snapshots);
        int left = 0;
        while (KeyPressed()) {
            ReadKey();
            ++left;
        }
        EXPECT_EQ(left, c.KeysLeft);
    }
}

// Every tick that gets past the guards recomputes the geometry.
TEST_F(RunTickTest, TheAnimationStepRunsOnEveryFreeTick)
{
    ResetTransitState();
    Ticks("", 1);
    EXPECT_NE(DistanceRatio, 0.0L);
    EXPECT_EQ(ShadowCentre.Y, 0.0L);
    EXPECT_NE(ShadowCentre.Length, 0.0L);
}

TEST_F(RunTickTest, AStartThatHasNotCompletedIsTriedOnTheNextTick)
{
    ProgramStarted = false;
    StartHook = [] { ++Starts; };  // a start that fails
    Ticks("s", 3);
    EXPECT_EQ(Starts, 3);
    EXPECT_EQ(SnapshotCount, 0);
    EXPECT_TRUE(KeyPressed()) << "keys wait for the completed start";

    ProgramStarted = true;
    Aborted = true;  // an Esc restart that did not complete
    Ticks("", 2);
    EXPECT_EQ(Starts, 5);
}

TEST_F(RunTickTest, EscRestartKeepsTheTextsAndTheSnapshotCount)
{
    Ticks("s", 1);
    DayText = "7";
    Ticks("\x1b", 1);
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(DayText, "7");
    Ticks("s", 1);
    EXPECT_EQ(SnapshotCount, 2);
    EXPECT_TRUE(std::filesystem::exists("venusschatten02.gif"));
}

TEST_F(RunTickTest, EscSwitchesTheContactCirclesAndTheStationMarksOff)
{
    Ticks("cx", 2);
    ASSERT_TRUE(CurrentRun().ContactCirclesShown);
    ASSERT_TRUE(CurrentRun().StationMarksShown);
    Ticks("\x1b", 1);
    EXPECT_EQ(Starts, 1);
    EXPECT_FALSE(CurrentRun().ContactCirclesShown);
    EXPECT_FALSE(CurrentRun().StationMarksShown);
}

TEST(SnapshotName, TheNumberInDecimalWithAtLeastTwoDigits)
{
    ProgramBaseName = "venusschatten";
    const std::pair<int32_t, std::string> cases[] = {{1, "venusschatten01.gif"},     {9, "venusschatten09.gif"},
                                                     {10, "venusschatten10.gif"},    {99, "venusschatten99.gif"},
                                                     {100, "venusschatten100.gif"},  {110, "venusschatten110.gif"},
                                                     {2079, "venusschatten2079.gif"}};
    for (const auto& [count, name] : cases)
        EXPECT_EQ(SnapshotFileName(count), name) << count;
}

// The caption names a pause and a restart in the language in use.
TEST_F(RunTickTest, PauseAndRestartInTheCaptionInEitherLanguage)
{
    struct TCase {
        bool InEnglish;
        const char* Paused;
        const char* Restarting;
    };
    const TCase cases[] = {{false, "Pausenanfang", "Abbruch"}, {true, "Paused", "Aborted"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Paused);
        std::optional<EnglishCatalogue> english;
        if (c.InEnglish)
            english.emplace();
        Ticks("p", 1);
        EXPECT_EQ(StatusText, c.Paused);
        Ticks(" ", 1);      // a key only ends the pause
        StartHook = [] {};  // the restart stays pending, so the caption keeps its word
        Ticks("\x1b", 1);
        EXPECT_EQ(StatusText, c.Restarting);
        StartHook = RecordStart;
        Ticks("", 1);
    }
}

// The title screen in the language in use where its file is found, in the
// folders the data files are looked for in; else the German one.
TEST(TitleFile, TheLanguagesOwnFileElseTheGermanOne)
{
    ProgramBaseName = "venusschatten";
    struct TCase {
        const char* Name;
        std::vector<std::string> Files;  // a trailing "/" makes a folder; "share/" is the installed data folder
        const char* Language;
        std::string Expected;  // "share/" stands for the installed data folder
    };
    const TCase cases[] = {
        {"German, both here", {"venusschatten.txt", "venusschatten_en.txt"}, "de", "venusschatten.txt"},
        {"English, both here", {"venusschatten.txt", "venusschatten_en.txt"}, "en", "venusschatten_en.txt"},
        {"English, both installed",
         {"share/venusschatten.txt", "share/venusschatten_en.txt"},
         "en",
         "share/venusschatten_en.txt"},
        {"English installed, a German copy here",
         {"venusschatten.txt", "share/venusschatten.txt", "share/venusschatten_en.txt"},
         "en",
         "share/venusschatten_en.txt"},
        {"German, an English copy here",
         {"venusschatten_en.txt", "share/venusschatten.txt"},
         "de",
         "share/venusschatten.txt"},
        {"English, only the German one here", {"venusschatten.txt"}, "en", "venusschatten.txt"},
        {"English, only the German one installed", {"share/venusschatten.txt"}, "en", "share/venusschatten.txt"},
        {"English, a folder named like its file",
         {"venusschatten_en.txt/", "venusschatten.txt"},
         "en",
         "venusschatten.txt"},
        // Nothing anywhere: the German name, for a message that names it.
        {"English, no title file", {}, "en", "venusschatten.txt"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ScopedWorkDir dir;
        const std::string installed = (dir.Path() / "share").string();
        SetInstalledDataFolder(installed);
        std::filesystem::create_directory("share");
        for (const std::string& file : c.Files) {
            if (file.ends_with('/'))
                std::filesystem::create_directory(file);
            else
                std::ofstream(file) << "title";
        }
        const std::string expected = c.Expected.starts_with("share/") ? installed + c.Expected.substr(5) : c.Expected;
        EXPECT_EQ(TitleFilePath(c.Language), expected);
        SetInstalledDataFolder("");
    }
    const std::vector<std::string> every{"venusschatten.txt", "venusschatten_en.txt"};
    EXPECT_EQ(TitleFileNames(), every);
}

// The numbers go on past the highest snapshot and film already in the
// folder, so that a second run keeps the pictures of the first; an older
// file is never touched.
TEST_F(RunTickTest, SnapshotsAndFilmsContinueAfterTheFolderHighestNumber)
{
    for (const char* name : {"venusschatten01.gif", "venusschatten02.gif", "venusschatten05.gif",
                             "venusschatten-film01.gif", "venusschatten-film02.gif", "venusschatten-film05.gif"})
        std::ofstream(name) << "older " << name;
    Ticks("s", 1);
    EXPECT_EQ(SnapshotCount, 6);
    EXPECT_TRUE(std::filesystem::exists("venusschatten06.gif"));
    EXPECT_EQ(FileContent("venusschatten02.gif"), "older venusschatten02.gif");
    Ticks("g", 1);
    while (FilmInProgress())
        Ticks("", 1);
    EXPECT_EQ(CurrentRun().FilmCount, 6);
    EXPECT_TRUE(std::filesystem::exists("venusschatten-film06.gif"));
    EXPECT_EQ(FileContent("venusschatten-film05.gif"), "older venusschatten-film05.gif");
    // Past 99 the numbers go on in decimal.
    std::ofstream("venusschatten99.gif") << "older";
    Ticks("s", 1);
    EXPECT_TRUE(std::filesystem::exists("venusschatten100.gif"));
    EXPECT_EQ(FileContent("venusschatten99.gif"), "older");
    EXPECT_EQ(NextSnapshotNumber(), 101);
    // Another run takes the film's number while the film is written: the
    // film goes to the next free one and the other run's file stays.
    Ticks("g", 1);
    ASSERT_TRUE(FilmInProgress());
    std::ofstream("venusschatten-film07.gif") << "other run";
    std::ofstream("venusschatten-film08.gif") << "other run";
    while (FilmInProgress())
        Ticks("", 1);
    EXPECT_EQ(CurrentRun().FilmCount, 9);
    EXPECT_EQ(FileContent("venusschatten-film07.gif"), "other run");
    EXPECT_EQ(FileContent("venusschatten-film09.gif").substr(0, 6), "GIF89a");
}

// The program's own snapshot numbers end at LastSnapshotCount; a file in the
// folder with that number leaves none free.
TEST_F(RunTickTest, SnapshotsBeyondTheLastNumberAreRefused)
{
    std::ofstream(SnapshotFileName(LastSnapshotCount)) << "older";
    for (const bool inEnglish : {false, true}) {
        std::optional<EnglishCatalogue> english;
        if (inEnglish)
            english.emplace();
        try {
            TakeSnapshot();
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(inEnglish ? "up to 2079 are taken" : "bis 2079 vergeben"),
                      std::string::npos)
                << e.what();
        }
    }
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        pictures += entry.path().extension() == ".gif";
    EXPECT_EQ(pictures, 1);
}

// The keys that move the shown moment, from a given state, with the wall
// clock standing still: only the frame that starting to play gives at once
// moves it. Offsets and steps in seconds.
TEST_F(RunTickTest, KeysMoveTheShownMomentAndChangeTheStep)
{
    struct Case {
        const char* Name;
        int64_t Offset;
        int32_t TimeStep;
        bool Playing, Paused, SingleStep;
        bool Backwards;
        std::string Keys;
        int TickCount;
        // expected
        int64_t NowOffset;
        int32_t NowTimeStep;
        bool NowPlaying;
    };
    const Case cases[] = {
        {"Right: one step later", 0, 600, false, false, false, false, "\x0e", 1, 600, 600, false},
        {"Left: one step earlier", 0, 600, false, false, false, false, "\x0d", 1, -600, 600, false},
        {"Right, Right, Left", 0, 600, false, false, false, false, "\x0e\x0e\x0d", 3, 600, 600, false},
        {"Right takes the step", 0, 3600, false, false, false, false, "\x0e", 1, 3600, 3600, false},
        {"Home: the entered moment", 1800, 600, false, false, false, false, "\x11", 1, 0, 600, false},
        {"Home keeps playing", 1800, 600, true, false, false, false, "\x11", 1, 0, 600, true},
        {"Page Up doubles", 0, 600, false, false, false, false, "\x13", 1, 0, 1200, false},
        {"Page Up stops at 8 h", 0, 15360, false, false, false, false, "\x13\x13", 2, 0, 28800, false},
        {"Page Down halves to 1 min", 0, 600, false, false, false, false, "\x14\x14\x14\x14", 4, 0, 60, false},
        {"Page Down stops at 1 min", 0, 60, false, false, false, false, "\x14", 1, 0, 60, false},
        {"Up and Down leave the time step", 0, 600, false, false, false, false, "\x0f\x10", 2, 0, 600, false},
        {"a plays, a frame at once", 0, 600, false, false, false, false, "a", 1, 600, 600, true},
        {"a a stops", 0, 600, false, false, false, false, "aa", 2, 600, 600, false},
        {"backwards after -", 0, 600, false, false, false, true, "a", 1, -600, 600, true},
        {"+ then a: forwards again", 0, 600, false, false, false, true, "+a", 2, 600, 600, true},
        {"- then a: backwards", 0, 600, false, false, false, false, "-a", 2, -600, 600, true},
        {"- - then a: forwards again", 0, 600, false, false, false, false, "--a", 3, 600, 600, true},
        {"paused: Right only resumes", 0, 600, false, true, false, false, "\x0e", 1, 0, 600, false},
        {"paused: nothing plays", 0, 600, true, true, false, false, "", 5, 0, 600, true},
        {"single step: a frame per key", 0, 600, true, false, true, false, "xx", 5, 1200, 600, true},
        {"single step: none without a key", 0, 600, true, false, true, false, "", 5, 0, 600, true},
        {"upper case A does nothing", 0, 600, false, false, false, false, "A", 1, 0, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        SetTimeStep(c.TimeStep);
        if (c.Playing) {
            TogglePlaying();
            AdvancePlaying(false);  // the frame due at once has been shown
        }
        MoveShownMoment(c.Offset);
        TestClockMs += 50;  // the next frame is not yet due
        Paused = c.Paused;
        SingleStep = c.SingleStep;
        if (c.Backwards)
            ReversePlaying();
        Ticks(c.Keys, c.TickCount);
        EXPECT_EQ(CurrentRun().ShownOffsetSeconds, c.NowOffset);
        EXPECT_EQ(CurrentRun().TimeStepSeconds, c.NowTimeStep);
        EXPECT_EQ(CurrentRun().Playing, c.NowPlaying);
        EXPECT_FALSE(KeyPressed());
        EXPECT_FALSE(FilmInProgress());
    }
}

// Playing moves one step per 100 ms of the wall clock, however often the
// ticks come; a tick that comes late gives one frame, not the missed ones.
TEST_F(RunTickTest, PlayingFollowsTheWallClockNotTheTicks)
{
    struct Case {
        int64_t TickPeriodMs;
        int64_t Frames;  // in the second after the frame of the start
    };
    const Case cases[] = {{1, 10}, {8, 10}, {100, 10}, {250, 4}, {1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TickPeriodMs);
        SetUp();
        Ticks("a", 1);
        ASSERT_EQ(CurrentRun().ShownOffsetSeconds, 600);
        for (int64_t t = c.TickPeriodMs; t <= 1000; t += c.TickPeriodMs) {
            TestClockMs = 1000 + t;
            Ticks("", 1);
        }
        EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 600 * (1 + c.Frames));
    }
}

TEST_F(RunTickTest, APauseStopsPlayingWithoutCatchingUp)
{
    Ticks("a", 1);
    Ticks("p", 1);
    for (int i = 0; i < 30; ++i) {
        TestClockMs += 100;
        Ticks("", 1);
    }
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 600);
    Ticks("x", 1);  // resumes
    Ticks("", 5);
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 1200) << "one frame, not thirty";
    TestClockMs += 99;
    Ticks("", 5);
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 1200);
}

// A moved moment is drawn once; a tick whose moment has not changed draws
// nothing, and Home brings back the picture of the start.
TEST_F(RunTickTest, OnlyAChangedMomentIsDrawn)
{
    const std::vector<uint8_t> start = SquareIndices();
    int32_t l, t, r, b;
    TakeDirtyRect(l, t, r, b);
    Ticks("", 3);
    EXPECT_FALSE(TakeDirtyRect(l, t, r, b)) << "an idle tick drew";
    Ticks("\x0e", 1);
    EXPECT_TRUE(TakeDirtyRect(l, t, r, b));
    EXPECT_NE(SquareIndices(), start);
    Ticks("", 3);
    EXPECT_FALSE(TakeDirtyRect(l, t, r, b));
    Ticks("\x11", 1);
    EXPECT_EQ(SquareIndices(), start);
}

// While a film is written the ticks take its frames and no keys.
TEST_F(RunTickTest, KeysWaitWhileAFilmIsWritten)
{
    Ticks("g\x0e", 1);
    ASSERT_TRUE(FilmInProgress());
    EXPECT_EQ(CurrentRun().FilmCount, 1);
    EXPECT_EQ(StatusText.rfind("Film venusschatten-film01.gif: Bild 1 von ", 0), 0u) << StatusText;
    int ticks = 0;
    while (FilmInProgress() && ticks < 1000) {
        Ticks("", 1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 100) << "one frame per tick";
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 0);
    EXPECT_EQ(StatusText, RunningCaption);
    EXPECT_TRUE(std::filesystem::exists("venusschatten-film01.gif"));
    Ticks("", 1);
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, 600);

    // The numbering goes on across a restart: no film is overwritten.
    Ticks("\x1bg", 2 + 100);
    EXPECT_EQ(Starts, 1);
    EXPECT_FALSE(FilmInProgress());
    EXPECT_TRUE(std::filesystem::exists("venusschatten-film02.gif"));
}
