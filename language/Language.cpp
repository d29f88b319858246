#include "language/Language.h"

#include <filesystem>
#include <iostream>

#include <QCoreApplication>
#include <QLibraryInfo>

#include "files/ProgramFolders.h"

namespace {

constexpr char EnglishCatalogueName[] = "venusschatten_en.qm";

bool IsFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

ELanguage LanguageOfLocale(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    return language == QLocale::German || language == QLocale::C ? ELanguage::German : ELanguage::English;
}

ELanguage SystemLanguage()
{
    return LanguageOfLocale(QLocale::system());
}

std::optional<ELanguage> LanguageNamed(std::string_view code)
{
    if (code == "de")
        return ELanguage::German;
    if (code == "en")
        return ELanguage::English;
    return std::nullopt;
}

std::string EnglishCatalogueFor(const std::string& executablePath)
{
    // Both places are relative to the executable, like the data: the
    // installation may sit under any prefix, and a build tree keeps the
    // program in "app/" beside the catalogues' "i18n/". The current
    // directory is not asked: a folder of pictures should not change the
    // language of the program started in it.
    const std::filesystem::path installed =
        std::filesystem::path(InstalledDataFolderFor(executablePath)) / EnglishCatalogueName;
    if (IsFile(installed))
        return installed.string();
    const std::filesystem::path built =
        std::filesystem::path(executablePath).parent_path().parent_path() / "i18n" / EnglishCatalogueName;
    return IsFile(built) ? built.string() : std::string();
}

void TLanguageCatalogues::Load(ELanguage language, const std::string& executablePath)
{
    if (language == ELanguage::German) {
        // Qt's dialogs speak English unless their own German catalogue is
        // there; without it (qt6-translations-l10n missing) they stay English.
        static_cast<void>(
            qt_.load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        return;
    }
    const std::string catalogue = EnglishCatalogueFor(executablePath);
    if (catalogue.empty() || !program_.load(QString::fromStdString(catalogue)))
        std::cerr << "venusschatten: the English catalogue " << EnglishCatalogueName
                  << " was not found; the texts stay German\n";
}

void TLanguageCatalogues::Install()
{
    for (QTranslator* translator : {&program_, &qt_})
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
}
