#pragma once
// Which language the program speaks, and the catalogues that make it speak
// it. German is the program's first language: its texts are in the code, so
// German needs no catalogue of ours, only Qt's own for the buttons of Qt's
// dialogs. Every other language gets the English catalogue. The choice is the
// locale's, as desktop programs make it, unless --sprache says otherwise.

#include <optional>
#include <string>
#include <string_view>

#include <QLocale>
#include <QTranslator>

enum class ELanguage { German, English };

// German for a German locale and for the C/POSIX locale (which scripts and
// tests run under and which names no language), English for every other.
ELanguage LanguageOfLocale(const QLocale& locale);
// The language of the user's locale: LC_ALL, LC_MESSAGES and LANG in that
// order, as QLocale::system() reads them.
ELanguage SystemLanguage();
// "de" or "en", the values of --sprache; nothing for any other text.
std::optional<ELanguage> LanguageNamed(std::string_view code);

// The English catalogue of the program at that path: installed, beside the
// data ("<prefix>/share/venusschatten/venusschatten_en.qm"); else, for a run
// from the build tree ("<build>/app/venusschatten"), the one lrelease builds
// in "<build>/i18n/". Empty when neither exists.
std::string EnglishCatalogueFor(const std::string& executablePath);

// The translators of one language, loaded once and installed into each
// application object the program creates (a translator belongs to the
// application object it is installed in, and the program makes a plain one
// for the command line and a graphical one for a run).
class TLanguageCatalogues {
public:
    // Loads what the language needs. Without the English catalogue the texts
    // stay German and one line on standard error says so.
    void Load(ELanguage language, const std::string& executablePath);
    // Installs the loaded translators into the application object there is now.
    void Install();

private:
    QTranslator program_;
    QTranslator qt_;
};
