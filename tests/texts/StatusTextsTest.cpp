// The status column's lines from plain values of the run: what each state of
// the run makes the column say, the legend of the globe and of the local view
// in each orientation, the place's panel and a station's timings.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EnglishCatalogue.h"

#include "astro/Calendar.h"
#include "texts/StatusTexts.h"

namespace {

std::vector<std::string> Texts(const std::vector<TStatusLine>& lines)
{
    std::vector<std::string> texts;
    for (const TStatusLine& line : lines)
        texts.push_back(line.Text);
    return texts;
}

// The default moment of a run that has just started.
TStatusValues Started()
{
    TStatusValues v;
    v.ModelText = "einfach, Zeiten bis 7 min zu fr\xFCh (k: genau)";
    v.DateText = "5.6.2012";
    v.TimeText = "23.14 MEZ";
    v.TimeStepSeconds = 600;
    return v;
}

}  // namespace

TEST(StatusTexts, AStartedRunSaysWhatItDoes)
{
    const std::vector<TStatusLine> lines = RunStatusTexts(Started());
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "Status", "Lauf: l\xE4uft", "Modell: einfach, Zeiten bis 7 min zu fr\xFCh (k: genau)",
                                "Zeitpunkt: 5.6.2012 23.14 MEZ",
                                "Transit innerhalb von \xB1"
                                "12 h",
                                "Zeitschritt: 10 min", "Abspielen: aus, vorw\xE4rts", "Einzelschritt: aus"}));
    EXPECT_EQ(lines[0].Role, TStatusRole::Heading);
    // The changing lines keep the rows of their longest texts.
    EXPECT_EQ(lines[3].Widest, "Zeitpunkt: 30.12.2012 23.59 MEZ");
    EXPECT_EQ(lines[6].Widest,
              "Abspielen: aus, r\xFC"
              "ckw\xE4rts");
    EXPECT_GE(lines[4].Widest.size(), std::string("Kein Transit in \xB1"
                                                  "12 h; n\xE4"
                                                  "chster Transit: 30.12.2012 23.59 MEZ (Taste n)")
                                          .size());
}

TEST(StatusTexts, EveryStateOfTheRunHasItsLines)
{
    struct Case {
        const char* Name;
        void (*Make)(TStatusValues&);
        std::vector<std::string> Lines;  // among the run's lines, in this order
        std::vector<std::string> Absent;
    };
    const Case cases[] = {
        {"pause",
         [](TStatusValues& v) { v.Activity = TRunActivity::Pausing; },
         {"Lauf: Pause, eine Taste setzt fort"},
         {"Lauf: l\xE4uft"}},
        {"film",
         [](TStatusValues& v) {
             v.Activity = TRunActivity::WritingFilm;
             v.FilmFile = "venusschatten-film01.gif";
             v.FilmFrame = 3;
             v.FilmFrames = 97;
         },
         {"Lauf: Film wird geschrieben", "Film venusschatten-film01.gif: Bild 3 von 97"},
         {}},
        {"Mercury in the precise model",
         [](TStatusValues& v) {
             v.Mercury = true;
             v.ModelText = "genau (f\xFCr Merkur stets), Zeiten auf wenige Sekunden genau";
             v.DeltaTText = "TT = UT + 67.8 s";
         },
         {"Planet: Merkur (m: Venus)",
          "Modell: genau (f\xFCr Merkur stets), Zeiten auf wenige Sekunden genau, TT = UT + 67.8 s"},
         {}},
        {"far from a transit",
         [](TStatusValues& v) {
             v.NextTransitNote =
                 "n\xE4"
                 "chster Transit: 11.12.2117 3.48 MEZ (Taste n)";
         },
         {"Kein Transit in \xB1"
          "12 h; n\xE4"
          "chster Transit: 11.12.2117 3.48 MEZ (Taste n)"},
         {"Transit innerhalb von \xB1"
          "12 h"}},
        {"playing backwards in steps of 4 h 16 min",
         [](TStatusValues& v) {
             v.Playing = v.PlayingBackwards = true;
             v.TimeStepSeconds = 4 * 3600 + 16 * 60;
         },
         {"Zeitschritt: 4 h 16 min",
          "Abspielen: ein, r\xFC"
          "ckw\xE4rts"},
         {}},
        {"single step",
         [](TStatusValues& v) { v.SingleStep = true; },
         {"Einzelschritt: ein, jede Taste ein Schritt"},
         {}},
        {"a file and an error",
         [](TStatusValues& v) {
             v.SavedFile = "venusschatten02.gif";
             v.Error = "kein Platz";
         },
         {"Einzelschritt: aus", "gespeichert: venusschatten02.gif", "Fehler: kein Platz"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStatusValues v = Started();
        c.Make(v);
        const std::vector<std::string> texts = Texts(RunStatusTexts(v));
        auto at = texts.begin();
        for (const std::string& line : c.Lines) {
            at = std::find(at, texts.end(), line);
            EXPECT_NE(at, texts.end()) << line;
        }
        for (const std::string& line : c.Absent)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    }
    // The reports end the run's lines and stand alone for the world map; an
    // error is a heading.
    TStatusValues v = Started();
    v.Error = "kein Platz";
    ASSERT_EQ(ReportTexts(v).size(), 1U);
    EXPECT_EQ(ReportTexts(v)[0].Role, TStatusRole::Heading);
    EXPECT_TRUE(ReportTexts(Started()).empty());
}

TEST(StatusTexts, DurationsInTheirUnits)
{
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0 s"}, {30, "30 s"}, {60, "1 min"}, {150, "2 min 30 s"}, {3600, "1 h"}, {3601, "1 h 1 s"}, {28800, "8 h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DurationText(seconds), text) << seconds;
}

// The globe's legend names the keys of what it does not show yet; the local
// view's names the view, its orientation and the keys that change them, and
// nothing of the globe's colours.
TEST(StatusTexts, TheLegendIsThatOfTheViewShown)
{
    struct Case {
        const char* Name;
        bool Shown, ZenithUp, Inverted;
        TLegendForm Form;
        std::vector<std::string> Lines;
    };
    const std::string end = "h: Hilfe, Strg+C: Ende";
    const Case cases[] = {
        {"north up",
         true,
         false,
         false,
         TLegendForm::Full,
         {"Legende", "Ansicht vom Ort: Nord oben", "o: Zenit oben", "i: um 180\xB0 drehen",
          "l, w: zur\xFC"
          "ck zum Globus",
          end}},
        {"zenith up",
         true,
         true,
         false,
         TLegendForm::Full,
         {"Legende", "Ansicht vom Ort: Zenit oben", "o: Nord oben", "i: um 180\xB0 drehen",
          "l, w: zur\xFC"
          "ck zum Globus",
          end}},
        {"north up, inverted",
         true,
         false,
         true,
         TLegendForm::Full,
         {"Legende", "Ansicht vom Ort: Nord oben, um 180\xB0 gedreht", "o: Zenit oben", "i: nicht gedreht",
          "l, w: zur\xFC"
          "ck zum Globus",
          end}},
        {"zenith up, inverted, short",
         true,
         true,
         true,
         TLegendForm::Short,
         {"Legende", "Ansicht vom Ort: Zenit oben, um 180\xB0 gedreht", "o: Nord oben, i: 180\xB0, l/w: Globus", end}},
        {"globe",
         false,
         true,
         true,
         TLegendForm::Short,
         {"Legende", "Erde: kein Transit", "Schatten: Venus vor der Sonne", "Rand: Venusmitte am Sonnenrand",
          "K\xFCsten wei\xDF, Grenzen rot, Netz 30\xB0", "gew\xE4hlter Ort", "c: Kontaktkreise zeigen", end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStatusValues v = Started();
        v.PlacePicked = true;  // the local view needs a place
        v.LocalViewShown = c.Shown;
        v.LocalViewZenithUp = c.ZenithUp;
        v.LocalViewInverted = c.Inverted;
        EXPECT_EQ(Texts(LegendTexts(v, c.Form)), c.Lines);
    }
}

TEST(StatusTexts, TheGlobesColoursCarryTheirSamplesAndThePlanetsName)
{
    const std::vector<TStatusLine> venus = ColourLegendTexts(true, true, false);
    std::vector<TStatusSample> samples;
    for (const TStatusLine& line : venus)
        samples.push_back(line.Sample);
    EXPECT_EQ(samples, (std::vector<TStatusSample>{TStatusSample::Earth, TStatusSample::Shadow, TStatusSample::None,
                                                   TStatusSample::ExteriorCircle, TStatusSample::InteriorCircle,
                                                   TStatusSample::None, TStatusSample::Place}));
    const std::vector<std::string> mercury = Texts(ColourLegendTexts(true, false, true));
    EXPECT_EQ(mercury[1], "Schatten des Merkur, auf der Erde und im Raum: dort steht Merkur vor der Sonne");
    EXPECT_EQ(mercury[2], "Rand des Schattens: Merkurmitte auf dem Sonnenrand, zwischen Kontakt I und II (III und IV)");
    EXPECT_EQ(mercury[3],
              "\xE4u\xDF"
              "erer Kreis: Kontakt I bzw. IV, Merkur ber\xFChrt die Sonne von au\xDF"
              "en");
    for (const std::string& line : mercury)
        EXPECT_EQ(line.find("Venus"), std::string::npos) << line;
}

TEST(StatusTexts, ThePlacesPanelSaysHowFarItsTimesHold)
{
    const std::vector<TStatusLine> lines =
        PlaceTexts({"Berlin 52.52 N 13.41 O", "I 22:04:11 UT"}, "auf wenige Sekunden genau");
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"Berlin 52.52 N 13.41 O", "Zeiten: auf wenige Sekunden genau",
                                                      "I 22:04:11 UT"}));
    EXPECT_EQ(lines[0].Role, TStatusRole::Heading);
    EXPECT_EQ(lines[1].Role, TStatusRole::Body);
    EXPECT_TRUE(PlaceTexts({}, "auf wenige Sekunden genau").empty());
}

// Each observer's timings under his name; the difference rounded to whole
// seconds with its sign. The times are made up to show the format.
TEST(StatusTexts, AStationsTimingsUnderEachObserver)
{
    // Midnight UT, 1 o'clock CET.
    const long double day = JulianDate(TCalendarDate{3, 6, 1769}, 1);
    const auto at = [day](int h, int m, int s) { return day + (h * 3600 + m * 60 + s) / 86400.0L; };
    const std::vector<TStationTiming> timings = {
        {"Cook", ContactOne, at(19, 25, 42), at(19, 25, 30), 11.6L},
        {"Cook", ContactTwo, at(19, 44, 4), at(19, 44, 6), -2.4L},
        {"Green", ContactTwo, at(19, 44, 24), at(19, 44, 6), 18.0L},
    };
    EXPECT_EQ(Texts(StationTimingTexts(1769, "Tahiti", timings, TLegendForm::Short)),
              (std::vector<std::string>{"Tahiti 1769 (UT): beob., vorh., Diff.", "Cook:", "I 19:25:42 19:25:30 +12 s",
                                        "II 19:44:04 19:44:06 -2 s", "Green:", "II 19:44:24 19:44:06 +18 s"}));
    EXPECT_EQ(Texts(StationTimingTexts(1769, "Tahiti", {})),
              (std::vector<std::string>{"Tahiti 1769, Kontakte in UT: beobachtet, vorhergesagt (genau), Differenz",
                                        "keine nachrechenbaren Zeiten"}));
}

// In English every line of the column changes, the values it is given stay,
// and the longest texts of the changing lines are the English ones, so that
// the rows they keep fit the English lines.
TEST(StatusTexts, TheColumnInEnglish)
{
    EnglishCatalogue english;
    TStatusValues v = Started();
    v.ModelText = "default, times up to 7 min early (k: precise)";
    v.NextTransitNote = NextTransitText("11.12.2117 3.48 MEZ");
    v.Playing = true;
    v.PlayingBackwards = true;
    v.SavedFile = "venusschatten03.gif";
    const std::vector<TStatusLine> lines = RunStatusTexts(v);
    EXPECT_EQ(Texts(lines),
              (std::vector<std::string>{
                  "Status", "Run: running", "Model: default, times up to 7 min early (k: precise)",
                  "Moment: 5.6.2012 23.14 MEZ",
                  "No transit in \xB1"
                  "12 h; next transit: 11.12.2117 3.48 MEZ (key n)",
                  "Time step: 10 min", "Playing: on, backwards", "Single step: off", "saved: venusschatten03.gif"}));
    EXPECT_EQ(lines[3].Widest, "Moment: 30.12.2012 23.59 MEZ");
    EXPECT_EQ(lines[4].Widest,
              "No transit in \xB1"
              "12 h; next transit: 30.12.2012 23.59 MEZ (key n)");
    EXPECT_EQ(lines[6].Widest, "Playing: off, backwards");
    EXPECT_EQ(FilmProgressText("venusschatten-film01.gif", 12, 100), "Film venusschatten-film01.gif: frame 12 of 100");
}

// The legend's key lines in both languages, of Venus and of Mercury, in full
// and in short: the planet's name and its grammar are the whole sentence's.
TEST(StatusTexts, TheLegendInBothLanguages)
{
    const struct {
        bool Mercury;
        TLegendForm Form;
        const char *German, *English;
    } cases[] = {
        {false, TLegendForm::Full, "Schatten der Venus, auf der Erde und im Raum: dort steht Venus vor der Sonne",
         "shadow of Venus, on the Earth and in space: from there Venus is seen on the Sun"},
        {true, TLegendForm::Full, "Schatten des Merkur, auf der Erde und im Raum: dort steht Merkur vor der Sonne",
         "shadow of Mercury, on the Earth and in space: from there Mercury is seen on the Sun"},
        {false, TLegendForm::Short, "Schatten: Venus vor der Sonne", "shadow: Venus on the Sun"},
        {true, TLegendForm::Short, "Schatten: Merkur vor der Sonne", "shadow: Mercury on the Sun"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourLegendTexts(true, true, c.Mercury, c.Form)[1].Text, c.German);
        EnglishCatalogue english;
        const std::vector<TStatusLine> lines = ColourLegendTexts(true, true, c.Mercury, c.Form);
        EXPECT_EQ(lines[1].Text, c.English);
        EXPECT_EQ(lines[1].Sample, TStatusSample::Shadow);
        for (const TStatusLine& line : lines)
            EXPECT_EQ(line.Text.find("Kontakt"), std::string::npos) << line.Text;
    }
    EnglishCatalogue english;
    TStatusValues v = Started();
    v.LocalViewShown = v.LocalViewZenithUp = v.LocalViewInverted = true;
    EXPECT_EQ(Texts(LegendTexts(v)),
              (std::vector<std::string>{"Legend", "View from the place: zenith up, turned by 180\xB0", "o: north up",
                                        "i: not turned", "l, w: back to the globe", "h: help, Ctrl+C: quit"}));
    EXPECT_EQ(
        Texts(StationTimingTexts(1769, "Tahiti", {}, TLegendForm::Short)),
        (std::vector<std::string>{"Tahiti 1769 (UT): obs., pred., diff.", "no timings that can be reckoned again"}));
}
