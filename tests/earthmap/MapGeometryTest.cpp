// Map points, their rotation, and the graticule.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "earthmap/MapGeometry.h"

namespace {

// Absolute tolerance for the float results in this file; the expected values here lie between
// about -2π and 2π.
constexpr float FloatTolerance = 1e-6f;

// Builds a point from Cartesian parts only, with Length 1; the polar fields keep whatever a
// default TMapPoint holds, so tests that need them must convert first.
TMapPoint Cartesian(float x, float y, float z)
{
    TMapPoint p;
    p.Length = 1;
    p.X = x;
    p.Y = y;
    p.Z = z;
    return p;
}

// One Cartesian input with its expected polar output; Source names the case in each failure
// message.
struct PolarCase {
    float X, Y, Z;
    double Longitude, Latitude;
    const char* Source;
};

TEST(MapCartesianToPolar, FollowsTheArcTan2ConventionsAndKeepsLongitudeInZeroToTwoPi)
{
    const PolarCase cases[] = {
        {0, -1, 0, 3 * Pi / 2, 0, "-y axis: 3 pi / 2, not -pi / 2"},
        {0, 0, 1, 0, Pi / 2, "north pole: ArcTan2(0, 0) = 0 gives longitude 0"},
        {0, 0, -1, 0, -Pi / 2, "south pole"},
        {-1, 0, 0, Pi, 0, "ArcTan2(0, -1) = pi"},
        {1, -1e-9f, 0, 0, 0, "2 pi minus a trace rounds to 2 pi as a float: kept as 0"},
    };
    for (const auto& c : cases) {
        TMapPoint p = Cartesian(c.X, c.Y, c.Z);
        // Length is set to 0.5 while X, Y, Z stay a unit vector, so the Radius check shows the
        // conversion copies Length rather than recomputing it from the coordinates.
        p.Length = 0.5f;
        MapCartesianToPolar(p);
        EXPECT_NEAR(p.Longitude, c.Longitude, FloatTolerance) << c.Source;
        EXPECT_NEAR(p.Latitude, c.Latitude, FloatTolerance) << c.Source;
        EXPECT_EQ(p.Radius, 0.5f) << c.Source << ": Radius is the stored Length";
        // A strict check on the top of the range: in the last case atan2 gives a value just below
        // 2π that rounds to 2π as a float, and it must come out as 0 instead.
        EXPECT_LT(p.Longitude, static_cast<float>(TwoPi)) << c.Source;
    }
}

// Starts from polar values with Longitude -0.5. The forward conversion does not normalise, but the
// way back through atan2 gives 2π - 0.5, about 5.783.
TEST(MapPolarToCartesian, RoundTripBringsANegativeLongitudeIntoZeroToTwoPi)
{
    TMapPoint p;
    p.Longitude = -0.5f;
    p.Latitude = 0.25f;
    p.Radius = 1;
    MapPolarToCartesian(p);
    // Length takes the value of Radius.
    EXPECT_EQ(p.Length, 1.0f);
    // Z depends only on the latitude, sin(0.25), about 0.2474.
    EXPECT_NEAR(p.Z, std::sin(0.25), FloatTolerance);
    MapCartesianToPolar(p);
    EXPECT_NEAR(p.Longitude, TwoPi - 0.5L, FloatTolerance);
    EXPECT_NEAR(p.Latitude, 0.25, FloatTolerance);
}

TEST(RotateMapPoint, TurnsTheCartesianPartOnly)
{
    TMapPoint p;
    p.Radius = 1;
    MapPolarToCartesian(p);  // longitude 0 on the equator
    const TMapPoint before = p;
    // A quarter turn about Z takes (1, 0, 0) to (0, 1, 0). X only comes near 0 because cos(π/2) is
    // not exact, while Y comes out as exactly 1.
    RotateMapPoint(RotationMatrixZ(Pi / 2), p);
    EXPECT_NEAR(p.X, 0, FloatTolerance);
    EXPECT_EQ(p.Y, 1.0f);
    EXPECT_EQ(p.Length, before.Length);
    // Rotation leaves Longitude and Latitude stale, so a caller that needs polar values after a
    // rotation must call MapCartesianToPolar itself.
    EXPECT_EQ(p.Longitude, before.Longitude) << "the polar part is not refreshed";
}

TEST(RotateMapPoint, AccumulatesEachRowTermByTermInSinglePrecision)
{
    // 1 + 2^-24 rounds back to 1 in float (a tie to even) at each of the two
    // small terms; summed in extended precision first, the row would give 1 + 2^-23.
    const long double tiny = std::ldexp(1.0L, -24);
    TMatrix m;
    m.M[0][0] = 1;
    m.M[0][1] = tiny;
    m.M[0][2] = tiny;
    m.M[1][1] = 1;
    m.M[2][2] = 1;
    TMapPoint p = Cartesian(1, 1, 1);
    RotateMapPoint(m, p);
    // Exact equality: only float accumulation term by term yields 1 here, and any wider sum yields
    // 1 + 2^-23.
    EXPECT_EQ(p.X, 1.0f);
}

// The graticule is global state, so each test starts and ends with it reset and no table or
// spacing carries over between tests.
class GraticuleTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGraticule(); }
    void TearDown() override { ResetGraticule(); }
};

constexpr long double Degree = Pi / 180;

// With 30°, the parallels run from -60 to 60 (5 entries) and the circles from -60 to 90 (6
// entries), 11 in all. Each entry has 37 points, and point 36 repeats point 0.
TEST_F(GraticuleTest, ThirtyDegreesGivesFiveParallelsAndSixCirclesOf37Points)
{
    BuildGraticule(30 * Degree);
    // These are ASSERTs so that a failed build stops the test before the table is indexed.
    ASSERT_TRUE(GraticuleBuilt);
    ASSERT_EQ(GraticuleCount, 11);
    for (int32_t i = 0; i < GraticuleCount; ++i)
        EXPECT_EQ(Graticule[i].Count, 37) << "entry " << i;
    // The parallels come first, south to north, with -60 + 30·i for i = 0..4.
    for (int32_t i = 0; i < 5; ++i) {
        const TMapSegment& ring = Graticule[i];
        EXPECT_NEAR(ring.Points[0].Latitude, (-60 + 30 * i) * Degree, FloatTolerance) << "parallel " << i;
        EXPECT_NEAR(ring.Points[36].X, ring.Points[0].X, FloatTolerance) << "the last point closes the ring";
    }
    // Point 9 of a circle (psi = 90 degrees) is where it crosses the equator
    // at its turning angle: -60, -30, 0, 30, 60, 90 degrees.
    const long double crossing[] = {300, 330, 0, 30, 60, 90};
    // Entries 5 to 10 hold the circles, in the same order as the crossing table.
    for (int32_t c = 0; c < 6; ++c) {
        const TMapPoint& p = Graticule[5 + c].Points[9];
        EXPECT_NEAR(p.Latitude, 0, FloatTolerance) << "circle " << c;
        // remainder by 2π folds the difference into [-π, π], so a crossing stored as -60° matches
        // the expected 300°.
        EXPECT_NEAR(std::remainder(static_cast<long double>(p.Longitude) - crossing[c] * Degree, TwoPi), 0, 1e-5)
            << "circle " << c;
        EXPECT_NEAR(Graticule[5 + c].Points[0].Z, -1, FloatTolerance) << "starts at the south pole";
        EXPECT_NEAR(Graticule[5 + c].Points[18].Z, 1, FloatTolerance) << "passes the north pole";
    }
}

// With 10°, there are 18 parallels from -90 to 80 and 19 circles from -90 to 90, so both end
// circles are kept.
TEST_F(GraticuleTest, TenDegreesRunsFromTheCollapsedSouthRingToEightyAndCirclesFromMinusToPlusNinety)
{
    BuildGraticule(10 * Degree);
    // float rounding puts -80 - 10 just above -pi/2, so a ring at -90 degrees
    // comes first; 80 + 10 rounds to pi/2 or above, so 80 is the last.
    ASSERT_EQ(GraticuleCount, 18 + 19);
    EXPECT_NEAR(Graticule[0].Points[0].Latitude, -90 * Degree, 1e-5);
    EXPECT_NEAR(Graticule[17].Points[0].Latitude, 80 * Degree, 1e-5);
    // The first and last circles cross the equator at 270° and 90°. These lie on one great circle
    // through the poles, and the cosines of both are about 0.
    EXPECT_NEAR(std::cos(Graticule[18].Points[9].Longitude), std::cos(Graticule[36].Points[9].Longitude), 1e-5)
        << "the first and the last circle are the same";
}

TEST_F(GraticuleTest, IsBuiltOncePerSpacingAndRebuiltForAnother)
{
    BuildGraticule(30 * Degree);
    // The pointer to the first entry's points tells whether the second call allocated anew.
    const TMapPoint* first = Graticule[0].Points.get();
    BuildGraticule(30 * Degree);
    EXPECT_EQ(Graticule[0].Points.get(), first) << "the same spacing builds nothing";
    BuildGraticule(45 * Degree);
    EXPECT_EQ(GraticuleSpacing, 45 * Degree);
    // Parallels -45, 0, 45 and, since -45 + 45 leaves a trace below 0 and the
    // float sums stay below pi/2, one collapsed into the north pole; circles -45, 0, 45, 90.
    EXPECT_EQ(GraticuleCount, 4 + 4);
    EXPECT_NEAR(Graticule[0].Points[0].Latitude, -45 * Degree, FloatTolerance);
}

TEST_F(GraticuleTest, RefusesSpacingsThatWouldNeverEndOrNotFitAndKeepsTheOldGraticule)
{
    BuildGraticule(30 * Degree);
    // The spacings here either cannot move a loop forward or would give more entries than the
    // table holds; each must throw, and nothing is changed.
    const long double refused[] = {0,
                                   -30 * Degree,
                                   std::numeric_limits<long double>::quiet_NaN(),
                                   std::numeric_limits<long double>::infinity(),
                                   400 * Degree,
                                   1e-30L,
                                   0.5L * Degree};  // 360 parallels and 362 circles
    for (const long double spacing : refused) {
        EXPECT_THROW(BuildGraticule(spacing), ArithmeticError) << static_cast<double>(spacing);
        // The 30° graticule stays in force after a refusal: it is still built, with 11 entries and
        // the old spacing.
        EXPECT_TRUE(GraticuleBuilt);
        EXPECT_EQ(GraticuleCount, 11);
        EXPECT_EQ(GraticuleSpacing, 30 * Degree);
    }
}

TEST_F(GraticuleTest, SpacingsAroundTheTableLimitAreBuiltWithinItOrRefused)
{
    int built = 0, refused = 0;
    // The step of 0.005° is added in long double, so the last value may land just above 0.540 and
    // be skipped. The checks below only need at least one build and at least one refusal.
    for (long double degrees = 0.500L; degrees <= 0.540L; degrees += 0.005L) {
        try {
            BuildGraticule(degrees * Degree);
            // Any spacing that is accepted must fit within SegmentTableSize.
            EXPECT_LE(GraticuleCount, SegmentTableSize) << static_cast<double>(degrees);
            ++built;
        } catch (const ArithmeticError&) {
            ++refused;
        }
    }
    EXPECT_GT(built, 0);
    EXPECT_GT(refused, 0);
    BuildGraticule(0.515L * Degree);
    EXPECT_EQ(GraticuleCount, 699) << "the narrowest tried spacing that fits";
}

TEST_F(GraticuleTest, FreeReleasesEveryEntry)
{
    BuildGraticule(30 * Degree);
    FreeGraticule();
    EXPECT_FALSE(GraticuleBuilt);
    // Every entry below GraticuleCount must be emptied, with Count 0 and no points.
    for (int32_t i = 0; i < GraticuleCount; ++i) {
        EXPECT_EQ(Graticule[i].Count, 0);
        EXPECT_EQ(Graticule[i].Points, nullptr);
    }
}

}  // namespace
