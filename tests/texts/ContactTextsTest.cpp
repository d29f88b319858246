// The texts of a place's circumstances: clock times, the panel's lines in
// Windows-1252 and the terminal's in UTF-8.
#include "texts/ContactTexts.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EnglishCatalogue.h"

namespace {

constexpr long double Degree = Pi / 180;

long double Sexagesimal(int degrees, int minutes)
{
    const long double magnitude = std::abs(degrees) + minutes / 60.0L;
    return degrees < 0 ? -magnitude : magnitude;
}

// Julian Date (UT) of a UT calendar date and clock time.
long double UT(TCalendarDate date, int hour, int minute, long double second)
{
    return JulianDate(date, 1.00L) + (hour * 3600 + minute * 60 + second) / SecondsPerDay;
}

// ---- clock times -----------------------------------------------------------------

TEST(ClockTimeText, IsTheIsoDateAndTheTimeOfDay)
{
    const TClockTime t{{5, 6, 812}, 7, 4, 9};
    EXPECT_EQ(FormatIsoDate(t), "0812-06-05");
    EXPECT_EQ(FormatClockTime(t), "07:04:09");
}

// ---- texts -----------------------------------------------------------------------

TLocalCircumstances MontrealEvening()
{
    const TCalendarDate j5{5, 6, 2012}, j6{6, 6, 2012};
    TLocalCircumstances c;
    c.Place = {Sexagesimal(45, 31) * Degree, Sexagesimal(-73, 34) * Degree};
    c.Model = TModel::Precise;
    c.Transit = TLocalTransit::Visible;
    c.Visibility = TVisibility::BeginningOnly;
    c.Events[ContactI] = {true, UT(j5, 22, 4, 11), 24.44L * Degree, true};
    c.Events[ContactII] = {true, UT(j5, 22, 21, 50), 21.06L * Degree, true};
    c.Events[GreatestTransit] = {true, UT(j6, 1, 29, 3), -12.34L * Degree, false};
    c.Events[ContactIII] = {false, 0, 0, false};
    c.Events[ContactIV] = {true, UT(j6, 4, 49, 59.7L), -30.0L * Degree, false};
    return c;
}

TEST(PanelTexts, PlaceEventsAndVisibilityInWindows1252)
{
    const std::vector<std::string> want = {
        "Ort: 45.52\xB0 N, 73.57\xB0 W",
        "Venustransit (MEZ, UT, Sonnenh\xF6he):",
        "I     5.6.   23:04:11 MEZ  22:04:11 UT   24.4\xB0",
        "II    5.6.   23:21:50 MEZ  22:21:50 UT   21.1\xB0",
        "Mitte 6.6.   02:29:03 MEZ  01:29:03 UT  -12.3\xB0 nicht sichtbar",
        "III   entf\xE4llt (Venus nie ganz vor der Sonne)",
        "IV    6.6.   05:50:00 MEZ  04:50:00 UT  -30.0\xB0 nicht sichtbar",
        "Zu sehen: Beginn",
    };
    EXPECT_EQ(PanelLines(MontrealEvening()), want);
}

// The angles are the precise model's (observer/SkyAngles.h, checked against
// ERFA in tests/observer); Montreal sees Venus enter at the upper left of the
// Sun low in the west-northwest, as the published maps draw it.
TEST(PanelTexts, TerminalLinesInUtf8)
{
    const std::vector<std::string> want = {
        "Ort 45.5167 N 73.5667 W",
        "I 2012-06-05 22:04:11 UT 23:04:11 MEZ Hoehe 24.4 Azimut 278.3 P 41.3 Z 352.6 sichtbar",
        "II 2012-06-05 22:21:50 UT 23:21:50 MEZ Hoehe 21.1 Azimut 281.2 P 38.8 Z 350.7 sichtbar",
        "Mitte 2012-06-06 01:29:03 UT 02:29:03 MEZ Hoehe -12.3 Azimut 313.7 P 344.0 Z 310.6 nicht sichtbar",
        "III entfaellt",
        "IV 2012-06-06 04:50:00 UT 05:50:00 MEZ Hoehe -30.0 Azimut 359.3 P 289.0 Z 288.4 nicht sichtbar",
        "Transit: Beginn",
    };
    EXPECT_EQ(TerminalLines(MontrealEvening()), want);
}

// One decimal, rounded first and then brought into [0, 360): no "360.0"
// and no "-0.0".
TEST(PanelTexts, AnglesArePrintedOnceAroundTheCircle)
{
    const std::pair<long double, const char*> cases[] = {
        {0, "0.0"},     {359.96L, "0.0"}, {-0.01L, "0.0"},    {359.94L, "359.9"},
        {-90, "270.0"}, {720.26L, "0.3"}, {180.04L, "180.0"}, {40.95001L, "41.0"},
    };
    for (const auto& [degrees, text] : cases)
        EXPECT_EQ(FullTurnDegrees(degrees * Degree), text) << static_cast<double>(degrees);
}

// Montreal's clock in June 2012, as places/LocalClock gives it: UT - 4 h, so
// that contact I falls in the afternoon of 5 June there. III does not occur.
TLocalTimes MontrealClock()
{
    TLocalTimes local;
    local.Zone = "America/Toronto (UTC-04:00)";
    local.ScriptZone = local.Zone;
    local.Events[ContactI] = {{5, 6, 2012}, 18, 4, 11};
    local.Events[ContactII] = {{5, 6, 2012}, 18, 21, 50};
    local.Events[GreatestTransit] = {{5, 6, 2012}, 21, 29, 3};
    local.Events[ContactIV] = {{6, 6, 2012}, 0, 50, 0};
    return local;
}

TEST(PanelTexts, TheLocalClockFollowsTheUtAndItsZoneThePlace)
{
    const std::vector<std::string> terminal = {
        "Ort 45.5167 N 73.5667 W",
        "Zeitzone America/Toronto (UTC-04:00)",
        "I 2012-06-05 22:04:11 UT 23:04:11 MEZ Hoehe 24.4 Azimut 278.3 P 41.3 Z 352.6 Ortszeit 2012-06-05 18:04:11 "
        "sichtbar",
        "II 2012-06-05 22:21:50 UT 23:21:50 MEZ Hoehe 21.1 Azimut 281.2 P 38.8 Z 350.7 Ortszeit 2012-06-05 18:21:50 "
        "sichtbar",
        "Mitte 2012-06-06 01:29:03 UT 02:29:03 MEZ Hoehe -12.3 Azimut 313.7 P 344.0 Z 310.6 Ortszeit 2012-06-05 "
        "21:29:03 nicht sichtbar",
        "III entfaellt",
        "IV 2012-06-06 04:50:00 UT 05:50:00 MEZ Hoehe -30.0 Azimut 359.3 P 289.0 Z 288.4 Ortszeit 2012-06-06 00:50:00 "
        "nicht sichtbar",
        "Transit: Beginn",
    };
    EXPECT_EQ(TerminalLines(MontrealEvening(), MontrealClock()), terminal);
    const std::vector<std::string> panel = {
        "Ort: 45.52\xB0 N, 73.57\xB0 W",
        "Zeitzone: America/Toronto (UTC-04:00)",
        "Venustransit (MEZ, UT, Ortszeit, Sonnenh\xF6he):",
        "I     5.6.   23:04:11  22:04:11  18:04:11  24.4\xB0",
        "II    5.6.   23:21:50  22:21:50  18:21:50  21.1\xB0",
        "Mitte 6.6.   02:29:03  01:29:03  21:29:03 -12.3\xB0 nicht sichtbar",
        "III   entf\xE4llt (Venus nie ganz vor der Sonne)",
        "IV    6.6.   05:50:00  04:50:00  00:50:00 -30.0\xB0 nicht sichtbar",
        "Zu sehen: Beginn",
    };
    EXPECT_EQ(PanelLines(MontrealEvening(), MontrealClock()), panel);
}

TEST(PanelTexts, ANearbyCityIsNamedBeforeTheDegrees)
{
    TLocalCircumstances c = MontrealEvening();
    c.PlaceName =
        "Montr\xE9"
        "al";
    EXPECT_EQ(PanelLines(c).front(),
              "Ort: Montr\xE9"
              "al, 45.52\xB0 N 73.57\xB0 W");
    EXPECT_EQ(TerminalLines(c).front(),
              "Ort Montr\xC3\xA9"
              "al, 45.5167 N 73.5667 W");
}

TEST(PanelTexts, EveryVisibilityHasItsWord)
{
    const std::pair<TVisibility, const char*> words[] = {
        // clang-format off
        {TVisibility::Whole, "ganz"},           {TVisibility::BeginningOnly, "Beginn"},
        {TVisibility::EndOnly, "Ende"},         {TVisibility::BeginningAndEnd, "Beginn+Ende"},
        {TVisibility::MiddleOnly, "Mitte"},     {TVisibility::Nothing, "keiner"},
        // clang-format on
    };
    for (const auto& [visibility, word] : words) {
        TLocalCircumstances c = MontrealEvening();
        c.Visibility = visibility;
        EXPECT_EQ(TerminalLines(c).back(), std::string("Transit: ") + word);
    }
}

TEST(PanelTexts, APlaceThatSeesNoTransitSaysWhy)
{
    TLocalCircumstances c = MontrealEvening();
    c.Place = {-34.6L * Degree, (151.25L - 360) * Degree};  // shown in [-180, 180]
    c.Transit = TLocalTransit::BelowHorizon;
    c.Visibility = TVisibility::Nothing;
    std::vector<std::string> panel = PanelLines(c);
    ASSERT_EQ(panel.size(), 9u);
    EXPECT_EQ(panel.front(), "Ort: 34.60\xB0 S, 151.25\xB0 O");
    EXPECT_EQ(panel.back(), "Hier kein Transit zu sehen: die Sonne steht unter dem Horizont.");
    EXPECT_EQ(TerminalLines(c).back(), "Transit: keiner");

    c.Transit = TLocalTransit::NotReached;
    panel = PanelLines(c);
    ASSERT_EQ(panel.size(), 2u);
    EXPECT_EQ(panel.back(), "Hier kein Transit zu sehen: Venus zieht neben der Sonne vorbei.");

    c.Transit = TLocalTransit::NoTransitNearby;
    EXPECT_EQ(PanelLines(c).back(),
              "Kein Venustransit innerhalb von \xB1"
              "12 Stunden.");
    const std::vector<std::string> terminal = TerminalLines(c);
    ASSERT_EQ(terminal.size(), 2u);
    EXPECT_EQ(terminal.back(), "Transit: keiner");
}

// The panel names the planet of the circumstances it lists.
TEST(PanelTexts, ThePanelNamesThePlanet)
{
    TLocalCircumstances c = MontrealEvening();
    EXPECT_EQ(PanelLines(c)[1], "Venustransit (MEZ, UT, Sonnenh\xF6he):");
    c.Planet = TPlanet::Mercury;
    EXPECT_EQ(PanelLines(c)[1], "Merkurtransit (MEZ, UT, Sonnenh\xF6he):");
    c.Transit = TLocalTransit::NoTransitNearby;
    c.Events = {};
    EXPECT_EQ(PanelLines(c).back(),
              "Kein Merkurtransit innerhalb von \xB1"
              "12 Stunden.");
    c.Transit = TLocalTransit::NotReached;
    EXPECT_EQ(PanelLines(c).back(), "Hier kein Transit zu sehen: Merkur zieht neben der Sonne vorbei.");
}

}  // namespace

// ---- in English ------------------------------------------------------------------

// The panel is read by people: every word in English, the columns as wide as
// in German. The terminal's lines are read by scripts too: their keys, event
// names and the visibility's word stay as they are, only the words meant for
// people change.
TEST(EnglishTexts, ThePanelIsEnglishAndTheTerminalKeepsItsKeys)
{
    EnglishCatalogue english;
    TLocalCircumstances c = MontrealEvening();
    c.PlaceName =
        "Montr\xE9"
        "al";
    EXPECT_EQ(PanelLines(c), (std::vector<std::string>{
                                 "Place: Montr\xE9"
                                 "al, 45.52\xB0 N 73.57\xB0 W",
                                 "Transit of Venus (CET, UT, Sun's altitude):",
                                 "I     5.6.   23:04:11 CET  22:04:11 UT   24.4\xB0",
                                 "II    5.6.   23:21:50 CET  22:21:50 UT   21.1\xB0",
                                 "Mid   6.6.   02:29:03 CET  01:29:03 UT  -12.3\xB0 not visible",
                                 "III   none (Venus never wholly on the Sun)",
                                 "IV    6.6.   05:50:00 CET  04:50:00 UT  -30.0\xB0 not visible",
                                 "Seen: beginning",
                             }));
    EXPECT_EQ(PanelLines(MontrealEvening(), MontrealClock())[1], "Time zone: America/Toronto (UTC-04:00)");
    EXPECT_EQ(PanelLines(MontrealEvening(), MontrealClock())[2],
              "Transit of Venus (CET, UT, local time, Sun's altitude):");
    EXPECT_EQ(TerminalLines(MontrealEvening(), MontrealClock()),
              (std::vector<std::string>{
                  "Ort 45.5167 N 73.5667 W",
                  "Zeitzone America/Toronto (UTC-04:00)",
                  "I 2012-06-05 22:04:11 UT 23:04:11 MEZ Hoehe 24.4 Azimut 278.3 P 41.3 Z 352.6 Ortszeit 2012-06-05 "
                  "18:04:11 visible",
                  "II 2012-06-05 22:21:50 UT 23:21:50 MEZ Hoehe 21.1 Azimut 281.2 P 38.8 Z 350.7 Ortszeit 2012-06-05 "
                  "18:21:50 visible",
                  "Mitte 2012-06-06 01:29:03 UT 02:29:03 MEZ Hoehe -12.3 Azimut 313.7 P 344.0 Z 310.6 Ortszeit "
                  "2012-06-05 21:29:03 not visible",
                  "III does not occur",
                  "IV 2012-06-06 04:50:00 UT 05:50:00 MEZ Hoehe -30.0 Azimut 359.3 P 289.0 Z 288.4 Ortszeit "
                  "2012-06-06 00:50:00 not visible",
                  "Transit: Beginn",
              }));
}

// Each visibility in both of its forms: the word the files keep and the word
// the screen shows; the middle of the transit as an event and as what is seen
// are two words in English.
TEST(EnglishTexts, EachVisibilityAndEventHasItsShownWord)
{
    EnglishCatalogue english;
    const struct {
        TVisibility Visibility;
        const char *Kept, *Shown;
    } words[] = {
        {TVisibility::Whole, "ganz", "whole"},        {TVisibility::BeginningOnly, "Beginn", "beginning"},
        {TVisibility::EndOnly, "Ende", "end"},        {TVisibility::BeginningAndEnd, "Beginn+Ende", "beginning+end"},
        {TVisibility::MiddleOnly, "Mitte", "middle"}, {TVisibility::Nothing, "keiner", "none"},
    };
    for (const auto& w : words) {
        EXPECT_STREQ(VisibilityWord(w.Visibility), w.Kept);
        EXPECT_EQ(ShownVisibilityWord(w.Visibility), w.Shown);
    }
    EXPECT_EQ(ShownEventName(GreatestTransit), "Mid");
    EXPECT_EQ(ShownEventName(ContactIII), "III");
}

// Why a place sees nothing, for each planet, as whole English sentences.
TEST(EnglishTexts, APlaceThatSeesNoTransitSaysWhyInEnglish)
{
    EnglishCatalogue english;
    TLocalCircumstances c = MontrealEvening();
    c.Place = {-34.6L * Degree, (151.25L - 360) * Degree};
    c.Transit = TLocalTransit::BelowHorizon;
    EXPECT_EQ(PanelLines(c).front(), "Place: 34.60\xB0 S, 151.25\xB0 E");
    EXPECT_EQ(PanelLines(c).back(), "No transit seen here: the Sun is below the horizon.");
    c.Transit = TLocalTransit::NotReached;
    c.Planet = TPlanet::Mercury;
    EXPECT_EQ(PanelLines(c).back(), "No transit seen here: Mercury passes beside the Sun.");
    c.Transit = TLocalTransit::NoTransitNearby;
    EXPECT_EQ(PanelLines(c).back(),
              "No transit of Mercury within \xB1"
              "12 hours.");
}

// A contact that does not occur (Montreal's III: the planet never wholly on
// the Sun there) names the planet of the circumstances, in either language.
TEST(EnglishTexts, AMissingContactNamesThePlanet)
{
    const struct {
        TPlanet Planet;
        bool English;
        const char* Line;
    } cases[] = {
        {TPlanet::Venus, false, "III   entf\xE4llt (Venus nie ganz vor der Sonne)"},
        {TPlanet::Mercury, false, "III   entf\xE4llt (Merkur nie ganz vor der Sonne)"},
        {TPlanet::Venus, true, "III   none (Venus never wholly on the Sun)"},
        {TPlanet::Mercury, true, "III   none (Mercury never wholly on the Sun)"},
    };
    for (const auto& k : cases) {
        std::optional<EnglishCatalogue> english;
        if (k.English)
            english.emplace();
        TLocalCircumstances c = MontrealEvening();
        c.Planet = k.Planet;
        EXPECT_EQ(PanelLines(c).at(5), k.Line);
        EXPECT_EQ(PanelLines(c, MontrealClock()).at(6), k.Line);
    }
}
