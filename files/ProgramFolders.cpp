#include "files/ProgramFolders.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <QStandardPaths>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include "base/Translation.h"
#include "base/Windows1252.h"

namespace fs = std::filesystem;

namespace {

std::string Installed;
std::string Output;

constexpr char OutputSubfolder[] = "venusschatten";

bool CurrentDirectoryWritable()
{
    return ::access(".", W_OK | X_OK) == 0;
}

bool Exists(const std::string& name)
{
    struct stat info {};
    return !name.empty() && ::stat(name.c_str(), &info) == 0;
}

}  // namespace

void SetInstalledDataFolder(const std::string& folder)
{
    Installed = folder;
}

const std::string& InstalledDataFolder()
{
    return Installed;
}

void SetOutputFolder(const std::string& folder)
{
    Output = folder;
}

const std::string& OutputFolder()
{
    return Output;
}

std::string InstalledDataFolderFor(const std::string& executablePath)
{
    return (fs::path(executablePath).parent_path() / VENUS_DATA_FROM_BIN).lexically_normal().string();
}

std::string DataFilePath(const std::string& name)
{
    if (name.empty() || Exists(name) || Installed.empty() || fs::path(name).has_parent_path())
        return name;
    const std::string installed = (fs::path(Installed) / name).string();
    return Exists(installed) ? installed : name;
}

std::vector<std::string> DataFileCandidates(const std::string& name)
{
    std::vector<std::string> names{name};
    if (!Installed.empty() && !fs::path(name).has_parent_path())
        names.push_back((fs::path(Installed) / name).string());
    return names;
}

void ChooseOutputFolder()
{
    Output = OutputFolderFor(CurrentDirectoryWritable());
}

std::string OutputFolderFor(bool currentDirectoryWritable)
{
    if (currentDirectoryWritable)
        return {};
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        return {};
    const fs::path folder = fs::path(pictures.toStdString()) / OutputSubfolder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return {};
    return folder.string();
}

std::string OutputPath(const std::string& name)
{
    return Output.empty() ? name : (fs::path(Output) / name).string();
}

std::string OutputFolderNote()
{
    if (Output.empty())
        return {};
    // Short, so that a long path still fits a small screen.
    return Filled(Tr("ProgramFolders", "Protokoll und Bilder in %1"),
                  {Windows1252FromQString(QString::fromStdString(Output))});
}

void ResetProgramFolders()
{
    Installed.clear();
    Output.clear();
}

std::string SmallRegularFileText(const std::string& name, long long maxBytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (error || size > static_cast<std::uintmax_t>(maxBytes))
        return {};
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
