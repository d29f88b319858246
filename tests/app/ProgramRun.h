#pragma once
// The built program run as a separate process in a directory, with the
// shipped map data and title screen copied there first where a test needs them.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/ScopedWorkDir.h"

inline const std::string ProgramPath = std::string(VENUS_BINARY_DIR) + "/app/venusschatten";
inline const std::filesystem::path ShippedData = VENUS_SHIPPED_DATA_DIR;

inline void CopyShippedData(const std::filesystem::path& to)
{
    for (const char* name : {"ERDE_0.BIN", "grenze_1.bin", "CITY.DAT", "venusschatten.txt", "ZONES.BIN"})
        std::filesystem::copy_file(ShippedData / name, to / name);
}

struct TRun {
    int ExitCode = -1;
    std::string Out, Err;
};

// Runs the built program in the directory with the arguments (shell words),
// in the test's environment or, when one is given, in a locale of exactly
// these variables ("LANG=en_US.UTF-8"), the others of the locale unset.
inline TRun RunProgram(const std::filesystem::path& where, const std::string& arguments, const std::string& locale = {})
{
    const std::string environment =
        locale.empty() ? std::string() : "env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE " + locale + " ";
    const std::string command = "cd '" + where.string() + "' && " + environment + "'" + ProgramPath + "' " + arguments +
                                " >stdout.log 2>stderr.log";
    const int status = std::system(command.c_str());
    TRun run;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = FileContent(where / "stdout.log");
    run.Err = FileContent(where / "stderr.log");
    std::filesystem::remove(where / "stdout.log");
    std::filesystem::remove(where / "stderr.log");
    return run;
}
