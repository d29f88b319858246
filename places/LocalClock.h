#pragma once
// A place's own clock: the time zone of the place (from its coordinates by
// the grid ZONES.BIN, or named by the user), the zone's offset from UT at an
// instant from the system's tz database (Qt's QTimeZone over Debian's
// tzdata), and the local civil time. Before 1970, where the tz database does
// not reliably know the clocks, and on the open sea, where no zone is drawn,
// the place keeps the mean local time of its longitude: 4 minutes per degree
// east of Greenwich, to the second.

#include <cstdint>
#include <string>

#include "astro/Calendar.h"
#include "texts/ContactTexts.h"
#include "transit/Contacts.h"

// The grid of zones, found like the other data files; tools/zonegen makes it.
inline constexpr char ZoneFile[] = "ZONES.BIN";
// A grid larger than this is no grid of ours and is not read.
inline constexpr long long ZoneFileMaxBytes = 1 << 20;
// The first UT instant the tz database is trusted with: 1970-01-01 0 h.
inline constexpr long double ZoneHistoryStartJulianDate = 2440587.5L;

// The IANA name of the zone the grid gives the place (e.g. "Europe/Berlin"),
// or empty on the open sea. A missing or unreadable grid is an IoError, one
// that breaks its layout a DataFormatError, each naming the file.
std::string ZoneNameAt(const TGeoPlace& place);
// The same from the bytes of a grid; the file name is for messages.
std::string ZoneNameInGrid(const std::string& bytes, const TGeoPlace& place, const std::string& fileName);

// Whether the tz database knows the zone of that IANA name.
bool IsKnownZone(const std::string& name);

struct TLocalClock {
    std::string Zone;           // the IANA name; empty for the mean local time
    int32_t OffsetSeconds = 0;  // local civil time less UT
};

// The mean local time's offset of a longitude (radians, east positive),
// rounded to the second; a longitude is brought into [-180, 180] degrees.
int32_t MeanLocalTimeOffsetSeconds(long double longitude);
// The place's clock at the UT Julian date: the zone's offset then, or the
// mean local time before 1970 and where the zone is empty. zone names the
// zone (an IANA name the tz database knows); empty takes ZoneNameAt(place).
TLocalClock LocalClockAt(const TGeoPlace& place, long double julianDate, const std::string& zone = "");

// "UTC+02:00", "UTC+05:45", "UTC-05:08:07": seconds only where there are.
std::string FormatUtcOffset(int32_t offsetSeconds);
// "Europe/Berlin (UTC+02:00)" or "mittlere Ortszeit (UTC-05:08:07)" (ASCII),
// the same in every language: the form scripts read.
std::string ZoneText(const TLocalClock& clock);
// The same as people read it on the screen, in the language of the texts now
// in use (Windows-1252): "mean local time (UTC-05:08:07)" in English.
std::string ShownZoneText(const TLocalClock& clock);
// The local civil date and time of a UT Julian date on that clock.
TClockTime LocalClockTime(const TLocalClock& clock, long double julianDate);

// The place's local times for its lines: the zone (zone names it; empty
// takes the place's own) with its offset at greatest transit, or at the UT
// Julian date shown when the place has no events, and each event's local
// date and time on the clock of its own instant.
TLocalTimes LocalTimesOf(const TLocalCircumstances& c, long double shownJulianDate, const std::string& zone = "");
