#pragma once
// Timed contacts of Venus with the Sun as input: the historical observations
// of the expeditions (data/EXPEDITIONEN.csv, printed times made UT here) and
// a user's own timings (name,breite,laenge,kontakt,ut). A file that breaks its
// format raises DataFormatError with one German message naming the file and
// the line; nothing is half read.

#include <cstdint>
#include <string>
#include <vector>

#include "astro/PreciseTransit.h"
#include "transit/Contacts.h"

// The historical timings, found like the map data: the current folder first,
// then the installed data folder; a protected input.
inline constexpr char ExpeditionsFile[] = "EXPEDITIONEN.csv";

// One timed contact.
//   Line                 the line in its file (1 is the header)
//   Station, Observer    as printed; Source the journal, volume and article
//   Latitude, Longitude  geodetic latitude and east longitude, radians:
//                        the modern position where the file gives one,
//                        else the published one
//   ObservedUT           Julian Date, UT
//   Usable               false where the file marks the row unchecked
struct TObservation {
    int32_t Line = 0, Year = 0;
    std::string Station, Observer, Source;
    long double Latitude = 0, Longitude = 0;
    TDiscContact Contact = ContactOne;
    long double ObservedUT = 0;
    bool Usable = true;
};

// The rows of one transit year from the historical file, usable or not, in
// file order. Each row's printed time is converted (expeditions/PrintedTime.h)
// and must agree with the file's own ut column to a second.
std::vector<TObservation> HistoricalObservations(const std::string& path, int32_t year);

// A user's timings: header name,breite,laenge,kontakt,ut (any order), latitude
// and east longitude in decimal degrees, contact I to IV, UT as
// YYYY-MM-DDTHH:MM:SS.
std::vector<TObservation> UserTimings(const std::string& path);
