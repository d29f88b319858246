#include "places/Cities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "base/DecimalReal.h"
#include "base/Errors.h"
#include "base/Translation.h"
#include "base/Windows1252.h"
#include "earthmap/MapFiles.h"
#include "files/ProgramFolders.h"
#include "observer/SkyAngles.h"
#include "places/LocalClock.h"
#include "texts/ContactTexts.h"
#include "transit/TransitCatalogue.h"

namespace {

constexpr long double DegreesPerRadian = 180 / Pi;
constexpr size_t CloseNameCount = 5;

std::string WithoutTrailingBlanks(std::string name)
{
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

long double CentralAngle(const TGeoPlace& a, const TGeoPlace& b)
{
    // The haversine form stays exact for places close together.
    const long double s = std::sin((b.Latitude - a.Latitude) / 2);
    const long double t = std::sin((b.Longitude - a.Longitude) / 2);
    const long double h = s * s + std::cos(a.Latitude) * std::cos(b.Latitude) * t * t;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0L, 1.0L)));
}

// Lower case without accents, for comparing names as people type them.
QString Folded(const std::string& windows1252)
{
    QString text = QStringFromWindows1252(windows1252).normalized(QString::NormalizationForm_D).toCaseFolded();
    text.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return text;
}

int EditDistance(const QString& a, const QString& b)
{
    std::vector<int> row(static_cast<size_t>(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<size_t>(j)];
            row[static_cast<size_t>(j)] =
                std::min({above + 1, row[static_cast<size_t>(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

std::optional<long double> DegreesAsRadians(std::string_view text, long double limit)
{
    const TDecimalReal degrees = ReadDecimalReal(text);
    if (!degrees.Valid || std::fabs(degrees.Value) > limit)
        return std::nullopt;
    return degrees.Value / DegreesPerRadian;
}

std::optional<TCity> ParseCityNameLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const size_t first = line.find(',');
    const size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string name = WithoutTrailingBlanks(std::string(line.substr(0, first)));
    const auto latitude = DegreesAsRadians(line.substr(first + 1, second - first - 1), 90);
    const auto longitude = DegreesAsRadians(line.substr(second + 1), 180);
    if (name.empty() || !latitude || !longitude)
        return std::nullopt;
    return TCity{name, TGeoPlace{*latitude, *longitude}};
}

// The name of the nearest of the cities within NearCityKm, the first of those
// at the same distance; empty when there is none.
std::string NearestName(const TGeoPlace& place, const std::vector<TCity>& cities)
{
    std::string name;
    long double nearest = NearCityKm / EarthRadiusKm;
    bool found = false;
    for (const TCity& city : cities) {
        const long double angle = CentralAngle(place, city.Place);
        if (angle < nearest || (!found && angle == nearest)) {
            nearest = angle;
            name = city.Name;
            found = true;
        }
    }
    return name;
}

std::string Degrees(long double radians)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4Lf", radians * DegreesPerRadian);
    return text;
}

}  // namespace

std::vector<TCity> CityList()
{
    LoadCities();
    std::vector<TCity> cities;
    for (int32_t i = 0; i < Cities.Count && static_cast<size_t>(i) < CityNames.size(); ++i) {
        const TMapPoint& p = Cities.Points[static_cast<size_t>(i)];
        cities.push_back(TCity{WithoutTrailingBlanks(CityNames[static_cast<size_t>(i)]),
                               TGeoPlace{Extended(p.Latitude), std::remainder(Extended(p.Longitude), TwoPi)}});
    }
    return cities;
}

std::string NearestCityName(const TGeoPlace& place)
{
    const std::string name = NearestName(place, CityList());
    return name.empty() ? NearestName(place, OtherCityNames()) : name;
}

std::vector<TCity> ParseCityNames(const std::string& text)
{
    std::vector<TCity> cities;
    bool headerSeen = false;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.starts_with('%'))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        if (const std::optional<TCity> city = ParseCityNameLine(line))
            cities.push_back(*city);
    }
    return cities;
}

std::vector<TCity> OtherCityNames()
{
    return ParseCityNames(SmallRegularFileText(DataFilePath(CityNameFile), CityNameFileMaxBytes));
}

bool FindCity(const std::string& name, TCity& city)
{
    const QString wanted = QStringFromWindows1252(WithoutTrailingBlanks(name)).trimmed();
    for (const std::vector<TCity>& list : {CityList(), OtherCityNames()})
        for (const TCity& c : list)
            if (QStringFromWindows1252(c.Name).compare(wanted, Qt::CaseInsensitive) == 0) {
                city = c;
                return true;
            }
    return false;
}

std::vector<std::string> CloseCityNames(const std::string& name)
{
    const QString wanted = Folded(name).trimmed();
    std::vector<std::pair<int, std::string>> ranked;
    for (const std::vector<TCity>& list : {CityList(), OtherCityNames()})
        for (const TCity& c : list) {
            const QString folded = Folded(c.Name);
            // A name that begins with what was typed is as close as can be.
            const int distance = folded.startsWith(wanted) ? 0 : EditDistance(wanted, folded);
            ranked.emplace_back(distance, c.Name);
        }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& [distance, cityName] : ranked)
        if (names.size() < CloseNameCount && std::find(names.begin(), names.end(), cityName) == names.end())
            names.push_back(cityName);
    return names;
}

namespace {

// The groups azimut, p and z, each I, II, mitte, III, IV; empty where the
// event is not listed.
std::string SkyAngleColumns(const TLocalCircumstances& c, bool seen)
{
    std::array<std::string, 3 * TransitEventCount> fields;
    for (int i = 0; i < TransitEventCount; ++i) {
        const TTransitEvent& e = c.Events[i];
        if (!seen || !e.Occurs)
            continue;
        const TSkyAngles a = SkyAnglesAt(c.Place, e.JulianDate, c.Model, c.Planet);
        fields[i] = FullTurnDegrees(a.SunAzimuth);
        fields[TransitEventCount + i] = FullTurnDegrees(a.PositionAngle);
        fields[2 * TransitEventCount + i] = FullTurnDegrees(a.ZenithAngle);
    }
    std::string columns;
    for (const std::string& f : fields)
        columns += "," + f;
    return columns;
}

}  // namespace

std::string CityTableLine(const TCity& city, const TLocalCircumstances& c, const TLocalTimes& local)
{
    const bool seen = c.Transit == TLocalTransit::Visible || c.Transit == TLocalTransit::BelowHorizon;
    std::string line = QStringFromWindows1252(city.Name).toStdString() + "," + Degrees(city.Place.Latitude) + "," +
                       Degrees(city.Place.Longitude);
    for (const TTransitEvent& e : c.Events)
        line += "," + (seen && e.Occurs ? FormatTimeStamp(e.JulianDate) : std::string());
    for (const TTransitEvent& e : c.Events) {
        char altitude[32] = "";
        if (seen && e.Occurs)
            std::snprintf(altitude, sizeof altitude, "%.1Lf", e.SunAltitude * DegreesPerRadian);
        line += std::string(",") + altitude;
    }
    line += SkyAngleColumns(c, seen);
    line += "," + local.ScriptZone;
    for (size_t i = 0; i < c.Events.size(); ++i) {
        const TClockTime& t = local.Events[i];
        line +=
            "," + (seen && c.Events[i].Occurs && !local.ScriptZone.empty() ? FormatIsoDate(t) + "T" + FormatClockTime(t)
                                                                           : std::string());
    }
    return line + "," + VisibilityWord(c.Visibility);
}

std::vector<std::string> CityTable(const TCalendarDate& date, long double time, TModel model, TPlanet planet,
                                   const std::string& zone)
{
    const std::vector<TCity> cities = CityList();
    // A table without cities would look like a success.
    if (cities.empty())
        throw IoError(Filled(Tr("Cities", "Keine Städte: %1 fehlt oder nennt keine Stadt."), {CityFile}));
    std::vector<std::string> lines = {CityTableHeader};
    for (const TCity& city : cities) {
        const TLocalCircumstances c = ComputeLocalCircumstances(city.Place, date, time, model, planet);
        lines.push_back(CityTableLine(city, c, LocalTimesOf(c, JulianDate(date, time), zone)));
    }
    return lines;
}
