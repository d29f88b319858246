// Where the program reads its data and writes its output: the current
// directory first, the installed data folder beside the executable, the
// pictures folder when the current directory cannot be written.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../support/ScopedWorkDir.h"
#include "files/ProgramFolders.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, const std::string& content = "x")
{
    fs::create_directories(file.parent_path().empty() ? "." : file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

class ProgramFoldersTest : public ::testing::Test {
protected:
    void TearDown() override { ResetProgramFolders(); }
    ScopedWorkDir dir;
};

}  // namespace

TEST(InstalledDataFolderTest, IsTheShareFolderBesideTheBinFolder)
{
    EXPECT_EQ(InstalledDataFolderFor("/usr/bin/venusschatten"), "/usr/share/venusschatten");
    EXPECT_EQ(InstalledDataFolderFor("/opt/venus 2.0/bin/venusschatten"), "/opt/venus 2.0/share/venusschatten");
}

TEST_F(ProgramFoldersTest, TheCurrentDirectoryComesBeforeTheInstalledFolder)
{
    SetInstalledDataFolder((dir.Path() / "prefix/share/venusschatten").string());
    WriteFile(fs::path(InstalledDataFolder()) / "CITY.DAT");
    WriteFile(fs::path(InstalledDataFolder()) / "ERDE_0.BIN");
    WriteFile(fs::path(InstalledDataFolder()) / "grenze_1.bin");
    WriteFile(fs::path(InstalledDataFolder()) / "sub" / "grenze_1.bin");
    WriteFile("CITY.DAT");
    // What stands in the current directory is taken whatever it is, so that
    // the reader can name what is wrong with it.
    fs::create_directory("grenze_1.bin");

    struct TCase {
        const char* Name;
        std::string Expected;
    };
    const TCase cases[] = {
        {"CITY.DAT", "CITY.DAT"},
        {"ERDE_0.BIN", InstalledDataFolder() + "/ERDE_0.BIN"},
        {"grenze_1.bin", "grenze_1.bin"},
        // Missing everywhere: the name, for the message.
        {"venusschatten.txt", "venusschatten.txt"},
        // A path of its own is never looked for elsewhere.
        {"sub/grenze_1.bin", "sub/grenze_1.bin"},
        {"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DataFilePath(c.Name), c.Expected) << c.Name;
    // What the program could read, used or not: both places, whatever is there.
    for (const char* name : {"CITY.DAT", "ERDE_0.BIN", "venusschatten.txt"})
        EXPECT_EQ(DataFileCandidates(name), (std::vector<std::string>{name, InstalledDataFolder() + "/" + name}))
            << name;
    EXPECT_EQ(DataFileCandidates("sub/grenze_1.bin"), std::vector<std::string>{"sub/grenze_1.bin"});

    SetInstalledDataFolder("");
    EXPECT_EQ(DataFilePath("ERDE_0.BIN"), "ERDE_0.BIN") << "without an installed folder: the current directory only";
    EXPECT_EQ(DataFileCandidates("ERDE_0.BIN"), std::vector<std::string>{"ERDE_0.BIN"});
}

TEST_F(ProgramFoldersTest, OutputGoesToThePicturesFolderOnlyWhenTheCurrentOneIsReadOnly)
{
    const ScopedEnv home("HOME", dir.Path().string());
    const ScopedEnv config("XDG_CONFIG_HOME", (dir.Path() / "config").string());
    WriteFile(dir.Path() / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");

    EXPECT_EQ(OutputFolderFor(true), "");
    const fs::path expected = dir.Path() / "Bilder" / "venusschatten";
    EXPECT_EQ(OutputFolderFor(false), expected.string());
    EXPECT_TRUE(fs::is_directory(expected)) << "the folder is made";

    SetOutputFolder(OutputFolderFor(false));
    EXPECT_EQ(OutputPath("Transitprotokoll.txt"), (expected / "Transitprotokoll.txt").string());
    EXPECT_NE(OutputFolderNote().find(expected.string()), std::string::npos) << OutputFolderNote();
    SetOutputFolder("");
    EXPECT_EQ(OutputPath("Transitprotokoll.txt"), "Transitprotokoll.txt");
    EXPECT_EQ(OutputFolderNote(), "");
}

TEST_F(ProgramFoldersTest, APicturesFolderThatCannotBeMadeLeavesTheCurrentDirectory)
{
    const ScopedEnv home("HOME", dir.Path().string());
    const ScopedEnv config("XDG_CONFIG_HOME", (dir.Path() / "config").string());
    // "Bilder" is a file, so no folder can be made inside it.
    WriteFile(dir.Path() / "Bilder", "kein Ordner");
    WriteFile(dir.Path() / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(OutputFolderFor(false), "");
    EXPECT_EQ(FileContent(dir.Path() / "Bilder"), "kein Ordner") << "the file is left alone";
}

TEST_F(ProgramFoldersTest, AWritableCurrentDirectoryKeepsTheOutput)
{
    ChooseOutputFolder();
    EXPECT_EQ(OutputFolder(), "");
}

TEST_F(ProgramFoldersTest, AReadOnlyCurrentDirectorySendsTheOutputAway)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into every folder";
    const ScopedEnv home("HOME", dir.Path().string());
    const ScopedEnv config("XDG_CONFIG_HOME", (dir.Path() / "config").string());
    WriteFile(dir.Path() / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    fs::create_directory("readonly");
    fs::permissions("readonly", fs::perms::owner_read | fs::perms::owner_exec);
    fs::current_path("readonly");
    ChooseOutputFolder();
    fs::current_path(dir.Path());
    fs::permissions("readonly", fs::perms::owner_all);
    EXPECT_EQ(OutputFolder(), (dir.Path() / "Bilder" / "venusschatten").string());
}
