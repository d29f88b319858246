#include "simulation/Scene.h"

#include <algorithm>
#include <limits>

#include "base/Translation.h"
#include "earthmap/MapDrawing.h"
#include "files/OutputFile.h"
#include "files/ProgramFolders.h"
#include "graphics/DrawingKernel.h"
#include "simulation/Animation.h"
#include "simulation/Picking.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "views/ContactCircles.h"
#include "views/LocalView.h"
#include "views/PlacePanel.h"
#include "views/StationMarks.h"
#include "views/StatusColumn.h"

int32_t EarthRadiusPx = 0;
int32_t ShadowRadiusPx = 0;

namespace {

// Kept as an extended constant: -0.1 + 0.1 in mixed double and extended
// arithmetic is 5.6e-18, and a scale of exactly -0.1 must give the
// zero-width window it describes.
constexpr long double WindowMargin = 0.1L;
constexpr long double GridSpacingDegrees = 30;

// The difference of two screen positions, which may lie near the 32-bit limit.
int32_t PixelDistance(int32_t from, int32_t to)
{
    const int64_t d = int64_t{to} - from;
    return static_cast<int32_t>(
        std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void SetWorldWindow()
{
    SetViewport(0, SquareMax(), 0, SquareMax());
    const long double half = Scale + WindowMargin;
    SetWindow(-half, half, -half, half);
}

void DrawBackground()
{
    SetLineWidth(1);
    SetFillStyle(255, ColorBlack, ColorBlack);
    // The whole surface, last column and row included.
    Bar(0, 0, MaxX() + 1, MaxY() + 1);
}

void DrawDiscs()
{
    EarthRadiusPx = PixelDistance(WorldToScreenX(0), WorldToScreenX(1));
    ShadowRadiusPx = PixelDistance(WorldToScreenX(0), WorldToScreenX(RSchatten));

    SetFillStyle(255, ColorLightBlue, ColorLightBlue);
    FillWorldDisc(0, 0, 1);
    SetColor(ColorLightBlue);
    DrawWorldCircle(0, 0, 1);

    SetFillStyle(255, ColorLightGray, ColorLightGray);
    FillWorldDisc(ShadowCentre.X, ShadowCentre.Z, RSchatten);

    // Inside the shadow the Earth and space are the same grey: the limb is
    // what still shows where the globe ends.
    SetColor(LimbColor());
    DrawWorldCircle(0, 0, 1);
}

// The stored point turned into the drawing frame. TransformMapPoint adds the
// polar coordinates, which neither the projection nor the visibility test
// reads: their two extended arc tangents per point were half of DrawEarth's
// time. Every picture of the globe, the first scene's too, is drawn without
// them and has the same pixels.
void TurnMapPointIntoView(const TMapPoint& Source, TMapPoint& Target)
{
    Target = Source;
    RotateMapPoint(Drehmatrix, Target);
}

void DrawMap()
{
    DrawEarth(TurnMapPointIntoView, ProjectMapPoint, IsMapPointVisible, ColorWhite, 3, ColorLightRed, true, true, false,
              GridSpacingDegrees, 0, 0);
}

// The date and the time of the scene, ending at column `right`.
void DrawMomentTexts(const TSceneMoment& scene, int32_t right)
{
    SetTextJustify(2, 0);
    OutTextXY(right, CharHeight, scene.DateText, ColorLightRed);
    OutTextXY(right, 2 * CharHeight, scene.TimeText, ColorLightRed);
}

// The exterior and interior contact circles about the shadow's centre.
void DrawContactCircles()
{
    if (!CurrentRun().ContactCirclesShown)
        return;
    const TContactCircleRadii radii = ContactCircleRadii();
    SetLineWidth(1);
    SetColor(ExteriorCircleColor());
    DrawWorldCircle(ShadowCentre.X, ShadowCentre.Z, radii.Exterior);
    SetColor(InteriorCircleColor());
    DrawWorldCircle(ShadowCentre.X, ShadowCentre.Z, radii.Interior);
}

// The discs and the map reach beyond the drawing square; right of it the
// status column stands on the black background alone.
void ClearStatusStrip()
{
    if (MaxX() <= MaxY())
        return;
    SetFillStyle(255, ColorBlack, ColorBlack);
    Bar(MaxY() + 1, 0, MaxX() - MaxY(), MaxY() + 1);
    ForgetStatusColumn();
}

// Everything after the background: the discs, the map, the circles, the
// place's cross, the texts.
void DrawGlobeAndTexts(const TSceneMoment& scene, int32_t textRight)
{
    DrawDiscs();
    DrawMap();
    DrawContactCircles();
    DrawPlaceMark();
    DrawStationMarks(scene.Moment.Date.Year, PixelOfPlace, SquareMax());
    ClearStatusStrip();
    DrawMomentTexts(scene, textRight);
}

}  // namespace

// A portrait screen would otherwise get a square wider than itself.
int32_t SquareMax()
{
    return std::min(MaxX(), MaxY());
}

int32_t LimbColor()
{
    return ColorBlack;
}

void ComputeAndDrawScene()
{
    ForgetDrawnMoment();
    const TShadow shadow = ShowShadowOf(TCetMoment{TransitDate, TransitTime});
    SetLineWidth(1);
    TOutputFile file(OutputPath(ReportFileName), Tr("Transit", ReportWhat));
    TTransitReport report(shadow, [&file](const std::string& bytes) { file.Write(bytes.data(), bytes.size()); });
    report.WriteSunLines();
    SetWorldWindow();
    DrawBackground();
    report.WriteShadowLines();
    // Closed as soon as it is complete, so that a failure in the drawing
    // below cannot leave it open.
    file.Commit();
    DrawGlobeAndTexts(EnteredSceneMoment(), MaxX());
    MarkMomentDrawn(0);
}

void AnimationStep()
{
    if (ShownMomentDrawn())
        ShowShadowOf(ShownCetMoment());
    else
        DrawShownScene();
    SetColor(ColorLightGray);
    SetLineWidth(3);
}

TSceneMoment EnteredSceneMoment()
{
    return TSceneMoment{TCetMoment{TransitDate, TransitTime}, DayText + "." + MonthText + "." + YearText,
                        CetTimeText(TimeText)};
}

TSceneMoment SceneMomentAt(long double julianDate)
{
    return TSceneMoment{CetMomentOf(julianDate), DateTextOf(julianDate), TimeTextOf(julianDate)};
}

TSceneMoment ShownSceneMoment()
{
    return ShownMomentMoved() ? SceneMomentAt(ShownJulianDate()) : EnteredSceneMoment();
}

void DrawSceneFor(const TSceneMoment& scene, int32_t textRight)
{
    ShowShadowOf(scene.Moment);
    SetWorldWindow();
    DrawBackground();
    DrawGlobeAndTexts(scene, textRight);
}

void DrawShownScene()
{
    ForgetDrawnMoment();
    DrawSceneFor(ShownSceneMoment(), MaxX());
    // The place's view of the Sun stands in the square instead of the globe.
    if (CurrentRun().LocalViewShown)
        DrawLocalView(ShownCetMoment(), SquareMax());
    MarkMomentDrawn(CurrentRun().ShownOffsetSeconds);
}

void TransformMapPoint(const TMapPoint& Source, TMapPoint& Target)
{
    TurnMapPointIntoView(Source, Target);
    MapCartesianToPolar(Target);
}

void ProjectMapPoint(const TMapPoint& Point, int32_t& Column, int32_t& Row)
{
    Column = WorldToScreenX(Extended(Point.X));
    Row = WorldToScreenY(Extended(Point.Z));
}

bool IsMapPointVisible(const TMapPoint& Point)
{
    return Point.Y < 0;
}
