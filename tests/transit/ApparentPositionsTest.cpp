// The precise model's shadow: the drawing frame built from the precise
// places keeps the series frame's conventions (checked with ERFA's sidereal
// time and a place under the Sun), and the shadow agrees with the discs seen
// from the ground.
#include <cmath>
#include <string>

#include <erfa.h>
#include <gtest/gtest.h>

#include "../support/DrawingFrame.h"

#include "astro/DeltaT.h"
#include "astro/PreciseTransit.h"
#include "transit/Contacts.h"
#include "transit/Shadow.h"

namespace {

constexpr long double Arcsecond = Pi / (180 * 3600);

struct TMoment {
    TCalendarDate Date;
    long double Time;  // CET, h.mm
};

const TMoment Moments[] = {
    {{5, 6, 2012}, 23.30L},  {{6, 6, 2012}, 5.30L},  {{8, 6, 2004}, 9.20L},
    {{6, 12, 1882}, 15.00L}, {{7, 12, 1631}, 6.00L},
};

TShadow PreciseShadow(const TMoment& m)
{
    return ShadowAt({m.Date, m.Time}, TModel::Precise);
}

// The report's sidereal time is ERFA's Greenwich apparent sidereal time
// (eraGst06a, UT1 = UT); the place under the Sun, at the Sun's apparent
// declination and at the longitude of its Greenwich hour angle, lies at -y
// of the drawing frame, as in the default model.
TEST(ApparentPositionsTest, FrameKeepsTheSunAtMinusYWithErfaSiderealTime)
{
    for (const TMoment& m : Moments) {
        SCOPED_TRACE(std::to_string(m.Date.Year));
        const long double jd = JulianDate(m.Date, m.Time);
        const long double tt = jd + DeltaTSeconds(DecimalYear(jd)) / 86400;
        const double gast =
            eraGst06a(2400000.5, static_cast<double>(jd - 2400000.5L), 2400000.5, static_cast<double>(tt - 2400000.5L));
        const TShadow shadow = PreciseShadow(m);
        const TSunPlace& sun = shadow.Sun;
        EXPECT_NEAR(sun.SiderealTime, gast, 1e-9L);

        const TVector p = InDrawingFrame(shadow, {sun.Declination, sun.RightAscension - sun.SiderealTime});
        EXPECT_NEAR(p.Y, -1, 1e-12L);
        EXPECT_NEAR(p.X, 0, 1e-9L);
        EXPECT_NEAR(p.Z, 0, 1e-9L);
    }
}

// The drawn shadow is the precise model's: a place on the sunward side whose
// spherical image lies on the drawn rim of the shadow (its Radius from
// its Centre) sees Venus's centre on the Sun's limb. The drawing is
// spherical and the place on the ellipsoid: up to 21 km apart, about 0.1
// arcsecond at the relative parallax of 23 arcseconds per Earth radius.
TEST(ApparentPositionsTest, ShadowRimIsWhereVenusStandsOnTheLimb)
{
    // Moments of ingress and egress, when the rim crosses the globe.
    const TMoment rimMoments[] = {
        {{5, 6, 2012}, 23.18L}, {{6, 6, 2012}, 5.40L}, {{8, 6, 2004}, 6.23L}, {{8, 6, 2004}, 12.15L}};
    for (const TMoment& m : rimMoments) {
        SCOPED_TRACE(std::to_string(m.Date.Year) + " " + std::to_string(static_cast<double>(m.Time)));
        const TShadow shadow = PreciseShadow(m);
        const TVector& centre = shadow.Centre;
        const long double radius = shadow.Radius;
        const long double d = std::hypot(centre.X, centre.Z);
        // The rim's point nearest to the Earth's centre, when it lies on the globe.
        const long double r = std::fabs(d - radius);
        ASSERT_LT(r, 0.95L);
        const long double scale = (d - radius) / d;
        const TGeoPlace place = PlaceAt(shadow, MakeVector(centre.X * scale, -std::sqrt(1 - r * r), centre.Z * scale));
        const TApparentPlaces places = FittedApparentPlaces(JulianDate(m.Date, m.Time));
        const TDiscs discs = DiscsFromPlace(places, EllipsoidPlace(place.Latitude, place.Longitude));
        EXPECT_NEAR(discs.Separation / Arcsecond, discs.SunSemidiameter / Arcsecond, 0.2L);
    }
}

}  // namespace
