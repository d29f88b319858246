// The precise mode of the transit geometry: the drawing frame built from the
// precise places keeps the default frame's conventions (checked with ERFA's
// sidereal time and a place under the Sun), the shadow drawn agrees with the
// discs seen from the ground, the modes keep their own results, and the
// report's seventeenth line.
#include <cmath>
#include <string>

#include <erfa.h>
#include <gtest/gtest.h>

#include "../support/ScopedWorkDir.h"
#include "astro/DeltaT.h"
#include "astro/PreciseTransit.h"
#include "base/Errors.h"
#include "simulation/Picking.h"
#include "simulation/RunLoop.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "transit/Contacts.h"
#include "views/PlacePanel.h"

namespace {

constexpr long double Arcsecond = Pi / (180 * 3600);

class ApparentPositionsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTransitState(); }
    void TearDown() override { ResetTransitState(); }
};

struct TMoment {
    TCalendarDate Date;
    long double Time;  // CET, h.mm
};

const TMoment Moments[] = {
    {{5, 6, 2012}, 23.30L},  {{6, 6, 2012}, 5.30L},  {{8, 6, 2004}, 9.20L},
    {{6, 12, 1882}, 15.00L}, {{7, 12, 1631}, 6.00L},
};

void ComputeGeometry(const TMoment& m)
{
    TVector velocity;
    long double angle = 0;
    TransitGeometry(m.Date, m.Time, velocity, angle);
    ComputeShadowCentre(m.Date, m.Time);
}

// The report's sidereal time is ERFA's Greenwich apparent sidereal time
// (eraGst06a, UT1 = UT); the place under the Sun, at the Sun's apparent
// declination and at the longitude of its Greenwich hour angle, lies at -y
// of the drawing frame, as in the default model.
TEST_F(ApparentPositionsTest, FrameKeepsTheSunAtMinusYWithErfaSiderealTime)
{
    SetModelInUse(TModel::Precise);
    for (const TMoment& m : Moments) {
        SCOPED_TRACE(std::to_string(m.Date.Year));
        const long double jd = JulianDate(m.Date, m.Time);
        const long double tt = jd + DeltaTSeconds(DecimalYear(jd)) / 86400;
        const double gast =
            eraGst06a(2400000.5, static_cast<double>(jd - 2400000.5L), 2400000.5, static_cast<double>(tt - 2400000.5L));
        const TSunPlace sun = ComputeSunPlace(m.Date, m.Time);
        EXPECT_NEAR(sun.SiderealTime, gast, 1e-9L);

        ComputeGeometry(m);
        const TVector p = PlaceInDrawingFrame({sun.Declination, sun.RightAscension - sun.SiderealTime});
        EXPECT_NEAR(p.Y, -1, 1e-12L);
        EXPECT_NEAR(p.X, 0, 1e-9L);
        EXPECT_NEAR(p.Z, 0, 1e-9L);
    }
}

// The drawn shadow is the precise model's: a place on the sunward side whose
// spherical image lies on the drawn rim of the shadow (RSchatten from
// ShadowCentre) sees Venus's centre on the Sun's limb. The drawing is
// spherical and the place on the ellipsoid: up to 21 km apart, about 0.1
// arcsecond at the relative parallax of 23 arcseconds per Earth radius.
TEST_F(ApparentPositionsTest, ShadowRimIsWhereVenusStandsOnTheLimb)
{
    SetModelInUse(TModel::Precise);
    // Moments of ingress and egress, when the rim crosses the globe.
    const TMoment rimMoments[] = {
        {{5, 6, 2012}, 23.18L}, {{6, 6, 2012}, 5.40L}, {{8, 6, 2004}, 6.23L}, {{8, 6, 2004}, 12.15L}};
    for (const TMoment& m : rimMoments) {
        SCOPED_TRACE(std::to_string(m.Date.Year) + " " + std::to_string(static_cast<double>(m.Time)));
        ComputeGeometry(m);
        const long double radius = ShadowRadius(m.Date, m.Time);
        const long double d = std::hypot(ShadowCentre.X, ShadowCentre.Z);
        // The rim's point nearest to the Earth's centre, when it lies on the globe.
        const long double r = std::fabs(d - radius);
        ASSERT_LT(r, 0.95L);
        const long double scale = (d - radius) / d;
        const TGeoPlace place =
            PlaceFromDrawingFrame(MakeVector(ShadowCentre.X * scale, -std::sqrt(1 - r * r), ShadowCentre.Z * scale));
        const TApparentPlaces places = FittedApparentPlaces(JulianDate(m.Date, m.Time));
        const TDiscs discs = DiscsFromPlace(places, EllipsoidPlace(place.Latitude, place.Longitude));
        EXPECT_NEAR(discs.Separation / Arcsecond, discs.SunSemidiameter / Arcsecond, 0.2L);
    }
}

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
TEST_F(ApparentPositionsTest, ModesDoNotShareRememberedResults)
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

TEST_F(ApparentPositionsTest, TimeOffsetIsDeltaTOnlyInPreciseMode)
{
    const TCalendarDate date{5, 6, 2012};
    EXPECT_EQ(SeriesTimeOffset(date, 23.14L), 0);
    SetModelInUse(TModel::Precise);
    // Delta T of the Canon's expressions for mid-2012 (the measured value was 66.8 s).
    EXPECT_NEAR(SeriesTimeOffset(date, 23.14L), 67.79L, 0.01L);
}

// The report keeps its sixteen lines and adds a seventeenth naming the model.
TEST_F(ApparentPositionsTest, ReportHasASeventeenthLine)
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
TEST_F(ApparentPositionsTest, KeyKOutsideThePreciseYearsKeepsTheDefaultModel)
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
