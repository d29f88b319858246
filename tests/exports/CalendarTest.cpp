// The calendar's lines as RFC 5545 asks (folding, escaping) and its events
// for a place's circumstances made by hand, in German and in English.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exports/Calendar.h"
#include "tests/support/EnglishCatalogue.h"

namespace {

std::vector<std::string> PhysicalLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string Unfolded(const std::string& text)
{
    std::string out = text;
    for (size_t at; (at = out.find("\r\n ")) != std::string::npos;)
        out.erase(at, 3);
    return out;
}

TEST(Calendar, LinesAreFoldedAtSeventyFiveOctetsNeverInsideACharacter)
{
    const std::string umlauts(80, 'a');
    const std::vector<std::string> cases = {
        "SUMMARY:kurz", std::string(75, 'x'), std::string(76, 'x'), std::string(300, 'y'),
        // "ö" is two octets; one straddles the 75th octet.
        "DESCRIPTION:" + std::string(62, 'a') + "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6" + umlauts};
    for (const std::string& line : cases) {
        const std::string folded = FoldedLine(line);
        EXPECT_EQ(Unfolded(folded), line + "\r\n");
        for (const std::string& physical : PhysicalLines(folded)) {
            EXPECT_LE(physical.size(), 75u);
            // No continuation byte begins a line after its space.
            const size_t first = physical.starts_with(" ") ? 1 : 0;
            if (physical.size() > first) {
                EXPECT_NE(static_cast<unsigned char>(physical[first]) & 0xC0, 0x80) << physical;
            }
        }
    }
}

TEST(Calendar, TextValuesEscapeWhatRfc5545Reserves)
{
    EXPECT_EQ(EscapedText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    EXPECT_EQ(EscapedText("Sonnenhöhe 13.0°"), "Sonnenhöhe 13.0°");
}

// A place that sees the end of the transit: I and II below the horizon,
// III and IV above (the times of Berlin in 2012, default model).
TLocalCircumstances PlaceSeeingTheEnd()
{
    TLocalCircumstances c;
    c.Place = TGeoPlace{52.5244L * Pi / 180, 13.4105L * Pi / 180};
    c.PlaceName = "Berlin";
    c.Transit = TLocalTransit::Visible;
    c.Visibility = TVisibility::EndOnly;
    const struct {
        long double JulianDate, AltitudeDegrees;
    } events[TransitEventCount] = {{2456084.416296L, -13.4L},
                                   {2456084.428600L, -14.0L},
                                   {2456084.558831L, -8.8L},
                                   {2456084.688380L, 13.0L},
                                   {2456084.700567L, 15.5L}};
    for (int i = 0; i < TransitEventCount; ++i) {
        TTransitEvent& e = c.Events[static_cast<size_t>(i)];
        e.Occurs = true;
        e.JulianDate = events[i].JulianDate;
        e.SunAltitude = events[i].AltitudeDegrees * Pi / 180;
        e.SunAboveHorizon = e.SunAltitude > 0;
    }
    return c;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(Calendar, OneEventPerContactAndOneForTheVisiblePart)
{
    const std::string text = CalendarOf(PlaceSeeingTheEnd(), TPlanet::Venus, {"Modell: einfach"}, "20260101T000000Z");
    const std::string lines = Unfolded(text);
    EXPECT_TRUE(lines.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:"));
    EXPECT_TRUE(lines.ends_with("END:VCALENDAR\r\n"));
    EXPECT_EQ(Count(lines, "BEGIN:VEVENT\r\n"), 5u);
    EXPECT_EQ(Count(lines, "END:VEVENT\r\n"), 5u);
    for (const char* contact : {"I", "II", "III", "IV"})
        EXPECT_EQ(Count(lines, std::string("SUMMARY:Venustransit: Kontakt ") + contact + "\r\n"), 1u) << contact;
    // 2456084.688380 is 2012-06-06 04:31:16 UT, 2456084.700567 04:48:49.
    EXPECT_NE(lines.find("SUMMARY:Venustransit: sichtbar\\, Kontakt III bis IV\r\nGEO"), std::string::npos);
    EXPECT_NE(lines.find("DTSTART:20120606T043116Z\r\nDTEND:20120606T044849Z\r\nSUMMARY:Venustransit: sichtbar"),
              std::string::npos);
    EXPECT_NE(lines.find("DTSTART:20120606T043116Z\r\nDTEND:20120606T043216Z\r\nSUMMARY:Venustransit: Kontakt III"),
              std::string::npos);
    EXPECT_NE(lines.find("GEO:52.524400;13.410500\r\nLOCATION:Berlin\r\n"), std::string::npos);
    // The angles follow the altitude (their values: observer/SkyAngles, tested there), the notes last.
    EXPECT_NE(lines.find("DESCRIPTION:Sonnenhöhe -13.4° (unter dem Horizont\\, nicht sichtbar)\\nAzimut "),
              std::string::npos);
    EXPECT_EQ(Count(lines, "°\\nModell: einfach\r\n"), 5u);
    EXPECT_NE(lines.find("UID:2012-06-06-venustransit-kontakt-IV-52.5244-13.4105@venusschatten\r\n"),
              std::string::npos);
    EXPECT_EQ(Count(lines, "DTSTAMP:20260101T000000Z\r\n"), 5u);
}

TEST(Calendar, TheVisibleEventNeedsTwoContactsAboveTheHorizon)
{
    TLocalCircumstances c = PlaceSeeingTheEnd();
    c.Events[ContactIII].SunAboveHorizon = false;
    EXPECT_EQ(Count(CalendarOf(c, TPlanet::Venus, {}, "20260101T000000Z"), "BEGIN:VEVENT"), 4u);
    // A grazing transit: Venus never wholly on the Sun, no II and III; only
    // IV above the horizon, so no visible part between two contacts.
    c = PlaceSeeingTheEnd();
    c.Events[ContactII].Occurs = c.Events[ContactIII].Occurs = false;
    const std::string text = CalendarOf(c, TPlanet::Venus, {}, "20260101T000000Z");
    EXPECT_EQ(Count(text, "BEGIN:VEVENT"), 2u);
    EXPECT_EQ(Count(text, "Kontakt II\r\n"), 0u);
    // No city near: no LOCATION.
    c.PlaceName.clear();
    EXPECT_EQ(Count(CalendarOf(c, TPlanet::Venus, {}, "20260101T000000Z"), "LOCATION"), 0u);
}

TEST(Calendar, APlaceHasContactsWhereVenusTouchesTheSunAboveOrBelowTheHorizon)
{
    const struct {
        TLocalTransit Transit;
        bool Has;
    } cases[] = {{TLocalTransit::Visible, true},
                 {TLocalTransit::BelowHorizon, true},
                 {TLocalTransit::NotReached, false},
                 {TLocalTransit::NoTransitNearby, false}};
    for (const auto& k : cases) {
        TLocalCircumstances c;
        c.Transit = k.Transit;
        EXPECT_EQ(HasContacts(c), k.Has) << static_cast<int>(k.Transit);
    }
}

}  // namespace

// ---- in English ------------------------------------------------------------------

namespace {

// The unfolded content lines whose name is one of the given ones.
std::vector<std::string> LinesNamed(const std::string& text, const std::vector<std::string>& names)
{
    std::vector<std::string> found;
    for (const std::string& line : PhysicalLines(Unfolded(text)))
        for (const std::string& name : names)
            if (line.starts_with(name + ":"))
                found.push_back(line);
    return found;
}

// Everything but what people read: the lines other than SUMMARY and DESCRIPTION.
std::vector<std::string> LinesForPrograms(const std::string& text)
{
    std::vector<std::string> kept;
    for (const std::string& line : PhysicalLines(Unfolded(text)))
        if (!line.starts_with("SUMMARY:") && !line.starts_with("DESCRIPTION:"))
            kept.push_back(line);
    return kept;
}

}  // namespace

// An English user's calendar is English where people read it, and otherwise
// the German one's twin: the same UIDs (importing it again in the other
// language updates the events instead of doubling them), times, GEO,
// LOCATION and the visibility's word that the other exports write.
TEST(Calendar, InEnglishOnlyTheWordsForPeopleChange)
{
    for (const TPlanet planet : {TPlanet::Venus, TPlanet::Mercury}) {
        const TLocalCircumstances c = PlaceSeeingTheEnd();
        const std::string german = CalendarOf(c, planet, {"Modell: einfach"}, "20260101T000000Z");
        std::string english;
        {
            EnglishCatalogue catalogue;
            ASSERT_TRUE(catalogue.Loaded());
            english = CalendarOf(c, planet, {"Model: simple"}, "20260101T000000Z");
        }
        EXPECT_EQ(LinesForPrograms(english), LinesForPrograms(german));
        EXPECT_EQ(LinesNamed(english, {"UID"}).size(), 5u);

        const std::string transit = planet == TPlanet::Venus ? "Transit of Venus" : "Transit of Mercury";
        const std::vector<std::string> summaries = {
            "SUMMARY:" + transit + ": contact I", "SUMMARY:" + transit + ": contact II",
            "SUMMARY:" + transit + ": contact III", "SUMMARY:" + transit + ": contact IV",
            "SUMMARY:" + transit + ": visible\\, contact III to IV"};
        EXPECT_EQ(LinesNamed(english, {"SUMMARY"}), summaries);

        const std::vector<std::string> descriptions = LinesNamed(english, {"DESCRIPTION"});
        ASSERT_EQ(descriptions.size(), 5u);
        EXPECT_TRUE(descriptions[0].starts_with(
            "DESCRIPTION:Sun's altitude -13.4° (below the horizon\\, not visible)\\nAzimuth "))
            << descriptions[0];
        EXPECT_TRUE(descriptions[2].starts_with("DESCRIPTION:Sun's altitude 13.0° (above the horizon)\\nAzimuth "))
            << descriptions[2];
        EXPECT_TRUE(descriptions[4].starts_with(
            "DESCRIPTION:Seen: Ende\\nIII: Sun's altitude 13.0° (above the horizon)\\nIII: Azimuth "))
            << descriptions[4];
        for (const std::string& d : descriptions) {
            EXPECT_NE(d.find("°\\, position angle P "), std::string::npos) << d;
            EXPECT_NE(d.find("°\\, zenith angle Z "), std::string::npos) << d;
            EXPECT_TRUE(d.ends_with("°\\nModel: simple")) << d;
        }
        for (const std::string& line : LinesNamed(english, {"SUMMARY", "DESCRIPTION"}))
            for (const char* word : {"Kontakt", "transit:", "sichtbar", "Sonne", "Horizont", "Azimut ",
                                     "Positionswinkel", "Zu sehen", " bis "})
                EXPECT_EQ(line.find(word), std::string::npos) << word << " in " << line;
    }
}

// The German calendar of Mercury names Mercury, in the same words as Venus's.
TEST(Calendar, AMercuryCalendarNamesMercury)
{
    const std::string text = Unfolded(CalendarOf(PlaceSeeingTheEnd(), TPlanet::Mercury, {}, "20260101T000000Z"));
    EXPECT_EQ(Count(text, "SUMMARY:Merkurtransit: Kontakt "), 4u);
    EXPECT_EQ(Count(text, "SUMMARY:Merkurtransit: sichtbar\\, Kontakt III bis IV\r\n"), 1u);
    EXPECT_EQ(Count(text, "UID:2012-06-06-merkurtransit-kontakt-I-52.5244-13.4105@venusschatten\r\n"), 1u);
    EXPECT_EQ(Count(text, "Venus"), 0u);
}
