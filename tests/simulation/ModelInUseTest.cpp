// The model as the running program holds it: the lead the screen states for
// the series model, the module geometry left as found by a place's contacts,
// picking places on the drawn globe, key k's switch of the model in use with
// each model's remembered results, and the report's line naming the model.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/ScopedWorkDir.h"
#include "base/Errors.h"
#include "graphics/DrawingKernel.h"
#include "simulation/Picking.h"
#include "simulation/RunLoop.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "transit/Contacts.h"
#include "views/PlacePanel.h"
#include "views/StatusColumn.h"

namespace {

constexpr long double Degree = Pi / 180;

class ModelInUseTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTransitState(); }
    void TearDown() override { ResetTransitState(); }
};

const TCalendarDate June2004{8, 6, 2004}, June2012{6, 6, 2012};
constexpr long double Moment2004 = 9.20L, Moment2012 = 2.30L;  // CET, mid-transit

// The lead the screen states for the default model ("Zeiten bis N min zu
// fr\xFCh", StatusColumn.h) is what it measures against the precise model,
// which matches the published contacts within seconds (above): the
// geocentric contacts of 2004 and 2012 and those of places spread over the
// Earth, with the Sun up. Every one of them is early, by at most N minutes,
// and the largest lead needs the last of those minutes (measured: 63
// contacts, 4.5 to 6.3 minutes early).
TEST_F(ModelInUseTest, DefaultModelLeadIsTheOneTheScreenStates)
{
    const std::pair<long double, long double> places[] = {{50.58L, 8.67L},  {45.52L, -73.57L},  {-33.87L, 151.21L},
                                                          {32.78L, 78.96L}, {64.15L, -21.94L},  {35.68L, 139.69L},
                                                          {-1.29L, 36.82L}, {21.31L, -157.86L}, {55.75L, 37.62L}};
    std::vector<std::optional<TGeoPlace>> where = {std::nullopt};  // the Earth's centre
    for (const auto& [latitude, longitude] : places)
        where.push_back(TGeoPlace{latitude * Degree, longitude * Degree});
    const auto contacts = [](bool precise, const std::optional<TGeoPlace>& place, const TCalendarDate& date,
                             long double time) {
        const TModel model = precise ? TModel::Precise : TModel::Series;
        return place ? ComputeLocalCircumstances(*place, date, time, model)
                     : GeocentricCircumstances(date, time, model);
    };
    long double smallestLead = 1e9L, largestLead = 0;
    int compared = 0;
    for (const auto& [date, time] : {std::pair{June2004, Moment2004}, std::pair{June2012, Moment2012}})
        for (const std::optional<TGeoPlace>& place : where) {
            const TLocalCircumstances simple = contacts(false, place, date, time);
            const TLocalCircumstances precise = contacts(true, place, date, time);
            for (int i = 0; i < TransitEventCount; ++i) {
                const TTransitEvent &s = simple.Events[i], &p = precise.Events[i];
                if (!s.Occurs || !p.Occurs || !p.SunAboveHorizon)
                    continue;
                const long double lead = (p.JulianDate - s.JulianDate) * SecondsPerDay;
                smallestLead = std::min(smallestLead, lead);
                largestLead = std::max(largestLead, lead);
                ++compared;
            }
        }
    EXPECT_GT(compared, 40);
    EXPECT_GT(smallestLead, 4 * 60) << "early, every one";
    EXPECT_LE(largestLead, DefaultModelLeadMinutes * 60);
    EXPECT_GT(largestLead, (DefaultModelLeadMinutes - 1) * 60);
}

bool SameMatrix(const TMatrix& a, const TMatrix& b)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.M[i][j] != b.M[i][j])
                return false;
    return true;
}

TEST_F(ModelInUseTest, LeavesTheModuleGeometryAsItFoundIt)
{
    const TCalendarDate date{5, 6, 2012};
    TVector velocity;
    long double angle = 0;
    TransitGeometry(date, 23.14L, velocity, angle);
    ComputeShadowRadius(date, 23.14L);
    ComputeShadowCentre(date, 23.14L);
    const TMatrix drehmatrix = Drehmatrix, motion = MotionRotation;
    const long double ratio = DistanceRatio, radius = RSchatten;
    const TVector centre = ShadowCentre;

    ComputeLocalCircumstances({0.9L, 0.2L}, June2004, Moment2004, ModelInUse());
    EXPECT_TRUE(SameMatrix(drehmatrix, Drehmatrix));
    EXPECT_TRUE(SameMatrix(motion, MotionRotation));
    EXPECT_EQ(ratio, DistanceRatio);
    EXPECT_EQ(radius, RSchatten);
    EXPECT_EQ(centre.X, ShadowCentre.X);
    EXPECT_EQ(centre.Y, ShadowCentre.Y);
    EXPECT_EQ(centre.Z, ShadowCentre.Z);
    EXPECT_EQ(centre.Length, ShadowCentre.Length);
}

// ---- picking ---------------------------------------------------------------------

// The scene's world window for scale 1 on a drawing square of 1080 pixels,
// and the globe turned for the default moment.
class PickingTest : public ModelInUseTest {
protected:
    void SetUp() override
    {
        ModelInUseTest::SetUp();
        saved_ = {ViewportLeft, ViewportRight, ViewportTop, ViewportBottom, WindowXMin,
                  WindowXMax,   WindowYMin,    WindowYMax,  ScaleX,         ScaleY};
        SetViewport(0, 1079, 0, 1079);
        SetWindow(-1.1L, 1.1L, -1.1L, 1.1L);
        TVector velocity;
        long double angle = 0;
        TransitGeometry({5, 6, 2012}, 23.14L, velocity, angle);
    }
    void TearDown() override
    {
        ViewportLeft = saved_.Left;
        ViewportRight = saved_.Right;
        ViewportTop = saved_.Top;
        ViewportBottom = saved_.Bottom;
        WindowXMin = saved_.XMin;
        WindowXMax = saved_.XMax;
        WindowYMin = saved_.YMin;
        WindowYMax = saved_.YMax;
        ScaleX = saved_.ScaleX;
        ScaleY = saved_.ScaleY;
        ModelInUseTest::TearDown();
    }
    struct TMapping {
        int32_t Left, Right, Top, Bottom;
        long double XMin, XMax, YMin, YMax, ScaleX, ScaleY;
    } saved_{};

    static long double WorldRadiusAt(int32_t column, int32_t row)
    {
        return std::hypot((column - ViewportLeft) / ScaleX + WindowXMin, WindowYMax - (row - ViewportTop) / ScaleY);
    }
};

TEST_F(PickingTest, ScreenToPlaceToScreenOverTheVisibleGlobe)
{
    int picked = 0;
    for (int32_t row = 0; row <= 1079; row += 7)
        for (int32_t column = 0; column <= 1079; column += 7) {
            if (WorldRadiusAt(column, row) > 1)
                continue;
            TGeoPlace place;
            ASSERT_TRUE(PlaceAtPixel(column, row, place)) << column << "," << row;
            int32_t c = -1, r = -1;
            EXPECT_TRUE(PixelOfPlace(place, c, r)) << column << "," << row;
            EXPECT_LE(std::abs(c - column), 1) << column << "," << row;
            EXPECT_LE(std::abs(r - row), 1) << column << "," << row;
            ++picked;
        }
    EXPECT_GT(picked, 15000);
}

TEST_F(PickingTest, PlaceToScreenToPlaceWithinAPixel)
{
    const long double pixel = 1 / ScaleX;  // world units
    for (long double lat = -85; lat <= 85; lat += 5)
        for (long double lon = -180; lon < 180; lon += 7.5L) {
            const TGeoPlace place{lat * Degree, lon * Degree};
            int32_t c = 0, r = 0;
            if (!PixelOfPlace(place, c, r))
                continue;
            TGeoPlace back;
            ASSERT_TRUE(PlaceAtPixel(c, r, back)) << lat << " " << lon;
            const TVector a = PlaceInDrawingFrame(place), b = PlaceInDrawingFrame(back);
            EXPECT_LE(std::hypot(a.X - b.X, a.Z - b.Z), pixel) << lat << " " << lon;
        }
}

TEST_F(PickingTest, ClicksOffTheGlobeAndOnTheLimb)
{
    TGeoPlace place;
    EXPECT_FALSE(PlaceAtPixel(0, 0, place));       // a corner of the square
    EXPECT_FALSE(PlaceAtPixel(539, 0, place));     // above the globe, 1.1 Earth radii out
    EXPECT_FALSE(PlaceAtPixel(1079, 539, place));  // right of it
    // The limb on the row through the centre: columns 1029, 1030 and 1031 lie
    // 0.9981, 1.0001 and 1.0021 Earth radii out, where half a pixel is 0.0010.
    const int32_t centre = WorldToScreenY(0);
    ASSERT_EQ(WorldToScreenX(1), 1030);
    EXPECT_TRUE(PlaceAtPixel(1029, centre, place));
    ASSERT_TRUE(PlaceAtPixel(1030, centre, place)) << "the rim pixel is on the drawn globe";
    const TVector limb = PlaceInDrawingFrame(place);
    EXPECT_NEAR(limb.X, 1, 1e-5L);
    EXPECT_LT(limb.Y, 0) << "just inside the limb, on the visible side";
    EXPECT_GT(limb.Y, -1e-5L);
    int32_t c = 0, r = 0;
    EXPECT_TRUE(PixelOfPlace(place, c, r));
    EXPECT_EQ(c, 1030);
    EXPECT_EQ(r, centre);
    EXPECT_FALSE(PlaceAtPixel(1031, centre, place));
}

// ---- the model in use -------------------------------------------------------------

class ModelSwitchTest : public ModelInUseTest {};

struct TMoment {
    TCalendarDate Date;
    long double Time;  // CET, h.mm
};

struct TGeometrySnapshot {
    TMatrix Drehmatrix;
    TVector Velocity, Centre;
    long double Angle, Ratio, Radius;
};

TGeometrySnapshot Snapshot(const TMoment& m)
{
    TGeometrySnapshot s{};
    TransitGeometry(m.Date, m.Time, s.Velocity, s.Angle);
    ComputeShadowCentre(m.Date, m.Time);
    s.Drehmatrix = Drehmatrix;
    s.Centre = ShadowCentre;
    s.Ratio = DistanceRatio;
    s.Radius = ShadowRadius(m.Date, m.Time);
    return s;
}

bool SameVector(const TVector& a, const TVector& b)
{
    return a.Length == b.Length && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Equal values (a long double's padding bytes are not part of its value).
bool SameValues(const TGeometrySnapshot& a, const TGeometrySnapshot& b)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.Drehmatrix.M[i][j] != b.Drehmatrix.M[i][j])
                return false;
    return SameVector(a.Velocity, b.Velocity) && SameVector(a.Centre, b.Centre) && a.Angle == b.Angle &&
           a.Ratio == b.Ratio && a.Radius == b.Radius;
}

// Both models remember results; switching back and forth at one moment must
// give each model's own results, bit for bit, whatever was asked in between.
TEST_F(ModelSwitchTest, ModesDoNotShareRememberedResults)
{
    const TMoment m{{5, 6, 2012}, 23.14L};
    const TGeometrySnapshot defaultModel = Snapshot(m);
    SetModelInUse(TModel::Precise);
    const TGeometrySnapshot precise = Snapshot(m);
    SetModelInUse(TModel::Series);
    EXPECT_TRUE(SameValues(Snapshot(m), defaultModel));
    SetModelInUse(TModel::Precise);
    Snapshot({{6, 12, 1882}, 15.00L});
    EXPECT_TRUE(SameValues(Snapshot(m), precise));
    EXPECT_FALSE(SameValues(defaultModel, precise));
}

TEST_F(ModelSwitchTest, TimeOffsetIsDeltaTOnlyInPreciseMode)
{
    const TCalendarDate date{5, 6, 2012};
    EXPECT_EQ(SeriesTimeOffset(date, 23.14L), 0);
    SetModelInUse(TModel::Precise);
    // Delta T of the Canon's expressions for mid-2012 (the measured value was 66.8 s).
    EXPECT_NEAR(SeriesTimeOffset(date, 23.14L), 67.79L, 0.01L);
}

// The report keeps its sixteen lines and adds a seventeenth naming the model.
TEST_F(ModelSwitchTest, ReportHasASeventeenthLine)
{
    ScopedWorkDir dir;
    WriteTransitReport({5, 6, 2012}, 23.14L);
    const std::string defaultModel = FileContent(ReportFileName);
    SetModelInUse(TModel::Precise);
    WriteTransitReport({5, 6, 2012}, 23.14L);
    const std::string precise = FileContent(ReportFileName);

    const std::string added = "Modell: genaue \xD6rter (VSOP87), TT = UT + 67.8 s\r\n";
    ASSERT_GT(precise.size(), added.size());
    EXPECT_EQ(precise.substr(precise.size() - added.size()), added);
    const std::string sixteen = precise.substr(0, precise.size() - added.size());
    size_t lines = 0;
    for (size_t at = sixteen.find("\r\n"); at != std::string::npos; at = sixteen.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 16u);
    // The date line reads the same; the places differ.
    EXPECT_EQ(sixteen.substr(0, sixteen.find("\r\n")), defaultModel.substr(0, defaultModel.find("\r\n")));
    EXPECT_NE(sixteen, defaultModel);
}

// The precise model covers -2000 to 6000; key k at a moment outside says so
// and stays in the default model, its report untouched.
TEST_F(ModelSwitchTest, KeyKOutsideThePreciseYearsKeepsTheDefaultModel)
{
    ScopedWorkDir dir;
    const TCalendarDate date = TransitDate;
    const long double time = TransitTime;
    TransitDate = {5, 6, 7000};
    TransitTime = 23.14L;
    WriteTransitReport(TransitDate, TransitTime);
    const std::string report = FileContent(ReportFileName);
    try {
        ToggleApparentPositions();
        ADD_FAILURE() << "no error";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(std::string(e.what()), "Genaue \xD6rter (VSOP87) gibt es nur f\xFCr die Jahre -2000 bis 6000");
    }
    EXPECT_EQ(ModelInUse(), TModel::Series);
    EXPECT_EQ(FileContent(ReportFileName), report);
    TransitDate = date;
    TransitTime = time;
}

}  // namespace
