/*
 * Turns a place's computed transit circumstances into text. There are short visibility words,
 * clock, date and number formatting, and two line sets built from the same data. PanelLines gives
 * the on-screen panel: translated, Windows-1252, with fixed-width columns. TerminalLines gives the
 * terminal: UTF-8, German keys, sky angles and an optional local time. Both decide through
 * ListsEvents whether to list the contacts. Each contact line converts the event's Julian date
 * twice, once with offset 0 for UT and once with CetMinusUtHours for MEZ.
 */
#include "texts/ContactTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QCoreApplication>

#include "base/Translation.h"
#include "base/Windows1252.h"
#include "observer/SkyAngles.h"
#include "vecmath/Mathe.h"

// Never translated, unlike ShownVisibilityWord. Nothing, and any value the switch does not name,
// falls through to "keiner".
const char* VisibilityWord(TVisibility v)
{
    switch (v) {
    case TVisibility::Whole:
        return "ganz";
    case TVisibility::BeginningOnly:
        return "Beginn";
    case TVisibility::EndOnly:
        return "Ende";
    case TVisibility::BeginningAndEnd:
        return "Beginn+Ende";
    case TVisibility::MiddleOnly:
        return "Mitte";
    case TVisibility::Nothing:
        break;
    }
    return "keiner";
}

std::string ShownVisibilityWord(TVisibility v)
{
    switch (v) {
    case TVisibility::Whole:
        return Tr("ContactTexts", "ganz");
    case TVisibility::BeginningOnly:
        return Tr("ContactTexts", "Beginn");
    case TVisibility::EndOnly:
        return Tr("ContactTexts", "Ende");
    case TVisibility::BeginningAndEnd:
        return Tr("ContactTexts", "Beginn+Ende");
    // The disambiguation "seen" keeps this "Mitte" apart from the event column's "Mitte" (context
    // "event" in ShownEventName), so the two can be translated differently.
    case TVisibility::MiddleOnly:
        //: Only the middle of the transit is seen (the Sun rises after contact I
        //: and sets before IV).
        return Windows1252FromQString(QCoreApplication::translate("ContactTexts", "Mitte", "seen"));
    case TVisibility::Nothing:
        break;
    }
    return Tr("ContactTexts", "keiner");
}

// Only the greatest transit goes through the translator here; the other contacts keep EventName's
// text.
std::string ShownEventName(TTransitEventIndex event)
{
    //: Greatest transit, in a column of the contact names I, II, Mitte, III,
    //: IV: keep it short.
    return event == GreatestTransit
               ? Windows1252FromQString(QCoreApplication::translate("ContactTexts", "Mitte", "event"))
               : EventName(event);
}

// ---- clock times -----------------------------------------------------------------

std::string FormatClockTime(const TClockTime& t)
{
    char text[16];
    // Two digits each, zero-padded, so 23 h 4 min 11 s gives "23:04:11". snprintf cuts an oversize
    // result to the buffer instead of writing past it.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
    return text;
}

std::string FormatIsoDate(const TClockTime& t)
{
    char text[32];
    // Year, month and day come from the clock time's date, so 6 June 2012 gives "2012-06-06".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Date.Year, t.Date.Month, t.Date.Day);
    return text;
}

std::string Fixed(long double value, int decimals, int width)
{
    char text[64];
    // Width is a minimum and decimals the precision, so Fixed(-3.14159, 1, 6) gives "  -3.1".
    std::snprintf(text, sizeof text, "%*.*Lf", width, decimals, value);
    return text;
}

// ---- lines -----------------------------------------------------------------------

namespace {

constexpr long double DegreesPerRadian = 180 / Pi;

// "52.52 N" style: the magnitude in degrees and the hemisphere letter; a
// longitude is brought into [-180, 180] degrees first.
std::string Coordinate(long double radians, int decimals, const char* positive, const char* negative,
                       const std::string& degreeSign)
{
    // remainder by a full turn brings the angle into [-180°, 180°]. A longitude of 350° becomes
    // -10° and prints as "10.00° W". Latitudes already lie in range and are unchanged.
    const long double degrees = std::remainder(radians, TwoPi) * DegreesPerRadian;
    return Fixed(std::fabs(degrees), decimals) + degreeSign + " " + (degrees < 0 ? negative : positive);
}

std::string Padded(std::string text, size_t width)
{
    // Pads with spaces up to width but never shortens, so "Mitte" at width 6 becomes "Mitte "
    // while a longer name stays whole.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// " Ortszeit 2012-06-06 00:04:11", empty without a zone.
std::string LocalTimeField(const TLocalTimes& local, int index)
{
    // Keyed on ScriptZone. The time is the event's entry in local.Events at the same index as the
    // contact.
    if (local.ScriptZone.empty())
        return "";
    const TClockTime& t = local.Events[static_cast<size_t>(index)];
    return " Ortszeit " + FormatIsoDate(t) + " " + FormatClockTime(t);
}

// The panel's clock times: "23:04:11 MEZ  22:04:11 UT "; with a zone
// "23:04:11  22:04:11  00:04:11", whose columns the heading names, so that
// the line keeps the width of one without the local time and the status
// column its font.
std::string PanelClockTimes(const TClockTime& mez, const TClockTime& ut, const TLocalTimes& local, int index)
{
    if (local.Zone.empty())
        //: MEZ: Central European Time (CET); keep the columns' widths.
        return Filled(Tr("ContactTexts", "%1 MEZ  %2 UT "), {FormatClockTime(mez), FormatClockTime(ut)});
    return FormatClockTime(mez) + "  " + FormatClockTime(ut) + "  " +
           FormatClockTime(local.Events[static_cast<size_t>(index)]);
}

std::string PanelEventLine(TPlanet planet, int index, const TTransitEvent& e, const TLocalTimes& local)
{
    const std::string name = Padded(ShownEventName(static_cast<TTransitEventIndex>(index)), 6);
    // A contact that does not occur replaces the whole rest of the line with the reason, naming
    // the planet.
    if (!e.Occurs)
        return name + (planet == TPlanet::Mercury ? Tr("ContactTexts", "entfällt (Merkur nie ganz vor der Sonne)")
                                                  : Tr("ContactTexts", "entfällt (Venus nie ganz vor der Sonne)"));
    const TClockTime mez = ClockTimeOf(e.JulianDate, CetMinusUtHours);
    const TClockTime ut = ClockTimeOf(e.JulianDate, 0);
    // Day and month come from the MEZ date, so an event shortly after midnight MEZ shows the next
    // day even while UT is still on the previous one.
    const std::string dayAndMonth = std::to_string(mez.Date.Day) + "." + std::to_string(mez.Date.Month) + ".";
    std::string line = name + Padded(dayAndMonth, 6) + " " + PanelClockTimes(mez, ut, local, index) +
                       Fixed(e.SunAltitude * DegreesPerRadian, 1, 6) + "\xB0";
    // The altitude is still printed when the Sun is below the horizon; the note only follows it.
    if (!e.SunAboveHorizon)
        line += " " + Tr("ContactTexts", "nicht sichtbar");
    return line;
}

std::string TerminalEventLine(const TLocalCircumstances& c, int index, const TTransitEvent& e, const TLocalTimes& local)
{
    const std::string name = EventName(static_cast<TTransitEventIndex>(index));
    if (!e.Occurs)
        return name + " " + TrUtf8("ContactTexts", "entfaellt");
    const TClockTime ut = ClockTimeOf(e.JulianDate, 0);
    const TClockTime mez = ClockTimeOf(e.JulianDate, CetMinusUtHours);
    // The terminal order is the name, UT date and time, MEZ time, "Hoehe" and altitude, then
    // azimuth, P and Z, the optional local time, and finally sichtbar or nicht sichtbar. Scripts
    // can split on these fixed keys.
    return name + " " + FormatIsoDate(ut) + " " + FormatClockTime(ut) + " UT " + FormatClockTime(mez) + " MEZ Hoehe " +
           Fixed(e.SunAltitude * DegreesPerRadian, 1) + SkyAngleFields(c, e) + LocalTimeField(local, index) + " " +
           (e.SunAboveHorizon ? TrUtf8("ContactTexts", "sichtbar") : TrUtf8("ContactTexts", "nicht sichtbar"));
}

bool ListsEvents(const TLocalCircumstances& c)
{
    // Only these two cases have contact times to list. NotReached and NoTransitNearby show none.
    return c.Transit == TLocalTransit::Visible || c.Transit == TLocalTransit::BelowHorizon;
}

// The line that says why the place does not see the transit (Windows-1252);
// empty when it does or when there is none.
std::string Obstacle(TLocalTransit transit, TPlanet planet)
{
    // NoTransitNearby and Visible give an empty string. PanelLines writes its own line for the
    // first and never asks for the second.
    switch (transit) {
    case TLocalTransit::NotReached:
        return planet == TPlanet::Mercury
                   ? Tr("ContactTexts", "Hier kein Transit zu sehen: Merkur zieht neben der Sonne vorbei.")
                   : Tr("ContactTexts", "Hier kein Transit zu sehen: Venus zieht neben der Sonne vorbei.");
    case TLocalTransit::BelowHorizon:
        return Tr("ContactTexts", "Hier kein Transit zu sehen: die Sonne steht unter dem Horizont.");
    case TLocalTransit::NoTransitNearby:
    case TLocalTransit::Visible:
        break;
    }
    return "";
}

}  // namespace

std::vector<std::string> PanelLines(const TLocalCircumstances& c, const TLocalTimes& local)
{
    const bool mercury = c.Planet == TPlanet::Mercury;
    const std::string degree = "\xB0";
    const std::string latitude = Coordinate(c.Place.Latitude, 2, "N", "S", degree);
    //: The hemisphere letters of a longitude: O (Ost) is east.
    const std::string longitude = Coordinate(c.Place.Longitude, 2, Tr("ContactTexts", "O").c_str(), "W", degree);
    // The first line always names the place; the name comes first when one is known.
    std::vector<std::string> lines = {
        c.PlaceName.empty() ? Filled(Tr("ContactTexts", "Ort: %1, %2"), {latitude, longitude})
                            : Filled(Tr("ContactTexts", "Ort: %1, %2 %3"), {c.PlaceName, latitude, longitude})};
    if (!local.Zone.empty())
        //: %1 is the place's zone, or the mean local time (mittlere Ortszeit)
        //: where it has none, each with its offset from UTC.
        lines.push_back(Filled(Tr("ContactTexts", "Zeitzone: %1"), {local.Zone}));
    if (ListsEvents(c)) {
        if (local.Zone.empty())
            lines.push_back(mercury ? Tr("ContactTexts", "Merkurtransit (MEZ, UT, Sonnenhöhe):")
                                    : Tr("ContactTexts", "Venustransit (MEZ, UT, Sonnenhöhe):"));
        else
            lines.push_back(mercury ? Tr("ContactTexts", "Merkurtransit (MEZ, UT, Ortszeit, Sonnenhöhe):")
                                    : Tr("ContactTexts", "Venustransit (MEZ, UT, Ortszeit, Sonnenhöhe):"));
        // One line per event, in index order, then the visibility word.
        for (int i = 0; i < TransitEventCount; ++i)
            lines.push_back(PanelEventLine(c.Planet, i, c.Events[i], local));
        lines.push_back(Filled(Tr("ContactTexts", "Zu sehen: %1"), {ShownVisibilityWord(c.Visibility)}));
    }
    // BelowHorizon lists the events above and then still adds the obstacle line. NotReached gets
    // only the obstacle line.
    if (c.Transit == TLocalTransit::NoTransitNearby)
        lines.push_back(mercury ? Tr("ContactTexts", "Kein Merkurtransit innerhalb von ±12 Stunden.")
                                : Tr("ContactTexts", "Kein Venustransit innerhalb von ±12 Stunden."));
    else if (c.Transit != TLocalTransit::Visible)
        lines.push_back(Obstacle(c.Transit, c.Planet));
    return lines;
}

// The terminal's keys and the visibility's word stay German in every
// language: scripts read them.
std::vector<std::string> TerminalLines(const TLocalCircumstances& c, const TLocalTimes& local)
{
    // Place names are held in Windows-1252 and converted for the UTF-8 terminal. Coordinates take
    // four decimals, no degree sign and a fixed "O" for east.
    const std::string name = c.PlaceName.empty() ? "" : Utf8FromWindows1252(c.PlaceName) + ", ";
    std::vector<std::string> lines = {"Ort " + name + Coordinate(c.Place.Latitude, 4, "N", "S", "") + " " +
                                      Coordinate(c.Place.Longitude, 4, "O", "W", "")};
    if (!local.ScriptZone.empty())
        lines.push_back("Zeitzone " + local.ScriptZone);
    if (ListsEvents(c))
        for (int i = 0; i < TransitEventCount; ++i)
            lines.push_back(TerminalEventLine(c, i, c.Events[i], local));
    // Written in every case, even when no events were listed, so a script always finds this key.
    lines.push_back(std::string("Transit: ") + VisibilityWord(c.Visibility));
    return lines;
}

std::string FullTurnDegrees(long double radians)
{
    // Rounding to tenths before the modulo keeps 359.96° from printing as "360.0". It becomes 3600
    // tenths, the modulo turns that into 0, and the output is "0.0".
    const long double tenths = std::round(FullTurn(radians) * DegreesPerRadian * 10);
    return Fixed(std::fmod(tenths, 3600) / 10, 1);
}

std::string SkyAngleFields(const TLocalCircumstances& c, const TTransitEvent& e)
{
    // Computed anew at each event's Julian date with the circumstances' own place, model and
    // planet. The panel never calls this, so only terminal lines carry angles.
    const TSkyAngles a = SkyAnglesAt(c.Place, e.JulianDate, c.Model, c.Planet);
    return " Azimut " + FullTurnDegrees(a.SunAzimuth) + " P " + FullTurnDegrees(a.PositionAngle) + " Z " +
           FullTurnDegrees(a.ZenithAngle);
}
