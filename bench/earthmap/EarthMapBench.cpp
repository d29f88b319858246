// DrawEarth of the shipped map data as the program draws it at scale 1 on a
// 1280 x 1024 screen, in its 1024 x 1024 drawing square: a globe turned by a
// rotation of the kind of the transit geometry (the cartesian part only, as
// the scene turns it), visible where y < 0, x and z through the
// world-to-screen mapping. Then its three layers on their own: coastlines
// (pen width 3, from memory), borders (streamed from disk at every drawing)
// and the graticule. Runs in the shipped data folder, which it only reads.
#include <filesystem>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "earthmap/MapDrawing.h"
#include "graphics/DrawingKernel.h"

namespace {

constexpr int32_t Width = 1280, Side = 1024;
constexpr long double Scale = 1;

TMatrix ViewRotation;

void TurnIntoView(const TMapPoint& source, TMapPoint& target)
{
    target = source;
    RotateMapPoint(ViewRotation, target);
}

bool FacesViewer(const TMapPoint& p)
{
    return p.Y < 0;
}

void ToScreen(const TMapPoint& p, int32_t& column, int32_t& row)
{
    column = WorldToScreenX(static_cast<long double>(p.X));
    row = WorldToScreenY(static_cast<long double>(p.Z));
}

// The picture, the mapping and the loaded map, once.
void PrepareScene()
{
    CreateSurface(Width, Side);
    ResetDrawingState();
    InitPalette();
    SetViewport(0, MaxY(), 0, MaxY());
    SetWindow(-(Scale + 0.1L), Scale + 0.1L, -(Scale + 0.1L), Scale + 0.1L);
    // Earth turned to a sidereal angle, then tilted towards the viewer.
    MatrixProduct(RotationMatrixX(0.41L), RotationMatrixZ(-1.9L), ViewRotation);
    DrawEarth(TurnIntoView, ToScreen, FacesViewer, ColorWhite, 3, ColorLightRed, true, true, false, 30, 0, 0);
}

void CountPoints(benchmark::State& state, const TMapSegmentTable& table, int32_t count)
{
    int64_t points = 0;
    for (int32_t i = 0; i < count; ++i)
        points += table[i].Count;
    state.counters["segments"] = count;
    state.counters["points"] = static_cast<double>(points);
}

void BM_DrawEarth(benchmark::State& state)
{
    for (auto _ : state)
        DrawEarth(TurnIntoView, ToScreen, FacesViewer, ColorWhite, 3, ColorLightRed, true, true, false, 30, 0, 0);
}
BENCHMARK(BM_DrawEarth)->Unit(benchmark::kMillisecond);

// Argument: the pen width (3 as the program draws them, 1 to show what the wide pen costs).
void BM_Coastlines(benchmark::State& state)
{
    for (auto _ : state) {
        SetLineWidth(static_cast<int32_t>(state.range(0)));
        DrawSegments(Coastlines, CoastCount, TurnIntoView, ToScreen, FacesViewer, ColorWhite);
    }
    SetLineWidth(1);
    CountPoints(state, Coastlines, CoastCount);
}
BENCHMARK(BM_Coastlines)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

// The view procedures alone: every coastline point turned into view, none drawn.
bool FacesAway(const TMapPoint&)
{
    return false;
}

void BM_CoastlinesViewOnly(benchmark::State& state)
{
    for (auto _ : state)
        DrawSegments(Coastlines, CoastCount, TurnIntoView, ToScreen, FacesAway, ColorWhite);
}
BENCHMARK(BM_CoastlinesViewOnly)->Unit(benchmark::kMillisecond);

void BM_BordersFromDisk(benchmark::State& state)
{
    for (auto _ : state)
        DrawMapFile(BorderFile, ColorLightRed);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(BorderFile));
}
BENCHMARK(BM_BordersFromDisk)->Unit(benchmark::kMillisecond);

void BM_Graticule(benchmark::State& state)
{
    for (auto _ : state)
        DrawSegments(Graticule, GraticuleCount, TurnIntoView, ToScreen, FacesViewer, 0);
    CountPoints(state, Graticule, GraticuleCount);
}
BENCHMARK(BM_Graticule)->Unit(benchmark::kMillisecond);

// The one-time cost of the first drawing: the compact coastlines read and decoded.
void BM_LoadCoastlines(benchmark::State& state)
{
    for (auto _ : state) {
        FreeCoastlines();
        LoadCoastlines(EndForMissingMapFile);
    }
}
BENCHMARK(BM_LoadCoastlines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::filesystem::current_path(VENUS_SHIPPED_DATA_DIR);
    PrepareScene();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseMapData();
    return 0;
}
