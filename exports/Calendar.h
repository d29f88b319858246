#pragma once
// A place's contacts of a transit as an iCalendar file (RFC 5545): a
// VCALENDAR with one VEVENT of a minute for each contact the place has (I to
// IV, "Venustransit: Kontakt I"), and one from the first to the last contact
// with the Sun above the horizon when there are two such ("Venustransit:
// sichtbar, Kontakt I bis IV"). Each event has GEO with the place, LOCATION
// with the nearest city's name where there is one, DESCRIPTION with the
// Sun's altitude and the given notes, and a UID made of the transit's date,
// the planet, the contact and the place, so that importing the file again
// updates the events instead of adding them twice. Times are UTC ("Z"),
// lines end in CRLF and are folded at 75 octets. SUMMARY and DESCRIPTION are
// read by people and in the language of the texts now in use; the UIDs, the
// visibility's word (as the map's exports write it), the numbers, GEO and
// LOCATION are the same in every language, so that a calendar imported again
// in the other language updates its events too.

#include <string>
#include <vector>

#include "transit/Contacts.h"

// An event's DESCRIPTION lines at the place, UTF-8, in the language of the
// texts now in use: the Sun's altitude in degrees and whether it is above
// the horizon; the Sun's azimuth and the planet's position angles P and Z
// (observer/SkyAngles.h), as --place prints them.
std::vector<std::string> ContactDescription(const TLocalCircumstances& c, TTransitEventIndex event);

// Whether the place has any contact of a transit near the moment.
bool HasContacts(const TLocalCircumstances& c);

// The calendar of a place's local circumstances.
// Given:
//   c        the place's circumstances (HasContacts); PlaceName UTF-8 or empty
//   planet   the planet in front of the Sun
//   notes    lines added to every DESCRIPTION (UTF-8), e.g. the model's accuracy
//   stamp    DTSTAMP, the UTC moment the file is made, as YYYYMMDDTHHMMSSZ
// Returned:
//   the file's text.
std::string CalendarOf(const TLocalCircumstances& c, TPlanet planet, const std::vector<std::string>& notes,
                       const std::string& stamp);

// One content line folded as RFC 5545 3.1 asks: at most 75 octets a line,
// never inside a UTF-8 character, continued lines starting with a space;
// each ending in CRLF.
std::string FoldedLine(const std::string& line);
// A TEXT value escaped (RFC 5545 3.3.11): backslash, semicolon, comma, line breaks.
std::string EscapedText(const std::string& text);
