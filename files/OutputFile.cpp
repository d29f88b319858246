#include "files/OutputFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/Errors.h"
#include "base/Translation.h"
#include "base/Windows1252.h"

namespace {

constexpr std::size_t BufferBytes = 1 << 16;
constexpr int MaxLinkDepth = 40;  // as the kernel's own limit (ELOOP)
constexpr std::size_t MaxFileNameBytes = 255;
constexpr char TemporarySuffix[] = "XXXXXX";

// ---- temporary files the signal handler removes -----------------------------
// Fixed slots of plain memory, so that the handler touches nothing but
// these bytes and unlink. A slot's path is complete before it is marked used;
// the signals are held while a file and its slot come or go together, and a
// slot is freed only after its file has been renamed away.
constexpr int PendingSlots = 8;
constexpr std::size_t PendingPathBytes = 4096 + 64;
char PendingPaths[PendingSlots][PendingPathBytes];
volatile std::sig_atomic_t PendingUsed[PendingSlots];

void RemovePendingFiles()
{
    for (int i = 0; i < PendingSlots; ++i)
        if (PendingUsed[i]) {
            PendingUsed[i] = 0;
            unlink(PendingPaths[i]);
        }
}

extern "C" void RemovePendingAndResignal(int signal)
{
    const int savedErrno = errno;
    RemovePendingFiles();
    // The default action ends the process as the signal would have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    errno = savedErrno;
}

// A signal someone ignores (nohup, a background job) stays ignored, and a
// handler someone else installed stays installed.
void InstallCleanupOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = RemovePendingAndResignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    std::atexit(RemovePendingFiles);
}

// The slot holding the path, or -1 when every slot is taken or the path too
// long; such a file is still removed on every ordinary path, only not by a
// signal.
int TakePendingSlot(const std::string& path)
{
    if (path.size() >= PendingPathBytes)
        return -1;
    for (int i = 0; i < PendingSlots; ++i)
        if (!PendingUsed[i]) {
            std::memcpy(PendingPaths[i], path.c_str(), path.size() + 1);
            PendingUsed[i] = 1;
            return i;
        }
    return -1;
}

// Holds back the signals that remove temporary files while a file and its
// slot come or go together, so that none of them is ever seen alone.
class TCleanupSignalsHeld {
public:
    TCleanupSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &saved_);
    }
    ~TCleanupSignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    TCleanupSignalsHeld(const TCleanupSignalsHeld&) = delete;
    TCleanupSignalsHeld& operator=(const TCleanupSignalsHeld&) = delete;

private:
    sigset_t saved_{};
};

void ReleasePendingSlot(int& slot)
{
    if (slot >= 0)
        PendingUsed[slot] = 0;
    slot = -1;
}

// ---- protected input files ----------------------------------------------------
std::vector<std::string> ProtectedNames;

bool IsProtected(const struct stat& target)
{
    for (const std::string& name : ProtectedNames) {
        struct stat info {};
        if (stat(name.c_str(), &info) == 0 && info.st_dev == target.st_dev && info.st_ino == target.st_ino)
            return true;
    }
    return false;
}

[[noreturn]] void ThrowInputFileRefusal(const std::string& what, const std::string& name)
{
    throw IoError(Filled(Tr("OutputFile",
                            "%1 %2 wird nicht geschrieben: das ist eine Eingabedatei des Programms; "
                            "bitte einen anderen Namen wählen"),
                         {what, QuotedFileName(name)}));
}

// ---- names ---------------------------------------------------------------------

std::string Absolute(const std::string& name)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? name : path.string();
}

// Follows symbolic links to the name that is really written; a dangling
// link leads to the name it points at, where the file is created.
std::string FollowLinks(const std::string& name, int& error)
{
    std::filesystem::path path = name;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path.string();
        std::error_code failed;
        const std::filesystem::path target = std::filesystem::read_symlink(path, failed);
        if (failed) {
            error = failed.value();
            return {};
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = ELOOP;
    return {};
}

// The descriptor behind the name or behind one of the links it leads
// through (a link to /dev/stdout), checked before each link is followed:
// following /proc/self/fd/1 would lead to the file the shell redirected to.
int DescriptorBehindLinks(const std::string& name)
{
    std::filesystem::path path = name;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        if (const int descriptor = OpenDescriptorOfName(path.string()); descriptor >= 0)
            return descriptor;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return -1;
        std::error_code failed;
        const std::filesystem::path target = std::filesystem::read_symlink(path, failed);
        if (failed)
            return -1;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return -1;
}

// "NAME.venusschatten-XXXXXX" beside the target; a long NAME is shortened
// so that the temporary name stays a valid file name.
std::string TemporaryPattern(const std::string& target)
{
    const std::filesystem::path path = target;
    std::string base = path.filename().string();
    const std::size_t room = MaxFileNameBytes - (sizeof TemporaryInfix - 1) - (sizeof TemporarySuffix - 1);
    if (base.size() > room)
        base.resize(room);
    return (path.parent_path() / (base + TemporaryInfix + TemporarySuffix)).string();
}

// Renames the finished file onto the target; true on success, else errno
// tells why. Without replacing, a file system that cannot rename that way
// gets a hard link, which also fails when the name is taken.
bool PutInPlace(const std::string& temporary, const std::string& target, bool noReplace)
{
    if (!noReplace)
        return rename(temporary.c_str(), target.c_str()) == 0;
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(temporary.c_str(), target.c_str()) != 0)
        return false;
    unlink(temporary.c_str());
    return true;
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// ---- messages --------------------------------------------------------------------

std::string FileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
        return Tr("OutputFile",
                  "kein Platz mehr auf dem Datenträger; bitte Platz schaffen oder ein anderes Ziel wählen");
    case EDQUOT:
        return Tr("OutputFile", "das Speicherkontingent ist erschöpft; bitte Platz schaffen");
    case EFBIG:
        return Tr("OutputFile", "die Datei würde größer als erlaubt (Grenze des Systems oder ulimit -f)");
    case EACCES:
    case EPERM:
        return Tr("OutputFile", "keine Berechtigung; bitte die Zugriffsrechte prüfen oder ein anderes Ziel wählen");
    case EROFS:
        return Tr("OutputFile", "das Dateisystem ist nur lesbar; bitte ein anderes Ziel wählen");
    case ENOENT:
        return Tr("OutputFile", "die Datei oder ihr Verzeichnis gibt es nicht");
    case ENOTDIR:
        return Tr("OutputFile", "ein Teil des Pfades ist kein Verzeichnis");
    case EISDIR:
        return Tr("OutputFile", "das ist ein Verzeichnis");
    case ENAMETOOLONG:
        return Tr("OutputFile", "der Name ist zu lang");
    case ELOOP:
        return Tr("OutputFile", "zu viele symbolische Verweise (ein Kreis?)");
    case ENXIO:
        return Tr("OutputFile", "niemand liest aus dieser Pipe oder dieses Gerät fehlt");
    case EEXIST:
        return Tr("OutputFile", "eine Datei dieses Namens gibt es schon");
    case EBADF:
        return Tr("OutputFile", "dieser Datei-Deskriptor ist nicht zum Schreiben geöffnet");
    case EIO:
        return Tr("OutputFile", "Ein-/Ausgabefehler des Datenträgers");
    case EMFILE:
    case ENFILE:
        return Tr("OutputFile", "zu viele offene Dateien");
    case ETXTBSY:
        return Tr("OutputFile", "die Datei wird gerade als Programm ausgeführt");
    case EBUSY:
        return Tr("OutputFile", "die Datei ist belegt");
    case EPIPE:
        return Tr("OutputFile", "der Leser der Pipe hat sich beendet");
    case EXDEV:
        return Tr("OutputFile", "Ziel und Zwischendatei liegen auf verschiedenen Dateisystemen");
    default:
        return Filled(Tr("OutputFile", "Systemfehler %1 (%2)"),
                      {std::to_string(error), Windows1252FromUtf8(std::strerror(error))});
    }
}

namespace {

// The quoted names that lost characters in Windows-1252, with their UTF-8
// originals, so that the terminal shows them as given; the latest first.
constexpr std::size_t RememberedNames = 16;
std::vector<std::pair<std::string, std::string>> LossyNames;

}  // namespace

std::string QuotedFileName(const std::string& name)
{
    std::string quoted = "\"" + Windows1252FromUtf8(name) + "\"";
    if (Utf8FromWindows1252(quoted) != "\"" + name + "\"") {
        LossyNames.insert(LossyNames.begin(), {quoted, "\"" + name + "\""});
        if (LossyNames.size() > RememberedNames)
            LossyNames.pop_back();
    }
    return quoted;
}

std::string TerminalText(const std::string& windows1252)
{
    std::string utf8;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = std::string::npos;
        const std::pair<std::string, std::string>* name = nullptr;
        for (const auto& lossy : LossyNames)
            if (const std::size_t found = windows1252.find(lossy.first, from); found < at) {
                at = found;
                name = &lossy;
            }
        utf8 += Utf8FromWindows1252(windows1252.substr(from, at == std::string::npos ? at : at - from));
        if (!name)
            return utf8;
        utf8 += name->second;
        from = at + name->first.size();
    }
}

// ---- numbered names ----------------------------------------------------------------

std::string NumberedFileName(const std::string& prefix, int64_t n, const std::string& suffix)
{
    return prefix + (n >= 0 && n < 10 ? "0" : "") + std::to_string(n) + suffix;
}

int64_t HighestFileNumber(const std::string& prefix, const std::string& suffix)
{
    const std::filesystem::path path = prefix;
    const std::string folder = path.parent_path().empty() ? "." : path.parent_path().string();
    const std::string start = path.filename().string();
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    int64_t highest = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() < start.size() + 2 + suffix.size() || !name.starts_with(start) || !name.ends_with(suffix))
            continue;
        const std::string_view digits = name.substr(start.size(), name.size() - start.size() - suffix.size());
        // At most 18 digits: every such number and its successor fit 64 bits.
        int64_t n = 0;
        bool ok = digits.size() <= 18;
        for (const char c : digits) {
            ok = ok && c >= '0' && c <= '9';
            n = ok ? 10 * n + (c - '0') : n;
        }
        if (ok && n > highest)
            highest = n;
    }
    closedir(dir);
    return highest;
}

int OpenDescriptorOfName(const std::string& name)
{
    const std::string path = std::filesystem::path(Absolute(name)).lexically_normal().string();
    static const std::pair<const char*, int> streams[] = {{"/dev/stdin", 0}, {"/dev/stdout", 1}, {"/dev/stderr", 2}};
    for (const auto& [stream, descriptor] : streams)
        if (path == stream)
            return descriptor;
    const std::string folders[] = {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                   "/proc/" + std::to_string(getpid()) + "/fd/"};
    for (const std::string& folder : folders) {
        if (!path.starts_with(folder))
            continue;
        const std::string_view digits = std::string_view(path).substr(folder.size());
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return -1;
        return std::stoi(std::string(digits));
    }
    return -1;
}

bool SameOutputFile(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    const bool aExists = stat(first.c_str(), &a) == 0, bExists = stat(second.c_str(), &b) == 0;
    if (aExists || bExists)
        return aExists && bExists && S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev &&
               a.st_ino == b.st_ino;
    // Neither exists yet: the same name once links and ".." are resolved.
    int error = 0;
    const std::string aTarget = FollowLinks(first, error), bTarget = FollowLinks(second, error);
    std::error_code failed;
    return std::filesystem::weakly_canonical(Absolute(aTarget), failed) ==
           std::filesystem::weakly_canonical(Absolute(bTarget), failed);
}

// ---- the file ---------------------------------------------------------------------

namespace {

// The steps of writing a file that can fail, each with its own sentence.
enum class TFileStep { Create, Write, Save };

// "what" begins the sentence (Windows-1252, "Das Protokoll").
std::string StepFailure(TFileStep step, const std::string& what, const std::string& name, int error)
{
    const std::initializer_list<std::string> arguments{what, QuotedFileName(name), FileErrorReason(error)};
    switch (step) {
    case TFileStep::Create:
        return Filled(Tr("OutputFile", "%1 %2 kann nicht angelegt werden: %3"), arguments);
    case TFileStep::Write:
        return Filled(Tr("OutputFile", "%1 %2 kann nicht geschrieben werden: %3"), arguments);
    case TFileStep::Save:
        break;
    }
    return Filled(Tr("OutputFile", "%1 %2 kann nicht gespeichert werden: %3"), arguments);
}

}  // namespace

struct TOutputFile::TState {
    std::string What;
    int Descriptor = -1;
    bool InPlace = false;
    bool NoReplace = false;
    std::string Target;     // the name after following links
    std::string Temporary;  // absolute; empty when in place
    int Slot = -1;
    std::vector<uint8_t> Buffer;

    [[noreturn]] void Fail(const std::string& name, TFileStep step, int error)
    {
        throw IoError(StepFailure(step, What, name, error));
    }

    void Close()
    {
        if (Descriptor >= 0)
            close(Descriptor);
        Descriptor = -1;
    }

    void RemoveTemporary()
    {
        const TCleanupSignalsHeld held;
        ReleasePendingSlot(Slot);
        if (!Temporary.empty())
            unlink(Temporary.c_str());
        Temporary.clear();
    }

    // Writes the whole buffer; returns 0 or the errno of the failure.
    int Flush()
    {
        std::size_t done = 0;
        while (done < Buffer.size()) {
            const ssize_t n = write(Descriptor, Buffer.data() + done, Buffer.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : EIO;
            done += static_cast<std::size_t>(n);
        }
        Buffer.clear();
        return 0;
    }
};

TOutputFile::TOutputFile(const std::string& name, const std::string& what, TReplace replace)
    : Name_(name), State_(std::make_unique<TState>())
{
    TState& s = *State_;
    s.What = what;
    s.NoReplace = replace == TReplace::Never;
    InstallCleanupOnce();
    const auto refuse = [&](int error) { s.Fail(name, TFileStep::Create, error); };
    if (name.empty())
        refuse(ENOENT);
    if (const int descriptor = DescriptorBehindLinks(name); descriptor >= 0) {
        OpenOnDescriptor(descriptor);
        return;
    }
    // What the name leads to, links followed by the system itself: that also
    // covers links that are no paths, such as /dev/stdout to a pipe.
    struct stat info {};
    const bool exists = stat(name.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        refuse(errno);
    s.Target = name;
    mode_t mode = NewFileMode();
    if (exists && S_ISDIR(info.st_mode))
        refuse(EISDIR);
    if (exists && IsProtected(info))
        ThrowInputFileRefusal(State_->What, Name_);
    if (exists && !S_ISREG(info.st_mode)) {
        s.InPlace = true;
    } else {
        // A regular file is replaced where it lies, a new one created where
        // a dangling link points; the temporary file goes beside it.
        int linkError = 0;
        s.Target = FollowLinks(name, linkError);
        if (linkError != 0)
            refuse(linkError);
        struct stat target {};
        if (exists &&
            (stat(s.Target.c_str(), &target) != 0 || target.st_ino != info.st_ino || target.st_dev != info.st_dev)) {
            // A link that names no path (a file opened by a process, or
            // deleted): written in place.
            s.Target = name;
            s.InPlace = true;
        }
    }
    if (exists && S_ISREG(info.st_mode)) {
        if (s.NoReplace)
            throw NameTakenError(StepFailure(TFileStep::Create, what, name, EEXIST));
        // Root may write anything; a file without any write bit is still
        // meant to be kept.
        if (access(name.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0)
            refuse(EACCES);
        mode = info.st_mode & 07777;
    }

    if (s.InPlace) {
        // Without O_NONBLOCK a pipe nobody reads would wait for ever.
        s.Descriptor = open(s.Target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (s.Descriptor < 0)
            refuse(errno);
        const int flags = fcntl(s.Descriptor, F_GETFL);
        if (flags >= 0)
            fcntl(s.Descriptor, F_SETFL, flags & ~O_NONBLOCK);
        return;
    }
    std::string temporary = Absolute(TemporaryPattern(s.Target));
    int created = 0;
    {
        const TCleanupSignalsHeld held;
        s.Descriptor = mkostemp(temporary.data(), O_CLOEXEC);
        created = s.Descriptor >= 0 ? 0 : errno;
        if (created == 0) {
            s.Temporary = temporary;
            s.Slot = TakePendingSlot(temporary);
        }
    }
    if (created != 0)
        refuse(created);
    if (fchmod(s.Descriptor, mode) != 0) {
        const int error = errno;
        s.Close();
        s.RemoveTemporary();
        refuse(error);
    }
}

void TOutputFile::OpenOnDescriptor(int descriptor)
{
    TState& s = *State_;
    const auto refuse = [&](int error) { s.Fail(Name_, TFileStep::Create, error); };
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
        refuse(EBADF);
    struct stat info {};
    if (fstat(descriptor, &info) == 0 && IsProtected(info))
        ThrowInputFileRefusal(State_->What, Name_);
    s.Descriptor = fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
    if (s.Descriptor < 0)
        refuse(errno);
    s.InPlace = true;
}

TOutputFile::~TOutputFile()
{
    Discard();
}

bool TOutputFile::IsOpen() const
{
    return State_->Descriptor >= 0;
}

std::string TOutputFile::TemporaryName() const
{
    return State_->Temporary;
}

void TOutputFile::Discard()
{
    State_->Close();
    State_->RemoveTemporary();
    State_->Buffer.clear();
}

void TOutputFile::Write(const void* bytes, std::size_t count)
{
    TState& s = *State_;
    if (s.Descriptor < 0)
        s.Fail(Name_, TFileStep::Write, EBADF);
    const auto* from = static_cast<const uint8_t*>(bytes);
    while (count > 0) {
        const std::size_t take = std::min(count, BufferBytes - s.Buffer.size());
        s.Buffer.insert(s.Buffer.end(), from, from + take);
        from += take;
        count -= take;
        if (s.Buffer.size() < BufferBytes)
            break;
        if (const int error = s.Flush(); error != 0) {
            Discard();
            s.Fail(Name_, TFileStep::Write, error);
        }
    }
}

void TOutputFile::WriteToSink(void* context, const uint8_t* bytes, std::size_t count)
{
    static_cast<TOutputFile*>(context)->Write(bytes, count);
}

void TOutputFile::Commit(const TNextName& nextName)
{
    TState& s = *State_;
    if (s.Descriptor < 0)
        s.Fail(Name_, TFileStep::Write, EBADF);
    const auto fail = [&](TFileStep step, int error) {
        Discard();
        s.Fail(Name_, step, error);
    };
    if (const int error = s.Flush(); error != 0)
        fail(TFileStep::Write, error);
    // A device or a pipe has no disk to sync to.
    if (!s.InPlace && fsync(s.Descriptor) != 0)
        fail(TFileStep::Write, errno);
    const int descriptor = s.Descriptor;
    s.Descriptor = -1;
    if (close(descriptor) != 0)
        fail(TFileStep::Write, errno);
    if (s.InPlace)
        return;
    while (!PutInPlace(s.Temporary, s.Target, s.NoReplace)) {
        const int error = errno;
        if (error == EEXIST && s.NoReplace) {
            if (std::string next = nextName ? nextName() : std::string(); !next.empty()) {
                Name_ = s.Target = std::move(next);
                continue;
            }
            Discard();
            throw NameTakenError(StepFailure(TFileStep::Save, s.What, Name_, error));
        }
        fail(TFileStep::Save, error);
    }
    // Released only now: a signal in between would remove a name that is gone.
    ReleasePendingSlot(s.Slot);
    s.Temporary.clear();
    // The new directory entry itself reaches the disk with its folder.
    const std::string folder = std::filesystem::path(s.Target).parent_path().string();
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

void ProtectInputFiles(const std::vector<std::string>& names)
{
    ProtectedNames = names;
}

void RefuseProtectedInput(const std::string& name, const std::string& what)
{
    struct stat info {};
    if (stat(name.c_str(), &info) == 0 && IsProtected(info))
        ThrowInputFileRefusal(what, name);
}
