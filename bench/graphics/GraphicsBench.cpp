// Costs of the drawing kernel: reading the 1080 x 1080 drawing square back
// as colour indices (what a snapshot does), and the primitives the scene and
// the map use most.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QImage>

#include "graphics/DrawingKernel.h"

namespace {

constexpr int32_t Side = 1080;  // the drawing square of a 1920 x 1080 screen

// Black sky, a blue globe with a cyan outline, a red shadow outline, yellow
// grid lines and a line of text: the colours of a real scene.
void DrawScene()
{
    CreateSurface(1920, Side);
    ResetDrawingState();
    InitGraphics("Courier", 10, 0);
    InitPalette();
    SetFillStyle(255, ColorBlack, ColorBlack);
    Bar(0, 0, Side, Side);
    SetFillStyle(255, ColorBlue, ColorLightCyan);
    DrawEllipse(Side / 2, Side / 2, 400, 400);
    SetColor(ColorLightRed);
    DrawArc(600, 500, 150, 0, 360);
    for (int32_t i = 0; i < Side; i += 60) {
        DrawLine(i, 0, i, Side, ColorYellow);
        DrawLine(0, i, Side, i, ColorYellow);
    }
    SetTextBackground(-1);
    OutTextXY(20, 40, "5.6.2012  23.14 MEZ", ColorWhite);
}

// The drawing square read pixel by pixel, as often as the benchmark wants.
void ReadSquarePixelByPixel(benchmark::State& state)
{
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t y = 0; y < Side; ++y)
            for (int32_t x = 0; x < Side; ++x)
                sum += PixelColorIndex(x, y);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}

void BM_PixelColorIndexSquare(benchmark::State& state)
{
    DrawScene();
    ReadSquarePixelByPixel(state);
}

// The worst case: a colour of no table entry searches all 256.
void BM_PixelColorIndexSquareForeignColour(benchmark::State& state)
{
    CreateSurface(Side, Side);
    ResetDrawingState();
    InitPalette();
    Surface().fill(qRgb(1, 2, 3));
    ReadSquarePixelByPixel(state);
}

void BM_PixelColorIndexRowSquare(benchmark::State& state)
{
    DrawScene();
    std::vector<uint8_t> row(Side);
    for (auto _ : state) {
        for (int32_t y = 0; y < Side; ++y)
            PixelColorIndexRow(y, 0, Side, row.data());
        benchmark::DoNotOptimize(row.data());
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}

// Draws the lines lineOf(0), lineOf(1), ... over the scene, as many as the
// benchmark wants, with the pen width of the benchmark's argument.
template <typename TLineOf>
void DrawLines(benchmark::State& state, TLineOf lineOf)
{
    DrawScene();
    SetLineWidth(static_cast<int32_t>(state.range(0)));
    int32_t i = 0;
    for (auto _ : state) {
        const auto [x1, y1, x2, y2] = lineOf(i++);
        DrawLine(x1, y1, x2, y2, ColorLightGreen);
    }
    state.SetItemsProcessed(state.iterations());
}

struct TLineEnds {
    int32_t X1, Y1, X2, Y2;
};

// Short map segments: a few pixels each, as coastlines (pen width 3) and
// borders (width 1) are drawn.
void BM_DrawShortLine(benchmark::State& state)
{
    DrawLines(state, [](int32_t i) {
        const int32_t x = 100 + i % 800, y = 100 + (i / 800) % 800;
        return TLineEnds{x, y, x + 3, y + 2};
    });
}

// Lines from the top of the drawing square to its bottom, upright to diagonal.
void BM_DrawLongLine(benchmark::State& state)
{
    DrawLines(state, [](int32_t i) {
        const int32_t k = i % Side;
        return TLineEnds{k, 0, Side - 1 - k, Side - 1};
    });
}

// Lines from far outside through the square: clipped, in 128-bit arithmetic.
void BM_DrawFarLine(benchmark::State& state)
{
    DrawLines(state, [](int32_t i) {
        const int32_t k = i % Side;
        return TLineEnds{-2000000000, k - 1000000000, 2000000000, 1000000000 - k};
    });
}

// The line work of a map frame without its view transforms: 27,000 short
// steps of a random walk over the square drawn with LineTo, as many as the
// coastlines have. Argument: the pen width.
void BM_DrawMapPolyline(benchmark::State& state)
{
    constexpr int32_t Steps = 27000;
    std::vector<TLineEnds> walk;
    std::mt19937 random(1);
    std::uniform_int_distribution<int32_t> step(-4, 4);
    int32_t x = Side / 2, y = Side / 2;
    for (int32_t i = 0; i < Steps; ++i) {
        const int32_t nx = std::clamp(x + step(random), 100, Side - 100);
        const int32_t ny = std::clamp(y + step(random), 100, Side - 100);
        walk.push_back({x, y, nx, ny});
        x = nx;
        y = ny;
    }
    DrawScene();
    SetLineWidth(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        MoveTo(walk.front().X1, walk.front().Y1);
        for (const TLineEnds& segment : walk)
            LineTo(segment.X2, segment.Y2, ColorWhite);
    }
    state.SetItemsProcessed(state.iterations() * Steps);
}

void BM_OutTextXY(benchmark::State& state)
{
    DrawScene();
    for (auto _ : state)
        OutTextXY(100, 100, "Venus", ColorWhite);
    state.SetItemsProcessed(state.iterations());
}

// The title screen on a 1280 x 1024 screen from a title file of the given
// size: one line of that many bytes (the worst case for a reader that reads
// line by line) or many short lines. The time must not grow with the size.
void BM_ShowHeaderOfFileSize(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const bool oneLine = state.range(1) != 0;
    const std::string file = (std::filesystem::temp_directory_path() / "venus-bench-titel.txt").string();
    {
        std::ofstream out(file, std::ios::binary);
        std::string text(bytes, 'x');
        if (!oneLine)
            for (std::size_t i = 60; i < bytes; i += 61)
                text[i] = '\n';
        out << text;
    }
    CreateSurface(1280, 1024);
    InitGraphics("Courier", 10, 0);
    for (auto _ : state) {
        ClearScreen();
        ShowHeader(file, "Courier", "1.0", ColorYellow);
    }
    std::filesystem::remove(file);
}

}  // namespace

// The shadow of Venus over the drawing square: a disc whose radius in pixels
// is the argument, its edge through the square's centre along 35 degrees,
// filled and outlined as the scene and its contact circles draw it.
void BM_FillWorldDisc(benchmark::State& state)
{
    DrawScene();
    SetViewport(0, Side - 1, 0, Side - 1);
    SetWindow(-1, 1, -1, 1);
    const long double radius = static_cast<long double>(state.range(0)) / ScaleX;
    const long double angle = 35 * 3.14159265358979323846L / 180;
    for (auto _ : state) {
        SetFillStyle(255, ColorLightGray, ColorLightGray);
        FillWorldDisc(radius * std::cos(angle), radius * std::sin(angle), radius);
        SetColor(ColorMagenta);
        DrawWorldCircle(radius * std::cos(angle), radius * std::sin(angle), radius);
    }
}

BENCHMARK(BM_PixelColorIndexSquare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelColorIndexSquareForeignColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelColorIndexRowSquare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawShortLine)->Arg(1)->Arg(3);
BENCHMARK(BM_DrawLongLine)->Arg(1)->Arg(3);
BENCHMARK(BM_DrawFarLine)->Arg(1)->Arg(3);
BENCHMARK(BM_DrawMapPolyline)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutTextXY);
BENCHMARK(BM_FillWorldDisc)->Arg(500)->Arg(20000)->Arg(200000)->Arg(13000000);
BENCHMARK(BM_ShowHeaderOfFileSize)
    ->ArgsProduct({{2 << 10, 2 << 20, 64 << 20}, {0, 1}})
    ->ArgNames({"bytes", "one_line"})
    ->Unit(benchmark::kMillisecond);
