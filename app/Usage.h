#pragma once
// The program's options in one table, from which the parser, the --help text
// and the manual page are all written, so that no option is known to one of
// them only. Texts are German, UTF-8, and marked for translation: --help and
// the manual page give them in the language in use.

#include <span>
#include <string>
#include <string_view>

// What an option sets. The parser handles each in a switch without a
// default, so that an entry added here cannot be forgotten there.
enum class EProgramOption {
    Day,
    Month,
    Year,
    Time,
    Scale,
    Window,
    Batch,
    Size,
    Snapshot,
    Film,
    Precise,
    Planet,
    Place,
    Zone,
    Map,
    View,
    ZenithUp,
    Inverted,
    StationMarks,
    Cities,
    Transits,
    Replay,
    Parallax,
    Help,
    Version,
    Language,
    GeoJson,
    Kml,
    Calendar
};

// The arguments that follow an option's name.
enum class EOptionValues {
    None,      // "--batch"; "--batch=1" is refused
    One,       // "--day 5" or "--day=5"
    Optional,  // "--window" alone, or with a value that starts with a digit
    Two        // "--transits 1600 2200"
};

struct TOptionDescription {
    EProgramOption Option;
    const char* Name;   // "--day"
    const char* Alias;  // another name for the same option ("--apparent"); "" for none
    EOptionValues Values;
    const char* Argument;  // "TEXT"; "[BxH]" for an optional value; "" for none
    const char* Text;      // lines separated by "\n"
};

std::span<const TOptionDescription> ProgramOptionTable();

// The entry with this name or alias; nullptr for an unknown name.
const TOptionDescription* FindProgramOption(std::string_view name);

struct TKeyDescription {
    const char* Keys;  // "h, F1, ?", as the help page names them
    const char* Text;
};

// The keys and the mouse of the running program, for the manual page.
std::span<const TKeyDescription> ProgramKeyTable();

// An option's argument ("FILE") in the language in use; empty for none.
std::string OptionArgument(const TOptionDescription& option);

// The --help text.
std::string HelpText();
// The manual page venusschatten(1) in man(7) macros.
std::string ManualPage(const std::string& version);
