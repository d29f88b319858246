// The precise model's places against ERFA's own chain built on independent
// ephemerides, its sidereal time against ERFA and a published example, the
// fitted windows against the direct chain, and the WGS84 places.
#include "astro/PrecisePositions.h"

#include <cmath>
#include <string>

#include <erfa.h>
#include <gtest/gtest.h>

#include "astro/DeltaT.h"
#include "tests/astro/PreciseTestSupport.h"

namespace {

constexpr double MjdZero = 2400000.5;

class PrecisePositionsTest : public FreshFittedPlaces {};

// UT Julian Dates: the transits of 1639, 1882, 2004 and 2012 and two other days.
const long double Epochs[] = {2319962.2L, 2409881.6L, 2453164.85L, 2456084.55L, 2400000.5L, 2469807.5L};

long double DeltaTAt(long double jdUT)
{
    return DeltaTSeconds(DecimalYear(jdUT));
}

// The angle between two directions.
long double Angle(const TVector& a, double b[3])
{
    double av[3] = {static_cast<double>(a.X), static_cast<double>(a.Y), static_cast<double>(a.Z)};
    return static_cast<long double>(eraSepp(av, b));
}

// ERFA's apparent geocentric direction, true equator and equinox of date, of
// the Sun (planet 0) or of a planet of eraPlan94 (2 is Venus): the Earth from
// eraEpv00, the planet's light time, eraAb, eraPnm06a.
void ErfaApparent(long double jdUT, int planet, double out[3])
{
    const double tt = static_cast<double>(jdUT - static_cast<long double>(MjdZero) + DeltaTAt(jdUT) / 86400);
    double helio[2][3], bary[2][3];
    eraEpv00(MjdZero, tt, helio, bary);
    double p[3];
    if (planet == 0) {
        eraSxp(-1, helio[0], p);
    } else {
        double lightTime = 0, pv[2][3];
        for (int i = 0; i < 4; ++i) {
            eraPlan94(MjdZero, tt - lightTime, planet, pv);
            eraPmp(pv[0], helio[0], p);
            lightTime = eraPm(p) * static_cast<double>(LightDaysPerAU);
        }
    }
    double distance = 0, unit[3], v[3], proper[3], rnpb[3][3];
    eraPn(p, &distance, unit);
    eraSxp(static_cast<double>(LightDaysPerAU), bary[1], v);  // in units of c
    eraAb(unit, v, eraPm(helio[0]), std::sqrt(1 - eraPdp(v, v)), proper);
    eraPnm06a(MjdZero, tt, rnpb);
    eraRxp(rnpb, proper, out);
}

// The Sun: ERFA's Earth (eraEpv00, fitted to DE405 for 1900-2100, a few km)
// through ERFA's aberration and precession-nutation against the model's
// VSOP87 Earth through its frame conversions. Measured: 0.03-0.05
// arcseconds, and 0.14 in 1639, outside eraEpv00's span: VSOP87's frame
// (DE200's, made FK5) and the ICRS differ by a few hundredths of an
// arcsecond, a turn common to the Sun and Venus that moves the shadow on the
// ground by tens of metres. Venus: ERFA's eraPlan94 is itself 1.3-3.5
// arcseconds off; the agreement within 5 arcseconds shows the frames match.
TEST_F(PrecisePositionsTest, SunAndVenusAgreeWithErfasChain)
{
    for (const long double jd : Epochs) {
        SCOPED_TRACE(std::to_string(static_cast<double>(jd)));
        const long double sunTolerance = jd < 2400000 ? 0.2L : 0.07L;
        const TApparentPlaces places = ApparentPlaces(jd, DeltaTAt(jd));
        double sun[3], venus[3];
        ErfaApparent(jd, 0, sun);
        ErfaApparent(jd, 2, venus);
        EXPECT_LT(Angle(places.Sun, sun) / Arcsecond, sunTolerance);
        EXPECT_LT(Angle(places.Venus, venus) / Arcsecond, 5.0L);
    }
}

TEST_F(PrecisePositionsTest, SiderealTimeIsErfasApparentSiderealTime)
{
    for (const long double jd : Epochs) {
        const double tt = static_cast<double>(jd - static_cast<long double>(MjdZero) + DeltaTAt(jd) / 86400);
        const double gast =
            eraGst06a(MjdZero, static_cast<double>(jd - static_cast<long double>(MjdZero)), MjdZero, tt);
        EXPECT_NEAR(FittedApparentPlaces(jd).SiderealTime, gast, 1e-10L) << static_cast<double>(jd);
    }
    // Meeus, Astronomical Algorithms (2nd ed.), example 12.a: 1987 April 10,
    // 0 h UT, apparent sidereal time 13 h 10 min 46.1351 s, with the IAU 1980
    // nutation, which differs from IAU 2000A by some 0.05 arcseconds: 3 ms.
    const long double expected = (13 + 10 / 60.0L + 46.1351L / 3600) * Pi / 12;
    const long double seconds = (ApparentPlaces(2446895.5L, 55.4L).SiderealTime - expected) * 12 / Pi * 3600;
    EXPECT_NEAR(seconds, 0, 0.005L);
}

// The windows reproduce the direct chain to 2e-10 AU (30 m; measured 1e-11
// AU near 2000, 1.2e-10 in -2000), below the direct chain's own noise of a
// double Julian Date (50 microseconds: 2 m of Venus's motion) far from J2000.
TEST_F(PrecisePositionsTest, FittedWindowsReproduceTheDirectChain)
{
    const long double epochs[] = {2456084.5L, 2456085.9999L, 2456086.0L, 1000000.7L, 2319962.2L, 3182000.1L};
    for (const long double jd : epochs) {
        SCOPED_TRACE(std::to_string(static_cast<double>(jd)));
        const TApparentPlaces fitted = FittedApparentPlaces(jd);
        const TApparentPlaces direct = ApparentPlaces(jd, DeltaTAt(jd));
        const auto distance = [](const TVector& a, const TVector& b) {
            return std::hypot(std::hypot(a.X - b.X, a.Y - b.Y), a.Z - b.Z);
        };
        EXPECT_LT(distance(fitted.Sun, direct.Sun), 2e-10L);
        EXPECT_LT(distance(fitted.Venus, direct.Venus), 2e-10L);
        EXPECT_NEAR(fitted.SiderealTime, direct.SiderealTime, 1e-11L);
    }
}

// The apparent places fitted over a transit's span reproduce the places
// they were fitted to.
TEST_F(PrecisePositionsTest, ApparentFitReproducesThePlacesFit)
{
    const long double first = 2456083.6L, last = 2456085.5L;
    const TPlacesFit places(first, last);
    const TApparentFit apparent(places, first, last);
    for (long double jd = first; jd <= last; jd += 0.0371L) {
        const TApparentPlaces a = apparent.At(jd), p = places.At(jd);
        EXPECT_LT(std::hypot(std::hypot(a.Venus.X - p.Venus.X, a.Venus.Y - p.Venus.Y), a.Venus.Z - p.Venus.Z), 1e-13L);
        EXPECT_LT(std::hypot(std::hypot(a.Sun.X - p.Sun.X, a.Sun.Y - p.Sun.Y), a.Sun.Z - p.Sun.Z), 1e-13L);
        EXPECT_NEAR(a.SiderealTime, p.SiderealTime, 1e-13L);
    }
}

// A later question never changes an earlier answer: windows are fixed on the
// day count.
TEST_F(PrecisePositionsTest, AnswersDoNotDependOnWhatWasAskedBefore)
{
    const long double jd = 2456084.6L;
    const TApparentPlaces first = FittedApparentPlaces(jd);
    for (int i = 0; i < 10; ++i)
        FittedApparentPlaces(jd + 3 * i - 12.5L);
    const TApparentPlaces again = FittedApparentPlaces(jd);
    EXPECT_EQ(first.Venus.X, again.Venus.X);
    EXPECT_EQ(first.Sun.Z, again.Sun.Z);
    EXPECT_EQ(first.SiderealTime, again.SiderealTime);
}

// WGS84: at geodetic latitude 45 degrees the geocentric latitude is
// 11' 32.7" less, the largest difference (Meeus, Astronomical Algorithms,
// ch. 11); the polar radius is a (1 - f); the normal points along the
// geodetic latitude.
TEST_F(PrecisePositionsTest, PlacesLieOnTheWgs84Ellipsoid)
{
    const long double latitude = Pi / 4, longitude = 0.3L;
    const TEllipsoidPlace p = EllipsoidPlace(latitude, longitude);
    const TVector& r = p.Position;
    EXPECT_NEAR((latitude - std::atan2(r.Z, std::hypot(r.X, r.Y))) / Arcsecond, 11 * 60 + 32.7L, 0.2L);
    EXPECT_NEAR(std::atan2(r.Y, r.X), longitude, 1e-15L);
    EXPECT_NEAR(std::asin(p.Normal.Z), latitude, 1e-15L);
    const TEllipsoidPlace pole = EllipsoidPlace(Pi / 2, 0);
    EXPECT_NEAR(pole.Position.Z, 1 - 1 / 298.257223563L, 1e-12L);
}

}  // namespace
