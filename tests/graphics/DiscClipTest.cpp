// Discs and circles cut to a rectangle (DiscClip.h) against areas and
// lengths known in closed form, and the kernel's world discs and circles
// against the true circle at every pixel, up to radii far beyond what the
// raster engine draws whole.
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/DiscClip.h"
#include "tests/graphics/KernelFixture.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
const TWorldRect UnitSquare{-1, 1, -1, 1};  // area 4
constexpr long double Tolerance = 1e-7L;    // of the chords, world units

long double Area(const std::vector<TWorldPoint>& polygon)
{
    long double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TWorldPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

struct TDiscCase {
    const char* Name;
    TWorldPoint Centre;
    long double Radius;
    long double Area;    // of the disc's part inside the unit square, in closed form
    long double Length;  // of the circle's part inside it
};

// A huge disc whose edge crosses the square like a straight line: its
// curvature bends the edge by y^2 / 2r = 5e-8 at most.
constexpr long double Huge = 1e7L;
const long double Diagonal = Huge / std::numbers::sqrt2_v<long double>;

const TDiscCase DiscCases[] = {
    {"CoversTheSquare", {0, 0}, 2, 4, 0},
    {"MissesTheSquare", {3, 0}, 1.9L, 0, 0},
    {"TouchesACornerFromOutside", {2, 2}, std::numbers::sqrt2_v<long double>, 0, 0},
    {"LiesInside", {0.2L, -0.1L}, 0.5L, Pi * 0.25L, Pi},
    {"QuarterAtACorner", {1, 1}, 1, Pi / 4, Pi / 2},
    {"HalfBehindAVerticalEdge", {Huge, 0}, Huge, 2, 2},
    {"HalfBehindADiagonalEdge", {Diagonal, Diagonal}, Huge, 2, 2 * std::numbers::sqrt2_v<long double>},
    {"ThreeQuartersBehindAnEdge", {-Huge + 0.5L, 0}, Huge, 3, 2},
};

// How GoogleTest names a case in its listings.
void PrintTo(const TDiscCase& c, std::ostream* out)
{
    *out << c.Name;
}

class DiscInRectangleTest : public ::testing::TestWithParam<TDiscCase> {};

TEST_P(DiscInRectangleTest, CoversTheDiscsPartOfTheSquare)
{
    const TDiscCase& c = GetParam();
    const std::vector<TWorldPoint> polygon = DiscInRectangle(c.Centre, c.Radius, UnitSquare, Tolerance);
    // Counter-clockwise: a positive area. The chords cut at most the tolerance times the perimeter.
    EXPECT_NEAR(static_cast<double>(Area(polygon)), static_cast<double>(c.Area), 1e-5);
    const long double slack = 1e-12L * std::max(1.0L, c.Radius);
    for (const TWorldPoint& p : polygon) {
        EXPECT_TRUE(p.X >= -1 && p.X <= 1 && p.Y >= -1 && p.Y <= 1) << p.X << ", " << p.Y;
        EXPECT_LE(std::hypot(p.X - c.Centre.X, p.Y - c.Centre.Y), c.Radius + slack) << p.X << ", " << p.Y;
    }
}

TEST_P(DiscInRectangleTest, CircleRunsAlongTheDiscsEdgeInsideTheSquare)
{
    const TDiscCase& c = GetParam();
    const std::vector<TWorldPoint> ends = CircleInRectangle(c.Centre, c.Radius, UnitSquare, Tolerance);
    ASSERT_EQ(ends.size() % 2, 0u);
    long double length = 0;
    for (std::size_t i = 0; i < ends.size(); i += 2)
        length += std::hypot(ends[i + 1].X - ends[i].X, ends[i + 1].Y - ends[i].Y);
    EXPECT_NEAR(static_cast<double>(length), static_cast<double>(c.Length), 1e-5);
    for (const TWorldPoint& p : ends) {
        EXPECT_TRUE(p.X >= -1 && p.X <= 1 && p.Y >= -1 && p.Y <= 1) << p.X << ", " << p.Y;
        EXPECT_NEAR(static_cast<double>(std::hypot(p.X - c.Centre.X, p.Y - c.Centre.Y) - c.Radius), 0.0,
                    static_cast<double>(2 * Tolerance + 1e-12L * c.Radius));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DiscInRectangleTest, ::testing::ValuesIn(DiscCases),
                         [](const auto& scene) { return std::string(scene.param.Name); });

// ---- the kernel's discs in world coordinates ----------------------------------

// The square's 120 rows and columns show the world from -1 to 1; a disc of
// the given radius in pixels has its edge pass 0.1 world units before the
// centre of the square, seen along 35 degrees.
struct TWorldDisc {
    TWorldPoint Centre;
    long double Radius;
};

TWorldDisc DiscOfPixels(long double radiusPixels)
{
    SetViewport(0, 119, 0, 119);
    SetWindow(-1, 1, -1, 1);
    const long double radius = radiusPixels / ScaleX;
    const long double toCentre = radius - 0.1L, angle = 35 * Pi / 180;
    return TWorldDisc{{toCentre * std::cos(angle), toCentre * std::sin(angle)}, radius};
}

// How far the pixel's centre lies outside the disc, in pixels (negative inside).
long double PixelsOutside(int32_t x, int32_t y, const TWorldDisc& disc)
{
    const TWorldPoint p = ScreenToWorld(x, y);
    return (std::hypot(p.X - disc.Centre.X, p.Y - disc.Centre.Y) - disc.Radius) * ScaleX;
}

// From an Earth-sized disc to the shadow of Venus at scale 0.2 on a
// 1024-pixel square (74,000 pixels, which the raster engine fills on the
// wrong side) and at scale 0.01 on the largest screen.
const long double RadiiInPixels[] = {400, 1500, 20177, 73985, 201776, 1.3e7L};

class WorldDiscTest : public KernelTest, public ::testing::WithParamInterface<long double> {};

TEST_P(WorldDiscTest, FillsEveryPixelWhoseCentreLiesInTheDisc)
{
    const TWorldDisc disc = DiscOfPixels(GetParam());
    SetFillStyle(255, ColorLightGray, ColorLightGray);
    FillWorldDisc(disc.Centre.X, disc.Centre.Y, disc.Radius);
    int32_t inside = 0, outside = 0;
    for (int32_t y = 0; y <= MaxY(); ++y)
        for (int32_t x = 0; x <= MaxX(); ++x) {
            const long double off = PixelsOutside(x, y, disc);
            if (std::fabs(off) <= 1)
                continue;  // the edge's own pixels and its outline may go either way
            const bool grey = Index(x, y) == ColorLightGray;
            ASSERT_EQ(grey, off < 0) << "pixel " << x << ", " << y << ", " << off << " pixels outside";
            (grey ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
}

TEST_P(WorldDiscTest, DrawsTheCircleAlongItsEdge)
{
    const TWorldDisc disc = DiscOfPixels(GetParam());
    SetColor(ColorRed);
    DrawWorldCircle(disc.Centre.X, disc.Centre.Y, disc.Radius);
    const auto drawn = PixelsOf(ColorRed);
    // The edge runs through all 120 rows: a pixel per row at least.
    EXPECT_GT(drawn.size(), 100u);
    for (const auto& [x, y] : drawn)
        EXPECT_LE(std::fabs(PixelsOutside(x, y, disc)), 1.0L) << "pixel " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Radii, WorldDiscTest, ::testing::ValuesIn(RadiiInPixels),
                         [](const auto& scene) { return std::to_string(static_cast<int64_t>(scene.param)) + "px"; });

}  // namespace
