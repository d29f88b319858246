#include "earthmap/MapDrawing.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "base/Translation.h"
#include "files/OutputFile.h"
#include "files/ProgramFolders.h"
#include "graphics/DrawingKernel.h"
#include "graphics/FensterGraf.h"

namespace {

TMapFatalEnd MapFatalEnd = ShowMapFatalMessageAndEnd;

// The view procedures of the current DrawEarth, where DrawMapFile finds them.
TMapTransform CurrentTransform = nullptr;
TMapProjection CurrentProject = nullptr;
TMapVisibility CurrentIsVisible = nullptr;
// Screen positions of the packed record being drawn.
std::array<TScreenPosition, MaxRecordSteps + 2> RecordPositions;

int32_t CityMarkerColor = 0;
// A city this far off any screen is not drawn: its marker and name offsets
// would leave the 32-bit range (a projection may give 2147483647 for "far away").
constexpr int64_t FarOffScreen = int64_t{1} << 30;

// The border points of the last drawing in file order, cartesian part filled:
// the file is read at every drawing, but a point read as before needs no new
// sine and cosine.
std::vector<TMapPoint> KnownBorderPoints;

bool SamePolarPart(const TMapPoint& a, const TMapPoint& b)
{
    // Bit for bit: == takes -0 for +0, whose sine has the other sign.
    return std::bit_cast<uint32_t>(a.Longitude) == std::bit_cast<uint32_t>(b.Longitude) &&
           std::bit_cast<uint32_t>(a.Latitude) == std::bit_cast<uint32_t>(b.Latitude) &&
           std::bit_cast<uint32_t>(a.Radius) == std::bit_cast<uint32_t>(b.Radius);
}

// The read point with its cartesian part, from the last drawing when it is the same point.
TMapPoint BorderPointAt(size_t index, const TMapPoint& read)
{
    if (index < KnownBorderPoints.size() && SamePolarPart(KnownBorderPoints[index], read))
        return KnownBorderPoints[index];
    TMapPoint point = read;
    MapPolarToCartesian(point);
    if (index < KnownBorderPoints.size())
        KnownBorderPoints[index] = point;
    else
        KnownBorderPoints.push_back(point);
    return point;
}

bool CloseOnScreen(TScreenPosition a, TScreenPosition b)
{
    return std::llabs(static_cast<int64_t>(a.Column) - b.Column) < JumpLimit &&
           std::llabs(static_cast<int64_t>(a.Row) - b.Row) < JumpLimit;
}

// The joining rule: a line from the previous point only when both are visible and close.
void JoinOrMove(bool previousVisible, TScreenPosition previous, bool visible, TScreenPosition current, int32_t color)
{
    if (previousVisible && visible && CloseOnScreen(previous, current))
        LineTo(current.Column, current.Row, color);
    else
        MoveTo(current.Column, current.Row);
}

void DrawSegment(const TMapSegment& segment, TMapTransform transform, TMapProjection project, TMapVisibility isVisible,
                 int32_t color)
{
    TMapPoint seen;
    TScreenPosition previous;
    transform(segment.Points[0], seen);
    bool previousVisible = isVisible(seen);
    project(seen, previous.Column, previous.Row);
    MoveTo(previous.Column, previous.Row);
    for (int32_t k = 1; k < segment.Count; ++k) {
        transform(segment.Points[k], seen);
        if (!isVisible(seen)) {
            previousVisible = false;
            continue;
        }
        TScreenPosition current;
        project(seen, current.Column, current.Row);
        JoinOrMove(previousVisible, previous, true, current, color);
        previous = current;
        previousVisible = true;
    }
}

// Text rendering of the city names leaves the background opaque again on every path.
struct TTransparentText {
    TTransparentText() { SetTextTransparent(true); }
    ~TTransparentText() { SetTextTransparent(false); }
    TTransparentText(const TTransparentText&) = delete;
    TTransparentText& operator=(const TTransparentText&) = delete;
};

}  // namespace

void DrawEarth(TMapTransform Transform, TMapProjection Project, TMapVisibility IsVisible, int32_t CoastColor,
               int32_t CoastWidth, int32_t BoundaryColor, bool ShowBoundaries, bool ShowGrid, bool ShowCities,
               long double GridSpacing, int32_t GridColor, int32_t CityColor)
{
    CurrentTransform = Transform;
    CurrentProject = Project;
    CurrentIsVisible = IsVisible;
    if (!CoastLoaded)
        LoadCoastlines(EndForMissingMapFile);
    SetLineWidth(CoastWidth);
    DrawSegments(Coastlines, CoastCount, Transform, Project, IsVisible, CoastColor);
    SetLineWidth(1);
    if (ShowBoundaries)
        DrawMapFile(BorderFile, BoundaryColor);
    if (ShowGrid) {
        if (!GraticuleBuilt)
            BuildGraticule(GridSpacing * Pi / 180);
        DrawSegments(Graticule, GraticuleCount, Transform, Project, IsVisible, GridColor);
    }
    if (ShowCities) {
        if (!CitiesLoaded)
            LoadCities();
        DrawCities(Transform, Project, IsVisible, CityColor);
    }
}

void ReleaseMapData()
{
    FreeCoastlines();
    FreeGraticule();
    FreeCities();
    KnownBorderPoints = {};
}

void ShowMapFatalMessageAndEnd(const std::string& message)
{
    SetTextJustify(0, 0);
    SetTextBackground(ColorWhite);
    OutTextXY(CharWidth, MaxY(), message, ColorBlack);
    WaitForConfirmation();
    EndProgram(1);
}

void EndForMissingMapFile(const std::string& message)
{
    WriteTextLine(message + '\a');
    MapFatalEnd(message);
    throw IoError(message);
}

void DrawSegments(const TMapSegmentTable& Table, int32_t Count, TMapTransform Transform, TMapProjection Project,
                  TMapVisibility IsVisible, int32_t Color)
{
    for (int32_t i = 0; i < Count; ++i)
        if (Table[i].Count > 0)
            DrawSegment(Table[i], Transform, Project, IsVisible, Color);
}

void DrawMapFile(const std::string& FileName, int32_t Color)
{
    // Only the file's own name decides the mode, not a folder it lies in.
    WordDeltaMode = std::filesystem::path(FileName).filename().string().find("_0") != std::string::npos;
    const std::string path = DataFilePath(FileName);
    if (!MapFileExists(path))
        EndForMissingMapFile(Filled(Tr("MapDrawing", " %1 nicht gefunden ! "), {QuotedFileName(FileName)}));
    TPackedFileScope file(path);
    DrawPackedRecords(Color);
}

void DrawPackedRecords(int32_t Color)
{
    if (!CurrentTransform || !CurrentProject || !CurrentIsVisible)
        throw std::logic_error("DrawPackedRecords: no view procedures; DrawEarth sets them");
    // At the start of the file the previous point counts as not visible.
    bool previousVisible = false;
    TScreenPosition previous;
    size_t pointIndex = 0;
    while (!PackedFileAtEnd()) {
        const int32_t count = ReadPackedRecord();
        for (int32_t k = 0; k < count; ++k) {
            const TMapPoint stored = BorderPointAt(pointIndex++, RecordPoints()[k]);
            TMapPoint seen;
            CurrentTransform(stored, seen);
            const bool visible = CurrentIsVisible(seen);
            TScreenPosition& current = RecordPositions[k];
            CurrentProject(seen, current.Column, current.Row);
            if (k == 0 && StartsNewLine)
                MoveTo(current.Column, current.Row);
            else
                JoinOrMove(previousVisible, k == 0 ? previous : RecordPositions[k - 1], visible, current, Color);
            previousVisible = visible;
        }
        previous = RecordPositions[count - 1];
    }
}

void DrawCities(TMapTransform Transform, TMapProjection Project, TMapVisibility IsVisible, int32_t Color)
{
    SetColor(Color);
    SetTextJustify(0, 1);
    CityMarkerColor = Color;
    const TTransparentText transparent;
    SetFontColor(Color);
    for (int32_t i = 0; i < Cities.Count; ++i) {
        TMapPoint seen;
        Transform(Cities.Points[i], seen);
        if (!IsVisible(seen))
            continue;
        int32_t column = 0, row = 0;
        Project(seen, column, row);
        if (std::llabs(column) >= FarOffScreen || std::llabs(row) >= FarOffScreen)
            continue;
        DrawCityMarker(column, row);
        DrawTextAt(column + 6, row - CharHeight / 2, CityNames[i]);
    }
}

void DrawCityMarker(int32_t Column, int32_t Row)
{
    for (int32_t i = -1; i <= 1; ++i)
        for (int32_t j = -1; j <= 1; ++j)
            PutPixel(Column + i, Row + j, CityMarkerColor);
}

void SetMapFatalEnd(TMapFatalEnd fatalEnd)
{
    MapFatalEnd = fatalEnd;
}

void UseViewProcedures(TMapTransform Transform, TMapProjection Project, TMapVisibility IsVisible)
{
    CurrentTransform = Transform;
    CurrentProject = Project;
    CurrentIsVisible = IsVisible;
}

void ResetMapDrawing()
{
    ResetMapFiles();
    ResetGraticule();
    CurrentTransform = nullptr;
    CurrentProject = nullptr;
    CurrentIsVisible = nullptr;
    CityMarkerColor = 0;
    KnownBorderPoints.clear();
    MapFatalEnd = ShowMapFatalMessageAndEnd;
}
