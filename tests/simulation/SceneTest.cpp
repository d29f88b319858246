// The globe scene at every scale: a world point shows the same thing (the
// shadow, the Earth or space) zoomed far in or out as at scale 1; and the
// limb and the place's cross stand out on every colour they can lie on.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "simulation/Picking.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "tests/support/Contrast.h"
#include "tests/support/StartedProgram.h"
#include "vecmath/Mathe.h"
#include "views/PlacePanel.h"

namespace {

enum class TArea { Shadow, Earth, Space };

// What the world point is, from the geometry of the drawn moment.
TArea AreaOf(TWorldPoint p)
{
    if (std::hypot(p.X - ShadowCentre.X, p.Y - ShadowCentre.Z) < RSchatten)
        return TArea::Shadow;
    return std::hypot(p.X, p.Y) < 1 ? TArea::Earth : TArea::Space;
}

// Pixels from the point to the nearer of the shadow's edge and the limb.
long double PixelsFromEdges(TWorldPoint p)
{
    const long double shadow = std::fabs(std::hypot(p.X - ShadowCentre.X, p.Y - ShadowCentre.Z) - RSchatten);
    const long double limb = std::fabs(std::hypot(p.X, p.Y) - 1);
    return std::min(shadow, limb) / WorldPixelWidth();
}

// What the picture shows around the point: the most frequent area colour
// within three pixels, so that a coast or a grid line through it does not count.
TArea ShownAreaAt(TWorldPoint p)
{
    const int32_t cx = WorldToScreenX(p.X), cy = WorldToScreenY(p.Y);
    std::map<int32_t, int> count;
    for (int32_t y = cy - 3; y <= cy + 3; ++y)
        for (int32_t x = cx - 3; x <= cx + 3; ++x)
            ++count[PixelColorIndex(x, y)];
    const std::array<std::pair<TArea, int32_t>, 3> colours = {
        {{TArea::Shadow, ColorLightGray}, {TArea::Earth, ColorLightBlue}, {TArea::Space, ColorBlack}}};
    const auto most = std::max_element(colours.begin(), colours.end(),
                                       [&](const auto& a, const auto& b) { return count[a.second] < count[b.second]; });
    return most->first;
}

// In the drawing square with room for ShownAreaAt.
bool Shown(TWorldPoint p)
{
    const int32_t x = WorldToScreenX(p.X), y = WorldToScreenY(p.Y);
    return x >= 3 && y >= 3 && x <= SquareMax() - 3 && y <= SquareMax() - 3;
}

const char* NameOf(TArea a)
{
    return a == TArea::Shadow ? "shadow" : a == TArea::Earth ? "Earth" : "space";
}

class SceneScaleTest : public StartedProgram {
protected:
    void SetUp() override { StartOn(400, 400); }

    static void DrawAtScale(long double scale)
    {
        Scale = scale;
        DrawSceneFor(EnteredSceneMoment(), MaxX());
    }
};

// World points (Earth radii, x right, z up in the drawing frame) around the
// default moment's shadow edge, which passes 0.027 Earth radii from the
// Earth's centre, and far out for the wide views.
const TWorldPoint Points[] = {
    {0, 0},       {0.03L, 0.03L}, {-0.06L, -0.04L}, {0.06L, 0.05L}, {-0.08L, -0.06L}, {-0.05L, 0.07L},
    {0.5L, 0.5L}, {-0.6L, -0.5L}, {-0.9L, 0.9L},    {5, 5},         {-5, -5},         {3, -4},
    {-8, 3},      {0.4L, -0.3L},  {30, 20},         {-60, 40},      {0, -90},
};
const long double Scales[] = {1, 0.3L, 0.1L, 0.03L, 0.01L, 10, 100};
// Nearer to an edge a pixel may go either way.
constexpr long double EdgeClearancePixels = 6;

TEST_F(SceneScaleTest, EveryScaleShowsAtAWorldPointWhatTheGeometrySays)
{
    for (const long double scale : Scales) {
        DrawAtScale(scale);
        int checked = 0;
        for (const TWorldPoint p : Points) {
            if (!Shown(p) || PixelsFromEdges(p) < EdgeClearancePixels)
                continue;
            EXPECT_EQ(NameOf(ShownAreaAt(p)), NameOf(AreaOf(p)))
                << "scale " << static_cast<double>(scale) << ", point " << static_cast<double>(p.X) << ", "
                << static_cast<double>(p.Y);
            ++checked;
        }
        EXPECT_GE(checked, 3) << "scale " << static_cast<double>(scale);
    }
}

TEST_F(SceneScaleTest, ZoomedInViewsAgreeWithScaleOne)
{
    DrawAtScale(1);
    std::vector<std::pair<TWorldPoint, TArea>> atScaleOne;
    for (const TWorldPoint p : Points)
        if (Shown(p) && PixelsFromEdges(p) >= EdgeClearancePixels)
            atScaleOne.emplace_back(p, ShownAreaAt(p));
    ASSERT_GE(atScaleOne.size(), 3u);
    for (const long double scale : {0.3L, 0.1L, 0.03L, 0.01L}) {
        DrawAtScale(scale);
        for (const auto& [p, area] : atScaleOne) {
            if (!Shown(p))
                continue;
            EXPECT_EQ(NameOf(ShownAreaAt(p)), NameOf(area))
                << "scale " << static_cast<double>(scale) << ", point " << static_cast<double>(p.X) << ", "
                << static_cast<double>(p.Y);
        }
    }
}

// Close to the shadow's edge, on either side of it, along the line from the
// shadow's centre through the Earth's: visible only when zoomed in.
TEST_F(SceneScaleTest, ZoomedInViewsPutTheShadowsEdgeWhereItIs)
{
    for (const long double scale : {0.03L, 0.01L}) {
        DrawAtScale(scale);
        const long double towardsEarth = std::atan2(-ShadowCentre.Z, -ShadowCentre.X);
        for (const long double off : {-0.01L, -0.004L, 0.004L, 0.01L}) {
            const long double r = RSchatten + off;
            const TWorldPoint p{ShadowCentre.X + r * std::cos(towardsEarth),
                                ShadowCentre.Z + r * std::sin(towardsEarth)};
            ASSERT_GE(PixelsFromEdges(p), EdgeClearancePixels) << "scale " << static_cast<double>(scale);
            EXPECT_EQ(NameOf(ShownAreaAt(p)), NameOf(off < 0 ? TArea::Shadow : TArea::Earth))
                << "scale " << static_cast<double>(scale) << ", " << static_cast<double>(off) << " from the edge";
        }
    }
}

// The limb lies on the grey shadow (outside it the blue disc meets black
// space); the cross on the blue Earth, the grey shadow and white coasts.
// WCAG 2.1 asks 3:1 for graphical objects.
TEST(SceneColours, LimbAndCrossStandOutOnWhatTheyLieOn)
{
    ResetDrawingState();
    InitPalette();
    EXPECT_GE(ContrastRatio(LimbColor(), ColorLightGray), 3.0);
    for (const int32_t background : {ColorLightBlue, ColorLightGray, ColorWhite})
        EXPECT_GE(std::max(ContrastRatio(PlaceMarkColor(), background), ContrastRatio(PlaceMarkRimColor(), background)),
                  3.0)
            << "background " << background;
    // The rim and the cross must also part from each other.
    EXPECT_GE(ContrastRatio(PlaceMarkColor(), PlaceMarkRimColor()), 3.0);
}

class GreatestTransitTest : public StartedProgram {};

TEST_F(GreatestTransitTest, LimbAndCrossShowInTheUniformShadow)
{
    StartOn(300, 300);
    // Greatest transit of 5/6 June 2012 at 1:29 UT (NASA's Five Millennium
    // Canon of Transits): the shadow covers the whole globe.
    TransitDate = TCalendarDate{6, 6, 2012};
    TransitTime = 2.30L;
    const TGeoPlace place{20 * Pi / 180, 110 * Pi / 180};
    PickPlace(place);
    DrawSceneFor(EnteredSceneMoment(), MaxX());
    ASSERT_LT(std::hypot(ShadowCentre.X, ShadowCentre.Z) + 1, RSchatten) << "the globe lies wholly in the shadow";
    // The limb on the shadow, along a row through the Earth's centre.
    const int32_t row = WorldToScreenY(0);
    const int32_t left = WorldToScreenX(-1), right = WorldToScreenX(1);
    const auto limbNear = [row](int32_t column) {
        return PixelColorIndex(column - 1, row) == LimbColor() || PixelColorIndex(column, row) == LimbColor() ||
               PixelColorIndex(column + 1, row) == LimbColor();
    };
    EXPECT_TRUE(limbNear(left));
    EXPECT_TRUE(limbNear(right));
    EXPECT_EQ(PixelColorIndex(left - 3, row), ColorLightGray);
    EXPECT_EQ(PixelColorIndex(right + 3, row), ColorLightGray);
    // The cross: bright arms, dark rim beside and beyond them.
    int32_t column = 0, crossRow = 0;
    ASSERT_TRUE(PixelOfPlace(place, column, crossRow));
    EXPECT_EQ(PixelColorIndex(column, crossRow), PlaceMarkColor());
    EXPECT_EQ(PixelColorIndex(column + PlaceMarkArm - 1, crossRow - 2), PlaceMarkRimColor());
    EXPECT_EQ(PixelColorIndex(column + PlaceMarkArm + 2, crossRow), PlaceMarkRimColor());
}

}  // namespace
