// The status column right of the drawing square, the contact circles, the
// help page and the title screen: the column's texts after each change of
// the run, its colours, that nothing of the map reaches into it, that it and
// the help page fit every usual screen, that the help page gives the picture
// back unchanged, and that the circles are the cones of the local contacts.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "graphics/Eingabe.h"
#include "simulation/Picking.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "tests/support/Contrast.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "transit/Contacts.h"
#include "views/ContactCircles.h"
#include "views/HelpPage.h"
#include "views/PlacePanel.h"
#include "views/StatusColumn.h"

namespace {

constexpr long double Degree = Pi / 180;
// A place that sees the whole transit of 5/6 June 2012 high in the sky (the
// middle of the Pacific), for the contact circles.
const TGeoPlace Pacific{26.64L * Degree, -161.69L * Degree};

TColumnMoment ShownColumnMoment()
{
    const TSceneMoment shown = ShownSceneMoment();
    return TColumnMoment{shown.Moment, shown.DateText, shown.TimeText};
}

std::vector<std::string> StatusTexts()
{
    std::vector<std::string> texts;
    for (const TPanelLine& line : RunStatusLines(ShownColumnMoment()))
        texts.push_back(line.Text);
    return texts;
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

// The strip right of the drawing square.
QImage Strip()
{
    return Surface().copy(MaxY() + 1, 0, MaxX() - MaxY(), MaxY() + 1);
}

std::set<int32_t> ColoursIn(const TPanelBox& box)
{
    std::set<int32_t> colours;
    std::vector<uint8_t> row(static_cast<size_t>(box.Width()));
    for (int32_t y = box.Top; y <= box.Bottom; ++y) {
        PixelColorIndexRow(y, box.Left, box.Width(), row.data());
        colours.insert(row.begin(), row.end());
    }
    return colours;
}

class StatusColumnTest : public StartedProgram {
protected:
    // A small screen with room right of the square, so that scenes draw fast.
    void SetUp() override { StartOn(500, 300); }
    // Key k's mode outlives the run state; each test starts in the default one.
    void TearDown() override
    {
        SetModelInUse(TModel::Series);
        SetPlanetInUse(TPlanet::Venus);
        StartedProgram::TearDown();
    }
};

}  // namespace

TEST_F(StatusColumnTest, TheTextsFollowEveryChangeOfTheRun)
{
    struct Case {
        const char* Name;
        std::string Keys;
        int TickCount;
        std::vector<std::string> Expected;  // starts of lines
    };
    const Case cases[] = {
        {"running",
         "",
         1,
         {"Lauf: l\xE4uft", "Modell: einfach, Zeiten bis 7 min zu fr\xFCh (k: genau)", "Zeitpunkt: 5.6.2012 23.14 MEZ",
          "Transit innerhalb von \xB1"
          "12 h",
          "Zeitschritt: 10 min", "Abspielen: aus, vorw\xE4rts", "Einzelschritt: aus"}},
        {"pause", "p", 1, {"Lauf: Pause, eine Taste setzt fort"}},
        {"single step", "e", 1, {"Einzelschritt: ein, jede Taste ein Schritt"}},
        {"playing forwards", "a", 1, {"Abspielen: ein, vorw\xE4rts", "Zeitpunkt: 5.6.2012 23.24 MEZ"}},
        {"playing backwards from the start",
         "-a",
         2,
         {"Abspielen: ein, r\xFC"
          "ckw\xE4rts",
          "Zeitpunkt: 5.6.2012 23.04 MEZ"}},
        {"direction while stopped",
         "-",
         1,
         {"Abspielen: aus, r\xFC"
          "ckw\xE4rts"}},
        {"step doubled", "\x13", 1, {"Zeitschritt: 20 min"}},
        {"step halved twice", "\x14\x14", 2, {"Zeitschritt: 2 min 30 s"}},
        {"snapshot", "s", 1, {"gespeichert: venusschatten01.gif"}},
        // Delta T of June 2012: 67.8 s from the polynomial of Espenak and
        // Meeus (Five Millennium Canon of Solar Eclipses, NASA TP-2006-214141).
        {"apparent positions",
         "k",
         1,
         {"Modell: genaue \xD6rter (VSOP87), Zeiten auf wenige Sekunden genau, TT = UT + 67.8 s"}},
    };
    QImage running;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Ticks(c.Keys, c.TickCount);
        const std::vector<std::string> texts = StatusTexts();
        for (const std::string& start : c.Expected)
            EXPECT_TRUE(HasLineStartingWith(texts, start)) << start << " in" << Joined(texts);
        // The column on the screen shows the change.
        if (running.isNull())
            running = Strip();
        else
            EXPECT_NE(Strip(), running);
    }
}

// n and v carry the shown moment to other transits; Delta T in the column and
// the caption is that of the shown moment, not of the entered one. Expected
// values from the polynomials of Espenak and Meeus (Five Millennium Canon of
// Solar Eclipses, NASA TP-2006-214141): 11 December 2117 246.0 s, 8 June
// 2004 64.6 s, 6 June 2012 67.8 s.
TEST_F(StatusColumnTest, DeltaTIsThatOfTheShownTransit)
{
    const std::pair<const char*, const char*> steps[] = {
        {"k", "TT = UT + 67.8 s"},   // the entered moment, 5 June 2012
        {"n", "TT = UT + 67.8 s"},   // greatest transit of 2012, later that night
        {"n", "TT = UT + 246.0 s"},  // 2117
        {"v", "TT = UT + 67.8 s"},   // 2012
        {"v", "TT = UT + 64.6 s"},   // 2004
    };
    for (const auto& [key, deltaT] : steps) {
        SCOPED_TRACE(key);
        Ticks(key, 1);
        const std::vector<std::string> texts = StatusTexts();
        EXPECT_TRUE(HasLineStartingWith(
            texts, "Modell: genaue \xD6rter (VSOP87), Zeiten auf wenige Sekunden genau, " + std::string(deltaT)))
            << Joined(texts);
        EXPECT_NE(StatusText.find(deltaT), std::string::npos) << StatusText;
    }
}

// While playing through a transit and out of it, every line keeps its row:
// the changing moment, the note on the next transit and the playing line
// take the rows of their longest texts. A narrow column, where they wrap.
TEST_F(StatusColumnTest, TheLinesKeepTheirRowsWhilePlaying)
{
    const auto rowOfLegend = []() {
        TPanelBox box;
        EXPECT_TRUE(StatusColumnBox(box));
        const TPanelLayout layout = ArrangeStatusColumn(box, ShownColumnMoment());
        for (size_t row = 0; row < layout.Lines.size(); ++row)
            if (layout.Lines[row].Line.Text == "Legende")
                return std::make_pair(row, layout.FontSize);
        ADD_FAILURE() << "no legend";
        return std::make_pair(size_t{0}, 0);
    };
    const auto first = rowOfLegend();
    Ticks(
        "\x13\x13\x13"
        "a",
        4);  // a step of 80 min
    std::set<std::string> moments;
    for (int frame = 0; frame < 24; ++frame) {
        TestClockMs += PlayFramePeriodMs;
        Ticks("", 1);
        moments.insert(ShownColumnMoment().DateText + ShownColumnMoment().TimeText);
        EXPECT_EQ(rowOfLegend(), first) << ShownColumnMoment().DateText << " " << ShownColumnMoment().TimeText;
    }
    EXPECT_GT(moments.size(), 20U) << "it played";
    EXPECT_TRUE(HasLineStartingWith(StatusTexts(), "Kein Transit in \xB1")) << "it left the transit";
}

TEST_F(StatusColumnTest, AKeyEndsThePauseAndTheColumnShowsItAgain)
{
    Ticks("", 1);
    const QImage running = Strip();
    Ticks("p", 1);
    EXPECT_NE(Strip(), running);
    Ticks("x", 1);
    EXPECT_TRUE(HasLineStartingWith(StatusTexts(), "Lauf: l\xE4uft"));
    EXPECT_EQ(Strip(), running);
}

TEST_F(StatusColumnTest, AFilmShowsItsProgressAndThenItsFile)
{
    Ticks("g", 1);
    ASSERT_TRUE(FilmInProgress());
    std::vector<std::string> texts = StatusTexts();
    EXPECT_TRUE(HasLineStartingWith(texts, "Lauf: Film wird geschrieben")) << Joined(texts);
    EXPECT_TRUE(HasLineStartingWith(texts, "Film venusschatten-film01.gif: Bild 1 von ")) << Joined(texts);
    const QImage first = Strip();
    Ticks("", 1);
    texts = StatusTexts();
    EXPECT_TRUE(HasLineStartingWith(texts, "Film venusschatten-film01.gif: Bild 2 von ")) << Joined(texts);
    EXPECT_NE(Strip(), first) << "the column follows the frames";
    for (int ticks = 0; FilmInProgress() && ticks < 1000; ++ticks)
        Ticks("", 1);
    texts = StatusTexts();
    EXPECT_TRUE(HasLineStartingWith(texts, "Lauf: l\xE4uft")) << Joined(texts);
    EXPECT_FALSE(HasLineStartingWith(texts, "Film ")) << Joined(texts);
    EXPECT_TRUE(HasLineStartingWith(texts, "gespeichert: venusschatten-film01.gif")) << Joined(texts);
}

// Idle ticks leave the column as it is drawn; every change of what it shows
// still reaches the screen and the caption within the run, without a scene
// drawn in between: the column then is what drawing it afresh gives.
TEST_F(StatusColumnTest, IdleTicksKeepTheColumnAndEveryChangeStillShows)
{
    struct Change {
        const char* Name;
        std::function<void()> Make;
        const char* Caption = nullptr;  // the run status's caption unless given
    };
    const auto keys = [](const char* k) { return [k] { Ticks(k, 1); }; };
    const Change changes[] = {
        {"pause", keys("p")},
        {"a key resumes", keys("x")},
        {"direction while stopped", keys("-")},
        {"step doubled", keys("\x13")},
        {"snapshot", keys("s")},
        {"error", [] { ReportError("kein Platz"); }},
        {"error cleared", [] { ClearReportedError(); }},
        {"film progress", [] { ShowFilmProgress("f.gif", 3, 9); }, "Film f.gif: Bild 3 von 9"},
        {"film ended", [] { ShowRunStatus(); }},
        {"contact circles", keys("c")},
        {"place picked", [] { PickPlace(Pacific); }},
        {"apparent positions", keys("k")},
        {"single step", keys("e")},
        // The planet alone, the moment and everything else kept (last: Mercury
        // is always computed precisely, so k changes nothing then): the
        // legend names Mercury's shadow, the place's lines its contacts.
        {"planet", [] { SetPlanetInUse(TPlanet::Mercury); }},
    };
    // Room for the place's panel below the legend.
    StartOn(800, 600);
    Ticks("", 2);
    QImage before = Strip();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        change.Make();
        Ticks("", 3);
        const QImage shown = Strip();
        EXPECT_NE(shown, before);
        EXPECT_EQ(StatusText, change.Caption ? change.Caption : CaptionStatus(RunStatus));
        ForgetStatusColumn();
        RefreshStatusColumn(ShownColumnMoment());
        EXPECT_EQ(Strip(), shown) << "a text went stale";
        before = shown;
    }
}

// The tick's error goes on to the message box, and the column keeps it.
TEST_F(StatusColumnTest, AnErrorIsShownInTheColumn)
{
    Ticks("", 1);
    const QImage before = Strip();
    SnapshotCount = LastSnapshotCount;
    QueueKeyCode('s');
    EXPECT_THROW(RunTick(), IoError);
    const std::vector<std::string> texts = StatusTexts();
    EXPECT_TRUE(HasLineStartingWith(texts, "Fehler: Die Schnappschussnummern sind bis 2079")) << Joined(texts);
    EXPECT_NE(Strip(), before);
    Ticks("", 3);
    EXPECT_TRUE(HasLineStartingWith(StatusTexts(), "Fehler: ")) << "until the next start";
}

TEST_F(StatusColumnTest, EveryTextIsReadableOnTheColumnsBackground)
{
    PickPlace(Pacific);
    ReportSavedFile("venusschatten01.gif");
    ReportError("Fehler beim Schreiben");
    Ticks("c", 2);
    TPanelBox box;
    ASSERT_TRUE(StatusColumnBox(box));
    const std::vector<int32_t> textColours = ColumnTextColors();
    for (int32_t colour : textColours)
        EXPECT_GE(ContrastRatio(colour, ColumnBackground()), 4.5) << "colour index " << colour;

    // What the column holds: its background, its texts and the legend's samples.
    std::set<int32_t> allowed(textColours.begin(), textColours.end());
    allowed.insert(ColumnBackground());
    for (const TPanelLine& line : StatusColumnLines(ShownColumnMoment())) {
        EXPECT_NE(std::find(textColours.begin(), textColours.end(), line.Color), textColours.end()) << line.Text;
        if (line.Swatch >= 0)
            allowed.insert(line.Swatch);
    }
    const std::set<int32_t> drawn = ColoursIn(box);
    for (int32_t colour : drawn)
        EXPECT_TRUE(allowed.count(colour)) << "colour index " << colour;
    for (int32_t colour : textColours)
        EXPECT_TRUE(drawn.count(colour)) << "colour index " << colour;
}

// Scales from a globe far wider than the square to a small one: the strip
// right of the square is the same every time, the margin round the panel black.
TEST_F(StatusColumnTest, NothingOfTheMapReachesIntoTheColumn)
{
    QImage first;
    for (const char* scale : {"0.25", "0.5", "1", "2", "3"}) {
        SCOPED_TRACE(scale);
        ScaleText = scale;
        std::string failed;
        ASSERT_TRUE(ParseEnteredTexts(failed));
        ComputeAndDrawScene();
        Ticks("", 1);
        if (first.isNull())
            first = Strip();
        else
            EXPECT_EQ(Strip(), first);
        TPanelBox box;
        ASSERT_TRUE(StatusColumnBox(box));
        for (int32_t y = box.Top; y <= MaxY(); ++y) {
            EXPECT_EQ(PixelColorIndex(box.Left - 1, y), ColorBlack) << y;
            EXPECT_EQ(PixelColorIndex(box.Right + 1, y), ColorBlack) << y;
        }
        for (int32_t x = MaxY() + 1; x <= MaxX(); ++x)
            EXPECT_EQ(PixelColorIndex(x, MaxY()), ColorBlack) << x;
    }
}

// The fullest column (a place, the circles, a file and an error) and the
// help page fit each usual screen in one of their font sizes.
TEST_F(StatusColumnTest, TheColumnAndTheHelpPageFitEveryUsualScreen)
{
    const std::pair<int32_t, int32_t> screens[] = {{1280, 1024}, {1920, 1080}, {1366, 768}, {800, 600}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        StartOn(width, height);
        PickPlace(Pacific);
        ToggleContactCircles();
        ReportSavedFile("venusschatten-film01.gif");
        ReportError("Die Datei \"venusschatten02.gif\" kann nicht gespeichert werden.");
        TPanelBox box;
        ASSERT_TRUE(StatusColumnBox(box));
        EXPECT_GT(box.Left, MaxY());
        EXPECT_LE(box.Right, MaxX());
        const TPanelLayout column = ArrangeStatusColumn(box, ShownColumnMoment());
        EXPECT_TRUE(column.Complete) << "font size " << column.FontSize;
        // The short legend only where the full one needs a smaller font or
        // does not fit at all (800x600 here).
        const TPanelLayout full = ArrangePanel(box, StatusColumnLines(ShownColumnMoment()), ColumnLargestFontSize);
        const bool fullLegend = std::any_of(column.Lines.begin(), column.Lines.end(), [](const auto& set) {
            return set.Line.Text.rfind(
                       "Erde au\xDF"
                       "erhalb",
                       0) == 0;
        });
        EXPECT_EQ(fullLegend, full.Complete && full.FontSize == column.FontSize) << "font size " << full.FontSize;
        EXPECT_EQ(fullLegend, width != 800);
        const TPanelLayout help = ArrangePanel(HelpPageBox(), HelpPageLines(), HelpPageLargestFontSize);
        EXPECT_TRUE(help.Complete) << "font size " << help.FontSize;
    }
}

// In English, whose texts are longer, the fullest column, the column beside
// the local view and the help page fit the largest and the smallest usual
// screen too, and every line of them is English.
TEST_F(StatusColumnTest, TheColumnAndTheHelpPageFitInEnglish)
{
    EnglishCatalogue english;
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        StartOn(width, height);
        PickPlace(Pacific);
        ToggleContactCircles();
        ReportSavedFile("venusschatten-film01.gif");
        ReportError("The file \"venusschatten02.gif\" cannot be saved.");
        TPanelBox box;
        ASSERT_TRUE(StatusColumnBox(box));
        for (const char* key : {"", "l"}) {
            SCOPED_TRACE(key);
            Ticks(key, 1);
            const TPanelLayout column = ArrangeStatusColumn(box, ShownColumnMoment());
            EXPECT_TRUE(column.Complete) << "font size " << column.FontSize;
            std::vector<std::string> texts;
            for (const TPanelLayout::TSetLine& set : column.Lines)
                texts.push_back(set.Line.Text);
            EXPECT_TRUE(HasLineStartingWith(texts, "Transit of Venus (CET, UT")) << Joined(texts);
            EXPECT_TRUE(HasLineStartingWith(texts, "h: help, Ctrl+C: quit")) << Joined(texts);
            for (const char* german : {"Zeit", "Modell", "Legende", "Kontakt", "Ort", "Schatten"})
                EXPECT_FALSE(HasLineStartingWith(texts, german)) << german << Joined(texts);
        }
        Ticks("l", 1);
        const TPanelLayout help = ArrangePanel(HelpPageBox(), HelpPageLines(), HelpPageLargestFontSize);
        EXPECT_TRUE(help.Complete) << "font size " << help.FontSize;
        EXPECT_EQ(help.Lines.front().Line.Text, "Help (the next key closes it)");
    }
}

// While the local view is shown, the column's legend names the view and its
// orientation after each of l, o and i, and the keys that change them, in
// place of the globe's colours; the column on the screen follows each key
// and still fits the smallest usual screen with a place and its panel.
TEST_F(StatusColumnTest, TheLocalViewsOrientationAndKeysStandInTheColumn)
{
    struct ViewStep {
        const char* Key;
        const char* View;  // the line naming the view, nullptr for the globe
    };
    const ViewStep steps[] = {
        {"l", "Ansicht vom Ort: Nord oben"},
        {"o", "Ansicht vom Ort: Zenit oben"},
        {"i", "Ansicht vom Ort: Zenit oben, um 180\xB0 gedreht"},
        {"o", "Ansicht vom Ort: Nord oben, um 180\xB0 gedreht"},
        {"i", "Ansicht vom Ort: Nord oben"},
        {"w", nullptr},
    };
    StartOn(800, 600);
    PickPlace(Pacific);
    Ticks("", 2);
    QImage before = Strip();
    for (const ViewStep& step : steps) {
        SCOPED_TRACE(step.Key);
        Ticks(step.Key, 1);
        ASSERT_EQ(CurrentRun().LocalViewShown, step.View != nullptr);
        std::vector<std::string> texts;
        for (const TPanelLine& line : StatusColumnLines(ShownColumnMoment()))
            texts.push_back(line.Text);
        const bool globe = step.View == nullptr;
        if (!globe) {
            EXPECT_TRUE(std::find(texts.begin(), texts.end(), step.View) != texts.end()) << Joined(texts);
        }
        EXPECT_EQ(HasLineStartingWith(texts, "Ansicht vom Ort"), !globe) << Joined(texts);
        EXPECT_EQ(HasLineStartingWith(texts, "o: "), !globe) << Joined(texts);
        EXPECT_EQ(HasLineStartingWith(texts,
                                      "Erde au\xDF"
                                      "erhalb des Schattens"),
                  globe)
            << Joined(texts);
        EXPECT_EQ(HasLineStartingWith(texts, "c: Kontaktkreise zeigen"), globe) << Joined(texts);
        EXPECT_TRUE(HasLineStartingWith(texts, "h: Hilfe, Strg+C: Ende")) << Joined(texts);
        const QImage shown = Strip();
        EXPECT_NE(shown, before);
        ForgetStatusColumn();
        RefreshStatusColumn(ShownColumnMoment());
        EXPECT_EQ(Strip(), shown) << "a text went stale";
        before = shown;
        TPanelBox box;
        ASSERT_TRUE(StatusColumnBox(box));
        const TPanelLayout column = ArrangeStatusColumn(box, ShownColumnMoment());
        EXPECT_TRUE(column.Complete) << "font size " << column.FontSize;
    }
}

TEST(WrapLine, BreaksAtBlanksAndIndentsTheRest)
{
    EXPECT_EQ(WrapLine("Zeitpunkt: 5.6.2012 23.14 MEZ", 20),
              (std::vector<std::string>{"Zeitpunkt: 5.6.2012", "  23.14 MEZ"}));
    EXPECT_EQ(WrapLine("Erde au\xDF"
                       "erhalb des Schattens",
                       13, 0),
              (std::vector<std::string>{"Erde",
                                        "au\xDF"
                                        "erhalb des",
                                        "Schattens"}));
    EXPECT_EQ(WrapLine("venusschatten-film01.gif", 10),
              (std::vector<std::string>{"venusschat", "  ten-film", "  01.gif"}));
    EXPECT_TRUE(WrapLine("kurz", 0).empty());
}

// The help page stands over the picture until the next key, which does
// nothing else; then the picture is back pixel for pixel.
TEST_F(StatusColumnTest, TheHelpPageComesAndGoesLeavingThePictureAsItWas)
{
    Ticks("", 1);
    const QImage picture = Surface().copy();
    for (char key : {'h', '\x01', '?'}) {
        SCOPED_TRACE(static_cast<int>(key));
        Ticks(std::string(1, key), 1);
        ASSERT_TRUE(HelpPageShown());
        const QImage help = Surface().copy();
        EXPECT_NE(help, picture);
        const QRect dateAndTime(MaxY() + 1, 0, MaxX() - MaxY(), 2 * CharHeight + 1);
        EXPECT_EQ(help.copy(dateAndTime), picture.copy(dateAndTime)) << "the shown date and time stay";
        const TPanelBox box = HelpPageBox();
        EXPECT_TRUE(ColoursIn(box).count(ColorWhite)) << "the page's text";
        Ticks("", 3);
        EXPECT_EQ(Surface(), help) << "it stays";
        Ticks("s", 1);
        EXPECT_FALSE(HelpPageShown());
        EXPECT_EQ(SnapshotCount, 0) << "the closing key is no command";
        EXPECT_EQ(Surface(), picture);
    }
}

TEST_F(StatusColumnTest, NothingPlaysOverTheHelpPage)
{
    Ticks("a", 1);
    Ticks("h", 1);
    const int64_t offset = CurrentRun().ShownOffsetSeconds;
    const QImage help = Surface().copy();
    for (int i = 0; i < 5; ++i) {
        TestClockMs += 100;
        Ticks("", 1);
    }
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, offset);
    EXPECT_EQ(Surface(), help);
    Ticks("x", 1);
    TestClockMs += 100;
    Ticks("", 1);
    EXPECT_EQ(CurrentRun().ShownOffsetSeconds, offset + 600) << "playing goes on afterwards";
}

// At each contact the place stands on the circle of that contact: the
// exterior one at I and IV, the interior one at II and III.
TEST(ContactCircles, AreTheConesOfTheLocalContacts)
{
    ResetTransitState();
    const TLocalCircumstances c = ComputeLocalCircumstances(Pacific, TCalendarDate{5, 6, 2012}, 23.14L, ModelInUse());
    ASSERT_EQ(c.Transit, TLocalTransit::Visible);
    const std::pair<int, bool> events[] = {
        {ContactI, true}, {ContactII, false}, {ContactIII, false}, {ContactIV, true}};
    for (const auto& [event, exterior] : events) {
        SCOPED_TRACE(event);
        ASSERT_TRUE(c.Events[event].Occurs);
        const TCetMoment m = CetMomentOf(c.Events[event].JulianDate);
        TVector velocity;
        long double angle = 0;
        TransitGeometry(m.Date, m.Time, velocity, angle);
        ComputeShadowCentre(m.Date, m.Time);
        ComputeShadowRadius(m.Date, m.Time);
        const TVector p = PlaceInDrawingFrame(Pacific);
        const long double distance = std::hypot(p.X - ShadowCentre.X, p.Z - ShadowCentre.Z);
        const TContactCircleRadii radii = ContactCircleRadii();
        // The contact times are kept to 0.01 s, in which the shadow moves
        // less than 1e-4 Earth radii.
        EXPECT_NEAR(distance, exterior ? radii.Exterior : radii.Interior, 1e-4L);
        EXPECT_NEAR(radii.Exterior - RSchatten, RSchatten - radii.Interior, 1e-15L);
    }
}

// The exterior circle a minute after the place's contact I runs through the
// globe: its pixels lie on the circle about the shadow's centre; with the
// circles off again the picture is the plain one, byte for byte.
TEST_F(StatusColumnTest, TheCirclesAreDrawnAtTheirRadiiAndOffByDefault)
{
    TimeText = "23.06";
    std::string failed;
    ASSERT_TRUE(ParseEnteredTexts(failed));
    ComputeAndDrawScene();
    Ticks("", 1);
    const std::vector<uint8_t> plain = SquareIndices();
    EXPECT_EQ(std::count(plain.begin(), plain.end(), ExteriorCircleColor()), 0);

    Ticks("c", 1);
    ASSERT_TRUE(CurrentRun().ContactCirclesShown);
    const std::vector<uint8_t> circles = SquareIndices();
    // The circle in pixels, unrounded: a large one is drawn about the exact centre.
    const long double cx = (ShadowCentre.X - WindowXMin) * ScaleX + ViewportLeft;
    const long double cy = (WindowYMax - ShadowCentre.Z) * ScaleY + ViewportTop;
    const long double r = ContactCircleRadii().Exterior * ScaleX;
    int onCircle = 0;
    const int32_t side = MaxY() + 1;
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x)
            if (circles[static_cast<size_t>(y) * side + x] == ExteriorCircleColor()) {
                ++onCircle;
                EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 1.5L) << x << "," << y;
            }
    EXPECT_GT(onCircle, side / 2) << "a line across the square";

    // A frame of a film (the scene of one moment, its texts in the square)
    // has them too.
    DrawSceneFor(EnteredSceneMoment(), MaxY());
    const std::vector<uint8_t> frame = SquareIndices();
    for (size_t i = 0; i < frame.size(); ++i)
        ASSERT_EQ(frame[i] == ExteriorCircleColor(), circles[i] == ExteriorCircleColor()) << i;

    Ticks("c", 1);
    EXPECT_EQ(SquareIndices(), plain);
}

// The title screen's text ends above the input dialog on every usual screen
// and is not cut at the right edge.
TEST(TitleScreen, LeavesRoomForTheInputDialog)
{
    const std::pair<int32_t, int32_t> screens[] = {{1280, 1024}, {1920, 1080}, {1366, 768}, {800, 600}};
    StartGraphicsKernel("/opt/bin/venusschatten");
    TEingabeDialog dialog;
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        CreateSurface(width, height);
        InitGraphics("Courier", 10, 0);
        InitPalette();
        ClearScreen();
        ShowHeader(std::string(VENUS_SHIPPED_DATA_DIR) + "/venusschatten.txt", "Courier", VersionText, ColorBlack);
        int32_t lowest = -1, rightmost = -1;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (PixelColorIndex(x, y) != ColorWhite) {
                    lowest = y;
                    rightmost = std::max(rightmost, x);
                }
        // The dialog is centred with its frame, a window manager's title bar
        // included.
        constexpr int32_t TitleBar = 32;
        EXPECT_GT(lowest, 0) << "the title is drawn";
        EXPECT_LT(lowest, (height - (dialog.height() + TitleBar)) / 2);
        EXPECT_LT(rightmost, width - 1);
    }
}
