// The option table behind --help and the manual page, and the parser that
// must accept every option the table lists.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Program.h"
#include "app/Usage.h"
#include "base/Windows1252.h"
#include "tests/support/EnglishCatalogue.h"
#include "views/HelpPage.h"

namespace {

// An argument list that uses the option as the help text describes it.
std::vector<std::string> UseOf(const TOptionDescription& option, const char* name)
{
    const std::string argument = option.Argument;
    std::vector<std::string> arguments{name};
    if (argument == "TEXT")
        arguments.push_back("7");
    else if (argument == "BxH" || argument == "[BxH]")
        arguments.push_back("800x600");
    else if (argument == "DATEI")
        arguments.push_back("bild.gif");
    else if (argument == "B,L")
        arguments.push_back("52.52,13.40");
    else if (argument == "VON BIS")
        arguments.insert(arguments.end(), {"2004", "2012"});
    else if (argument == "ZONE")
        arguments.push_back("Asia/Kolkata");
    else if (argument == "JAHR" || argument == "JAHR|DATEI")
        arguments.push_back("1769");
    else if (argument == "venus|merkur")
        arguments.push_back("merkur");
    else if (argument == "de|en")
        arguments.push_back("en");
    else if (!argument.empty())
        ADD_FAILURE() << option.Name << ": no example for the argument " << argument;
    // The batch-only options need --batch; --window must do without it.
    if (argument == "DATEI" || std::string(option.Name) == "--size")
        arguments.push_back("--batch");
    return arguments;
}

// Characters, not bytes: the texts are UTF-8.
std::size_t Columns(const std::string& line)
{
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An option's name in man(7): its dashes are minus signs.
std::string Roffed(const std::string& name)
{
    std::string roffed;
    for (char c : name)
        roffed += c == '-' ? std::string("\\-") : std::string(1, c);
    return roffed;
}

// The names of an entry: its name and, where it has one, its alias.
std::vector<const char*> NamesOf(const TOptionDescription& option)
{
    if (*option.Alias)
        return {option.Name, option.Alias};
    return {option.Name};
}

// Runs the check in German and again with the English catalogue: both
// languages must keep what the check asks of the texts.
template <class Check>
void InBothLanguages(Check check)
{
    {
        SCOPED_TRACE("German");
        check();
    }
    SCOPED_TRACE("English");
    EnglishCatalogue english;
    ASSERT_TRUE(english.Loaded());
    check();
}

}  // namespace

TEST(UsageTest, TheParserAcceptsEveryListedOptionUnderEachName)
{
    for (const TOptionDescription& option : ProgramOptionTable())
        for (const char* name : NamesOf(option)) {
            EXPECT_EQ(FindProgramOption(name), &option) << name;
            EXPECT_NO_THROW(ParseCommandLine(UseOf(option, name))) << name;
        }
}

// An alias sets what its option sets: the same options come out.
TEST(UsageTest, AnAliasParsesLikeItsOption)
{
    std::size_t aliases = 0;
    for (const TOptionDescription& option : ProgramOptionTable()) {
        if (!*option.Alias)
            continue;
        ++aliases;
        const TProgramOptions byName = ParseCommandLine(UseOf(option, option.Name));
        const TProgramOptions byAlias = ParseCommandLine(UseOf(option, option.Alias));
        EXPECT_EQ(byName.Apparent, byAlias.Apparent) << option.Alias;
        EXPECT_EQ(byName.Help, byAlias.Help) << option.Alias;
        EXPECT_EQ(byName.Language, byAlias.Language) << option.Alias;
        EXPECT_TRUE(byAlias.Apparent || byAlias.Help || !byAlias.Language.empty()) << option.Alias << " sets nothing";
    }
    EXPECT_EQ(aliases, 3u);  // --apparent, -h and --lang
}

// Only the table's names are options: a name it does not list, however close
// to one, is an error naming what was given.
TEST(UsageTest, AnUnknownOptionIsAnErrorNamingIt)
{
    for (const std::string name : {"--bogus", "--Day", "--days", "-d", "--", "-help", "--apparen", "--h", "tag"}) {
        EXPECT_EQ(FindProgramOption(name), nullptr) << name;
        try {
            ParseCommandLine({"--day", "6", name});
            ADD_FAILURE() << "accepted: " << name;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), name + ": unbekannte Option (--help zeigt alle)");
        }
    }
    // "=" joins a value to a long option only; the name before it is looked up.
    EXPECT_THROW(ParseCommandLine({"--bogus=5"}), std::invalid_argument);
    EXPECT_EQ(ParseCommandLine({"--day=6"}).Texts.Day, "6");
}

// The value counts of the table: none refuses "=", two takes the next two.
TEST(UsageTest, EachOptionTakesTheValuesItsEntrySays)
{
    for (const TOptionDescription& option : ProgramOptionTable()) {
        if (option.Values == EOptionValues::None) {
            EXPECT_THROW(ParseCommandLine({std::string(option.Name) + "=1"}), std::invalid_argument) << option.Name;
        }
        if (option.Values == EOptionValues::One) {
            EXPECT_THROW(ParseCommandLine({option.Name}), std::invalid_argument) << option.Name;
        }
    }
    const TProgramOptions transits = ParseCommandLine({"--transits", "1600", "2200"});
    EXPECT_TRUE(transits.Transits);
    EXPECT_EQ(transits.TransitsFrom, 1600);
    EXPECT_EQ(transits.TransitsTo, 2200);
    for (const std::vector<std::string>& cut :
         {std::vector<std::string>{"--transits", "1600"}, std::vector<std::string>{"--transits=1600", "2200"}})
        EXPECT_THROW(ParseCommandLine(cut), std::invalid_argument) << cut[0];
}

TEST(UsageTest, HelpAndManualPageListEveryName)
{
    InBothLanguages([] {
        const std::string help = HelpText();
        const std::string manual = ManualPage("1.0");
        for (const TOptionDescription& option : ProgramOptionTable()) {
            std::string helpHead = std::string("  ") + option.Name;
            std::string manualHead = ".B " + Roffed(option.Name);
            if (*option.Alias) {
                helpHead += std::string(", ") + option.Alias;
                manualHead += ", " + Roffed(option.Alias);
            }
            EXPECT_NE(help.find(helpHead), std::string::npos) << helpHead;
            EXPECT_NE(manual.find(manualHead), std::string::npos) << manualHead;
        }
        EXPECT_NE(manual.find("\n.TH VENUSSCHATTEN 1 "), std::string::npos);
    });
}

TEST(UsageTest, HelpLinesFitAnEightyColumnTerminal)
{
    InBothLanguages([] {
        std::istringstream lines(HelpText());
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(Columns(line), 80u) << line;
    });
}

// The English help and manual page are English throughout: no German word a
// forgotten entry would leave, no umlaut; option names, the report's and the
// data files' names stay as they are.
TEST(UsageTest, TheEnglishHelpAndManualPageAreEnglish)
{
    EnglishCatalogue english;
    ASSERT_TRUE(english.Loaded());
    const std::string help = HelpText();
    const std::string manual = ManualPage("1.0");
    EXPECT_EQ(help.rfind("Usage: venusschatten [options]\n", 0), 0u);
    for (const char* section : {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n", ".SH KEYS\n",
                                ".SH FILES\n", ".SH EXAMPLES\n", ".SH EXIT STATUS\n", "\"User Commands\""})
        EXPECT_NE(manual.find(section), std::string::npos) << section;
    EXPECT_NE(help.find("  --place LAT,LON  "), std::string::npos);
    EXPECT_NE(help.find("  --sprache, --lang de|en"), std::string::npos);
    for (const std::string& text : {help, manual}) {
        for (const char* german : {" und ", " der ", " die ", " oder ", "Vorgabe", "Taste", "DATEI", "Datei", "Ort ",
                                   "ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) {
            // München and the other names of a city are examples of input.
            std::string withoutExamples = text;
            for (const std::string name : {"München"})
                for (size_t at; (at = withoutExamples.find(name)) != std::string::npos;)
                    withoutExamples.erase(at, name.size());
            EXPECT_EQ(withoutExamples.find(german), std::string::npos) << german;
        }
        for (const char* kept : {"Transitprotokoll.txt", "CITY.DAT", "EXPEDITIONEN.csv", "venusschatten01.gif"})
            EXPECT_NE(text.find(kept), std::string::npos) << kept;
    }
}

TEST(UsageTest, NoManualLineLooksLikeARequestByAccident)
{
    InBothLanguages([] {
        std::istringstream lines(ManualPage("1.0"));
        const std::vector<std::string> requests{".nr", ".TH", ".nh", ".SH", ".TP", ".B",
                                                ".I",  ".IR", ".PP", ".IP", ".EX", ".EE"};
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || (line[0] != '.' && line[0] != '\''))
                continue;
            const std::string request = line.substr(0, line.find(' '));
            EXPECT_NE(std::find(requests.begin(), requests.end(), request), requests.end()) << line;
        }
    });
}

// The text of a man(7) line as the reader sees it: "\\-" is a minus sign,
// "\\&" nothing.
std::string Unroffed(std::string line)
{
    for (const std::string escape : {"\\&", "\\"})
        for (size_t at; (at = line.find(escape)) != std::string::npos;)
            line.erase(at, escape.size());
    return line;
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST(UsageTest, TheManualPageHasKeysFilesAndExamplesAndDoesNotHyphenate)
{
    const std::string manual = ManualPage("1.0");
    size_t previous = 0;
    for (const char* section : {".SH OPTIONEN\n", ".SH TASTEN\n", ".SH DATEIEN\n", ".SH BEISPIELE\n"}) {
        const size_t at = manual.find(section);
        ASSERT_NE(at, std::string::npos) << section;
        EXPECT_GT(at, previous) << section;
        previous = at;
    }
    // The man macros turn hyphenation on again at each paragraph unless HY
    // is 0 before .TH.
    EXPECT_EQ(manual.rfind(".nr HY 0\n.TH ", 0), 0u);
}

// Each page lists every file the program reads or writes, the English title
// screen and catalogue too, by the names they have on disk.
TEST(UsageTest, BothManualPagesListEveryFile)
{
    InBothLanguages([] {
        const std::string manual = ManualPage("1.0");
        const size_t files = std::min(manual.find(".SH DATEIEN\n"), manual.find(".SH FILES\n"));
        ASSERT_NE(files, std::string::npos);
        for (const char* file : {"Transitprotokoll.txt", "venusschatten01.gif", "venusschatten-film01.gif", "\\-\\-map",
                                 "CITY.DAT", "CITYNAME.DAT", "ERDE_0.BIN", "grenze_1.bin", "venusschatten.txt",
                                 "venusschatten_en.txt", "venusschatten_en.qm", "EXPEDITIONEN.csv"})
            EXPECT_NE(manual.find(file, files), std::string::npos) << file;
    });
}

TEST(UsageTest, EveryKeyOfTheHelpPageIsInTheManualPage)
{
    // The help page's key lines: the keys, two blanks or more, the effect.
    std::vector<std::string> helpKeys;
    bool inKeys = false;
    for (const TPanelLine& line : HelpPageLines()) {
        const std::string text = Utf8FromWindows1252(line.Text);
        if (text == "Tasten")
            inKeys = true;
        else if (text.empty())
            inKeys = false;
        else if (inKeys)
            helpKeys.push_back(text.substr(0, text.find("  ")));
    }
    ASSERT_GE(helpKeys.size(), 10u);
    const std::string manual = ManualPage("1.0");
    const std::string keySection =
        manual.substr(manual.find(".SH TASTEN"), manual.find(".SH DATEIEN") - manual.find(".SH TASTEN"));
    for (const std::string& keys : helpKeys) {
        const auto listed = std::find_if(ProgramKeyTable().begin(), ProgramKeyTable().end(),
                                         [&](const TKeyDescription& k) { return keys == k.Keys; });
        EXPECT_NE(listed, ProgramKeyTable().end()) << keys;
    }
    for (const TKeyDescription& key : ProgramKeyTable())
        EXPECT_NE(Unroffed(keySection).find(".B " + std::string(key.Keys) + "\n"), std::string::npos) << key.Keys;
}

TEST(UsageTest, EveryExampleOfTheManualPageIsAValidCommandLine)
{
    InBothLanguages([] {
        std::istringstream lines(ManualPage("1.0"));
        int examples = 0;
        bool inExample = false;
        for (std::string line; std::getline(lines, line);) {
            if (line == ".EX" || line == ".EE") {
                inExample = line == ".EX";
                continue;
            }
            if (!inExample)
                continue;
            std::vector<std::string> words = Words(Unroffed(line));
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(words.front(), "venusschatten") << line;
            words.erase(words.begin());
            // A redirection belongs to the shell.
            words.erase(std::find(words.begin(), words.end(), ">"), words.end());
            EXPECT_NO_THROW(ParseCommandLine(words)) << line;
            ++examples;
        }
        EXPECT_GE(examples, 5);
    });
}

TEST(WindowOptionTest, SizeIsOptional)
{
    struct TCase {
        std::vector<std::string> Arguments;
        int32_t Width, Height;
        std::string Day;
    };
    const TCase cases[] = {
        {{"--window"}, 1280, 1024, "5"},
        {{"--window", "800x600"}, 800, 600, "5"},
        {{"--window=640X480"}, 640, 480, "5"},
        // The next option is no size.
        {{"--window", "--day", "6"}, 1280, 1024, "6"},
        {{"--day", "6", "--window", "1024x768"}, 1024, 768, "6"},
    };
    for (const TCase& c : cases) {
        const TProgramOptions options = ParseCommandLine(c.Arguments);
        EXPECT_TRUE(options.Windowed) << c.Arguments[0];
        EXPECT_EQ(options.WindowWidth, c.Width);
        EXPECT_EQ(options.WindowHeight, c.Height);
        EXPECT_EQ(options.Texts.Day, c.Day);
    }
    EXPECT_FALSE(ParseCommandLine({}).Windowed);
}

TEST(WindowOptionTest, BadSizesAndBatchAreRefused)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--window", "800"},       {"--window", "0x600"},   {"--window=x"},
        {"--window", "800x600x2"}, {"--window", "--batch"}, {"--batch", "--window", "800x600"},
    };
    for (const auto& arguments : cases) {
        try {
            ParseCommandLine(arguments);
            ADD_FAILURE() << "accepted: " << arguments.back();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("--window", 0), 0u) << e.what();
        }
    }
}
