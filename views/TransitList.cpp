#include "views/TransitList.h"

#include <algorithm>
#include <cstdio>

#include "graphics/DrawingKernel.h"
#include "simulation/Animation.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "transit/Contacts.h"
#include "transit/TransitCatalogue.h"
#include "transit/TransitSearch.h"

namespace {

constexpr long double OneMinute = 60 / SecondsPerDay;

// What the note found last: no transit between From and the next one's greatest moment.
struct TNoteCache {
    bool Known = false, Found = false;
    TModel Model = TModel::Series;
    long double From = 0, Next = 0;
};
TNoteCache NoteCache;

}  // namespace

std::string NextTransitNote(long double julianDate)
{
    const TCetMoment moment = CetMomentOf(julianDate);
    if (GeocentricCircumstances(moment.Date, moment.Time, ModelInUse()).Transit == TLocalTransit::Visible)
        return "";
    TNoteCache& c = NoteCache;
    const bool reusable =
        c.Known && c.Model == ModelInUse() && c.From <= julianDate && (!c.Found || julianDate < c.Next - OneMinute);
    if (!reusable) {
        c.Known = true;
        c.Model = ModelInUse();
        c.From = julianDate;
        c.Found = NeighbouringTransit(julianDate, +1, c.Model, c.Next);
        if (!c.Found)
            c.Next = 0;
    }
    if (!c.Found)
        return "kein Transit bis " + std::to_string(LastCatalogueYear) + " (Taste v: voriger)";
    return "n\xE4"
           "chster Transit: " +
           DateTextOf(c.Next) + " " + TimeTextOf(c.Next) + " (Taste n)";
}

void ResetTransitSearch()
{
    NoteCache = TNoteCache{};
}

namespace {

std::vector<std::string> TitleEntries()
{
    static std::vector<std::string> entries;
    if (entries.empty()) {
        const long double first = JulianDate(TCalendarDate{1, 1, TitleListFirstYear}, 1.00L);
        const long double last = JulianDate(TCalendarDate{31, 12, TitleListLastYear}, 1.00L);
        for (const TGeocentricTransit& t : TransitsBetween(first, last)) {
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

std::vector<std::string> TitleTransitLines(int32_t perRow)
{
    std::vector<std::string> lines = {"Venustransite " + std::to_string(TitleListFirstYear) + "-" +
                                      std::to_string(TitleListLastYear) + ": Tag und Mitte (MEZ) zum Eingeben"};
    const std::vector<std::string> entries = TitleEntries();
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
    const std::vector<std::string> lines = TitleTransitLines(perRow);
    SetTextJustify(0, 0);
    int32_t y = MaxY() - CharHeight / 2 - static_cast<int32_t>(lines.size() - 1) * CharHeight;
    for (const std::string& line : lines) {
        OutTextXY(0, y, line, ColorBlack);
        y += CharHeight;
    }
}
