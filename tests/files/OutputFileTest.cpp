// TOutputFile: where a name leads decides how it is written; failures and
// interruptions leave the older file intact and nothing half-written behind.
#include "files/OutputFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/EnglishCatalogue.h"
#include "../support/OutputTargets.h"
#include "../support/ScopedWorkDir.h"
#include "base/Errors.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace output_targets;

namespace {

const std::string NewContent = std::string(4000, 'n') + "end";

void WriteNew(const std::string& name)
{
    TOutputFile file(name, "Die Datei");
    file.Write(NewContent.data(), NewContent.size());
    file.Commit();
}

// Names in the folder that look like temporary files.
int TemporaryFiles(const fs::path& folder)
{
    int count = 0;
    for (const std::string& name : Names(folder))
        count += name.find(TemporaryInfix) != std::string::npos;
    return count;
}

}  // namespace

TEST(OutputFile, EveryKindOfTarget)
{
    RunTargetTable(WriteNew, [](const fs::path& file) { EXPECT_EQ(FileContent(file), NewContent); });
}

// Until Commit the bytes live in "NAME.venusschatten-XXXXXX" beside the
// target; the target keeps its old content and afterwards its permissions.
TEST(OutputFile, WritesBesideTheTargetAndKeepsItsPermissions)
{
    ScopedWorkDir dir;
    WriteOld("bild.gif");
    fs::permissions("bild.gif", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TOutputFile file("bild.gif", "Die Datei");
    file.Write(NewContent.data(), NewContent.size());
    const fs::path temporary = file.TemporaryName();
    EXPECT_EQ(temporary.parent_path(), dir.Path());
    EXPECT_EQ(temporary.filename().string().substr(0, 23), "bild.gif.venusschatten-");
    EXPECT_EQ(temporary.filename().string().size(), 29u);
    EXPECT_EQ(FileContent("bild.gif"), OldContent);
    file.Commit();
    EXPECT_EQ(FileContent("bild.gif"), NewContent);
    EXPECT_EQ(fs::status("bild.gif").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"bild.gif"});
}

TEST(OutputFile, AFileNotCommittedLeavesNothing)
{
    ScopedWorkDir dir;
    WriteOld("alt.txt");
    {
        TOutputFile file("alt.txt", "Die Datei");
        file.Write(NewContent.data(), NewContent.size());
        TOutputFile fresh("neu.txt", "Die Datei");
        fresh.Write("x", 1);
    }
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"alt.txt"});
    EXPECT_EQ(FileContent("alt.txt"), OldContent);
}

// Numbered names must never replace a file, also one that appears while the
// new one is being written.
TEST(OutputFile, NeverReplacingRefusesAnExistingAndALateComer)
{
    ScopedWorkDir dir;
    WriteOld("da.gif");
    try {
        TOutputFile file("da.gif", "Die GIF-Datei", TReplace::Never);
        ADD_FAILURE() << "an existing file was opened";
    } catch (const IoError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Die GIF-Datei \"da.gif\" kann nicht angelegt werden: eine Datei"));
    }
    TOutputFile file("spaet.gif", "Die GIF-Datei", TReplace::Never);
    file.Write(NewContent.data(), NewContent.size());
    WriteOld("spaet.gif");
    // Raised as a taken name, so that a numbered snapshot moves on to the next number.
    EXPECT_THROW(file.Commit(), NameTakenError);
    EXPECT_EQ(FileContent("spaet.gif"), OldContent);
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"da.gif", "spaet.gif"}));

    // A finished file whose name was taken goes to the next names offered,
    // past every one that is taken too; none left: refused, nothing behind.
    for (const bool namesLeft : {true, false}) {
        SCOPED_TRACE(namesLeft);
        std::filesystem::remove("spaet.gif");
        TOutputFile late("spaet.gif", "Der Film", TReplace::Never);
        late.Write(NewContent.data(), NewContent.size());
        WriteOld("spaet.gif");
        const std::vector<std::string> offered = {"da.gif", namesLeft ? "frei.gif" : ""};
        std::size_t asked = 0;
        const auto next = [&] { return asked < offered.size() ? offered[asked++] : std::string(); };
        if (namesLeft) {
            late.Commit(next);
            EXPECT_EQ(late.Name(), "frei.gif");
            EXPECT_EQ(FileContent("frei.gif"), NewContent);
        } else {
            EXPECT_THROW(late.Commit(next), NameTakenError);
        }
        EXPECT_EQ(FileContent("da.gif"), OldContent);
        EXPECT_EQ(FileContent("spaet.gif"), OldContent);
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"da.gif", "spaet.gif", "frei.gif"}));
    }
}

// The signals that end a program by default remove the temporary files first
// and still end it by the signal; so does std::exit (Ctrl+C in the window).
TEST(OutputFileDeathTest, SignalsAndExitRemoveTheTemporaryFile)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        ScopedWorkDir dir;
        WriteOld("film.gif");
        EXPECT_EXIT(
            {
                TOutputFile file("film.gif", "Der Film");
                file.Write(NewContent.data(), NewContent.size());
                if (TemporaryFiles(".") == 1)
                    std::raise(signal);
                std::_Exit(99);
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"film.gif"});
        EXPECT_EQ(FileContent("film.gif"), OldContent);
    }
    ScopedWorkDir dir;
    EXPECT_EXIT(
        {
            static TOutputFile* file = new TOutputFile("film.gif", "Der Film");
            file->Write(NewContent.data(), NewContent.size());
            std::exit(TemporaryFiles(".") == 1 ? 3 : 99);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// A signal that was ignored when the program started stays ignored.
TEST(OutputFileDeathTest, AnIgnoredSignalStaysIgnored)
{
    ScopedWorkDir dir;
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            TOutputFile file("x.gif", "Der Film");
            std::raise(SIGHUP);
            file.Write("abc", 3);
            file.Commit();
            std::_Exit(FileContent("x.gif") == "abc" ? 4 : 99);
        },
        ::testing::ExitedWithCode(4), "");
}

TEST(OutputFileNames, HighestNumberOfTheFolder)
{
    ScopedWorkDir dir;
    for (const char* name :
         {"venusschatten01.gif", "venusschatten02.gif", "venusschatten05.gif", "venusschatten-film07.gif",
          "venusschatten9.gif", "venusschatten:0.gif", "venusschatten04.gif.venusschatten-abcdef"})
        WriteOld(name);
    EXPECT_EQ(HighestFileNumber("venusschatten", ".gif"), 5);
    // Beyond the 32-bit range the numbers still count, up to 18 digits.
    WriteOld("venusschatten2147483647.gif");
    EXPECT_EQ(HighestFileNumber("venusschatten", ".gif"), 2147483647);
    WriteOld("venusschatten999999999999999999.gif");
    WriteOld("venusschatten9999999999999999999.gif");
    EXPECT_EQ(HighestFileNumber("venusschatten", ".gif"), 999999999999999999);
    EXPECT_EQ(HighestFileNumber("venusschatten-film", ".gif"), 7);
    EXPECT_EQ(HighestFileNumber("andere", ".gif"), 0);
    fs::create_directory("sub");
    WriteOld("sub/venusschatten123.gif");
    EXPECT_EQ(HighestFileNumber("sub/venusschatten", ".gif"), 123);
    EXPECT_EQ(HighestFileNumber("missing/venusschatten", ".gif"), 0);
}

TEST(OutputFileNames, AtLeastTwoDigitsThenDecimal)
{
    const std::pair<int64_t, std::string> cases[] = {{1, "venusschatten01.gif"},
                                                     {9, "venusschatten09.gif"},
                                                     {10, "venusschatten10.gif"},
                                                     {99, "venusschatten99.gif"},
                                                     {100, "venusschatten100.gif"},
                                                     {2079, "venusschatten2079.gif"},
                                                     {2147483648, "venusschatten2147483648.gif"}};
    for (const auto& [n, name] : cases)
        EXPECT_EQ(NumberedFileName("venusschatten", n, ".gif"), name);
}

// A name from the terminal is UTF-8; the message is Windows-1252 and shows
// it once converted (a second conversion would give "Ã¼").
TEST(OutputFileMessages, NonAsciiNameAndGermanReason)
{
    EXPECT_EQ(QuotedFileName("/nonexistent/Bild-\xC3\xBC.gif"), "\"/nonexistent/Bild-\xFC.gif\"");
    EXPECT_EQ(QuotedFileName("\xE6\x98\x9F.gif"), "\"?.gif\"") << "a character the code page lacks";
    try {
        WriteNew("/nonexistent/Bild-\xC3\xBC.gif");
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(),
                     "Die Datei \"/nonexistent/Bild-\xFC.gif\" kann nicht angelegt werden: "
                     "die Datei oder ihr Verzeichnis gibt es nicht");
    }
    EXPECT_THAT(FileErrorReason(ENOSPC), HasSubstr("kein Platz mehr"));
    // The terminal gets the name as it was given, the rest converted once.
    try {
        WriteNew("/nonexistent/\xE6\x97\xA5\xE6\x9C\xAC/x.gif");
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(TerminalText(e.what()),
                  "Die Datei \"/nonexistent/\xE6\x97\xA5\xE6\x9C\xAC/x.gif\" kann nicht angelegt werden: "
                  "die Datei oder ihr Verzeichnis gibt es nicht");
    }
    EXPECT_EQ(TerminalText("Gr\xF6\xDF"
                           "e"),
              "Größe")
        << "a message without a name";
    EXPECT_THAT(FileErrorReason(12345), HasSubstr("Systemfehler 12345"));
}

// In English the sentence and the reason are English; what the caller calls
// the file ("Die Datei" here) is the caller's own text.
TEST(OutputFileMessages, EnglishSentenceAndReason)
{
    EnglishCatalogue english;
    try {
        WriteNew("/nonexistent/Bild-\xC3\xBC.gif");
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_STREQ(
            e.what(),
            "Die Datei \"/nonexistent/Bild-\xFC.gif\" cannot be created: the file or its folder does not exist");
    }
    EXPECT_THAT(FileErrorReason(ENOSPC), HasSubstr("no space left"));
    EXPECT_THAT(FileErrorReason(12345), HasSubstr("system error 12345"));
}

// /dev/stdout and its kind name an open descriptor: the bytes go through it,
// in the mode it was opened in, whatever it leads to; a file behind it is
// never renamed over.
TEST(OutputFile, LinksThatNameNoPath)
{
    ScopedWorkDir dir;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    {
        TOutputFile file("/proc/self/fd/" + std::to_string(pipeEnds[1]), "Die Datei");
        file.Write("abc", 3);
        file.Commit();
    }
    close(pipeEnds[1]);
    char got[8] = {};
    EXPECT_EQ(read(pipeEnds[0], got, sizeof got), 3);
    EXPECT_STREQ(got, "abc");
    close(pipeEnds[0]);

    // "program >> log": appended, the log's old lines kept.
    for (const std::string& form :
         {std::string("/proc/self/fd/"), std::string("/dev/fd/"), "/proc/" + std::to_string(getpid()) + "/fd/"}) {
        SCOPED_TRACE(form);
        WriteOld("umgeleitet.log");
        const int fd = open("umgeleitet.log", O_WRONLY | O_APPEND);
        WriteNew(form + std::to_string(fd));
        fs::create_symlink(form + std::to_string(fd), "verweis");
        WriteNew("verweis");
        close(fd);
        EXPECT_EQ(FileContent("umgeleitet.log"), OldContent + NewContent + NewContent);
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"umgeleitet.log", "verweis"}));
        fs::remove("verweis");
    }
    // A descriptor that is not open, or open only for reading, is refused.
    const int reading = open("umgeleitet.log", O_RDONLY);
    for (const int fd : {reading, 1000}) {
        try {
            WriteNew("/dev/fd/" + std::to_string(fd));
            ADD_FAILURE() << "descriptor " << fd << " was written";
        } catch (const IoError& e) {
            EXPECT_THAT(e.what(), HasSubstr("nicht zum Schreiben ge\xF6"
                                            "ffnet"));
        }
    }
    close(reading);
    EXPECT_EQ(FileContent("umgeleitet.log"), OldContent + NewContent + NewContent);
}

TEST(OutputFileNames, DescriptorsNamedByThePath)
{
    const std::pair<std::string, int> cases[] = {{"/dev/stdout", 1},
                                                 {"/dev/stderr", 2},
                                                 {"/dev/stdin", 0},
                                                 {"/dev/fd/7", 7},
                                                 {"/proc/self/fd/12", 12},
                                                 {"/dev/../dev/stdout", 1},
                                                 {"/dev/fd/x", -1},
                                                 {"/dev/fd/", -1},
                                                 {"/dev/stdout2", -1},
                                                 {"stdout", -1},
                                                 {"/tmp/dev/stdout", -1},
                                                 {"/proc/" + std::to_string(getpid()) + "/fd/3", 3},
                                                 {"/proc/1/fd/3", getpid() == 1 ? 3 : -1}};
    for (const auto& [name, descriptor] : cases)
        EXPECT_EQ(OpenDescriptorOfName(name), descriptor) << name;
}

// Two outputs land on the same file when their names lead to it, by links,
// ".." or a hard link; devices are shared freely.
TEST(OutputFileNames, SameOutputFileFollowsLinksAndNames)
{
    ScopedWorkDir dir;
    WriteOld("da.gif");
    fs::create_directory("sub");
    fs::create_symlink("da.gif", "verweis.gif");
    fs::create_hard_link("da.gif", "hart.gif");
    fs::create_symlink("neu.gif", "ins-leere.gif");
    const struct {
        const char *First, *Second;
        bool Same;
    } cases[] = {
        {"da.gif", "da.gif", true},          {"da.gif", "./sub/../da.gif", true}, {"verweis.gif", "da.gif", true},
        {"hart.gif", "da.gif", true},        {"neu.gif", "neu.gif", true},        {"ins-leere.gif", "neu.gif", true},
        {"sub/../neu.gif", "neu.gif", true}, {"da.gif", "neu.gif", false},        {"neu.gif", "sub/neu.gif", false},
        {"/dev/null", "/dev/null", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameOutputFile(c.First, c.Second), c.Same) << c.First << " / " << c.Second;
}
