#include "exports/Calendar.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "astro/Calendar.h"
#include "base/Translation.h"
#include "exports/MapRegions.h"
#include "observer/SkyAngles.h"
#include "texts/ContactTexts.h"

namespace {

// UTC as iCalendar writes it: 20120605T220328Z.
std::string UtcStamp(long double julianDate)
{
    const TClockTime t = ClockTimeOf(julianDate, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.Date.Year, t.Date.Month, t.Date.Day, t.Hour,
                  t.Minute, t.Second);
    return text;
}

constexpr long double ContactEventSeconds = 60;

struct TCalendarEvent {
    std::string Uid, Summary;
    long double Start = 0, End = 0;  // UT Julian Dates
    std::vector<std::string> Description;
};

class TCalendarText {
public:
    void Line(const std::string& line) { text_ += FoldedLine(line); }
    void Event(const TLocalCircumstances& c, const TCalendarEvent& e, const std::string& stamp)
    {
        Line("BEGIN:VEVENT");
        Line("UID:" + e.Uid);
        Line("DTSTAMP:" + stamp);
        Line("DTSTART:" + UtcStamp(e.Start));
        Line("DTEND:" + UtcStamp(e.End));
        Line("SUMMARY:" + EscapedText(e.Summary));
        Line("GEO:" + Fixed(c.Place.Latitude * 180 / Pi, 6) + ";" + Fixed(c.Place.Longitude * 180 / Pi, 6));
        if (!c.PlaceName.empty())
            Line("LOCATION:" + EscapedText(c.PlaceName));
        std::string description;
        for (const std::string& d : e.Description)
            description += (description.empty() ? "" : "\n") + d;
        Line("DESCRIPTION:" + EscapedText(description));
        Line("TRANSP:TRANSPARENT");
        Line("END:VEVENT");
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The same place, transit and contact give the same UID: the place to a
// ten-thousandth of a degree (about 10 m), the transit by its greatest
// moment's UT date.
std::string Uid(const TLocalCircumstances& c, TPlanet planet, const std::string& what)
{
    std::string planetName = PlanetName(planet);
    for (char& ch : planetName)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string date = FormatIsoDate(ClockTimeOf(c.Events[GreatestTransit].JulianDate, 0));
    return date + "-" + planetName + "transit-" + what + "-" + Fixed(c.Place.Latitude * 180 / Pi, 4) + "-" +
           Fixed(c.Place.Longitude * 180 / Pi, 4) + "@venusschatten";
}

// The events' titles, whole for each planet so that a translation may word them its own way.
std::string ContactSummary(TPlanet planet, TDiscContact contact)
{
    //: Kontakt I to IV: first to fourth contact of the planet's disc with the Sun's.
    return Filled(planet == TPlanet::Mercury ? TrUtf8("Calendar", "Merkurtransit: Kontakt %1")
                                             : TrUtf8("Calendar", "Venustransit: Kontakt %1"),
                  {ContactName(contact)});
}

std::string VisibleSummary(TPlanet planet, TDiscContact first, TDiscContact last)
{
    //: The part of the transit seen with the Sun above the horizon, from
    //: contact %1 to contact %2.
    return Filled(planet == TPlanet::Mercury ? TrUtf8("Calendar", "Merkurtransit: sichtbar, Kontakt %1 bis %2")
                                             : TrUtf8("Calendar", "Venustransit: sichtbar, Kontakt %1 bis %2"),
                  {ContactName(first), ContactName(last)});
}

}  // namespace

std::vector<std::string> ContactDescription(const TLocalCircumstances& c, TTransitEventIndex index)
{
    const TTransitEvent& event = c.Events[index];
    const TSkyAngles a = SkyAnglesAt(c.Place, event.JulianDate, c.Model, c.Planet);
    const std::string altitude = Fixed(event.SunAltitude * 180 / Pi, 1);
    return {event.SunAboveHorizon
                ? Filled(TrUtf8("Calendar", "Sonnenhöhe %1° (über dem Horizont)"), {altitude})
                : Filled(TrUtf8("Calendar", "Sonnenhöhe %1° (unter dem Horizont, nicht sichtbar)"), {altitude}),
            //: The Sun's azimuth and the planet's position angle P (from the
            //: Sun's north point) and zenith angle Z (from its zenith point).
            Filled(TrUtf8("Calendar", "Azimut %1°, Positionswinkel P %2°, Z %3°"),
                   {FullTurnDegrees(a.SunAzimuth), FullTurnDegrees(a.PositionAngle), FullTurnDegrees(a.ZenithAngle)})};
}

bool HasContacts(const TLocalCircumstances& c)
{
    return c.Transit == TLocalTransit::Visible || c.Transit == TLocalTransit::BelowHorizon;
}

std::string CalendarOf(const TLocalCircumstances& c, TPlanet planet, const std::vector<std::string>& notes,
                       const std::string& stamp)
{
    TCalendarText out;
    out.Line("BEGIN:VCALENDAR");
    out.Line("VERSION:2.0");
    out.Line("PRODID:-//venusschatten//venusschatten//DE");
    out.Line("CALSCALE:GREGORIAN");
    out.Line("METHOD:PUBLISH");
    std::vector<TDiscContact> seen;  // the contacts with the Sun above the horizon
    for (int k = 0; k < DiscContactCount; ++k) {
        const auto contact = static_cast<TDiscContact>(k);
        const TTransitEvent& e = c.Events[EventOfContact(contact)];
        if (!e.Occurs)
            continue;
        TCalendarEvent event{Uid(c, planet, std::string("kontakt-") + ContactName(contact)),
                             ContactSummary(planet, contact), e.JulianDate,
                             e.JulianDate + ContactEventSeconds / SecondsPerDay,
                             ContactDescription(c, EventOfContact(contact))};
        event.Description.insert(event.Description.end(), notes.begin(), notes.end());
        out.Event(c, event, stamp);
        if (e.SunAboveHorizon)
            seen.push_back(contact);
    }
    if (seen.size() >= 2) {
        const TDiscContact first = seen.front(), last = seen.back();
        // The visibility's word is the one the other exports write, in every language.
        TCalendarEvent event{Uid(c, planet, "sichtbar"),
                             VisibleSummary(planet, first, last),
                             c.Events[EventOfContact(first)].JulianDate,
                             c.Events[EventOfContact(last)].JulianDate,
                             {Filled(TrUtf8("Calendar", "Zu sehen: %1"), {VisibilityWord(c.Visibility)})}};
        for (const TDiscContact contact : {first, last})
            for (const std::string& line : ContactDescription(c, EventOfContact(contact)))
                event.Description.push_back(std::string(ContactName(contact)) + ": " + line);
        event.Description.insert(event.Description.end(), notes.begin(), notes.end());
        out.Event(c, event, stamp);
    }
    out.Line("END:VCALENDAR");
    return out.Text();
}

std::string FoldedLine(const std::string& line)
{
    constexpr size_t LineOctets = 75;
    std::string folded;
    size_t at = 0, room = LineOctets;
    while (line.size() - at > room) {
        size_t cut = at + room;
        // Not inside a UTF-8 character: back up over continuation bytes.
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        folded += line.substr(at, cut - at) + "\r\n ";
        at = cut;
        room = LineOctets - 1;  // the leading space counts
    }
    return folded + line.substr(at) + "\r\n";
}

std::string EscapedText(const std::string& text)
{
    std::string escaped;
    for (const char ch : text) {
        if (ch == '\\' || ch == ';' || ch == ',')
            escaped += '\\';
        if (ch == '\n')
            escaped += "\\n";
        else
            escaped += ch;
    }
    return escaped;
}
