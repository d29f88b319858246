#pragma once
// The texts of a place's local circumstances: the one-word names of what of a
// transit is seen, clock times, and the lines of the place's panel
// (Windows-1252) and of the terminal (UTF-8).

#include <array>
#include <string>
#include <vector>

#include "astro/Calendar.h"
#include "transit/Contacts.h"

// The one-word name: ganz, Beginn, Ende, Beginn+Ende, Mitte, keiner. The
// same in every language: the files and lines that scripts read use it.
const char* VisibilityWord(TVisibility v);
// The word as a person reads it on the screen, in the language of the texts
// now in use (Windows-1252).
std::string ShownVisibilityWord(TVisibility v);
// An event's name on the screen: I to IV as they are, greatest transit in
// the language of the texts now in use (Windows-1252).
std::string ShownEventName(TTransitEventIndex event);

// ---- clock times (ClockTimeOf, astro/Calendar.h) -------------------------------
std::string FormatClockTime(const TClockTime& t);  // "hh:mm:ss"
std::string FormatIsoDate(const TClockTime& t);    // "2012-06-05"

// ---- the place's own clock -------------------------------------------------------
// A place's civil clock as the lines show it (places/LocalClock.h makes it):
// the zone with its offset and the local date and time of each event that
// occurs. Without a zone the lines carry no local times.
struct TLocalTimes {
    // As people read it on the screen, in the language of the texts now in
    // use (Windows-1252): "Europe/Berlin (UTC+02:00)", "mean local time (UTC-05:08:07)".
    std::string Zone;
    // As scripts read it, the same in every language (ASCII): the terminal's
    // Zeitzone line and the city table's column; "mittlere Ortszeit (UTC-05:08:07)".
    std::string ScriptZone;
    std::array<TClockTime, TransitEventCount> Events{};
};

// ---- lines -----------------------------------------------------------------------
// The panel right of the drawing: the place, the contacts and greatest
// transit in CET and UT with the Sun's altitude ("nicht sichtbar" below the
// horizon), and a closing line when the transit cannot be seen from here;
// with a zone, a line naming it after the place's and each event's local
// time after its UT; the heading names the circumstances' planet. Windows-1252 bytes, no line ends.
std::vector<std::string> PanelLines(const TLocalCircumstances& c, const TLocalTimes& local = {});
// The same for the terminal, one line per item, in UTF-8 and fixed fields:
//   Ort 52.5200 N 13.4050 O
//   Zeitzone Europe/Berlin (UTC+02:00)
//   I 2012-06-05 22:04:11 UT 23:04:11 MEZ Hoehe -12.3 Azimut 331.2 P 40.9 Z 76.5 Ortszeit 2012-06-06 00:04:11 nicht
//   sichtbar II entfaellt Transit: ganz
// Event names I, II, Mitte, III, IV; the last line is "Transit: " and the
// visibility's word. Azimut, P and Z are the Sun's azimuth and the planet's
// position angles from the disc's north and zenith points, in degrees
// (observer/SkyAngles.h states the conventions), in the circumstances' model.
// The Zeitzone line and the Ortszeit fields come with a zone only.
std::vector<std::string> TerminalLines(const TLocalCircumstances& c, const TLocalTimes& local = {});

// An angle in degrees with one decimal, brought into [0, 360) after
// rounding ("359.96" degrees is "0.0").
std::string FullTurnDegrees(long double radians);
// A value with the given decimals, right-aligned in width characters
// (widened when needed).
std::string Fixed(long double value, int decimals, int width = 0);
// The fields " Azimut a P p Z z" of an event of the circumstances.
std::string SkyAngleFields(const TLocalCircumstances& c, const TTransitEvent& e);
