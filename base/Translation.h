#pragma once
// Every text a person reads passes through here on its way to the screen or
// the terminal. German is the program's first language and the key of every
// catalogue entry: the source texts are the German texts in UTF-8 (as Qt's
// translation tools read sources), so without a catalogue, or with the German
// one, the output is byte for byte the German text. Which catalogue is loaded
// is decided once at start (language/Language).
//
// The calls are written so that lupdate finds them: `Tr` and `TrUtf8` take the
// same two string literals as QCoreApplication::translate (lupdate runs with
// `-tr-function-alias translate+=Tr,translate+=TrUtf8`); texts kept in tables
// are marked with QT_TRANSLATE_NOOP and translated where they are used.
// Placeholders are %1..%9 and filled by `Filled`, so that a translation may
// put them in another order.

#include <initializer_list>
#include <string>

#include <QtGlobal>

// A screen text in Windows-1252, like every other text the program draws.
std::string Tr(const char* context, const char* sourceUtf8);
// A terminal text in UTF-8.
std::string TrUtf8(const char* context, const char* sourceUtf8);

// The language of the texts now in use, as its ISO 639-1 code: "de" without a
// catalogue, else the catalogue's own answer. Chooses what is not a text of the
// code: the title screen's file, the manual page.
std::string LanguageCode();

// The pattern with %1..%9 replaced by the arguments, each once, in one pass
// (an argument containing "%2" is not filled again). A placeholder without an
// argument stays as it is, so a missing argument shows instead of vanishing.
std::string Filled(const std::string& pattern, std::initializer_list<std::string> arguments);
