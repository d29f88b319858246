/*
 * Reads two kinds of CSV file of timed disc contacts into lists of TObservation. TCsvFile yields
 * the rows that are neither blank nor # comments, splits them at commas with double quotes, and
 * raises DataFormatError naming the file and the line. Columns maps the header names to field
 * indices and requires exactly the wanted set, so the columns may come in any order. A historical
 * row takes its place from the modern or the published columns, converts its printed local time to
 * UT with that longitude, and must agree with its listed UT to within one second. A user row gives
 * degrees and UT directly.
 */
#include "expeditions/Observations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "base/Errors.h"
#include "base/Translation.h"
#include "expeditions/PrintedTime.h"

namespace {

constexpr long double Degree = Pi / 180;
// Longitudes are written in hours of time: 24 hours make 2 pi, so one hour is pi/12 radians, or 15
// degrees.
constexpr long double HourOfLongitude = Pi / 12;
// The largest difference, in seconds, allowed between a listed UT and the UT converted from the
// printed time.
constexpr long double AgreementSeconds = 1;

using TRow = std::vector<std::string>;

class TCsvFile {
public:
    // The stream opens at construction; a file that cannot be opened raises IoError before any row
    // is read.
    explicit TCsvFile(const std::string& path) : Path(path), In(path)
    {
        if (!In)
            throw IoError(Filled(TrUtf8("Observations", "Datei %1 kann nicht gelesen werden"), {path}));
    }
    // The next row that is neither empty nor a # comment; false at the end.
    bool Next(TRow& row)
    {
        std::string text;
        // Line counts every physical line, skipped ones included, so the numbers in messages and
        // in TObservation::Line are the file's own line numbers.
        while (std::getline(In, text)) {
            ++Line;
            // Removes the carriage return of a CRLF line ending, so such files compare equal field
            // by field.
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (text.empty() || text[0] == '#')
                continue;
            row = Split(text);
            return true;
        }
        return false;
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw DataFormatError(
            Filled(TrUtf8("Observations", "Datei %1, Zeile %2: %3"), {Path, std::to_string(Line), what}));
    }
    int32_t LineNumber() const { return Line; }

private:
    // Fields separated by commas; a field in double quotes may hold commas,
    // and "" stands for one quote.
    TRow Split(const std::string& text) const
    {
        // Starts with one empty field, so "a,,b" gives three fields and a trailing comma gives an
        // empty last field. Quotes may also open in mid-field: `"x""y",z` gives {x"y, z}.
        TRow fields(1);
        bool quoted = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // A doubled quote stands for one quote only inside quotes. Outside them the two quotes
            // just toggle twice and add nothing.
            if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        // A row cannot continue onto the next line, so a quote left open at the end of the line is
        // an error.
        if (quoted)
            Fail(TrUtf8("Observations", "Anführungszeichen nicht geschlossen"));
        return fields;
    }

    std::string Path;
    std::ifstream In;
    int32_t Line = 0;
};

std::string FieldCountText(std::size_t fields, std::size_t columns)
{
    return Filled(TrUtf8("Observations", "%1 Felder statt %2"), {std::to_string(fields), std::to_string(columns)});
}

// The columns of a header by name; every wanted name must be there, no other.
std::map<std::string, size_t> Columns(TCsvFile& file, const std::vector<std::string>& wanted)
{
    TRow header;
    if (!file.Next(header))
        file.Fail(TrUtf8("Observations", "die Kopfzeile fehlt"));
    std::map<std::string, size_t> columns;
    for (size_t i = 0; i < header.size(); ++i) {
        // A repeated header name is not refused here; the map keeps the index of its last
        // occurrence.
        if (std::find(wanted.begin(), wanted.end(), header[i]) == wanted.end())
            file.Fail(Filled(TrUtf8("Observations", "unbekannte Spalte \"%1\""), {header[i]}));
        columns[header[i]] = i;
    }
    for (const std::string& name : wanted)
        if (!columns.count(name))
            file.Fail(Filled(TrUtf8("Observations", "die Spalte \"%1\" fehlt"), {name}));
    return columns;
}

// The whole text must be consumed, so "12x" stops after 2 of its 3 characters and fails.
// Infinities and NaN are refused as well.
bool ReadNumber(const std::string& text, long double& value)
{
    if (text.empty())
        return false;
    size_t used = 0;
    try {
        value = std::stold(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size() && std::isfinite(value);
}

// "d:m:s" (or "h:m:s") with the seconds possibly fractional, in units of
// the first field.
bool ReadSexagesimal(const std::string& text, long double& value)
{
    // Exactly three fields: any further colon lands in the seconds field and fails ReadNumber.
    // Signs are refused because the side letter carries the sign.
    long double parts[3] = {};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find(':', start) : text.size();
        if (end == std::string::npos || !ReadNumber(text.substr(start, end - start), parts[i]) || parts[i] < 0)
            return false;
        start = end + 1;
    }
    // Minutes and seconds must be below 60; the first field has no bound here. For example,
    // "51:28:37" gives 51 + 28/60 + 37/3600 = 51.47694.
    if (parts[1] >= 60 || parts[2] >= 60)
        return false;
    value = parts[0] + parts[1] / 60 + parts[2] / 3600;
    return true;
}

// "51:28:37 N" in degrees, "9:58:10 W" in hours of time; radians, north and
// east positive.
bool ReadSignedAngle(const std::string& text, long double unit, char positive, char negative, long double& value)
{
    // The side letter must follow a single blank. For example, "9:58:10 W" with the hour unit
    // gives 9.96944 hours times pi/12, that is -2.6100 radians (149.54 degrees west).
    if (text.size() < 3 || text[text.size() - 2] != ' ')
        return false;
    const char side = text.back();
    if (side != positive && side != negative)
        return false;
    if (!ReadSexagesimal(text.substr(0, text.size() - 2), value))
        return false;
    value *= side == positive ? unit : -unit;
    return true;
}

bool ReadContact(const std::string& text, TDiscContact& contact)
{
    for (int k = ContactOne; k < DiscContactCount; ++k)
        if (text == ContactName(static_cast<TDiscContact>(k))) {
            contact = static_cast<TDiscContact>(k);
            return true;
        }
    return false;
}

// YYYY-MM-DD.
bool ReadDate(const std::string& text, TCalendarDate& date)
{
    int32_t year = 0, month = 0, day = 0;
    char end = 0;
    // The trailing %c makes sscanf return 4 when anything follows the day, so only a date that
    // ends there counts.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &year, &month, &day, &end) != 3)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    date = {day, month, year};
    return true;
}

// YYYY-MM-DDTHH:MM:SS (fractional seconds allowed) as a UT Julian Date.
bool ReadIsoTime(const std::string& text, long double& jdUT)
{
    // The text splits at its first 'T'. The time of day must be below 24 hours and is passed with
    // longitude 0 and the local-mean convention.
    const size_t t = text.find('T');
    TCalendarDate date;
    long double hours = 0;
    if (t == std::string::npos || !ReadDate(text.substr(0, t), date) || !ReadSexagesimal(text.substr(t + 1), hours) ||
        hours >= 24)
        return false;
    jdUT = UniversalTimeOf({date, false, hours * 3600, TTimeConvention::LocalMean}, 0);
    return true;
}

// A historical row must have exactly these 18 fields; their order in the file is free.
const std::vector<std::string> HistoricalColumns = {
    "jahr",          "station",         "beobachter", "breite",         "laenge",        "breite_modern",
    "laenge_modern", "quelle_position", "kontakt",    "datum_gedruckt", "zeit_gedruckt", "zeitart",
    "tageszaehlung", "wortlaut",        "ut",         "nutzbar",        "pruefung",      "quelle"};
const std::vector<std::string> UserColumns = {"name", "breite", "laenge", "kontakt", "ut"};

// Where the file gives a modern position, it is used; else the published one.
void ReadPosition(TCsvFile& file, const TRow& row, std::map<std::string, size_t>& c, TObservation& o)
{
    // A non-empty breite_modern switches both coordinates to the modern columns, so an empty
    // laenge_modern then fails as no longitude.
    const bool modern = !row[c["breite_modern"]].empty();
    const std::string latitude = row[c[modern ? "breite_modern" : "breite"]];
    const std::string longitude = row[c[modern ? "laenge_modern" : "laenge"]];
    // After the conversion to radians, a latitude beyond 90 degrees and a longitude beyond 12
    // hours (pi) are refused.
    if (!ReadSignedAngle(latitude, Degree, 'N', 'S', o.Latitude) || std::fabs(o.Latitude) > Pi / 2)
        file.Fail(Filled(TrUtf8("Observations", "Breite \"%1\" ist keine Breite wie 51:28:37 N"), {latitude}));
    if (!ReadSignedAngle(longitude, HourOfLongitude, 'E', 'W', o.Longitude) || std::fabs(o.Longitude) > Pi)
        file.Fail(Filled(TrUtf8("Observations", "Länge \"%1\" ist keine Länge in Zeit wie 0:04:01 W"), {longitude}));
}

TPrintedTime ReadPrinted(TCsvFile& file, const TRow& row, std::map<std::string, size_t>& c)
{
    TPrintedTime printed;
    long double hours = 0;
    // The printed date and time of day, the convention ("wahr" apparent, "mittel" mean) and the
    // day count ("astronomisch" or "buergerlich") are each checked against their few allowed
    // forms.
    if (!ReadDate(row[c["datum_gedruckt"]], printed.Date))
        file.Fail(
            Filled(TrUtf8("Observations", "Datum \"%1\" ist kein Datum wie 1769-06-02"), {row[c["datum_gedruckt"]]}));
    if (!ReadSexagesimal(row[c["zeit_gedruckt"]], hours) || hours >= 24)
        file.Fail(Filled(TrUtf8("Observations", "Zeit \"%1\" ist keine Zeit wie 21:43:15"), {row[c["zeit_gedruckt"]]}));
    printed.Seconds = hours * 3600;
    const std::string& convention = row[c["zeitart"]];
    if (convention != "wahr" && convention != "mittel")
        file.Fail(Filled(TrUtf8("Observations", "Zeitart \"%1\" ist weder wahr noch mittel"), {convention}));
    printed.Convention = convention == "wahr" ? TTimeConvention::LocalApparent : TTimeConvention::LocalMean;
    const std::string& count = row[c["tageszaehlung"]];
    if (count != "astronomisch" && count != "buergerlich")
        file.Fail(
            Filled(TrUtf8("Observations", "Tageszählung \"%1\" ist weder astronomisch noch buergerlich"), {count}));
    printed.AstronomicalDay = count == "astronomisch";
    return printed;
}

}  // namespace

std::vector<TObservation> HistoricalObservations(const std::string& path, int32_t year)
{
    TCsvFile file(path);
    // Columns guarantees that every wanted name is a key, so the c[...] lookups below never insert
    // a new entry.
    auto c = Columns(file, HistoricalColumns);
    std::vector<TObservation> rows;
    TRow row;
    while (file.Next(row)) {
        if (row.size() != HistoricalColumns.size())
            file.Fail(FieldCountText(row.size(), HistoricalColumns.size()));
        // Only the field count and the year are checked on every row. The year is truncated to an
        // integer, so "1769.5" counts as 1769, and rows of other years are skipped unchecked.
        long double rowYear = 0;
        if (!ReadNumber(row[c["jahr"]], rowYear))
            file.Fail(Filled(TrUtf8("Observations", "Jahr \"%1\" ist keine Zahl"), {row[c["jahr"]]}));
        if (static_cast<int32_t>(rowYear) != year)
            continue;
        TObservation o;
        o.Line = file.LineNumber();
        o.Year = year;
        o.Station = row[c["station"]];
        o.Observer = row[c["beobachter"]];
        o.Source = row[c["quelle"]];
        ReadPosition(file, row, c, o);
        if (!ReadContact(row[c["kontakt"]], o.Contact))
            file.Fail("Kontakt \"" + row[c["kontakt"]] + "\" ist nicht I, II, III oder IV");
        // Local time was kept by the Sun at the place itself: the place's
        // true longitude, the modern one where known, takes it to Greenwich.
        o.ObservedUT = UniversalTimeOf(ReadPrinted(file, row, c), o.Longitude);
        long double listed = 0;
        if (!ReadIsoTime(row[c["ut"]], listed))
            file.Fail(Filled(TrUtf8("Observations", "UT \"%1\" ist keine Zeit wie %2"),
                             {row[c["ut"]], "1769-06-03T19:25:40"}));
        // The difference is in days; multiplied by SecondsPerDay it must not exceed one second, so
        // a row 1.5 seconds off fails.
        if (std::fabs(listed - o.ObservedUT) * SecondsPerDay > AgreementSeconds)
            file.Fail(Filled(TrUtf8("Observations", "UT %1 weicht von der umgerechneten gedruckten Zeit %2 ab"),
                             {row[c["ut"]], IsoTimeOf(o.ObservedUT)}));
        const std::string& usable = row[c["nutzbar"]];
        if (usable != "ja" && usable != "nein")
            file.Fail(Filled(TrUtf8("Observations", "nutzbar \"%1\" ist weder ja noch nein"), {usable}));
        o.Usable = usable == "ja";
        rows.push_back(o);
    }
    return rows;
}

std::vector<TObservation> UserTimings(const std::string& path)
{
    TCsvFile file(path);
    auto c = Columns(file, UserColumns);
    std::vector<TObservation> rows;
    TRow row;
    while (file.Next(row)) {
        if (row.size() != UserColumns.size())
            file.Fail(FieldCountText(row.size(), UserColumns.size()));
        TObservation o;
        o.Line = file.LineNumber();
        o.Station = row[c["name"]];
        // User positions are decimal degrees, range-checked before they are turned into radians;
        // the sign is taken as written.
        if (!ReadNumber(row[c["breite"]], o.Latitude) || std::fabs(o.Latitude) > 90)
            file.Fail(
                Filled(TrUtf8("Observations", "Breite \"%1\" ist keine Zahl von -90 bis 90"), {row[c["breite"]]}));
        if (!ReadNumber(row[c["laenge"]], o.Longitude) || std::fabs(o.Longitude) > 180)
            file.Fail(
                Filled(TrUtf8("Observations", "Länge \"%1\" ist keine Zahl von -180 bis 180"), {row[c["laenge"]]}));
        o.Latitude *= Degree;
        o.Longitude *= Degree;
        if (!ReadContact(row[c["kontakt"]], o.Contact))
            file.Fail("Kontakt \"" + row[c["kontakt"]] + "\" ist nicht I, II, III oder IV");
        // The listed UT is used as it stands, with no printed time to check it against.
        if (!ReadIsoTime(row[c["ut"]], o.ObservedUT))
            file.Fail(Filled(TrUtf8("Observations", "UT \"%1\" ist keine Zeit wie %2"),
                             {row[c["ut"]], "2012-06-05T22:09:38"}));
        rows.push_back(o);
    }
    return rows;
}
