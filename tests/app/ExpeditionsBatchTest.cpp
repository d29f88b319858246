// The expeditions on the command line: the replay CSV of a transit's
// historical timings, the parallax reduced from them or from a user's own
// file, and the German refusals that leave standard output empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProgramRun.h"

namespace {

class ExpeditionsBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(ShippedData / "EXPEDITIONEN.csv", dir.Path() / "EXPEDITIONEN.csv");
    }
    void WriteFile(const std::string& name, const std::string& text)
    {
        std::ofstream(dir.Path() / name, std::ios::binary) << text;
    }
    std::vector<std::string> Lines(const std::string& text)
    {
        std::istringstream in(text);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    ScopedWorkDir dir;
};

}  // namespace

TEST_F(ExpeditionsBatchTest, ReplayOf1769HasTheHeaderAndOneRowPerUsableTiming)
{
    const TRun run = RunProgram(dir.Path(), "--expeditionen 1769");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "station,beobachter,breite,laenge,kontakt,beobachtet_ut,vorhergesagt_ut,differenz_s,quelle");
    // A station name with a comma stays one quoted field.
    EXPECT_NE(run.Out.find("\n\"Tahiti, Fort Venus\",Green,"), std::string::npos);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(",1769-06-0"), std::string::npos) << lines[i];
    // The same with the value after "=".
    EXPECT_EQ(RunProgram(dir.Path(), "--expeditionen=1769").Out, run.Out);
}

TEST_F(ExpeditionsBatchTest, ReductionOf1769PrintsTheParallax)
{
    const TRun run = RunProgram(dir.Path(), "--parallaxe 1769");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // 8.65 +- 0.09 arcseconds from the usable 1769 timings (data/EXPEDITIONEN.md,
    // the reduction's own tests); the modern value is 8.794 (IAU 2012 au).
    EXPECT_EQ(run.Out.rfind("Sonnenparallaxe 8.650 ", 0), 0u) << run.Out;
}

TEST_F(ExpeditionsBatchTest, AUsersFileIsReducedLikeTheHistoricalOne)
{
    // The 1769 file's own usable timings, written in the user's format.
    std::string own = "name,breite,laenge,kontakt,ut\n";
    const TRun replay = RunProgram(dir.Path(), "--expeditionen 1769");
    ASSERT_EQ(replay.ExitCode, 0) << replay.Err;
    const std::vector<std::string> lines = Lines(replay.Out);
    for (size_t i = 1; i < lines.size(); ++i) {
        // Named by observer, so that the pairs one observer timed stay
        // durations; the quoted station name (it may hold a comma) is left out.
        std::vector<std::string> f(1);
        bool quoted = false;
        for (const char c : lines[i]) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                f.emplace_back();
            else
                f.back() += c;
        }
        own += f[1] + "," + f[2] + "," + f[3] + "," + f[4] + "," + f[5] + "\n";
    }
    WriteFile("eigene.csv", own);
    const TRun run = RunProgram(dir.Path(), "--parallaxe eigene.csv");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // The replay's positions are rounded to 1e-4 degrees, which moves only the
    // sigma's last digit: the parallax is the historical file's 8.650.
    EXPECT_EQ(run.Out.rfind("Sonnenparallaxe 8.650 \xC2\xB1 0.09", 0), 0u) << run.Out;
}

TEST_F(ExpeditionsBatchTest, BadInputEndsWithOneGermanLineExitTwoAndNothingOnStandardOutput)
{
    WriteFile("spalten.csv", "name,breite,laenge,kontakt,uhrzeit\nA,0,0,I,2012-06-05T22:10:00\n");
    WriteFile("kontakt.csv",
              "name,breite,laenge,kontakt,ut\nA,52.5,13.4,I,2012-06-05T22:10:00\nB,48.9,2.3,V,2012-06-05T22:10:00\n");
    // Sydney sees the 2012 transit; 22:10 UT is at the ingress, long before
    // Berlin's sunrise: there the contact does not happen.
    WriteFile("ort.csv",
              "name,breite,laenge,kontakt,ut\nSydney,-33.87,151.21,I,2012-06-05T22:09:40\n"
              "Berlin,52.52,13.40,I,2012-06-05T22:09:40\n");
    WriteFile("eine.csv", "name,breite,laenge,kontakt,ut\nSydney,-33.87,151.21,I,2012-06-05T22:09:40\n");
    const struct {
        const char* Arguments;
        const char* Named;
    } cases[] = {
        {"--expeditionen 1900", "1900"},        {"--parallaxe 2004", "2004"},
        {"--parallaxe spalten.csv", "Zeile 1"}, {"--parallaxe kontakt.csv", "Zeile 3"},
        {"--parallaxe ort.csv", "Zeile 3"},     {"--parallaxe eine.csv", "weniger als zwei"},
        {"--parallaxe fehlt.csv", "fehlt.csv"}, {"--parallaxe 1769 --batch", "--parallaxe"},
    };
    for (const auto& c : cases) {
        const TRun run = RunProgram(dir.Path(), c.Arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.Arguments;
        EXPECT_EQ(run.Out, "") << c.Arguments;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << c.Arguments << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.Named), std::string::npos) << c.Arguments << ": " << run.Err;
    }
}

TEST_F(ExpeditionsBatchTest, NoPictureReplacesTheTimings)
{
    const std::string before = FileContent(dir.Path() / "EXPEDITIONEN.csv");
    CopyShippedData(dir.Path());
    const TRun run = RunProgram(dir.Path(), "--batch --snapshot EXPEDITIONEN.csv");
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(FileContent(dir.Path() / "EXPEDITIONEN.csv"), before);
}
