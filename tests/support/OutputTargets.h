#pragma once
// What an output file's name can lead to, as a table that every writer's test
// runs through: each case prepares the target in a fresh folder, the writer
// writes, and the case checks that a success wrote the new content where the
// name leads and that a failure left the old content (and the kind of file)
// as it was, with no file left over but the target's own.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ScopedWorkDir.h"
#include "files/OutputFile.h"

namespace output_targets {

namespace fs = std::filesystem;

inline const std::string OldContent = "the user's older file";

inline void WriteOld(const fs::path& file)
{
    std::ofstream(file, std::ios::binary) << OldContent;
}

inline std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Lowers the largest size a file of this process may reach, so that writing
// beyond it fails (EFBIG) instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// A small tmpfs mounted on a folder and filled up, where the system allows
// mounting (root with the capability); unmounted again at the end.
class TFullTmpfs {
public:
    explicit TFullTmpfs(const fs::path& at) : at_(at)
    {
        fs::create_directory(at_);
        mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_)
            return;
        WriteOld(at_ / "old.out");
        std::ofstream fill(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && fill; ++i)
            fill << block;
    }
    ~TFullTmpfs()
    {
        if (mounted_)
            umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

using TWriter = std::function<void(const std::string& name)>;
// Checks that the file holds what the writer writes.
using TContentCheck = std::function<void(const fs::path& file)>;

enum class TOutcome { Written, Refused };

struct TTargetCase {
    const char* Name;
    TOutcome Outcome;
};

inline const TTargetCase TargetCases[] = {
    {"absent", TOutcome::Written},
    {"regular", TOutcome::Written},
    {"symbolic link", TOutcome::Written},
    {"dev null", TOutcome::Written},
    {"write-protected", TOutcome::Refused},
    {"directory", TOutcome::Refused},
    {"fifo without reader", TOutcome::Refused},
    {"protected input file", TOutcome::Refused},
    {"hard link to an input file", TOutcome::Refused},
    {"full device node", TOutcome::Refused},
    {"file size limit", TOutcome::Refused},
    {"full tmpfs", TOutcome::Refused},
};

// Runs the writer against every kind of target. The writer must write more
// than 200 bytes, so that the size limit bites.
inline void RunTargetTable(const TWriter& write, const TContentCheck& check)
{
    for (const TTargetCase& c : TargetCases) {
        SCOPED_TRACE(c.Name);
        ScopedWorkDir dir;
        const fs::path d = dir.Path();
        const std::string kind = c.Name;
        std::string name = "out.file";
        fs::path where = d / name;  // the file the name leads to
        std::unique_ptr<TFullTmpfs> tmpfs;
        std::unique_ptr<TFileSizeLimit> limit;
        ProtectInputFiles({});
        if (kind == "regular" || kind == "write-protected") {
            WriteOld(where);
            if (kind == "write-protected")
                fs::permissions(where, fs::perms::owner_read | fs::perms::group_read);
        } else if (kind == "symbolic link") {
            fs::create_directory(d / "real");
            where = d / "real" / "target.file";
            WriteOld(where);
            fs::create_symlink("real/target.file", d / name);
        } else if (kind == "dev null") {
            name = "/dev/null";
            where = name;
        } else if (kind == "directory") {
            // A name from the terminal (UTF-8) that the message must show
            // converted once: "ü" is the single byte 0xFC there.
            name = "Verzeichnis-\xC3\xBC";
            where = d / name;
            fs::create_directory(where);
        } else if (kind == "fifo without reader") {
            ASSERT_EQ(mkfifo(where.c_str(), 0600), 0);
        } else if (kind == "protected input file" || kind == "hard link to an input file") {
            WriteOld(d / "CITY.DAT");
            ProtectInputFiles({"CITY.DAT"});
            if (kind == "protected input file")
                name = "./CITY.DAT";
            else
                fs::create_hard_link(d / "CITY.DAT", where);
            where = d / "CITY.DAT";
        } else if (kind == "full device node") {
            if (geteuid() != 0 || mknod(where.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
                std::cout << "[  SKIPPED ] " << kind << ": mknod needs root\n";
                continue;
            }
        } else if (kind == "file size limit") {
            WriteOld(where);
            limit = std::make_unique<TFileSizeLimit>(200);
        } else if (kind == "full tmpfs") {
            tmpfs = std::make_unique<TFullTmpfs>(d / "mnt");
            if (!tmpfs->Mounted()) {
                std::cout << "[  SKIPPED ] " << kind << ": tmpfs cannot be mounted here\n";
                continue;
            }
            name = (d / "mnt" / "old.out").string();
            where = name;
        }
        const fs::file_type typeBefore = fs::symlink_status(where).type();
        const std::set<std::string> namesBefore =
            kind == "dev null" ? std::set<std::string>{} : Names(where.parent_path());

        bool failed = false;
        try {
            write(name);
        } catch (const std::exception& e) {
            failed = true;
            const std::string message = e.what();
            EXPECT_NE(message.find(QuotedFileName(name)), std::string::npos) << message;
            if (kind == "directory") {
                EXPECT_NE(message.find("\"Verzeichnis-\xFC\""), std::string::npos) << message;
            }
        }
        limit.reset();
        ProtectInputFiles({});
        if (c.Outcome == TOutcome::Refused) {
            EXPECT_TRUE(failed) << "no error";
            EXPECT_EQ(fs::symlink_status(where).type(), typeBefore);
            if (typeBefore == fs::file_type::regular) {
                EXPECT_EQ(FileContent(where), OldContent);
            }
        } else {
            EXPECT_FALSE(failed);
            if (kind == "dev null") {
                EXPECT_TRUE(fs::is_character_file("/dev/null"));
            } else {
                check(where);
            }
            if (kind == "symbolic link") {
                EXPECT_TRUE(fs::is_symlink(d / name)) << "the link stays a link";
            }
        }
        if (kind == "dev null")
            continue;
        std::set<std::string> namesAfter = Names(where.parent_path());
        if (c.Outcome == TOutcome::Written && kind == "absent")
            namesAfter.erase(where.filename().string());
        EXPECT_EQ(namesAfter, namesBefore) << "no file may be left over";
        tmpfs.reset();
    }
}

}  // namespace output_targets
