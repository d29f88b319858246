#pragma once
// The one way the program writes a file (the report, snapshots, films, the
// converted coastlines): whatever fails or is interrupted, the previous file
// stays intact and no file under the final name is ever partial.
//
// What the name leads to decides how it is written; symbolic links are
// followed first, so a link keeps pointing at the file that is replaced:
// - nothing, or a regular file that may be written: the bytes go to a new
//   temporary file in the same folder, named "NAME.venusschatten-XXXXXX"
//   (six random characters), which Commit flushes, syncs to the disk and
//   renames onto NAME. A replaced file's permission bits carry over; a new
//   one gets 0666 less the umask. A hard link to the old file keeps the old
//   content.
// - a regular file without write permission (also for root: no write bit at
//   all), a folder, or one of the protected input files (ProtectInputFiles,
//   compared by device and inode, so another name for the same file is
//   caught too): refused with an IoError before anything is written.
// - a device, a pipe or another special file: written in place, directly
//   (so /dev/null works, and /dev/full fails with an error); a pipe that
//   nobody reads is refused instead of waiting.
// - a name of an open descriptor of the program (/dev/stdout, /dev/stderr,
//   /dev/fd/N, /proc/self/fd/N, also behind a link): written through that
//   descriptor in the mode it was opened in, so "--snapshot /dev/stdout >>
//   log" appends to log instead of replacing it; a descriptor that is not
//   open is refused.
// A file destroyed without Commit removes its temporary file. SIGINT,
// SIGTERM and SIGHUP (where they have their default action) and std::exit
// remove the temporary files of all open output files before the process
// ends; after SIGKILL the leftover is recognisable by its name.
//
// Names are file-system names: UTF-8 bytes on this platform, as given on the
// command line. Messages are the program's Windows-1252 text for the screen;
// a name enters one only through QuotedFileName, and TerminalText gives the
// terminal the message with the name's own characters.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"

// Infix of temporary file names: NAME + TemporaryInfix + six characters.
inline constexpr char TemporaryInfix[] = ".venusschatten-";

// Raised when a name that must not be replaced is taken (TReplace::Never),
// so that a numbered name can move on to the next number.
class NameTakenError : public IoError {
public:
    using IoError::IoError;
};

// Another name for a finished file whose own was taken meanwhile (a numbered
// name another run claimed); empty when there is none to try.
using TNextName = std::function<std::string()>;

enum class TReplace {
    Allowed,  // an existing file is replaced
    Never,    // an existing file is refused, also one that appears meanwhile
};

class TOutputFile {
public:
    // Opens `name` for writing. `what` begins every message about the file,
    // Windows-1252, e.g. "Die GIF-Datei". Failures and refusals raise IoError
    // naming the file and the reason in the language in use.
    TOutputFile(const std::string& name, const std::string& what, TReplace replace = TReplace::Allowed);
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    // Appends bytes (buffered). A failure raises IoError; the file is then
    // discarded.
    void Write(const void* bytes, std::size_t count);
    // Write through a byte-sink slot (context: the TOutputFile).
    static void WriteToSink(void* context, const uint8_t* bytes, std::size_t count);
    // Writes the rest, syncs, closes and puts the file under its name. A
    // failure raises IoError and leaves the previous file as it was. A name
    // that must not be replaced and was taken meanwhile moves on to the names
    // nextName gives (in the same folder), until one is free or it gives none
    // (then NameTakenError).
    void Commit(const TNextName& nextName = {});
    // Gives up: the temporary file is removed, the target left as it was.
    void Discard();

    bool IsOpen() const;
    const std::string& Name() const { return Name_; }
    // The temporary file's name; empty when written in place or closed.
    std::string TemporaryName() const;

private:
    void OpenOnDescriptor(int descriptor);
    struct TState;
    std::string Name_;
    std::unique_ptr<TState> State_;
};

// The program's own input files, which no output may replace or write into.
// Replaces the previous list; an empty list protects nothing.
void ProtectInputFiles(const std::vector<std::string>& names);
// Raises the IoError TOutputFile would raise when writing the name would
// write into or replace one of the protected input files, so that a run can
// refuse before it writes anything.
void RefuseProtectedInput(const std::string& name, const std::string& what);

// The reason for a failed file operation (an errno value) in the language in
// use, Windows-1252, with what to do about it where that is clear.
std::string FileErrorReason(int error);

// A file-system name in double quotes for a message: its UTF-8 converted
// once into Windows-1252 (characters the code page lacks become "?").
std::string QuotedFileName(const std::string& name);
// A message for the terminal: the Windows-1252 text in UTF-8, with every file
// name that QuotedFileName put into it in its own characters again (a name
// like "日本/x.gif" that the code page cannot hold).
std::string TerminalText(const std::string& windows1252);

// The highest n for which a file prefix + n (decimal digits, at least two) +
// suffix exists in the folder of prefix (the current folder when prefix has
// none); 0 when there is none. Numbers beyond 18 digits are skipped.
int64_t HighestFileNumber(const std::string& prefix, const std::string& suffix);
// prefix + n with at least two digits + suffix: "bild" 7 ".gif" is "bild07.gif".
std::string NumberedFileName(const std::string& prefix, int64_t n, const std::string& suffix);

// The descriptor a name stands for when it names one of the program's open
// descriptors (/dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N, /proc/PID/fd/N with the program's own PID); else -1.
// Links are not followed here.
int OpenDescriptorOfName(const std::string& name);

// True when writing both names would write the same regular file (links
// followed, an existing file compared by device and inode, a new one by its
// folder and name). Devices and pipes are never the same output.
bool SameOutputFile(const std::string& first, const std::string& second);
