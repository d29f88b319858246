#include "views/StatusColumn.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

#include "base/Translation.h"
#include "base/Windows1252.h"
#include "graphics/DrawingKernel.h"
#include "graphics/FensterGraf.h"
#include "places/Cities.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "texts/ContactTexts.h"
#include "transit/Contacts.h"
#include "transit/TransitSearch.h"
#include "views/ContactCircles.h"
#include "views/PlacePanel.h"
#include "views/StationMarks.h"
#include "views/TransitList.h"

namespace {

// Below this the panel would hold a few letters a line: the column is left off.
constexpr int32_t SmallestColumnSide = 64;

struct TFilmProgress {
    bool Active = false;
    std::string FileName;
    size_t Frame = 0, Frames = 0;
};

// All that the column's lines and the caption are made of. While it stays
// the same, a tick neither builds the lines nor searches contacts: the run
// loop asks for the column a thousand times a second.
struct TColumnInputs {
    TPanelBox Box;
    TCalendarDate Date;
    long double Time = 0;
    std::string DateText, TimeText, RunStatus;
    TModel Model = TModel::Series;
    TPlanet Planet = TPlanet::Venus;
    bool Paused = false, SingleStep = false;
    int32_t TimeStepSeconds = 0;
    bool Playing = false, PlayingBackwards = false, ContactCirclesShown = false, PlacePicked = false;
    bool LocalViewShown = false, LocalViewZenithUp = false, LocalViewInverted = false;
    long double Latitude = 0, Longitude = 0;
    std::string Station;
    uint64_t Reports = 0;

    bool operator==(const TColumnInputs& other) const
    {
        const auto fields = [](const TColumnInputs& i) {
            return std::tie(i.Box.Left, i.Box.Top, i.Box.Right, i.Box.Bottom, i.Date.Day, i.Date.Month, i.Date.Year,
                            i.Time, i.DateText, i.TimeText, i.RunStatus, i.Model, i.Planet, i.Paused, i.SingleStep,
                            i.TimeStepSeconds, i.Playing, i.PlayingBackwards, i.ContactCirclesShown, i.PlacePicked,
                            i.LocalViewShown, i.LocalViewZenithUp, i.LocalViewInverted, i.Latitude, i.Longitude,
                            i.Station, i.Reports);
        };
        return fields(*this) == fields(other);
    }
};

struct TColumnState {
    TFilmProgress Film;
    std::string SavedFile;
    std::string Error;
    // Counts the changes of the film's progress, the saved file and the error.
    uint64_t Reports = 0;
    bool Drawn = false;
    std::string DrawnContent;
    std::optional<TColumnInputs> DrawnInputs;
    std::string Caption;
    // The place lines of the last moment, which take a search of contacts.
    bool PlaceLinesKnown = false;
    std::string PlaceKey;
    std::vector<TPanelLine> PlaceLinesCache;
};
TColumnState Column;

// Delta T of the shown moment, which n and v carry to other centuries.
std::string DeltaTText(const TCetMoment& moment)
{
    char text[64];
    std::snprintf(text, sizeof text, "TT = UT + %.1Lf s", SeriesTimeOffset(moment.Date, moment.Time));
    return text;
}

// How far the model's times can be trusted (Windows-1252).
std::string ModelAccuracy()
{
    if (ModelInUse() == TModel::Precise)
        return Tr("StatusColumn", "auf wenige Sekunden genau");
    return Filled(Tr("StatusColumn", "bis %1 min zu früh (k: genau)"), {std::to_string(DefaultModelLeadMinutes)});
}

// A film's progress, the last file written and the last error.
void AddReports(TStatusValues& v)
{
    if (Column.Film.Active) {
        v.FilmFile = Column.Film.FileName;
        v.FilmFrame = Column.Film.Frame;
        v.FilmFrames = Column.Film.Frames;
    }
    v.SavedFile = Column.SavedFile;
    v.Error = Column.Error;
}

// The run's values that the column's texts say.
TStatusValues StatusValuesOf(const TColumnMoment& moment)
{
    const TRunState& run = CurrentRun();
    TStatusValues v;
    v.Activity = Column.Film.Active ? TRunActivity::WritingFilm
                 : Paused           ? TRunActivity::Pausing
                                    : TRunActivity::Running;
    v.Mercury = PlanetInUse() == TPlanet::Mercury;
    v.ModelText = ModelText();
    if (ModelInUse() == TModel::Precise)
        v.DeltaTText = DeltaTText(moment.Moment);
    v.DateText = moment.DateText;
    v.TimeText = moment.TimeText;
    v.NextTransitNote = NextTransitNote(JulianDate(moment.Moment.Date, moment.Moment.Time));
    v.TimeStepSeconds = run.TimeStepSeconds;
    v.Playing = run.Playing;
    v.PlayingBackwards = run.PlayingBackwards;
    v.SingleStep = SingleStep;
    AddReports(v);
    v.ContactCirclesShown = run.ContactCirclesShown;
    v.PlacePicked = run.PlacePicked;
    v.LocalViewShown = run.LocalViewShown;
    v.LocalViewZenithUp = run.LocalViewZenithUp;
    v.LocalViewInverted = run.LocalViewInverted;
    return v;
}

int32_t SampleColor(TStatusSample sample)
{
    switch (sample) {
    case TStatusSample::Earth:
        return ColorLightBlue;
    case TStatusSample::Shadow:
        return ColorLightGray;
    case TStatusSample::ExteriorCircle:
        return ExteriorCircleColor();
    case TStatusSample::InteriorCircle:
        return InteriorCircleColor();
    case TStatusSample::Place:
        return ColorYellow;
    case TStatusSample::None:
        break;
    }
    return -1;
}

std::vector<TPanelLine> PanelLinesOf(const std::vector<TStatusLine>& texts)
{
    std::vector<TPanelLine> lines;
    for (const TStatusLine& t : texts)
        lines.emplace_back(t.Text, t.Role == TStatusRole::Heading ? ColorYellow : ColorWhite, SampleColor(t.Sample),
                           t.Widest);
    return lines;
}

std::string PlaceKeyOf(const TCetMoment& moment)
{
    if (!CurrentRun().PlacePicked)
        return "-";
    char key[160];
    std::snprintf(key, sizeof key, "%.21Lg %.21Lg %d %d %d %.21Lg %d %d %d", CurrentRun().PickedPlace.Latitude,
                  CurrentRun().PickedPlace.Longitude, moment.Date.Day, moment.Date.Month, moment.Date.Year, moment.Time,
                  ModelInUse() == TModel::Precise ? 1 : 0, PlanetInUse() == TPlanet::Mercury ? 1 : 0,
                  CurrentRun().PickedStationYear);
    return key + CurrentRun().PickedStation;
}

const std::vector<TPanelLine>& CachedPlaceLines(const TCetMoment& moment)
{
    const std::string key = PlaceKeyOf(moment);
    if (!Column.PlaceLinesKnown || key != Column.PlaceKey) {
        Column.PlaceLinesCache = PlaceLines(moment);
        Column.PlaceKey = key;
        Column.PlaceLinesKnown = true;
    }
    return Column.PlaceLinesCache;
}

void Append(std::vector<TPanelLine>& to, const std::vector<TPanelLine>& lines)
{
    if (lines.empty())
        return;
    if (!to.empty())
        to.emplace_back("", ColorWhite);
    to.insert(to.end(), lines.begin(), lines.end());
}

TColumnInputs ColumnInputsOf(const TPanelBox& box, const TColumnMoment& moment)
{
    const TRunState& run = CurrentRun();
    return TColumnInputs{box,
                         moment.Moment.Date,
                         moment.Moment.Time,
                         moment.DateText,
                         moment.TimeText,
                         RunStatus,
                         ModelInUse(),
                         PlanetInUse(),
                         Paused,
                         SingleStep,
                         run.TimeStepSeconds,
                         run.Playing,
                         run.PlayingBackwards,
                         run.ContactCirclesShown,
                         run.PlacePicked,
                         run.LocalViewShown,
                         run.LocalViewZenithUp,
                         run.LocalViewInverted,
                         run.PickedPlace.Latitude,
                         run.PickedPlace.Longitude,
                         run.PickedStation,
                         Column.Reports};
}

std::string ContentKey(const TPanelBox& box, const std::vector<TPanelLine>& lines)
{
    std::string key = std::to_string(box.Left) + "," + std::to_string(box.Top) + "," + std::to_string(box.Right) + "," +
                      std::to_string(box.Bottom);
    // Appended piece by piece, as in DurationText.
    for (const TPanelLine& line : lines) {
        key += '\n';
        key += std::to_string(line.Color);
        key += '/';
        key += std::to_string(line.Swatch);
        key += '/';
        key += line.Text;
    }
    return key;
}

// Draws the column unless the lines are those on the screen already.
void DrawStatusColumn(const TPanelBox& box, const TColumnMoment& moment)
{
    std::string content = ContentKey(box, StatusColumnLines(moment));
    if (Column.Drawn && content == Column.DrawnContent)
        return;
    DrawTextPanel(box, ArrangeStatusColumn(box, moment), ColumnBackground());
    Column.Drawn = true;
    Column.DrawnContent = std::move(content);
}

}  // namespace

std::string ModelName()
{
    // The report's model line keeps PreciseModelName in every language.
    return ModelInUse() == TModel::Precise ? Tr("StatusColumn", "genaue Örter (VSOP87)")
                                           : Tr("StatusColumn", "einfach");
}

std::string ModelText()
{
    // The default model knows Venus alone: Mercury's shadow is always the precise one.
    if (PlanetInUse() == TPlanet::Mercury)
        return Filled(Tr("StatusColumn", "%1 (für Merkur stets), Zeiten %2"), {ModelName(), ModelAccuracy()});
    return Filled(Tr("StatusColumn", "%1, Zeiten %2"), {ModelName(), ModelAccuracy()});
}

std::string TerminalModelLine()
{
    if (ModelInUse() == TModel::Precise)
        return Filled(TrUtf8("StatusColumn", "Modell: %1"), {Utf8FromWindows1252(ModelText())});
    return Filled(TrUtf8("StatusColumn", "Modell: einfach, Zeiten bis %1 min zu früh (--precise: genau)"),
                  {std::to_string(DefaultModelLeadMinutes)});
}

std::string CaptionStatus(const std::string& runStatus)
{
    const std::string status = runStatus == RunningStatus ? Tr("StatusColumn", RunningCaption) : runStatus;
    if (ModelInUse() != TModel::Precise)
        return status;
    const std::string planet =
        PlanetInUse() == TPlanet::Mercury ? "   " + Tr("StatusColumn", "Merkurtransit") + "," : "";
    return status + planet + "   " + ModelName() + ": " + DeltaTText(ShownCetMoment());
}

void ShowRunStatus()
{
    Column.Film = TFilmProgress{};
    ++Column.Reports;
    StatusText = CaptionStatus(RunStatus);
}

void ShowFilmProgress(const std::string& fileName, size_t frame, size_t frames)
{
    // A file-system name (UTF-8) becomes the program's Windows-1252 text here, once.
    const std::string name = Windows1252FromUtf8(fileName);
    Column.Film = TFilmProgress{true, name, frame, frames};
    ++Column.Reports;
    StatusText = FilmProgressText(name, frame, frames);
}

void ReportSavedFile(const std::string& fileName)
{
    // A file-system name (UTF-8) becomes the column's Windows-1252 text here, once.
    Column.SavedFile = Windows1252FromUtf8(fileName);
    ++Column.Reports;
}

void ReportError(const std::string& text)
{
    Column.Error = text;
    ++Column.Reports;
}

void ClearReportedError()
{
    Column.Error.clear();
    ++Column.Reports;
}

void ResetStatusColumn()
{
    Column = TColumnState{};
}

std::vector<TPanelLine> RunStatusLines(const TColumnMoment& moment)
{
    return PanelLinesOf(RunStatusTexts(StatusValuesOf(moment)));
}

std::vector<TPanelLine> ReportLines()
{
    TStatusValues reports;
    AddReports(reports);
    return PanelLinesOf(ReportTexts(reports));
}

std::vector<TPanelLine> ColourLegendLines(bool withContactCircles, bool withPlace, TLegendForm form)
{
    return PanelLinesOf(ColourLegendTexts(withContactCircles, withPlace, PlanetInUse() == TPlanet::Mercury, form));
}

std::vector<TPanelLine> LegendLines(const TColumnMoment& moment, TLegendForm form)
{
    return PanelLinesOf(LegendTexts(StatusValuesOf(moment), form));
}

std::vector<TPanelLine> PlaceLines(const TCetMoment& moment)
{
    const TRunState& run = CurrentRun();
    if (!run.PlacePicked)
        return {};
    TLocalCircumstances c =
        ComputeLocalCircumstances(run.PickedPlace, moment.Date, moment.Time, ModelInUse(), PlanetInUse());
    c.PlaceName = run.PickedStation.empty() ? NearestCityName(run.PickedPlace) : run.PickedStation;
    return PanelLinesOf(PlaceTexts(PanelLines(c, PlaceLocalTimes(c, moment)), ModelAccuracy()));
}

std::vector<TPanelLine> StationTimingLines(int32_t year, const std::string& station, TLegendForm form)
{
    std::vector<TStationTiming> timings;
    for (const TReplayed& t : StationTimings(year, station))
        timings.push_back(TStationTiming{ShortObserver(t.Observation.Observer), t.Observation.Contact,
                                         t.Observation.ObservedUT, t.PredictedUT, t.DifferenceSeconds});
    return PanelLinesOf(StationTimingTexts(year, station, timings, form));
}

std::vector<TPanelLine> StatusColumnLines(const TColumnMoment& moment, TLegendForm form)
{
    std::vector<TPanelLine> lines = RunStatusLines(moment);
    Append(lines, LegendLines(moment, form));
    const TRunState& run = CurrentRun();
    const std::vector<TPanelLine>& place = CachedPlaceLines(moment.Moment);
    if (!run.PlacePicked || run.PickedStation.empty()) {
        Append(lines, place);
        return lines;
    }
    // Where the column is short of room, the station's timings, whose predicted
    // times are the precise model's, stand for the place's own contacts.
    Append(lines, form == TLegendForm::Full ? place : std::vector<TPanelLine>(place.begin(), place.begin() + 1));
    Append(lines, StationTimingLines(run.PickedStationYear, run.PickedStation, form));
    return lines;
}

bool StatusColumnBox(TPanelBox& box)
{
    box.Left = MaxY() + 1 + ColumnMargin;
    box.Right = MaxX() - ColumnMargin;
    box.Top = 2 * CharHeight + ColumnMargin;
    box.Bottom = MaxY() - ColumnMargin;
    return box.Width() >= SmallestColumnSide && box.Height() >= SmallestColumnSide;
}

TPanelLayout ArrangeStatusColumn(const TPanelBox& box, const TColumnMoment& moment)
{
    TPanelLayout full = ArrangePanel(box, StatusColumnLines(moment), ColumnLargestFontSize);
    if (full.Complete && full.FontSize == ColumnLargestFontSize)
        return full;
    TPanelLayout brief = ArrangePanel(box, StatusColumnLines(moment, TLegendForm::Short), ColumnLargestFontSize);
    const bool briefBetter = brief.Complete && (!full.Complete || brief.FontSize > full.FontSize);
    return briefBetter ? brief : full;
}

int32_t ColumnBackground()
{
    return ColorDarkGray;
}

std::vector<int32_t> ColumnTextColors()
{
    return {ColorWhite, ColorYellow};
}

void ForgetStatusColumn()
{
    Column.Drawn = false;
}

void RefreshStatusColumn(const TColumnMoment& moment)
{
    TPanelBox box;
    const bool room = StatusColumnBox(box);
    TColumnInputs inputs = ColumnInputsOf(box, moment);
    const bool changed = Column.DrawnInputs != inputs;
    // Delta T in the caption follows the shown moment as the column does.
    if (changed)
        Column.Caption = CaptionStatus(RunStatus);
    if (!Column.Film.Active && StatusText != Column.Caption)
        StatusText = Column.Caption;
    if (room && (changed || !Column.Drawn))
        DrawStatusColumn(box, moment);
    if (changed)
        Column.DrawnInputs = std::move(inputs);
}
