#include "places/LocalClock.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "base/Errors.h"
#include "base/Translation.h"
#include "files/ProgramFolders.h"
#include "vecmath/Mathe.h"

namespace {

constexpr long double DegreesPerRadian = 180 / Pi;
constexpr char GridMagic[] = "VSZONES1";
constexpr long double CellsPerDegree = 10;

// Reads the grid's layout (tools/zonegen/README.md) front to back; every
// step that would leave the bytes or the grid is a format error.
class TGridReader {
public:
    TGridReader(const std::string& bytes, const std::string& fileName) : Bytes(bytes), FileName(fileName) {}

    void ExpectMagic()
    {
        if (Bytes.compare(0, sizeof GridMagic - 1, GridMagic) != 0)
            Fail(Tr("LocalClock", "keine Zeitzonentabelle"));
        At = sizeof GridMagic - 1;
    }
    uint32_t Word()
    {
        const uint32_t low = Byte();  // the operands of | come in no fixed order
        return low | Byte() << 8;
    }
    std::string Text(size_t length)
    {
        if (length > Bytes.size() - At)
            Fail(Tr("LocalClock", "vorzeitig zu Ende"));
        At += length;
        return Bytes.substr(At - length, length);
    }
    uint32_t Number()
    {
        uint32_t value = 0;
        for (int shift = 0; shift < 28; shift += 7) {
            const uint32_t byte = Byte();
            value |= (byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        Fail(Tr("LocalClock", "Zahl zu lang"));
    }
    uint32_t Byte()
    {
        if (At >= Bytes.size())
            Fail(Tr("LocalClock", "vorzeitig zu Ende"));
        return static_cast<unsigned char>(Bytes[At++]);
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw DataFormatError(Filled(Tr("LocalClock", "%1: %2 (Byte %3)"), {FileName, what, std::to_string(At)}));
    }

private:
    const std::string& Bytes;
    const std::string FileName;
    size_t At = 0;
};

// The zone index of a cell: the rows before it are read run by run.
uint32_t ZoneIndexOfCell(TGridReader& grid, uint32_t columns, uint32_t rows, uint32_t zones, uint32_t row,
                         uint32_t column)
{
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns;) {
            const uint32_t length = grid.Number();
            const uint32_t zone = grid.Number();
            if (length == 0 || length > columns - c || zone > zones)
                grid.Fail(Filled(Tr("LocalClock", "Lauf in Zeile %1 falsch"), {std::to_string(r)}));
            if (r == row && column < c + length)
                return zone;
            c += length;
        }
    }
    grid.Fail(Filled(Tr("LocalClock", "Zeile %1 fehlt"), {std::to_string(row)}));
}

uint32_t CellIndex(long double degrees, long double from, uint32_t cells)
{
    const long double cell = std::floor((degrees - from) * CellsPerDegree);
    return static_cast<uint32_t>(std::clamp(cell, 0.0L, static_cast<long double>(cells - 1)));
}

std::string SmallFileBytes(const std::string& name)
{
    std::string bytes = SmallRegularFileText(name, ZoneFileMaxBytes);
    if (bytes.empty())
        throw IoError(Filled(Tr("LocalClock", "%1: Zeitzonentabelle fehlt oder ist keine Datei bis %2 Byte"),
                             {name, std::to_string(ZoneFileMaxBytes)}));
    return bytes;
}

// The grid as last read. The place panel, the local view and the city table
// ask for zones on every drawing and every line; the file is read again only
// when its name, size or time of change differ.
const std::string& GridBytes(const std::string& name)
{
    struct TKeptGrid {
        std::string Name;
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Changed;
        std::string Bytes;
    };
    static TKeptGrid kept;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(name, error);
    if (error || kept.Bytes.empty() || kept.Name != name || kept.Size != size || kept.Changed != changed) {
        kept = {};
        std::string bytes = SmallFileBytes(name);
        kept = {name, size, changed, std::move(bytes)};
    }
    return kept.Bytes;
}

QTimeZone ZoneOf(const std::string& name)
{
    return QTimeZone(QByteArray::fromStdString(name));
}

// The clock of a zone already looked up; empty name: the mean local time.
TLocalClock ClockInZone(const TGeoPlace& place, long double julianDate, const std::string& name)
{
    // A zone of the grid that an older tz database does not know yet has no
    // offset to give: its place keeps the mean local time, named as such.
    const QTimeZone timeZone = ZoneOf(name);
    if (name.empty() || julianDate < ZoneHistoryStartJulianDate || !timeZone.isValid())
        return {"", MeanLocalTimeOffsetSeconds(place.Longitude)};
    const auto secondsSince1970 =
        static_cast<qint64>(std::floor((julianDate - ZoneHistoryStartJulianDate) * SecondsPerDay));
    return {name, timeZone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::UTC))};
}

}  // namespace

std::string ZoneNameInGrid(const std::string& bytes, const TGeoPlace& place, const std::string& fileName)
{
    TGridReader grid(bytes, fileName);
    grid.ExpectMagic();
    const uint32_t columns = grid.Word();
    const uint32_t rows = grid.Word();
    const uint32_t zones = grid.Word();
    if (columns != 360 * CellsPerDegree || rows != 180 * CellsPerDegree)
        grid.Fail(Tr("LocalClock", "Raster nicht 0,1 Grad"));
    std::vector<std::string> names;
    for (uint32_t i = 0; i < zones; ++i)
        names.push_back(grid.Text(grid.Byte()));
    const long double latitude = place.Latitude * DegreesPerRadian;
    const long double longitude = std::remainder(place.Longitude, TwoPi) * DegreesPerRadian;
    // Downwards from the north pole, eastwards from the antimeridian.
    const uint32_t row = CellIndex(-latitude, -90, rows);
    const uint32_t column = CellIndex(longitude, -180, columns) % columns;
    const uint32_t zone = ZoneIndexOfCell(grid, columns, rows, zones, row, column);
    return zone == 0 ? std::string() : names[zone - 1];
}

std::string ZoneNameAt(const TGeoPlace& place)
{
    const std::string file = DataFilePath(ZoneFile);
    return ZoneNameInGrid(GridBytes(file), place, file);
}

bool IsKnownZone(const std::string& name)
{
    return !name.empty() && QTimeZone::isTimeZoneIdAvailable(QByteArray::fromStdString(name));
}

int32_t MeanLocalTimeOffsetSeconds(long double longitude)
{
    const long double degrees = std::remainder(longitude, TwoPi) * DegreesPerRadian;
    return static_cast<int32_t>(std::lround(degrees * 240));
}

TLocalClock LocalClockAt(const TGeoPlace& place, long double julianDate, const std::string& zone)
{
    return ClockInZone(place, julianDate, zone.empty() ? ZoneNameAt(place) : zone);
}

std::string FormatUtcOffset(int32_t offsetSeconds)
{
    const int32_t size = std::abs(offsetSeconds);
    char text[32];
    if (size % 60 == 0)
        std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', size / 3600, size / 60 % 60);
    else
        std::snprintf(text, sizeof text, "UTC%c%02d:%02d:%02d", offsetSeconds < 0 ? '-' : '+', size / 3600,
                      size / 60 % 60, size % 60);
    return text;
}

std::string ZoneText(const TLocalClock& clock)
{
    return (clock.Zone.empty() ? std::string("mittlere Ortszeit") : clock.Zone) + " (" +
           FormatUtcOffset(clock.OffsetSeconds) + ")";
}

std::string ShownZoneText(const TLocalClock& clock)
{
    if (!clock.Zone.empty())
        return ZoneText(clock);
    //: mittlere Ortszeit = mean local time: the clock of the place's
    //: longitude, 4 minutes per degree east of Greenwich; %1 is its offset
    //: from UTC, e.g. UTC+00:53:28.
    return Filled(Tr("LocalClock", "mittlere Ortszeit (%1)"), {FormatUtcOffset(clock.OffsetSeconds)});
}

TClockTime LocalClockTime(const TLocalClock& clock, long double julianDate)
{
    return ClockTimeOf(julianDate, static_cast<long double>(clock.OffsetSeconds) / 3600);
}

TLocalTimes LocalTimesOf(const TLocalCircumstances& c, long double shownJulianDate, const std::string& zone)
{
    const std::string name = zone.empty() ? ZoneNameAt(c.Place) : zone;
    const TTransitEvent& greatest = c.Events[GreatestTransit];
    TLocalTimes local;
    const TLocalClock clock = ClockInZone(c.Place, greatest.Occurs ? greatest.JulianDate : shownJulianDate, name);
    local.Zone = ShownZoneText(clock);
    local.ScriptZone = ZoneText(clock);
    for (size_t i = 0; i < local.Events.size(); ++i)
        if (c.Events[i].Occurs)
            local.Events[i] =
                LocalClockTime(ClockInZone(c.Place, c.Events[i].JulianDate, name), c.Events[i].JulianDate);
    return local;
}
