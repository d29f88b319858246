// What a start, a snapshot, playing and the film cost on a 1280 x 1024 screen
// with the shipped map data: the scene after the last prompt (report and
// picture), a snapshot of the drawing square, one animation step that
// redraws the scene for a moved moment, one
// that finds the moment unchanged, an idle tick of the run loop (the status
// column compared, not drawn), the status column drawn afresh, the help page
// shown and closed, the passage search, and the whole film of the passage of
// 5./6.6.2012 with its size.
#include <unistd.h>

#include <filesystem>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "astro/PrecisePositions.h"
#include "earthmap/MapDrawing.h"
#include "gif/Snapshot.h"
#include "graphics/DrawingKernel.h"
#include "graphics/FensterGraf.h"
#include "simulation/Animation.h"
#include "simulation/RunLoop.h"
#include "simulation/RunState.h"
#include "simulation/Scene.h"
#include "simulation/Transit.h"
#include "views/Film.h"
#include "views/HelpPage.h"
#include "views/StatusColumn.h"

namespace {

constexpr char FilmFile[] = "film.gif";

// The program after its start with the proposed input, as a batch run sets it up.
void StartTheProgram()
{
    StartGraphicsKernel("venusschatten");
    CreateSurface(1280, 1024);
    InitGraphics("Courier", 10, 0);
    ResetRunState();
    ShowStartScreen();
    std::string failed;
    ParseEnteredTexts(failed);
    ComputeAndDrawScene();
}

// From the last confirmed prompt to the finished picture.
void BM_ComputeAndDrawScene(benchmark::State& state)
{
    for (auto _ : state)
        ComputeAndDrawScene();
}
BENCHMARK(BM_ComputeAndDrawScene)->Unit(benchmark::kMillisecond);

void BM_SaveSnapshot(benchmark::State& state)
{
    for (auto _ : state)
        SaveSnapshotGif("bild.gif", 0, 0, MaxY(), MaxY());
    std::filesystem::remove("bild.gif");
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMillisecond);

// Every iteration moves the shown moment a step on or back, so every one redraws.
void BM_AnimationStepRedraw(benchmark::State& state)
{
    int sign = 1;
    for (auto _ : state) {
        StepShownMoment(sign);
        sign = -sign;
        AnimationStep();
    }
}
BENCHMARK(BM_AnimationStepRedraw)->Unit(benchmark::kMillisecond);

// The same in the precise mode, with the fitted windows of places kept, and
// with a window fitted anew at every step (a moment far from the last).
void BM_AnimationStepRedrawPrecise(benchmark::State& state, bool fitAnew)
{
    SetModelInUse(TModel::Precise);
    ResetFittedPlaces();
    int sign = 1;
    for (auto _ : state) {
        if (fitAnew)
            ResetFittedPlaces();
        StepShownMoment(sign);
        sign = -sign;
        AnimationStep();
    }
    SetModelInUse(TModel::Series);
}
BENCHMARK_CAPTURE(BM_AnimationStepRedrawPrecise, Kept, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnimationStepRedrawPrecise, FitAnew, true)->Unit(benchmark::kMillisecond);

void BM_AnimationStepUnchanged(benchmark::State& state)
{
    AnimationStep();
    for (auto _ : state)
        AnimationStep();
}
BENCHMARK(BM_AnimationStepUnchanged)->Unit(benchmark::kMicrosecond);

// A tick with no key, no click and nothing to play: what the program costs
// while it only shows its picture, a thousand times a second.
void BM_IdleTick(benchmark::State& state)
{
    ProgramStarted = true;
    RunTick();
    for (auto _ : state)
        RunTick();
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

void BM_StatusColumnRedraw(benchmark::State& state)
{
    const TSceneMoment shown = ShownSceneMoment();
    const TColumnMoment moment{shown.Moment, shown.DateText, shown.TimeText};
    for (auto _ : state) {
        ForgetStatusColumn();
        RefreshStatusColumn(moment);
    }
}
BENCHMARK(BM_StatusColumnRedraw)->Unit(benchmark::kMillisecond);

void BM_HelpPageShowAndClose(benchmark::State& state)
{
    for (auto _ : state) {
        ShowHelpPage();
        CloseHelpPage();
    }
}
BENCHMARK(BM_HelpPageShowAndClose)->Unit(benchmark::kMillisecond);

void BM_FindPassage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPassage(ShownJulianDate(), ModelInUse()));
}
BENCHMARK(BM_FindPassage)->Unit(benchmark::kMillisecond);

void BM_WriteFilm(benchmark::State& state)
{
    int32_t frames = 0;
    for (auto _ : state)
        frames = WriteFilm(FilmFile);
    state.counters["frames"] = frames;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(FilmFile));
    std::filesystem::remove(FilmFile);
}
BENCHMARK(BM_WriteFilm)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A working folder of its own with the map data, for the report and the film.
    const std::filesystem::path data = VENUS_SHIPPED_DATA_DIR;
    std::string pattern = (std::filesystem::temp_directory_path() / "venus-film-bench-XXXXXX").string();
    const std::filesystem::path work = mkdtemp(pattern.data());
    for (const char* name : {"ERDE_0.BIN", "grenze_1.bin", "CITY.DAT"})
        std::filesystem::copy_file(data / name, work / name);
    std::filesystem::current_path(work);
    StartTheProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseMapData();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(work);
    return 0;
}
