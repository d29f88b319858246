#include "views/TransitList.h"

#include <algorithm>
#include <cstdio>

#include "base/Translation.h"
#include "graphics/DrawingKernel.h"
#include "simulation/Animation.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "texts/StatusTexts.h"
#include "transit/Contacts.h"
#include "transit/TransitCatalogue.h"
#include "transit/TransitSearch.h"

namespace {

constexpr long double OneMinute = 60 / SecondsPerDay;

// What the note found last: no transit between From and the next one's greatest moment.
struct TNoteCache {
    bool Known = false, Found = false;
    TModel Model = TModel::Series;
    TPlanet Planet = TPlanet::Venus;
    long double From = 0, Next = 0;
};
TNoteCache NoteCache;

}  // namespace

std::string NextTransitNote(long double julianDate)
{
    const TCetMoment moment = CetMomentOf(julianDate);
    if (GeocentricCircumstances(moment.Date, moment.Time, ModelInUse(), PlanetInUse()).Transit ==
        TLocalTransit::Visible)
        return "";
    TNoteCache& c = NoteCache;
    const bool reusable = c.Known && c.Model == ModelInUse() && c.Planet == PlanetInUse() && c.From <= julianDate &&
                          (!c.Found || julianDate < c.Next - OneMinute);
    if (!reusable) {
        c.Known = true;
        c.Model = ModelInUse();
        c.Planet = PlanetInUse();
        c.From = julianDate;
        c.Found = NeighbouringTransit(julianDate, +1, c.Model, c.Next, c.Planet);
        if (!c.Found)
            c.Next = 0;
    }
    if (!c.Found)
        return Filled(Tr("TransitList", "kein Transit bis %1 (Taste v: voriger)"), {std::to_string(LastCatalogueYear)});
    return NextTransitText(DateTextOf(c.Next) + " " + TimeTextOf(c.Next));
}

void ResetTransitSearch()
{
    NoteCache = TNoteCache{};
}

namespace {

struct TTitleBlock {
    std::string Heading;  // with %1 and %2 for the first and the last year
    int32_t FirstYear, LastYear;
};

TTitleBlock TitleBlock(TPlanet planet)
{
    if (planet == TPlanet::Mercury)
        return {Tr("TransitList", "Merkurtransite %1-%2: Tag und Mitte (MEZ) zum Eingeben, dann Taste m"),
                MercuryTitleFirstYear, MercuryTitleLastYear};
    return {Tr("TransitList", "Venustransite %1-%2: Tag und Mitte (MEZ) zum Eingeben"), TitleListFirstYear,
            TitleListLastYear};
}

std::vector<std::string> TitleEntries(TPlanet planet)
{
    static std::vector<std::string> planets[2];
    std::vector<std::string>& entries = planets[planet == TPlanet::Mercury ? 1 : 0];
    if (entries.empty()) {
        const TTitleBlock block = TitleBlock(planet);
        const long double first = JulianDate(TCalendarDate{1, 1, block.FirstYear}, 1.00L);
        const long double last = JulianDate(TCalendarDate{31, 12, block.LastYear}, 1.00L);
        for (const TGeocentricTransit& t : TransitsBetween(first, last, planet)) {
            char entry[48];
            const std::string date = DateTextOf(t.Greatest), time = TimeTextOf(t.Greatest);
            // "1.29 MEZ": the dialog's h.mm time without the zone.
            std::snprintf(entry, sizeof entry, "%10s %5s", date.c_str(), time.substr(0, time.find(' ')).c_str());
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace

std::vector<std::string> TitleTransitLines(int32_t perRow, TPlanet planet)
{
    const TTitleBlock block = TitleBlock(planet);
    std::vector<std::string> lines = {
        Filled(block.Heading, {std::to_string(block.FirstYear), std::to_string(block.LastYear)})};
    const std::vector<std::string> entries = TitleEntries(planet);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i % static_cast<size_t>(std::max(perRow, 1)) == 0)
            lines.emplace_back();
        else
            lines.back() += "   ";
        lines.back() += entries[i];
    }
    return lines;
}

void DrawTitleTransitList()
{
    const std::vector<std::string> probe = TitleTransitLines(1);
    const int32_t entryWidth = TextWidth(probe.size() > 1 ? probe[1] + "   " : std::string("x"));
    const int32_t perRow = std::clamp((MaxX() + 1) / std::max(entryWidth, 1), 1, 5);
    std::vector<std::string> lines = TitleTransitLines(perRow);
    for (const std::string& line : TitleTransitLines(perRow, TPlanet::Mercury))
        lines.push_back(line);
    SetTextJustify(0, 0);
    int32_t y = MaxY() - CharHeight / 2 - static_cast<int32_t>(lines.size() - 1) * CharHeight;
    for (const std::string& line : lines) {
        OutTextXY(0, y, line, ColorBlack);
        y += CharHeight;
    }
}
