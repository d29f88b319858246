#include "views/LocalView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Translation.h"
#include "gif/Snapshot.h"
#include "graphics/DrawingKernel.h"
#include "places/Cities.h"
#include "places/LocalClock.h"
#include "simulation/Animation.h"
#include "simulation/RunState.h"
#include "texts/ContactTexts.h"
#include "views/PlacePanel.h"
#include "views/StatusColumn.h"
#include "views/TextPanel.h"

namespace {

constexpr long double SunDiscShare = 0.4L;  // the Sun's radius over the square's side: 80 % across
constexpr int32_t DashPoints = 3;           // track points per dash below the horizon

int32_t SunColor()
{
    return ColorYellow;
}
int32_t TrackColor()
{
    return ColorRed;
}
int32_t HiddenTrackColor()
{
    return ColorDarkGray;
}
int32_t ContactMarkColor()
{
    return ColorLightRed;
}
int32_t LabelColor()
{
    return ColorWhite;
}

// The last track computed: one place, one transit, one model and planet.
struct TKeptTrack {
    TGeoPlace Place;
    TModel Model = TModel::Series;
    TPlanet Planet = TPlanet::Venus;
    TDiscTrack Track;
};

bool Reaches(const TDiscTrack& track, long double jd)
{
    const auto& events = track.Circumstances.Events;
    return std::any_of(events.begin(), events.end(), [&](const TTransitEvent& e) {
        return e.Occurs && std::fabs(e.JulianDate - jd) <= ContactSearchDays;
    });
}

// The track for the place at the moment, or none when the place sees no
// transit near it (its circumstances then say why).
const TDiscTrack* TrackFor(const TGeoPlace& place, const TCetMoment& moment, TLocalCircumstances& circumstances)
{
    static std::optional<TKeptTrack> kept;
    const long double jd = JulianDate(moment.Date, moment.Time);
    const TModel model = ModelInUse();
    const TPlanet planet = PlanetInUse();
    if (kept && kept->Place.Latitude == place.Latitude && kept->Place.Longitude == place.Longitude &&
        kept->Model == model && kept->Planet == planet && Reaches(kept->Track, jd)) {
        circumstances = kept->Track.Circumstances;
        return &kept->Track;
    }
    circumstances = ComputeLocalCircumstances(place, moment.Date, moment.Time, model, planet);
    if (circumstances.Transit != TLocalTransit::Visible && circumstances.Transit != TLocalTransit::BelowHorizon)
        return nullptr;
    kept = TKeptTrack{place, model, circumstances.Planet, DiscTrackOf(circumstances)};
    return &kept->Track;
}

std::string RefusalFor(const TLocalCircumstances& c)
{
    const bool mercury = c.Planet == TPlanet::Mercury;
    if (c.Transit == TLocalTransit::NotReached)
        return mercury ? Tr("LocalView", "Ansicht vom Ort: Merkur zieht von hier gesehen neben der Sonne vorbei.")
                       : Tr("LocalView", "Ansicht vom Ort: Venus zieht von hier gesehen neben der Sonne vorbei.");
    return mercury ? Tr("LocalView", "Ansicht vom Ort: kein Merkurtransit innerhalb von ±12 Stunden.")
                   : Tr("LocalView", "Ansicht vom Ort: kein Venustransit innerhalb von ±12 Stunden.");
}

TScreenPoint Rounded(long double x, long double y)
{
    return {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
}

// A point at distance r (pixels) from the centre, angle from the top counter-clockwise.
TScreenPoint AtAngle(const TLocalViewFrame& f, long double r, long double angle)
{
    return Rounded(f.CentreX - r * std::sin(angle), f.CentreY - r * std::cos(angle));
}

TScreenPoint PlanetPoint(const TLocalViewFrame& f, const TSkyAngles& a)
{
    long double x = 0, y = 0;
    LocalViewPoint(f, a, CurrentRun().LocalViewZenithUp, CurrentRun().LocalViewInverted, x, y);
    return Rounded(x, y);
}

int32_t PlanetRadiusPx(const TLocalViewFrame& f, const TDiscTrack& track, const TSkyAngles& a)
{
    const long double sun = track.Events[GreatestTransit].SunSemidiameter;
    return std::max<int32_t>(2, static_cast<int32_t>(std::lround(f.SunRadiusPx * a.PlanetSemidiameter / sun)));
}

void DrawTrack(const TLocalViewFrame& f, const TDiscTrack& track)
{
    SetLineWidth(2);
    for (size_t k = 1; k < track.Points.size(); ++k) {
        const TSkyAngles& a = track.Points[k - 1].Angles;
        const TSkyAngles& b = track.Points[k].Angles;
        const bool up = a.SunAltitude > 0 && b.SunAltitude > 0;
        if (!up && (k / DashPoints) % 2 == 1)
            continue;
        const TScreenPoint p = PlanetPoint(f, a), q = PlanetPoint(f, b);
        DrawLine(p.X, p.Y, q.X, q.Y, up ? TrackColor() : HiddenTrackColor());
    }
    SetLineWidth(1);
}

void DrawContactMarks(const TLocalViewFrame& f, const TDiscTrack& track)
{
    SetLineWidth(1);
    SetColor(ContactMarkColor());
    for (int i = 0; i < TransitEventCount; ++i) {
        if (!track.Circumstances.Events[i].Occurs)
            continue;
        const TSkyAngles& a = track.Events[i];
        const TScreenPoint p = PlanetPoint(f, a);
        DrawArc(p.X, p.Y, PlanetRadiusPx(f, track, a), 0, 0);
    }
}

void DrawPlanetAt(const TLocalViewFrame& f, const TDiscTrack& track, long double jd)
{
    const TLocalCircumstances& c = track.Circumstances;
    const TSkyAngles a = SkyAnglesAt(c.Place, jd, c.Model, c.Planet);
    // Only while it is near the disc: far from the transit it would stand off the picture.
    if (a.Separation > 2 * a.SunSemidiameter)
        return;
    const TScreenPoint p = PlanetPoint(f, a);
    const int32_t r = PlanetRadiusPx(f, track, a);
    SetFillStyle(255, ColorBlack, LabelColor());
    DrawEllipse(p.X, p.Y, r, r);
}

std::string ClockText(long double jd)
{
    return FormatClockTime(ClockTimeOf(jd, 0)) + " UT";
}

// The place's civil time ("hh:mm:ss") at a UT Julian date, on the clock of
// that instant in the zone of its lines (--zone or its own); empty when the
// zone grid cannot be read, so that the UT stands alone.
std::string LocalClockText(const TLocalCircumstances& c, long double jd)
{
    try {
        return FormatClockTime(LocalClockTime(LocalClockAt(c.Place, jd, CurrentRun().PlaceZone), jd));
    } catch (const std::runtime_error&) {
        return "";
    }
}

// The UT and, with a zone, the local time after it.
std::string ClockTexts(const TLocalCircumstances& c, long double jd)
{
    const std::string local = LocalClockText(c, jd);
    return local.empty() ? ClockText(jd) : Filled(Tr("LocalView", "%1, %2 Ortszeit"), {ClockText(jd), local});
}

// The view's font: the panel's, sized to the square; the caller's again at the end.
class TViewFont {
public:
    explicit TViewFont(int32_t size) : Font(CurrentFontSetting()), Background(TextBackground)
    {
        SetFont(PanelFontName, LocalViewFontSize(size), 0);
    }
    ~TViewFont()
    {
        SetTextBackground(Background);
        SetFont(Font.Name, Font.Size, Font.Bold);
    }
    TViewFont(const TViewFont&) = delete;
    TViewFont& operator=(const TViewFont&) = delete;

private:
    TFontSetting Font;
    int32_t Background;
};

int32_t LineStep()
{
    return CharHeight * 3 / 2;
}

// The top corner's lines (place, model, orientation) and the bottom's (the
// shown moment, the Sun's altitude and azimuth, P and Z) beside the table.
constexpr int32_t CornerLines = 3;

// Whether the square is still black under a box and half a character around
// it: no disc, track, mark, text or note there yet.
bool IsFree(int32_t left, int32_t top, int32_t width, int32_t size)
{
    const int32_t margin = CharWidth / 2;
    if (left - margin < 0 || top - margin < 0 || left + width + margin > size || top + CharHeight + margin > size)
        return false;
    std::vector<uint8_t> row(static_cast<size_t>(width + 2 * margin));
    for (int32_t y = top - margin; y < top + CharHeight + margin; ++y) {
        PixelColorIndexRow(y, left - margin, static_cast<int32_t>(row.size()), row.data());
        if (std::any_of(row.begin(), row.end(), [](uint8_t index) { return index != ColorBlack; }))
            return false;
    }
    return true;
}

// Where a note on sunrise or sunset goes: beside the rim where the track
// crosses the horizon, away from the disc, else on the free row nearest to
// the crossing at the square's edge on its side (then the other side). The
// texts are drawn already, so a free place is one that is still black.
std::optional<TScreenPoint> NotePlace(const TLocalViewFrame& f, const TScreenPoint& crossing, int32_t width,
                                      int32_t size)
{
    const long double dx = crossing.X - f.CentreX, dy = crossing.Y - f.CentreY;
    const long double out = f.SunRadiusPx + 2 * CharWidth, length = std::max(std::hypot(dx, dy), 1.0L);
    // The box's corner nearest to the disc on the ray through the crossing:
    // every other point of the box lies farther from the centre.
    const TScreenPoint rim = Rounded(f.CentreX + out * dx / length, f.CentreY + out * dy / length);
    const TScreenPoint beside{dx >= 0 ? rim.X : rim.X - width, dy >= 0 ? rim.Y : rim.Y - CharHeight};
    if (IsFree(beside.X, beside.Y, width, size))
        return beside;
    const int32_t right = size - CharWidth - width;
    const bool rightFirst = dx >= 0;
    for (int32_t shift = 0; shift < size; shift += CharHeight / 2)
        for (const int32_t y : {crossing.Y - CharHeight / 2 - shift, crossing.Y - CharHeight / 2 + shift})
            for (const int32_t x : {rightFirst ? right : CharWidth, rightFirst ? CharWidth : right})
                if (IsFree(x, y, width, size))
                    return TScreenPoint{x, y};
    return std::nullopt;
}

// Each sunrise and sunset on the track as a note in black on white, off the
// disc; drawn after every other text, whose places it keeps free. A note
// that finds no free place stands beside the crossing, on the disc.
void DrawHorizonCrossings(const TLocalViewFrame& f, const TDiscTrack& track, int32_t size)
{
    SetTextBackground(ColorWhite);
    SetTextJustify(0, 2);
    for (const THorizonCrossing& h : track.HorizonCrossings) {
        const TLocalCircumstances& c = track.Circumstances;
        const TScreenPoint p = PlanetPoint(f, SkyAnglesAt(c.Place, h.JulianDate, c.Model, c.Planet));
        const std::string text =
            Filled(h.Rising ? Tr("LocalView", "Sonnenaufgang %1") : Tr("LocalView", "Sonnenuntergang %1"),
                   {ClockTexts(c, h.JulianDate)});
        const int32_t width = TextWidth(text);
        const bool right = p.X + CharWidth + width < size;
        const TScreenPoint onDisc{right ? p.X + CharWidth : p.X - CharWidth - width, p.Y - CharHeight / 2};
        const TScreenPoint at = NotePlace(f, p, width, size).value_or(onDisc);
        OutTextXY(at.X, at.Y, text, ColorBlack);
    }
    SetTextBackground(ColorBlack);
}

// North and east on the rim, or the zenith and the horizon; turned with the picture.
void DrawDirectionMarks(const TLocalViewFrame& f, const TDiscTrack& track)
{
    const TSkyAngles& atGreatest = track.Events[GreatestTransit];
    const bool zenithUp = CurrentRun().LocalViewZenithUp, inverted = CurrentRun().LocalViewInverted;
    const long double turn = inverted ? Pi : 0;
    // Beyond Venus's disc at the rim.
    const long double r = f.SunRadiusPx + 2 * PlanetRadiusPx(f, track, atGreatest) + CharHeight;
    SetTextJustify(1, 1);
    if (zenithUp) {
        const TScreenPoint zenith = AtAngle(f, r, turn), horizon = AtAngle(f, r, turn + Pi);
        OutTextXY(zenith.X, zenith.Y, Tr("LocalView", "Zenit"), LabelColor());
        OutTextXY(horizon.X, horizon.Y, Tr("LocalView", "Horizont"), LabelColor());
        // North at -q from the zenith.
        const TScreenPoint north = AtAngle(f, r, turn - atGreatest.ParallacticAngle);
        OutTextXY(north.X, north.Y, "N", LabelColor());
    } else {
        const TScreenPoint north = AtAngle(f, r, turn), east = AtAngle(f, r, turn + Pi / 2);
        OutTextXY(north.X, north.Y, "N", LabelColor());
        //: O (Ost): east on the Sun's rim.
        OutTextXY(east.X, east.Y, Tr("LocalView", "O"), LabelColor());
    }
}

// The Sun's altitude in degrees, one decimal, signed.
std::string AltitudeText(const TSkyAngles& a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1Lf", a.SunAltitude * 180 / Pi);
    return text;
}

std::string Duration(long double days)
{
    const long minutes = std::lround(days * 24 * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%ld h %02ld min", minutes / 60, minutes % 60);
    return text;
}

// The table's lines with the place's local times; without a zone, UT only.
std::vector<std::string> TableLinesOf(const TDiscTrack& track, const TLocalTimes& local)
{
    const TLocalCircumstances& c = track.Circumstances;
    const bool zoned = !local.Zone.empty();
    constexpr char Columns[] = "%-5s %8s %8s %6s %6s %6s %6s";
    const auto row = [&](const std::string& name, const std::string& ut, const std::string& civil, const std::string& h,
                         const std::string& az, const std::string& p, const std::string& z) {
        char line[128];
        std::snprintf(line, sizeof line, Columns, name.c_str(), ut.c_str(), civil.c_str(), h.c_str(), az.c_str(),
                      p.c_str(), z.c_str());
        std::string text = line;
        // Without a zone the empty local column goes.
        return zoned ? text : text.erase(15, 9);
    };
    std::vector<std::string> lines;
    if (zoned)
        //: Ortszeit: the place's local time; %1 is its zone, or "mittlere
        //: Ortszeit" (mean local time) where it has none.
        lines.push_back(Filled(Tr("LocalView", "Ortszeit: %1"), {local.Zone}));
    //: The table's column headings: local time (8 characters at most),
    //: altitude and azimuth (6 characters at most each).
    lines.push_back(
        row("", "UT", Tr("LocalView", "Ortszeit"), Tr("LocalView", "Höhe"), Tr("LocalView", "Azimut"), "P", "Z"));
    for (int i = 0; i < TransitEventCount; ++i) {
        if (!c.Events[i].Occurs)
            continue;
        const TSkyAngles& a = track.Events[i];
        lines.push_back(row(
            ShownEventName(static_cast<TTransitEventIndex>(i)), FormatClockTime(ClockTimeOf(c.Events[i].JulianDate, 0)),
            zoned ? FormatClockTime(local.Events[i]) : "", AltitudeText(a), FullTurnDegrees(a.SunAzimuth),
            FullTurnDegrees(a.PositionAngle), FullTurnDegrees(a.ZenithAngle)));
    }
    const std::vector<TVisibleSpan> spans = VisibleSpans(track);
    if (spans.empty())
        lines.push_back(Tr("LocalView", "nicht zu sehen"));
    for (const TVisibleSpan& s : spans) {
        const std::string from = LocalClockText(c, s.From), to = LocalClockText(c, s.To);
        const std::string ut = FormatClockTime(ClockTimeOf(s.From, 0)) + "-" + FormatClockTime(ClockTimeOf(s.To, 0));
        const bool inLocalTime = zoned && !from.empty();
        lines.push_back(
            inLocalTime ? Filled(Tr("LocalView", "zu sehen %1-%2 Ortszeit, %3"), {from, to, Duration(s.To - s.From)})
                        : Filled(Tr("LocalView", "zu sehen %1 UT, %2"), {ut, Duration(s.To - s.From)}));
        if (inLocalTime)
            lines.push_back("(" + ut + " UT)");
    }
    return lines;
}

// The table at the bottom right, each line ending at the square's right edge.
void DrawEventTable(const std::vector<std::string>& lines, int32_t size)
{
    SetTextJustify(2, 2);
    int32_t y = size - CharHeight / 2 - static_cast<int32_t>(lines.size()) * LineStep();
    for (const std::string& line : lines) {
        OutTextXY(size - CharWidth, y, line, LabelColor());
        y += LineStep();
    }
}

void DrawCornerTexts(const TDiscTrack* track, const TLocalCircumstances& c, long double jd, int32_t size)
{
    SetTextJustify(0, 2);
    const std::string place = PanelLines(c).front();
    const bool zenithUp = CurrentRun().LocalViewZenithUp;
    const std::string orientation = CurrentRun().LocalViewInverted
                                        ? (zenithUp ? Tr("LocalView", "Zenit oben, um 180° gedreht")
                                                    : Tr("LocalView", "Nord oben, um 180° gedreht"))
                                        : (zenithUp ? Tr("LocalView", "Zenit oben") : Tr("LocalView", "Nord oben"));
    const std::string model =
        ModelInUse() == TModel::Precise ? Tr("LocalView", "Modell: genau") : Tr("LocalView", "Modell: einfach");
    int32_t y = CharHeight / 2;
    for (const std::string& line : {place, model, orientation}) {
        OutTextXY(CharWidth, y, line, LabelColor());
        y += LineStep();
    }
    if (!track)
        return;
    DrawEventTable(LocalViewTableLines(*track), size);
    SetTextJustify(0, 2);
    y = size - CharHeight / 2 - CornerLines * LineStep();
    for (const std::string& line : LocalViewMomentLines(c, jd)) {
        OutTextXY(CharWidth, y, line, LabelColor());
        y += LineStep();
    }
}

}  // namespace

TLocalViewFrame LocalViewFrame(int32_t squareSize, const TDiscTrack& track)
{
    const TViewFont font(squareSize);
    // The disc with its rim marks between the top corner's lines and the
    // table's, which keep the whole width below it.
    const int32_t top = CharHeight / 2 + CornerLines * LineStep();
    const int32_t tableLines = std::max<int32_t>(CornerLines, static_cast<int32_t>(LocalViewTableLines(track).size()));
    const int32_t bottom = CharHeight / 2 + tableLines * LineStep();
    const int32_t height = squareSize - top - bottom;
    const TSkyAngles& atGreatest = track.Events[GreatestTransit];
    const long double planetShare =
        atGreatest.SunSemidiameter > 0 ? atGreatest.PlanetSemidiameter / atGreatest.SunSemidiameter : 0;
    // A mark stands beyond twice the planet's radius and is a line high.
    const long double marks = 2 * CharHeight + 4;
    const long double radius =
        std::min(std::floor(SunDiscShare * squareSize), std::floor((height / 2 - marks) / (1 + 2 * planetShare)));
    return TLocalViewFrame{static_cast<long double>((squareSize - 1) / 2), static_cast<long double>(top + height / 2),
                           std::max(radius, 1.0L)};
}

std::vector<std::string> LocalViewMomentLines(const TLocalCircumstances& c, long double jd)
{
    const TSkyAngles a = SkyAnglesAt(c.Place, jd, c.Model, c.Planet);
    return {
        ClockTexts(c, jd),
        Filled(Tr("LocalView", "Sonnenhöhe %1°, Azimut %2°"), {AltitudeText(a), FullTurnDegrees(a.SunAzimuth)}),
        "P " + FullTurnDegrees(a.PositionAngle) + "\xB0, Z " + FullTurnDegrees(a.ZenithAngle) + "\xB0",
    };
}

int32_t LocalViewFontSize(int32_t squareSize)
{
    return std::clamp(squareSize / 90, 8, 14);
}

std::vector<std::string> LocalViewTableLines(const TDiscTrack& track)
{
    const TLocalCircumstances& c = track.Circumstances;
    const long double greatest = c.Events[GreatestTransit].JulianDate;
    return TableLinesOf(track, PlaceLocalTimes(c, CetMomentOf(greatest)));
}

long double LocalViewAngle(const TSkyAngles& a, bool zenithUp, bool inverted)
{
    return (zenithUp ? a.ZenithAngle : a.PositionAngle) + (inverted ? Pi : 0);
}

void LocalViewPoint(const TLocalViewFrame& frame, const TSkyAngles& a, bool zenithUp, bool inverted, long double& x,
                    long double& y)
{
    // Scaled to the Sun's disc of the moment: the disc is drawn the same size throughout.
    const long double r = frame.SunRadiusPx * a.Separation / a.SunSemidiameter;
    const long double angle = LocalViewAngle(a, zenithUp, inverted);
    x = frame.CentreX - r * std::sin(angle);
    y = frame.CentreY - r * std::cos(angle);
}

const TDiscTrack& LocalTrackAt(const TGeoPlace& place, const TCetMoment& moment)
{
    TLocalCircumstances c;
    const TDiscTrack* track = TrackFor(place, moment, c);
    static const TDiscTrack none;
    return track ? *track : none;
}

std::string LocalViewRefusal(const TCetMoment& moment)
{
    if (!CurrentRun().PlacePicked)
        return Tr("LocalView", "Ansicht vom Ort: bitte erst einen Ort anklicken.");
    TLocalCircumstances c;
    return TrackFor(CurrentRun().PickedPlace, moment, c) ? std::string() : RefusalFor(c);
}

void DrawLocalView(const TCetMoment& moment, int32_t squareMax)
{
    const int32_t size = squareMax + 1;
    const TViewFont font(size);
    SetTextBackground(ColorBlack);
    SetFillStyle(255, ColorBlack, ColorBlack);
    Bar(0, 0, size, size);
    TLocalCircumstances c;
    c.Place = CurrentRun().PickedPlace;
    const TDiscTrack* track = CurrentRun().PlacePicked ? TrackFor(c.Place, moment, c) : nullptr;
    c.PlaceName = NearestCityName(c.Place);
    const long double jd = JulianDate(moment.Date, moment.Time);
    SetTextJustify(1, 1);
    std::optional<TLocalViewFrame> frame;
    if (!track) {
        OutTextXY(size / 2, size / 2, CurrentRun().PlacePicked ? RefusalFor(c) : LocalViewRefusal(moment),
                  LabelColor());
    } else {
        const TLocalViewFrame& f = frame.emplace(LocalViewFrame(size, *track));
        SetFillStyle(255, SunColor(), SunColor());
        DrawEllipse(static_cast<int32_t>(f.CentreX), static_cast<int32_t>(f.CentreY),
                    static_cast<int32_t>(f.SunRadiusPx), static_cast<int32_t>(f.SunRadiusPx));
        DrawDirectionMarks(f, *track);
        if (c.Transit == TLocalTransit::BelowHorizon) {
            SetTextBackground(ColorWhite);
            OutTextXY(size / 2, static_cast<int32_t>(f.CentreY),
                      Tr("LocalView", "Der ganze Transit steht hier unter dem Horizont."), ColorBlack);
            SetTextBackground(ColorBlack);
        } else {
            DrawTrack(f, *track);
            DrawContactMarks(f, *track);
            DrawPlanetAt(f, *track, jd);
        }
    }
    DrawCornerTexts(track, c, jd, size);
    if (frame && c.Transit != TLocalTransit::BelowHorizon)
        DrawHorizonCrossings(*frame, *track, size);
    SetTextJustify(0, 2);
}

bool ToggleLocalView()
{
    if (CurrentRun().LocalViewShown) {
        ChangeRun().LocalViewShown = false;
        return true;
    }
    if (const std::string refusal = LocalViewRefusal(ShownCetMoment()); !refusal.empty()) {
        ReportError(refusal);
        return false;
    }
    ChangeRun().WorldMapShown = false;
    ChangeRun().LocalViewShown = true;
    return true;
}

namespace {

// o and i: they need a place, whose view they turn.
bool TurnsAPlace()
{
    if (CurrentRun().PlacePicked)
        return true;
    ReportError(LocalViewRefusal(ShownCetMoment()));
    return false;
}

}  // namespace

bool ToggleLocalViewZenithUp()
{
    if (!TurnsAPlace())
        return false;
    ChangeRun().LocalViewZenithUp = !CurrentRun().LocalViewZenithUp;
    return CurrentRun().LocalViewShown;
}

bool ToggleLocalViewInverted()
{
    if (!TurnsAPlace())
        return false;
    ChangeRun().LocalViewInverted = !CurrentRun().LocalViewInverted;
    return CurrentRun().LocalViewShown;
}

void SetLocalViewShown(bool shown)
{
    ChangeRun().LocalViewShown = shown;
}

void SetLocalViewOrientation(bool zenithUp, bool inverted)
{
    ChangeRun().LocalViewZenithUp = zenithUp;
    ChangeRun().LocalViewInverted = inverted;
}

void ResetLocalView()
{
    ChangeRun().LocalViewShown = false;
    SetLocalViewOrientation(false, false);
}

void SaveLocalViewGif(const std::string& fileName, const TCetMoment& moment, int32_t squareMax)
{
    DrawLocalView(moment, squareMax);
    SaveSnapshotGif(fileName, 0, 0, squareMax, squareMax);
}
