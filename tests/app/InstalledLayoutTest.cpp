// The program as installed: the executable in <prefix>/bin and its data in
// <prefix>/share/venusschatten, started from an empty folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <QColor>
#include <QImage>

#include "ProgramFixture.h"
#include "files/ProgramFolders.h"
#include "places/Cities.h"
#include "simulation/RunLoop.h"
#include "simulation/Transit.h"

namespace fs = std::filesystem;

namespace {

int RunIn(const fs::path& where, const fs::path& program, const std::string& arguments)
{
    const std::string command = "cd '" + where.string() + "' && '" + program.string() + "' " + arguments +
                                " >/dev/null 2>'" + (where / "..").string() + "/stderr.log'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> FilesIn(const fs::path& where)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(where))
        names.insert(entry.path().filename().string());
    return names;
}

// The program and its data laid out as an installation under `prefix`; the
// installed program's path.
fs::path InstallInto(const fs::path& prefix)
{
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "venusschatten");
    fs::copy_file(ProgramPath, prefix / "bin" / "venusschatten");
    CopyShippedData(prefix / "share" / "venusschatten");
    fs::copy_file(ShippedData / "CITYNAME.DAT", prefix / "share" / "venusschatten" / "CITYNAME.DAT");
    return prefix / "bin" / "venusschatten";
}

}  // namespace

TEST(InstalledLayoutTest, ABatchRunFromAnEmptyFolderUsesTheInstalledData)
{
    ScopedWorkDir dir;
    const fs::path program = InstallInto(dir.Path() / "prefix");
    fs::create_directory("empty");
    fs::create_directory("local");
    CopyShippedData(dir.Path() / "local");

    ASSERT_EQ(RunIn(dir.Path() / "empty", program, "--batch --size 640x480"), 0)
        << FileContent(dir.Path() / "stderr.log");
    EXPECT_EQ(FilesIn(dir.Path() / "empty"), (std::set<std::string>{ReportFileName, "venusschatten01.gif"}));
    // The same report and picture as with the data in the current folder:
    // coastlines, borders and cities were all found.
    ASSERT_EQ(RunIn(dir.Path() / "local", ProgramPath, "--batch --size 640x480"), 0);
    EXPECT_EQ(FileContent("empty/Transitprotokoll.txt"), FileContent("local/Transitprotokoll.txt"));
    EXPECT_EQ(FileContent("empty/venusschatten01.gif"), FileContent("local/venusschatten01.gif"));
}

// The city of --place NAME and the table of --cities come from the installed
// CITY.DAT like every other data file; a run from an empty folder finds them.
TEST(InstalledLayoutTest, CityNamesAndTheCityTableUseTheInstalledData)
{
    ScopedWorkDir dir;
    const fs::path program = InstallInto(dir.Path() / "prefix");
    fs::create_directory("empty");
    const auto output = [&](const std::string& arguments) {
        const std::string command = "cd empty && '" + program.string() + "' " + arguments + " >../out.log 2>../err.log";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments << ": " << FileContent("err.log");
        return FileContent("out.log");
    };
    EXPECT_NE(output("--batch --size 200x200 --place berlin").find("Ort Berlin, 52.5"), std::string::npos)
        << FileContent("out.log");
    EXPECT_NE(output("--batch --size 200x200 --place M\xC3\xBCnchen").find("Ort M\xC3\xBCnchen, 48.1"),
              std::string::npos)
        << FileContent("out.log");
    const std::string table = output("--cities");
    EXPECT_EQ(table.rfind(std::string(CityTableHeader), 0), 0u) << table.substr(0, 200);
    EXPECT_NE(table.find("\nBerlin,52.5"), std::string::npos);
}

TEST(InstalledLayoutTest, WithoutDataAnywhereTheMissingFileIsNamed)
{
    ScopedWorkDir dir;
    fs::create_directories(dir.Path() / "prefix" / "bin");
    fs::copy_file(ProgramPath, dir.Path() / "prefix" / "bin" / "venusschatten");
    fs::create_directory("empty");
    EXPECT_EQ(RunIn(dir.Path() / "empty", dir.Path() / "prefix" / "bin" / "venusschatten", "--batch"), 1);
    EXPECT_NE(FileContent(dir.Path() / "stderr.log").find("ERDE_0.BIN"), std::string::npos)
        << FileContent(dir.Path() / "stderr.log");
}

// Started from a menu in a read-only folder, the program says on its title
// screen where the report and the pictures go.
TEST(OutputFolderNoteTest, TheStartScreenSaysWhereTheOutputGoes)
{
    ScopedWorkDir dir;
    CopyShippedData(dir.Path());
    const auto startScreen = [](const std::string& outputFolder) {
        StartGraphicsKernel("venusschatten");
        ResetRunState();
        CreateSurface(800, 600);
        InitGraphics("Courier", 10, 0);
        SetOutputFolder(outputFolder);
        ShowStartScreen();
        return Surface().copy();
    };
    const QImage plain = startScreen("");
    const QImage noted = startScreen("/srv/nutzer/Bilder/venusschatten");
    EXPECT_NE(plain, noted) << "no note drawn";
    EXPECT_EQ(startScreen(""), plain) << "a note without a folder elsewhere";
    ResetProgramFolders();
    ResetRunState();
}
