// The program's language in batch runs: English for an English locale,
// German for a German and for the C locale, --sprache over both; the report
// and the machine-read words of --place the same in every language.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace {

constexpr char English[] = "LANG=en_US.UTF-8";
constexpr char German[] = "LANG=de_DE.UTF-8";
constexpr char CLocale[] = "LANG=C";

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

}  // namespace

TEST(LanguageBatchTest, HelpSpeaksTheLocalesLanguageUnlessTheOptionSaysOtherwise)
{
    ScopedWorkDir dir;
    const struct {
        const char* Locale;
        const char* Arguments;
        const char* FirstLine;
    } cases[] = {
        {English, "--help", "Usage: venusschatten [options]"},
        {"LC_MESSAGES=en_GB.UTF-8 LANG=de_DE.UTF-8", "--help", "Usage: venusschatten [options]"},
        {"LANG=fr_FR.UTF-8", "--help", "Usage: venusschatten [options]"},
        {German, "--help", "Aufruf: venusschatten [Optionen]"},
        {CLocale, "--help", "Aufruf: venusschatten [Optionen]"},
        {CLocale, "--help --sprache en", "Usage: venusschatten [options]"},
        {CLocale, "--lang=en -h", "Usage: venusschatten [options]"},
        {English, "--sprache de --help", "Aufruf: venusschatten [Optionen]"},
        {English, "--sprache en --lang de --help", "Aufruf: venusschatten [Optionen]"},
    };
    for (const auto& c : cases) {
        const TRun run = RunProgram(dir.Path(), c.Arguments, c.Locale);
        EXPECT_EQ(run.ExitCode, 0) << c.Locale << " " << c.Arguments;
        EXPECT_EQ(FirstLine(run.Out), c.FirstLine) << c.Locale << " " << c.Arguments;
        EXPECT_EQ(run.Err, "") << c.Locale << " " << c.Arguments;
    }
}

TEST(LanguageBatchTest, OptionErrorsSpeakTheLanguage)
{
    ScopedWorkDir dir;
    const struct {
        const char* Locale;
        const char* Arguments;
        const char* Message;
    } cases[] = {
        {English, "--bogus", "venusschatten: --bogus: unknown option (--help shows them all)\n"},
        {German, "--bogus", "venusschatten: --bogus: unbekannte Option (--help zeigt alle)\n"},
        {CLocale, "--bogus", "venusschatten: --bogus: unbekannte Option (--help zeigt alle)\n"},
        // The language applies to the options before it too.
        {CLocale, "--bogus --sprache en", "venusschatten: --bogus: unknown option (--help shows them all)\n"},
        {English, "--size 0x5 --batch",
         "venusschatten: --size 0x5: WIDTHxHEIGHT expected, whole numbers from 1 to 65535\n"},
        {CLocale, "--size 0x5 --batch",
         "venusschatten: --size 0x5: erwartet BREITExHÖHE mit ganzen Zahlen von 1 bis 65535\n"},
        {English, "--film f.gif", "venusschatten: --film: only together with --batch\n"},
        // An unknown language is named in the locale's language, with the two there are.
        {English, "--sprache fr", "venusschatten: --sprache fr: unknown language, de or en expected\n"},
        {CLocale, "--lang=EN", "venusschatten: --lang EN: unbekannte Sprache, erwartet de oder en\n"},
        {CLocale, "--sprache", "venusschatten: --sprache: der Wert fehlt\n"},
    };
    for (const auto& c : cases) {
        const TRun run = RunProgram(dir.Path(), c.Arguments, c.Locale);
        EXPECT_EQ(run.ExitCode, 2) << c.Locale << " " << c.Arguments;
        EXPECT_EQ(run.Err, c.Message) << c.Locale << " " << c.Arguments;
        EXPECT_EQ(run.Out, "") << c.Locale << " " << c.Arguments;
    }
}

// A batch run's lines on standard output in each language, and the report
// the same bytes in all of them: it is a file that others read.
TEST(LanguageBatchTest, TheReportIsTheSameInEveryLanguage)
{
    ScopedWorkDir dir;
    CopyShippedData(dir.Path());
    const std::string golden =
        FileContent(std::filesystem::path(VENUS_TEST_DATA_DIR) / "simulation/Transitprotokoll-5.6.2012-23.14.txt");
    const struct {
        const char* Locale;
        const char* Arguments;
        const char* Out;
    } cases[] = {
        {CLocale, "", "Protokoll: Transitprotokoll.txt\nBild: bild.gif\n"},
        {German, "", "Protokoll: Transitprotokoll.txt\nBild: bild.gif\n"},
        {English, "", "Report: Transitprotokoll.txt\nPicture: bild.gif\n"},
        {CLocale, "--sprache en", "Report: Transitprotokoll.txt\nPicture: bild.gif\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir.Path() / "Transitprotokoll.txt");
        const TRun run = RunProgram(dir.Path(), std::string("--batch --snapshot bild.gif ") + c.Arguments, c.Locale);
        EXPECT_EQ(run.ExitCode, 0) << c.Locale << " " << run.Err;
        EXPECT_EQ(run.Out, c.Out) << c.Locale;
        EXPECT_EQ(FileContent(dir.Path() / "Transitprotokoll.txt"), golden) << c.Locale << " " << c.Arguments;
    }
}

// --place keeps the words programs read (Hoehe, Azimut, P, Z, Ortszeit,
// Zeitzone, Transit:) in every language; only the picture's lines change.
TEST(LanguageBatchTest, ThePlacesKeysStayInEveryLanguage)
{
    ScopedWorkDir dir;
    CopyShippedData(dir.Path());
    const std::string arguments = "--batch --snapshot bild.gif --place 52.52,13.40 --zone Europe/Berlin";
    const TRun german = RunProgram(dir.Path(), arguments, CLocale);
    const TRun english = RunProgram(dir.Path(), arguments, English);
    ASSERT_EQ(german.ExitCode, 0) << german.Err;
    ASSERT_EQ(english.ExitCode, 0) << english.Err;
    for (const TRun* run : {&german, &english})
        for (const char* key :
             {"\nZeitzone Europe/Berlin", " UT ", " Hoehe ", " Azimut ", " P ", " Z ", " Ortszeit ", "\nTransit: "})
            EXPECT_NE(run->Out.find(key), std::string::npos) << key << "\n" << run->Out;
    // Everything from the place's lines on is the place's: the same count of
    // lines in both languages.
    EXPECT_EQ(std::count(german.Out.begin(), german.Out.end(), '\n'),
              std::count(english.Out.begin(), english.Out.end(), '\n'));
}

// A missing file is a failure in every language, with the same exit code and
// the file named; its words are those of the module that reads it.
TEST(LanguageBatchTest, AMissingFileFailsAlikeInEveryLanguage)
{
    ScopedWorkDir dir;
    const TRun german = RunProgram(dir.Path(), "--parallaxe eigene.csv", CLocale);
    const TRun english = RunProgram(dir.Path(), "--parallaxe eigene.csv", English);
    EXPECT_EQ(german.ExitCode, 2);
    EXPECT_EQ(english.ExitCode, 2);
    EXPECT_EQ(german.Err, "venusschatten: Datei eigene.csv kann nicht gelesen werden\n");
    EXPECT_NE(english.Err.find("eigene.csv"), std::string::npos) << english.Err;
    EXPECT_EQ(german.Out + english.Out, "");
}

// A display that does not answer ends the start inside Qt's own start, before
// the window's application object could take the translators: the message is
// made in the run's language while the command line is read.
TEST(LanguageBatchTest, AnUnreachableDisplayIsSaidInTheLanguage)
{
    ScopedWorkDir dir;
    const std::string display = "QT_QPA_PLATFORM=xcb DISPLAY=:97 ";
    const TRun english = RunProgram(dir.Path(), "", display + English);
    const TRun german = RunProgram(dir.Path(), "", display + CLocale);
    EXPECT_EQ(english.ExitCode, 1);
    EXPECT_EQ(german.ExitCode, 1);
    EXPECT_EQ(english.Err,
              "venusschatten: no display reachable; please use --batch (pictures without a window) or set "
              "DISPLAY (DISPLAY=:97)\n");
    EXPECT_EQ(german.Err,
              "venusschatten: kein Bildschirm erreichbar; bitte --batch verwenden (Bilder ohne Fenster) "
              "oder DISPLAY setzen (DISPLAY=:97)\n");
}

namespace {

// The values of the calendar's content lines with that name, unfolded.
std::vector<std::string> CalendarValues(const std::string& text, const std::string& name)
{
    std::string unfolded = text;
    for (size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;)
        unfolded.erase(at, 3);
    std::vector<std::string> values;
    for (size_t at = 0; (at = unfolded.find("\n" + name + ":", at)) != std::string::npos; ++at)
        values.push_back(unfolded.substr(at + name.size() + 2, unfolded.find('\r', at) - at - name.size() - 2));
    return values;
}

}  // namespace

// The calendar of --ics is read by people in its titles and descriptions, the
// model's line among them; its UIDs are the same in every language, so that
// importing it again in the other language changes the events instead of
// adding them twice.
TEST(LanguageBatchTest, TheCalendarSpeaksTheLanguageAndKeepsItsUids)
{
    ScopedWorkDir dir;
    CopyShippedData(dir.Path());
    const auto calendar = [&](const char* locale) {
        const TRun run = RunProgram(dir.Path(), "--batch --snapshot bild.gif --place 52.52,13.40 --ics k.ics", locale);
        EXPECT_EQ(run.ExitCode, 0) << locale << " " << run.Err;
        return FileContent(dir.Path() / "k.ics");
    };
    const std::string german = calendar(CLocale);
    const std::string english = calendar(English);
    EXPECT_EQ(CalendarValues(english, "UID"), CalendarValues(german, "UID"));
    EXPECT_EQ(CalendarValues(german, "UID").size(), 5u);
    EXPECT_EQ(CalendarValues(german, "SUMMARY").front(), "Venustransit: Kontakt I");
    EXPECT_EQ(CalendarValues(english, "SUMMARY").front(), "Transit of Venus: contact I");
    for (const std::string& description : CalendarValues(german, "DESCRIPTION"))
        EXPECT_NE(description.find("\\nModell: "), std::string::npos) << description;
    for (const std::string& description : CalendarValues(english, "DESCRIPTION")) {
        EXPECT_TRUE(description.starts_with("Sun's altitude ") || description.starts_with("Seen: ")) << description;
        EXPECT_NE(description.find("\\nModel: "), std::string::npos) << description;
    }
}

// Before 1970 a place keeps the mean local time: --place names it in German
// for scripts in every language.
TEST(LanguageBatchTest, TheMeanLocalTimeKeepsItsGermanNameForScripts)
{
    ScopedWorkDir dir;
    CopyShippedData(dir.Path());
    for (const char* locale : {CLocale, English}) {
        const TRun run = RunProgram(
            dir.Path(), "--batch --snapshot bild.gif --place 52.52,13.40 --day 9 --month 12 --year 1874 --time 5.00",
            locale);
        EXPECT_EQ(run.ExitCode, 0) << locale << " " << run.Err;
        // 13.40 degrees east: 53 min 36 s ahead of Greenwich.
        EXPECT_NE(run.Out.find("\nZeitzone mittlere Ortszeit (UTC+00:53:36)\n"), std::string::npos) << locale << "\n"
                                                                                                    << run.Out;
    }
}
