#pragma once
// The program's options in one table, from which both the --help text and the
// manual page are written, so that the two never disagree. Texts are German,
// UTF-8.

#include <span>
#include <string>

struct TOptionDescription {
    const char* Name;      // "--day"
    const char* Argument;  // "TEXT"; "[BxH]" for an optional value; "" for none
    const char* Text;      // lines separated by "\n"
};

std::span<const TOptionDescription> ProgramOptionTable();

struct TKeyDescription {
    const char* Keys;  // "h, F1, ?", as the help page names them
    const char* Text;
};

// The keys and the mouse of the running program, for the manual page.
std::span<const TKeyDescription> ProgramKeyTable();

// The --help text.
std::string HelpText();
// The manual page venusschatten(1) in man(7) macros.
std::string ManualPage(const std::string& version);
