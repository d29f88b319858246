// The language from the locale and from --sprache, and the English catalogue
// found beside the installed data or in the build tree.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "base/Translation.h"
#include "language/Language.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/ScopedWorkDir.h"

namespace {

const std::filesystem::path BuiltCatalogue = std::filesystem::path(VENUS_BINARY_DIR) / "i18n/venusschatten_en.qm";

// The language a process started with exactly these locale variables chooses.
std::string LanguageUnder(const std::string& environment)
{
    const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE " + environment + " '" +
                                VENUS_BINARY_DIR + "/tests/language/system_language'";
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "no process";
    char answer[16] = {};
    const bool read = std::fgets(answer, sizeof answer, pipe) != nullptr;
    pclose(pipe);
    return read ? std::string(answer).substr(0, 2) : "no answer";
}

void Touch(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

}  // namespace

// LC_ALL beats LC_MESSAGES beats LANG; German and the C locale give German,
// every other language English.
TEST(LanguageTest, TheLocaleChoosesTheLanguage)
{
    const struct {
        const char* Environment;
        const char* Language;
    } cases[] = {
        {"", "de"},
        {"LANG=", "de"},
        {"LANG=C", "de"},
        {"LANG=C.UTF-8", "de"},
        {"LANG=POSIX", "de"},
        {"LANG=de_DE.UTF-8", "de"},
        {"LANG=de_AT.UTF-8", "de"},
        {"LANG=de_CH", "de"},
        {"LANG=en_US.UTF-8", "en"},
        {"LANG=en_GB.UTF-8", "en"},
        {"LANG=fr_FR.UTF-8", "en"},
        {"LANG=ja_JP.UTF-8", "en"},
        {"LC_MESSAGES=en_GB.UTF-8 LANG=de_DE.UTF-8", "en"},
        {"LC_MESSAGES=de_DE.UTF-8 LANG=en_US.UTF-8", "de"},
        {"LC_ALL=fr_FR.UTF-8 LC_MESSAGES=de_DE.UTF-8 LANG=de_DE.UTF-8", "en"},
        {"LC_ALL=de_AT.UTF-8 LC_MESSAGES=en_US.UTF-8 LANG=en_US.UTF-8", "de"},
        {"LC_ALL=C LANG=en_US.UTF-8", "de"},
        {"LC_ALL=POSIX LC_MESSAGES=fr_FR.UTF-8", "de"},
        // Qt lets the first language of LANGUAGE speak, as gettext does,
        // except under the C locale.
        {"LANGUAGE=en LANG=de_DE.UTF-8", "en"},
        {"LANGUAGE=de LANG=en_US.UTF-8", "de"},
        {"LANGUAGE=en LANG=C", "de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageUnder(c.Environment), c.Language) << c.Environment;
}

TEST(LanguageTest, LocalesAndCodesNameTheirLanguage)
{
    EXPECT_EQ(LanguageOfLocale(QLocale::c()), ELanguage::German);
    EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::German, QLocale::Switzerland)), ELanguage::German);
    EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)), ELanguage::English);
    EXPECT_EQ(LanguageOfLocale(QLocale(QLocale::Dutch)), ELanguage::English);
    EXPECT_EQ(LanguageNamed("de"), ELanguage::German);
    EXPECT_EQ(LanguageNamed("en"), ELanguage::English);
    for (const char* other : {"", "DE", "EN", "deutsch", "english", "fr", "en_US", " en"})
        EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
}

// Installed, the catalogue lies beside the data (<prefix>/share/venusschatten,
// seen from <prefix>/bin); in the build tree, in i18n/ beside the program's
// app/. The installed one wins where both could be; a catalogue in the
// current folder is none.
TEST(LanguageTest, TheEnglishCatalogueIsFoundRelativeToTheProgram)
{
    ScopedWorkDir dir;
    const std::filesystem::path root = dir.Path();
    const std::filesystem::path installed = root / "prefix/share/venusschatten/venusschatten_en.qm";
    Touch(installed);
    EXPECT_EQ(EnglishCatalogueFor((root / "prefix/bin/venusschatten").string()), installed.string());

    const std::filesystem::path built = root / "build/i18n/venusschatten_en.qm";
    Touch(built);
    EXPECT_EQ(EnglishCatalogueFor((root / "build/app/venusschatten").string()), built.string());

    Touch(root / "elsewhere/venusschatten_en.qm");
    std::filesystem::create_directories(root / "elsewhere/share/venusschatten/venusschatten_en.qm");  // a folder
    EXPECT_EQ(EnglishCatalogueFor((root / "elsewhere/venusschatten").string()), "");
    EXPECT_EQ(EnglishCatalogueFor((root / "nowhere/bin/venusschatten").string()), "");
}

// The catalogues are loaded once and installed into each application object;
// German texts stay the code's own, English ones come from the catalogue.
TEST(LanguageTest, TheCataloguesSpeakTheLanguageChosen)
{
    ASSERT_TRUE(std::filesystem::is_regular_file(BuiltCatalogue));
    const std::string program = std::string(VENUS_BINARY_DIR) + "/app/venusschatten";
    {
        TLanguageCatalogues english;
        english.Load(ELanguage::English, program);
        english.Install();
        EXPECT_EQ(LanguageCode(), "en");
        EXPECT_EQ(TrUtf8("Usage", "Optionen:"), "Options:");
    }
    EXPECT_EQ(LanguageCode(), "de");  // a translator leaves with its object
    TLanguageCatalogues german;
    german.Load(ELanguage::German, program);
    german.Install();
    EXPECT_EQ(LanguageCode(), "de");
    EXPECT_EQ(TrUtf8("Usage", "Optionen:"), "Optionen:");
    // Qt's own buttons in German, from qt6-translations-l10n.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
}

TEST(LanguageTest, LanguageCodeIsEnglishWithTheEnglishCatalogue)
{
    EXPECT_EQ(LanguageCode(), "de");
    EnglishCatalogue english;
    EXPECT_EQ(LanguageCode(), "en");
}

// Without its catalogue English is asked for in vain: the texts stay German
// and one English line on standard error says why.
TEST(LanguageTest, AMissingEnglishCatalogueLeavesGermanAndSaysSo)
{
    ScopedWorkDir dir;
    testing::internal::CaptureStderr();
    TLanguageCatalogues catalogues;
    catalogues.Load(ELanguage::English, (dir.Path() / "bin/venusschatten").string());
    catalogues.Install();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "venusschatten: the English catalogue venusschatten_en.qm was not found; the texts stay German\n");
    EXPECT_EQ(LanguageCode(), "de");
}
