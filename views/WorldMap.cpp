#include "views/WorldMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/Translation.h"
#include "earthmap/MapDrawing.h"
#include "gif/Snapshot.h"
#include "graphics/DrawingKernel.h"
#include "places/Cities.h"
#include "simulation/RunState.h"
#include "simulation/Scene.h"
#include "simulation/Transit.h"
#include "texts/ContactTexts.h"
#include "transit/Visibility.h"
#include "views/PlacePanel.h"
#include "views/StationMarks.h"
#include "views/StatusColumn.h"
#include "views/TextPanel.h"

namespace {

constexpr long double GridSpacingDegrees = 30;
constexpr int32_t CityDot = 3;        // pixels square, in a white frame
constexpr int32_t PlaceCrossArm = 7;  // pixels from the centre
constexpr int32_t LegendFontSizes[] = {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7};
constexpr int32_t StripTextRows = 2;

// The map's own colours, in palette entries that otherwise only repeat the
// sixteen standard colours. The classes are light, so that the dark lines
// over them keep a contrast of at least 3:1 on every class; their hues run
// along yellow, orange, blue and purple with greys, which the common
// colour-vision deficiencies keep apart, and no line pair is red and green.
enum TMapColour : int32_t {
    WholeColour = 16,
    BeginningColour,
    EndColour,
    BeginningAndEndColour,
    MiddleColour,
    NothingColour,
    BorderGrey,
    OuterLimitRed,
    InnerLimitBlue,
    MapColourEnd,
};
struct TRgb {
    uint8_t Red, Green, Blue;
};
const TRgb MapColourValues[MapColourEnd - WholeColour] = {
    // clang-format off
    {255, 221, 68},   // whole transit: yellow
    {150, 205, 255},  // beginning: light blue
    {242, 172, 102},  // end: light brown
    {214, 160, 236},  // beginning and end: light purple
    {212, 212, 212},  // middle: light grey
    {156, 156, 156},  // nothing: grey
    {64, 64, 64},     // borders and graticule: dark grey
    {140, 0, 0},      // limits of I and IV: dark red
    {0, 0, 200},      // limits of II and III: blue
    // clang-format on
};

// Labels stay clear of each other (PlaceLabel).
using TLabelBox = TMapLabelBox;

struct TMapState {
    TMapLayout Layout;
    bool Drawn = false;  // Moment holds what the map was drawn for
    TCetMoment Moment;
    std::string StripContent;       // the strip's texts as drawn, empty when it must be drawn
    std::vector<TLabelBox> Labels;  // the labels on the map so far
};
TMapState Map;

// The classes of the transit drawn last. Every moment of a transit is
// classified at its greatest transit, so a map for another moment of it, in
// the same model and size, needs no new local contacts: stepping through a
// transit on the map only draws. The greatest transit found from another
// moment may differ in its last digits (milliseconds in the default model);
// an hour apart they are still the same transit, the next lies years away.
constexpr long double SameTransitDays = 1.0L / 24;
struct TClassifiedTransit {
    bool Known = false;
    TModel Model = TModel::Series;  // the model it was classified in
    long double GreatestJulianDate = 0;
    TVisibilityGrid Grid;
};
TClassifiedTransit Classified;

const TVisibilityGrid& TransitClasses(long double greatestJulianDate, const TMapSize& size)
{
    const bool known = Classified.Known && Classified.Model == ModelInUse() &&
                       std::fabs(Classified.GreatestJulianDate - greatestJulianDate) < SameTransitDays &&
                       Classified.Grid.Width == size.Width && Classified.Grid.Height == size.Height;
    if (!known) {
        // Known stays false should the classification fail half way.
        Classified.Known = false;
        const TCetMoment greatest = CetMomentOf(greatestJulianDate);
        Classified.Grid =
            ClassifyWorld(size.Width, size.Height, greatest.Date, greatest.Time, ModelInUse(), PlanetInUse());
        Classified.Model = ModelInUse();
        Classified.GreatestJulianDate = greatestJulianDate;
        Classified.Known = true;
    }
    return Classified.Grid;
}

int32_t LineHeight()
{
    return CharHeight + CharHeight / 3;
}

// ---- the legend's shape ----------------------------------------------------------------

std::string ContactsIntro()
{
    return Tr("WorldMap", "Kontakte vom Erdmittelpunkt (UT):");
}

std::string ContactsText(const std::string (&times)[TransitEventCount], int first, int last)
{
    std::string text;
    for (int i = first; i < last; ++i)
        text += "  " + ShownEventName(static_cast<TTransitEventIndex>(i)) + " " + times[i];
    return text;
}

// Every time is "hh:mm:ss" or the word for a contact that does not happen,
// at most as wide: the widths do not depend on the transit.
bool ContactsFitOneRow(int32_t room)
{
    std::string times[TransitEventCount];
    std::fill(std::begin(times), std::end(times), std::string("00:00:00"));
    return TextWidth(ContactsIntro() + ContactsText(times, 0, TransitEventCount)) <= room;
}

// What each class means, at length and, where the column is too narrow for
// that, in short.
const char* const ClassLabels[VisibilityCount] = {
    QT_TRANSLATE_NOOP("WorldMap", "ganzer Transit"),
    QT_TRANSLATE_NOOP("WorldMap", "nur Beginn (Sonne geht vor IV unter)"),
    QT_TRANSLATE_NOOP("WorldMap", "nur Ende (Sonne geht nach I auf)"),
    QT_TRANSLATE_NOOP("WorldMap", "Beginn und Ende (Sonne geht unter und auf)"),
    QT_TRANSLATE_NOOP("WorldMap", "nur Mitte (Sonne geht auf und unter)"),
    QT_TRANSLATE_NOOP("WorldMap", "nichts zu sehen"),
};
const char* const ShortClassLabels[VisibilityCount] = {
    QT_TRANSLATE_NOOP("WorldMap", "ganzer Transit"), QT_TRANSLATE_NOOP("WorldMap", "nur Beginn"),
    QT_TRANSLATE_NOOP("WorldMap", "nur Ende"),       QT_TRANSLATE_NOOP("WorldMap", "Beginn und Ende"),
    QT_TRANSLATE_NOOP("WorldMap", "nur Mitte"),      QT_TRANSLATE_NOOP("WorldMap", "nichts"),
};

std::string ClassText(int v, bool full)
{
    return ShownVisibilityWord(static_cast<TVisibility>(v)) + ": " +
           Tr("WorldMap", full ? ClassLabels[v] : ShortClassLabels[v]);
}

struct TLegendShape {
    bool TitleInOneRow = true;  // else the model has a row of its own
    bool ContactsInOneRow = true;
    int32_t ClassColumns = 2;
    int32_t Height = 0;
    bool FitsWidth = true;  // the longest rows too
};

std::string LimitText(bool outer)
{
    return outer ? Tr("WorldMap", "Sonnenauf-/untergang bei I bzw. IV")
                 : Tr("WorldMap", "Sonnenauf-/untergang bei II bzw. III");
}

std::string NotesText(bool withPlace)
{
    return withPlace ? Tr("WorldMap",
                          "gewählter Ort; Küsten schwarz, Grenzen grau, Gradnetz punktiert (30°), "
                          "Punkte: Städte")
                     : Tr("WorldMap", "Küsten schwarz, Grenzen grau, Gradnetz punktiert (30°), Punkte: Städte");
}

std::string TitleText(const std::string& date)
{
    const std::string title = PlanetInUse() == TPlanet::Mercury ? Tr("WorldMap", "Merkurtransit vom %1, Modell: %2")
                                                                : Tr("WorldMap", "Venustransit vom %1, Modell: %2");
    return Filled(title, {date, ModelText()});
}

// The title in two rows, where one is too narrow for it (Mercury's model text
// is long): the transit, then the model.
std::string TransitOfDayText(const std::string& date)
{
    const std::string title = PlanetInUse() == TPlanet::Mercury ? Tr("WorldMap", "Merkurtransit vom %1")
                                                                : Tr("WorldMap", "Venustransit vom %1");
    return Filled(title, {date});
}

std::string ModelRowText()
{
    return Filled(Tr("WorldMap", "Modell: %1"), {ModelText()});
}

int32_t LegendLeft()
{
    return CharWidth;
}

// A class's text starts three sample heights right of its column and ends a
// margin before the next one (or the screen's edge).
int32_t ClassColumnRoom(int32_t width, int32_t columns)
{
    return width / columns - 3 * CharHeight - 2 * LegendLeft();
}

// In the current font: three class columns where the short labels fit them, else two.
TLegendShape LegendShape(int32_t width)
{
    TLegendShape shape;
    const int32_t room = width - 2 * LegendLeft();
    // The widest date there is (the title's width depends on it).
    const std::string widestDate = "10.12.2117";
    shape.TitleInOneRow = TextWidth(TitleText(widestDate)) <= room;
    const bool titleFits =
        shape.TitleInOneRow || (TextWidth(TransitOfDayText(widestDate)) <= room && TextWidth(ModelRowText()) <= room);
    shape.ContactsInOneRow = ContactsFitOneRow(room);
    int32_t widest = 0;
    for (int v = 0; v < VisibilityCount; ++v)
        widest = std::max(widest, TextWidth(ClassText(v, false)));
    shape.ClassColumns = widest <= ClassColumnRoom(width, 3) ? 3 : 2;
    const int32_t classRows = (VisibilityCount + shape.ClassColumns - 1) / shape.ClassColumns;
    const int32_t textRows = (shape.TitleInOneRow ? 1 : 2) + (shape.ContactsInOneRow ? 1 : 2) + classRows + 2;
    shape.Height = textRows * LineHeight() + 4 * (CharHeight / 2);
    const int32_t sampled = 3 * CharHeight;
    shape.FitsWidth = titleFits && sampled + TextWidth(NotesText(true)) <= room &&
                      sampled + TextWidth(LimitText(false)) <= width / 2 - LegendLeft();
    return shape;
}

int32_t StripHeight()
{
    return StripTextRows * LineHeight() + 2 * PanelPadding;
}

// ---- the map -----------------------------------------------------------------------------

void EquirectangularView(const TMapPoint& Source, TMapPoint& Target)
{
    Target = Source;
    MapCartesianToPolar(Target);
}

void ProjectOnMap(const TMapPoint& Point, int32_t& Column, int32_t& Row)
{
    const TGeoPlace place{Extended(Point.Latitude), std::remainder(Extended(Point.Longitude), TwoPi)};
    MapPixelOfPlace(place, Map.Layout.Map, Column, Row);
}

bool EverywhereVisible(const TMapPoint&)
{
    return true;
}

void FillClasses(const TVisibilityGrid& grid)
{
    for (int32_t row = 0; row < grid.Height; ++row)
        for (int32_t column = 0; column < grid.Width; ++column)
            PutPixel(column, row, VisibilityColor(grid.At(column, row)));
}

TLabelBox LabelBox(int32_t left, int32_t top, const std::string& text)
{
    return TLabelBox{left - 1, top - 1, left + TextWidth(text) + 1, top + CharHeight + 1};
}

// Half a character's width between two labels, side by side and one above
// the other, so that no two read as one ("III 150\xB0W").
int32_t LabelGap()
{
    return CharWidth / 2;
}

// Whether a label's box keeps clear of the labels placed before (the
// graticule's numbers among them) by the gap on every side.
bool LabelIsFree(const TLabelBox& box)
{
    const int32_t gap = LabelGap();
    const TLabelBox widened{box.Left - gap, box.Top - gap, box.Right + gap, box.Bottom + gap};
    return std::none_of(Map.Labels.begin(), Map.Labels.end(), [&](const TLabelBox& b) { return b.Overlaps(widened); });
}

// Black on a white cell, readable on every class; `step` is the direction
// (+1 down, -1 up) in which the label gives way to labels placed before,
// pixel by pixel to the nearest free place, so that it stays by its line;
// where the map's edge stops it that way, the other way, as far as three
// labels' heights. A label that finds no free place so near is left out
// rather than drawn over another or far from its line.
void PlaceLabel(int32_t left, int32_t top, const std::string& text, int step)
{
    const TMapSize& size = Map.Layout.Map;
    const int32_t reach = 3 * (CharHeight + 2 + LabelGap());
    left = std::clamp(left, 1, std::max(1, size.Width - TextWidth(text) - 1));
    for (const int direction : {step, -step})
        for (int32_t shift = 0; shift < reach; ++shift) {
            const int32_t at = std::clamp(top + direction * shift, 1, std::max(1, size.Height - CharHeight - 1));
            const TLabelBox box = LabelBox(left, at, text);
            if (!LabelIsFree(box))
                continue;
            SetTextJustify(0, 2);
            SetTextBackground(ColorWhite);
            OutTextXY(left, at, text, ColorBlack);
            Map.Labels.push_back(box);
            return;
        }
}

// The western and eastern end of each limit line (I, II, III, IV).
constexpr int LimitCount = 4;
struct TLineEnds {
    bool Found = false;
    TScreenPoint West, East;
};
using TLimitEnds = std::array<TLineEnds, LimitCount>;

// The limit lines: where the Sun's altitude at a contact is zero, traced
// through the lattice's cells (marching squares, the crossing on each edge
// interpolated linearly); I and IV in one colour, II and III in another.
TLimitEnds DrawLimits(const TVisibilityGrid& grid)
{
    const size_t columns = grid.LatticeColumns.size();
    TLimitEnds ends;
    SetLineWidth(2);
    for (size_t r = 0; r + 1 < grid.LatticeRows.size(); ++r)
        for (size_t c = 0; c + 1 < columns; ++c)
            for (int k = 0; k < LimitCount; ++k) {
                const long double x[4] = {static_cast<long double>(grid.LatticeColumns[c]),
                                          static_cast<long double>(grid.LatticeColumns[c + 1]),
                                          static_cast<long double>(grid.LatticeColumns[c + 1]),
                                          static_cast<long double>(grid.LatticeColumns[c])};
                const long double y[4] = {static_cast<long double>(grid.LatticeRows[r]),
                                          static_cast<long double>(grid.LatticeRows[r]),
                                          static_cast<long double>(grid.LatticeRows[r + 1]),
                                          static_cast<long double>(grid.LatticeRows[r + 1])};
                const size_t at[4] = {r * columns + c, r * columns + c + 1, (r + 1) * columns + c + 1,
                                      (r + 1) * columns + c};
                long double v[4];
                for (int i = 0; i < 4; ++i)
                    v[i] = grid.LatticeAltitudes[at[i]].At[k];
                if (std::any_of(std::begin(v), std::end(v), [](long double a) { return std::isnan(a); }))
                    continue;
                TScreenPoint crossings[4];
                int count = 0;
                for (int i = 0; i < 4; ++i) {
                    const int j = (i + 1) % 4;
                    if ((v[i] > 0) == (v[j] > 0))
                        continue;
                    const long double f = v[i] / (v[i] - v[j]);
                    crossings[count++] = TScreenPoint{static_cast<int32_t>(std::lround(x[i] + f * (x[j] - x[i]))),
                                                      static_cast<int32_t>(std::lround(y[i] + f * (y[j] - y[i])))};
                }
                const int32_t color = k == 0 || k == 3 ? OuterLimitColor() : InnerLimitColor();
                for (int i = 0; i + 1 < count; i += 2)
                    DrawLine(crossings[i].X, crossings[i].Y, crossings[i + 1].X, crossings[i + 1].Y, color);
                for (int i = 0; i < count; ++i) {
                    TLineEnds& e = ends[static_cast<size_t>(k)];
                    if (!e.Found || crossings[i].X < e.West.X)
                        e.West = crossings[i];
                    if (!e.Found || crossings[i].X > e.East.X)
                        e.East = crossings[i];
                    e.Found = true;
                }
            }
    SetLineWidth(1);
    return ends;
}

// Each limit line's name at both its ends, as published maps have them: I
// and IV above their lines, II and III below, so that the labels of
// neighbouring lines part.
void LabelLimits(const TLimitEnds& ends)
{
    for (int k = 0; k < LimitCount; ++k) {
        const TLineEnds& e = ends[static_cast<size_t>(k)];
        if (!e.Found)
            continue;
        const bool above = k == 0 || k == 3;
        const int32_t offset = above ? -CharHeight - 3 : 3;
        const std::string text = ContactName(static_cast<TDiscContact>(k));
        PlaceLabel(e.West.X + 4, e.West.Y + offset, text, above ? -1 : 1);
        PlaceLabel(e.East.X - 4 - TextWidth(text), e.East.Y + offset, text, above ? -1 : 1);
    }
}

// Every third pixel of a straight line across the map, so that the
// graticule stays apart from the solid borders of the same colour.
void DottedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int32_t i = 0; i <= steps; i += 3)
        PutPixel(x1 + (steps == 0 ? 0 : (x2 - x1) * i / steps), y1 + (steps == 0 ? 0 : (y2 - y1) * i / steps),
                 GraticuleColor());
}

std::string DegreeText(long double degrees, const std::string& positive, const std::string& negative)
{
    const long rounded = std::lround(degrees);
    if (rounded == 0)
        return "0\xB0";
    return std::to_string(std::labs(rounded)) + "\xB0" + (rounded > 0 ? positive : negative);
}

// A dotted graticule every 30 degrees; the parallels numbered at the map's
// western edge, the meridians at its southern edge.
void DrawGraticule()
{
    const TMapSize& size = Map.Layout.Map;
    for (long double longitude = -180; longitude <= 180; longitude += GridSpacingDegrees) {
        int32_t column = 0, row = 0;
        MapPixelOfPlace(TGeoPlace{0, longitude * Pi / 180}, size, column, row);
        if (longitude == 180)
            column = size.Width - 1;
        DottedLine(column, 0, column, size.Height - 1);
    }
    for (long double latitude = -60; latitude <= 60; latitude += GridSpacingDegrees) {
        int32_t column = 0, row = 0;
        MapPixelOfPlace(TGeoPlace{latitude * Pi / 180, 0}, size, column, row);
        DottedLine(0, row, size.Width - 1, row);
    }
}

void NumberGraticule()
{
    const TMapSize& size = Map.Layout.Map;
    for (long double latitude = -60; latitude <= 60; latitude += GridSpacingDegrees) {
        int32_t column = 0, row = 0;
        MapPixelOfPlace(TGeoPlace{latitude * Pi / 180, 0}, size, column, row);
        PlaceLabel(2, row - CharHeight / 2, DegreeText(latitude, "N", "S"), 1);
    }
    for (long double longitude = -150; longitude <= 150; longitude += GridSpacingDegrees) {
        int32_t column = 0, row = 0;
        MapPixelOfPlace(TGeoPlace{0, longitude * Pi / 180}, size, column, row);
        const std::string text = DegreeText(longitude, Tr("WorldMap", "O"), "W");
        PlaceLabel(column - TextWidth(text) / 2, size.Height - CharHeight - 2, text, -1);
    }
}

void DrawCityDots()
{
    for (const TCity& city : CityList()) {
        int32_t column = 0, row = 0;
        MapPixelOfPlace(city.Place, Map.Layout.Map, column, row);
        SetFillStyle(255, ColorWhite, ColorWhite);
        Bar(column - CityDot / 2 - 1, row - CityDot / 2 - 1, CityDot + 2, CityDot + 2);
        SetFillStyle(255, CityColor(), CityColor());
        Bar(column - CityDot / 2, row - CityDot / 2, CityDot, CityDot);
    }
}

// A black cross on a white one, seen on every class and line.
void DrawPlaceCross(int32_t column, int32_t row)
{
    SetLineWidth(4);
    DrawLine(column - PlaceCrossArm, row, column + PlaceCrossArm + 1, row, ColorWhite);
    DrawLine(column, row - PlaceCrossArm, column, row + PlaceCrossArm + 1, ColorWhite);
    SetLineWidth(2);
    DrawLine(column - PlaceCrossArm + 1, row, column + PlaceCrossArm, row, ColorBlack);
    DrawLine(column, row - PlaceCrossArm + 1, column, row + PlaceCrossArm, ColorBlack);
    SetLineWidth(1);
}

void DrawPickedPlace()
{
    if (!CurrentRun().PlacePicked)
        return;
    int32_t column = 0, row = 0;
    MapPixelOfPlace(CurrentRun().PickedPlace, Map.Layout.Map, column, row);
    DrawPlaceCross(column, row);
}

// ---- the legend ---------------------------------------------------------------------------

std::string UtTime(const TTransitEvent& e)
{
    //: A contact that does not happen; at most eight characters.
    return e.Occurs ? FormatClockTime(ClockTimeOf(e.JulianDate, 0)) : Tr("WorldMap", "entfällt");
}

// A line sample of the legend: the line as on the map, `box` wide.
void LineSample(int32_t x, int32_t y, int32_t box, int32_t color)
{
    SetLineWidth(2);
    DrawLine(x, y + box / 2, x + 2 * box, y + box / 2, color);
    SetLineWidth(1);
}

void DrawLegend(const TLocalCircumstances& geocentric, int32_t top, int32_t bottom)
{
    const TTextStateKeeper keeper;
    SetFillStyle(255, ColorWhite, ColorWhite);
    Bar(0, top, MaxX() + 1, bottom - top);
    SetFont(PanelFontName, Map.Layout.LegendFontSize, 0);
    const int32_t width = MaxX() + 1;
    const TLegendShape shape = LegendShape(width);
    SetTextJustify(0, 2);
    SetTextBackground(ColorWhite);
    const int32_t left = LegendLeft(), line = LineHeight(), box = CharHeight;
    int32_t y = top + CharHeight / 2;
    const auto write = [&](int32_t x, const std::string& text) {
        OutTextXY(x, y, text, ColorBlack);
        y += line;
    };
    if (geocentric.Transit == TLocalTransit::Visible) {
        const TClockTime day = ClockTimeOf(geocentric.Events[GreatestTransit].JulianDate, 0);
        const std::string date =
            std::to_string(day.Date.Day) + "." + std::to_string(day.Date.Month) + "." + std::to_string(day.Date.Year);
        if (shape.TitleInOneRow) {
            write(left, TitleText(date));
        } else {
            write(left, TransitOfDayText(date));
            write(left, ModelRowText());
        }
        std::string times[TransitEventCount];
        for (int i = 0; i < TransitEventCount; ++i)
            times[i] = UtTime(geocentric.Events[i]);
        if (shape.ContactsInOneRow) {
            write(left, ContactsIntro() + ContactsText(times, 0, TransitEventCount));
        } else {
            write(left, ContactsIntro() + ContactsText(times, 0, 3));
            write(left + TextWidth(ContactsIntro()), ContactsText(times, 3, TransitEventCount));
        }
    } else {
        write(left, PlanetInUse() == TPlanet::Mercury
                        ? Tr("WorldMap", "Kein Merkurtransit innerhalb von ±12 Stunden: nirgends etwas zu sehen.")
                        : Tr("WorldMap", "Kein Venustransit innerhalb von ±12 Stunden: nirgends etwas zu sehen."));
        write(left, ModelRowText());
        if (!shape.ContactsInOneRow)
            y += line;
    }
    y += CharHeight / 2;
    const int32_t columnWidth = width / shape.ClassColumns, firstRow = y;
    const int32_t classRows = (VisibilityCount + shape.ClassColumns - 1) / shape.ClassColumns;
    for (int v = 0; v < VisibilityCount; ++v) {
        const int32_t x = left + v / classRows * columnWidth;
        y = firstRow + v % classRows * line;
        SetFillStyle(255, VisibilityColor(static_cast<TVisibility>(v)), ColorBlack);
        Bar(x, y, 2 * box, box);
        const bool full = TextWidth(ClassText(v, true)) <= ClassColumnRoom(width, shape.ClassColumns);
        write(x + 3 * box, ClassText(v, full));
    }
    y = firstRow + classRows * line + CharHeight / 2;
    const int32_t half = width / 2;
    LineSample(left, y, box, OuterLimitColor());
    LineSample(half, y, box, InnerLimitColor());
    OutTextXY(half + 3 * box, y, LimitText(false), ColorBlack);
    write(left + 3 * box, LimitText(true));
    if (CurrentRun().PlacePicked) {
        DrawPlaceCross(left + box, y + box / 2);
        write(left + 3 * box, NotesText(true));
    } else {
        write(left, NotesText(false));
    }
}

// ---- the status strip ------------------------------------------------------------------

std::vector<TPanelLine> StripLines()
{
    std::vector<TPanelLine> lines = ReportLines();
    lines.push_back(
        TPanelLine{Tr("WorldMap", "w: zurück zum Globus   s: Karte speichern   g: Film   h: Hilfe"), ColorWhite, -1});
    return lines;
}

TPanelBox StripBox()
{
    return TPanelBox{0, Map.Layout.StripTop, MaxX(), MaxY()};
}

void DrawStrip()
{
    const TPanelBox box = StripBox();
    if (box.Height() <= 0)
        return;
    const std::vector<TPanelLine> lines = StripLines();
    std::string content;
    for (const TPanelLine& line : lines)
        content += line.Text + '\n';
    if (content == Map.StripContent)
        return;
    const TTextStateKeeper keeper;
    DrawTextPanel(box, ArrangePanel(box, lines, ColumnLargestFontSize), ColumnBackground());
    Map.StripContent = std::move(content);
}

}  // namespace

void ResetWorldMap()
{
    ChangeRun().WorldMapShown = false;
    Map = TMapState{};
    Classified = TClassifiedTransit{};
}

void DefineWorldMapColours()
{
    for (int32_t i = WholeColour; i < MapColourEnd; ++i) {
        const TRgb& c = MapColourValues[i - WholeColour];
        SetPaletteEntry(i, 1, c.Red, c.Green, c.Blue);
    }
}

int32_t VisibilityColor(TVisibility v)
{
    switch (v) {
    case TVisibility::Whole:
        return WholeColour;
    case TVisibility::BeginningOnly:
        return BeginningColour;
    case TVisibility::EndOnly:
        return EndColour;
    case TVisibility::BeginningAndEnd:
        return BeginningAndEndColour;
    case TVisibility::MiddleOnly:
        return MiddleColour;
    case TVisibility::Nothing:
        break;
    }
    return NothingColour;
}

int32_t OuterLimitColor()
{
    return OuterLimitRed;
}

int32_t InnerLimitColor()
{
    return InnerLimitBlue;
}

int32_t CoastColor()
{
    return ColorBlack;
}

int32_t BorderColor()
{
    return BorderGrey;
}

int32_t GraticuleColor()
{
    return BorderGrey;
}

int32_t CityColor()
{
    return ColorBlack;
}

TMapLayout WorldMapLayout(int32_t screenWidth, int32_t screenHeight)
{
    const TTextStateKeeper keeper;
    TMapLayout layout;
    const int32_t strip = StripHeight();
    SetFont(PanelFontName, ColumnLargestFontSize, 0);
    const int32_t legend = LegendShape(screenWidth).Height;
    const int32_t height = std::max(1, std::min(screenWidth / 2, screenHeight - strip - legend));
    layout.Map = TMapSize{std::max(1, screenWidth), height};
    layout.StripTop = std::max(height, screenHeight - strip);
    // The legend takes the largest font whose rows fill its space.
    const int32_t room = layout.StripTop - height;
    layout.LegendFontSize = LegendFontSizes[std::size(LegendFontSizes) - 1];
    for (const int32_t size : LegendFontSizes) {
        SetFont(PanelFontName, size, 0);
        const TLegendShape shape = LegendShape(screenWidth);
        if (shape.Height <= room && shape.FitsWidth) {
            layout.LegendFontSize = size;
            break;
        }
    }
    return layout;
}

TMapSize WorldMapSize(int32_t screenWidth, int32_t screenHeight)
{
    return WorldMapLayout(screenWidth, screenHeight).Map;
}

void MapPixelOfPlace(const TGeoPlace& place, const TMapSize& size, int32_t& column, int32_t& row)
{
    const long double longitude = std::remainder(place.Longitude, TwoPi);
    column = static_cast<int32_t>(std::floor((longitude + Pi) / TwoPi * size.Width));
    row = static_cast<int32_t>(std::floor((Pi / 2 - place.Latitude) / Pi * size.Height));
    column = std::clamp(column, 0, size.Width - 1);
    row = std::clamp(row, 0, size.Height - 1);
}

void DrawWorldMap(const TCetMoment& moment)
{
    DefineWorldMapColours();
    Map.Layout = WorldMapLayout(MaxX() + 1, MaxY() + 1);
    Map.Moment = moment;
    Map.Drawn = true;
    Map.StripContent.clear();
    Map.Labels.clear();
    const TMapSize& size = Map.Layout.Map;
    ClearScreen();
    SetFillStyle(255, ColorWhite, ColorWhite);
    Bar(0, 0, MaxX() + 1, MaxY() + 1);
    const TLocalCircumstances geocentric =
        GeocentricCircumstances(moment.Date, moment.Time, ModelInUse(), PlanetInUse());
    TVisibilityGrid nothingSeen;
    if (geocentric.Transit != TLocalTransit::Visible) {
        nothingSeen.Width = size.Width;
        nothingSeen.Height = size.Height;
        nothingSeen.Classes.assign(static_cast<size_t>(size.Width) * static_cast<size_t>(size.Height),
                                   TVisibility::Nothing);
    }
    // Classified at greatest transit, so that every place's events lie
    // within reach of the moment.
    const TVisibilityGrid& grid = geocentric.Transit == TLocalTransit::Visible
                                      ? TransitClasses(geocentric.Events[GreatestTransit].JulianDate, size)
                                      : nothingSeen;
    FillClasses(grid);
    DrawGraticule();
    DrawEarth(EquirectangularView, ProjectOnMap, EverywhereVisible, CoastColor(), 1, BorderColor(), true, false, false,
              GridSpacingDegrees, GraticuleColor(), CityColor());
    const TLimitEnds ends = DrawLimits(grid);
    DrawCityDots();
    DrawStationMarks(
        moment.Date.Year,
        [](const TGeoPlace& place, int32_t& column, int32_t& row) {
            MapPixelOfPlace(place, Map.Layout.Map, column, row);
            return true;
        },
        MaxX());
    DrawPickedPlace();
    {
        const TTextStateKeeper keeper;
        NumberGraticule();
        LabelLimits(ends);
    }
    DrawLegend(geocentric, size.Height, Map.Layout.StripTop);
    DrawStrip();
}

void RedrawWorldMap()
{
    DrawWorldMap(Map.Drawn ? Map.Moment : ShownCetMoment());
}

void ToggleWorldMap()
{
    ChangeRun().WorldMapShown = !CurrentRun().WorldMapShown;
    if (CurrentRun().WorldMapShown)
        DrawWorldMap(ShownCetMoment());
    else
        DrawShownScene();
}

void RefreshWorldMapStrip()
{
    if (CurrentRun().WorldMapShown && Map.Drawn)
        DrawStrip();
}

std::vector<TMapLabelBox> WorldMapLabels()
{
    return Map.Labels;
}

int32_t WorldMapPictureBottom()
{
    return Map.Layout.StripTop - 1;
}

void SaveWorldMapGif(const std::string& fileName, TReplace replace)
{
    SaveSnapshotGif(fileName, 0, 0, MaxX(), WorldMapPictureBottom(), replace);
}
