#pragma once
// Precise geocentric places of the Sun and an inner planet (Venus or Mercury)
// for transits: the full VSOP87 planetary theory (through libnova) for the heliocentric
// positions, the IAU Earth (through ERFA) for aberration, precession-nutation
// and the Earth's rotation, and the WGS84 ellipsoid for places. Its accuracy
// is stated once, in ApparentPlaces's note 5 below (the default model's in
// astro/Sun.h).
//
// Time scales: every argument says whether it is UT (the clock, the Earth's
// rotation; UT1 is taken equal to UT, within 0.9 s) or TT (the uniform time
// of the planetary theory). TT = UT + Delta T (astro/DeltaT.h).

#include "vecmath/Mathe.h"

// VSOP87 is built for 4000 years either side of J2000 (and Delta T is a
// rough parabola far outside its span); beyond, the series soon lose all
// meaning, so the precise model refuses rather than draw nonsense.
inline constexpr int32_t FirstPreciseYear = -2000, LastPreciseYear = 6000;

// ---- constants --------------------------------------------------------------------
// The ones that the published predictions of transits use (NASA/GSFC, IMCCE,
// HM Nautical Almanac Office), so that their contact times can be compared:
// the IAU 1976 solar semidiameter, the IAU mean radii of Venus's and
// Mercury's solid bodies (IAU WG on Cartographic Coordinates and Rotational
// Elements 2015, Archinal et al. 2018: 6051.8 km and 2439.7 km; NASA/GSFC's
// transit pages take the same Sun for both planets) and the WGS84 Earth
// (IERS 2010: a = 6378137 m, 1/f = 298.257223563).
inline constexpr long double ArcsecondInRadians = Pi / (180 * 3600);
inline constexpr long double SunSemidiameterAtOneAU = 959.63L * ArcsecondInRadians;  // radians
inline constexpr long double VenusRadiusIAUKm = 6051.8L;
inline constexpr long double MercuryRadiusIAUKm = 2439.7L;
inline constexpr long double EarthEquatorialRadiusKm = 6378.137L;
inline constexpr long double AstronomicalUnitKm = 149597870.7L;        // IAU 2012
inline constexpr long double LightDaysPerAU = 499.004783836L / 86400;  // IERS 2010

// The planet in front of the Sun. Only the precise model knows Mercury.
enum class TPlanet { Venus, Mercury };

// The planet's IAU mean radius, km.
constexpr long double PlanetRadiusKm(TPlanet planet)
{
    return planet == TPlanet::Mercury ? MercuryRadiusIAUKm : VenusRadiusIAUKm;
}

// The two bodies as seen from the Earth's centre at one instant.
//   Sun, Venus      apparent geocentric positions (light time, annual
//                   aberration), true equator and equinox of date, AU;
//                   the direction is the apparent one, the length the
//                   true distance at the moment the light left the body
//   EclipticPole    the pole of the mean ecliptic of J2000 in the same
//                   frame (unit vector): "north up" for drawings
//   SiderealTime    Greenwich apparent sidereal time, radians, [0, 2 pi)
//   Planet          which planet `Venus` holds: Venus, or Mercury in its
//                   place (the field keeps Venus's name, its first tenant)
struct TApparentPlaces {
    TVector Sun, Venus, EclipticPole;
    long double SiderealTime = 0;
    TPlanet Planet = TPlanet::Venus;
};

// ApparentPlaces: the whole chain evaluated at one instant.
// Given:
//   jdUT     Julian Date, UT (taken as UT1 for the Earth's rotation)
//   deltaT   TT - UT, seconds
//   planet   Venus or Mercury
// Returned:
//   the places at jdUT
// Notes:
//   1. Heliocentric planet and Earth: full VSOP87 (libnova's
//      ln_get_*_helio_coords: the VSOP87B series, mean dynamical ecliptic
//      and equinox of J2000 made FK5, degrees and AU), taken into the ICRS
//      by ERFA's eraEcm06 at J2000 (IAU 2006 obliquity and frame bias).
//   2. Venus where it stood when the light arriving at jdUT left it
//      (iterated to 1 microsecond); the Sun's own light time moves it a few
//      kilometres against the planets and is neglected.
//   3. Annual aberration with eraAb from the Earth's barycentric velocity
//      (eraEpv00); it turns both bodies alike, by about 20 arcseconds.
//   4. ICRS to true equator and equinox of date: eraPnm06a (IAU 2006
//      precession, IAU 2000A nutation). Sidereal time: eraGst06 with the
//      same matrix. Polar motion (< 0.5 arcseconds) is neglected.
//   5. Accuracy of the precise model, measured: its contact times lie within
//      8 s of 31 published local contacts of 2004 and 2012 (Planetarium de
//      Montreal, CalSky, transitofvenus.nl and others, each named in the
//      test; 0.5 to 7.5 s off, most of it the sources' own constants: a
//      larger Venus than the IAU's 6051.8 km, their Delta T, their rounding
//      to the second), measured by
//        ContactsTest.PreciseModeMatchesPublishedContactTimes
//      in tests/transit/ContactsTest.cpp; the geocentric contacts of 2012
//      fall in the minutes NASA/GSFC (F. Espenak) published,
//        TransitList.TheTwentyFirstCenturyWithItsTwoTransits
//      in tests/app/TransitListTest.cpp. The chain agrees with ERFA's own
//      (PrecisePositionsTest.SunAndVenusAgreeWithErfasChain). Further from
//      2000 the error grows with Delta T's (astro/DeltaT.h) and VSOP87's
//      (Bretagnon & Francou 1988, built for +-4000 years from J2000).
//   6. Cost: about 0.2 ms; TPlacesFit is the fast form.
//   7. Only for the years -2000 to 6000 (VSOP87's span, 4000 years either
//      side of J2000): an instant outside raises ArithmeticError (German
//      message), as does every fit that reaches outside.
// References:
//   Bretagnon, P. & Francou, G. 1988, A&A 202, 309 (VSOP87).
//   IAU SOFA/ERFA: eraEcm06, eraPnm06a, eraGst06, eraAb, eraEpv00.
//   Meeus, J., Astronomical Algorithms, 2nd ed., ch. 32 (FK5 correction).
TApparentPlaces ApparentPlaces(long double jdUT, long double deltaT, TPlanet planet = TPlanet::Venus);

// TPlacesFit: ApparentPlaces over a span of time, with Delta T from
// DeltaTSeconds, from Chebyshev polynomials fitted to the chain's slowly
// varying parts; the set-up for everything that asks many instants of one
// transit (contacts, maps).
// Given (constructor):
//   firstUT, lastUT   the span, UT Julian Dates (up to about 4 days)
//   planet            Venus or Mercury
//   nodes             instants of the set-up (0: as note 2 says); fewer
//                     suit a shorter span (note 4)
// At:
//   jdUT              Julian Date, UT, within the span
//   returns           the places at jdUT
// Notes:
//   1. The polynomials carry the heliocentric Earth and Venus, the Earth's
//      velocity, the precession-nutation matrix and the difference of the
//      sidereal time from the Earth rotation angle; light time, aberration
//      and the rotations are done exactly at each call (about a microsecond).
//   2. The set-up evaluates the chain at 8 instants for spans up to 2.1
//      days (Mercury: 6, note 4), at 12 beyond (about 0.19 ms each, 0.28 ms for Mercury).
//   3. Agreement with ApparentPlaces: 1e-11 AU near 2000, 1.2e-10 AU (18 m)
//      in -2000, and 1e-11 radians in sidereal time; the periods that the
//      polynomials must follow are 13.7 days (nutation) and longer.
//   4. Over 0.8 days 5 instants keep Mercury as close as the 8 do (2e-11
//      AU near 2000, 2e-10 AU in -2000: the chain's own noise there;
//      MercuryTransitTest.FiveInstantsFitTheShortSpan): the list of
//      Mercury's transits is found so, as its VSOP87 series cost five times
//      Venus's. Up to 2.1 days 6 instants keep it within 1e-11 AU of the 8
//      near 2000 and 3e-10 AU in -1975 and 3900, the chain's own noise, and
//      a place's contacts within 0.01 s, the solver's own tolerance
//      (MercuryTransitTest.SixInstantsFitTheTransitsSpan); so a transit of
//      Mercury is prepared from 6.
class TPlacesFit {
public:
    TPlacesFit() = default;
    TPlacesFit(long double firstUT, long double lastUT, TPlanet planet = TPlanet::Venus, int nodes = 0);
    bool Fitted() const { return Nodes > 0; }
    TPlanet Planet() const { return Planet_; }
    bool Covers(long double firstUT, long double lastUT) const
    {
        return Fitted() && firstUT >= Start + MarginDays && lastUT <= End - MarginDays;
    }
    TApparentPlaces At(long double jdUT) const;

private:
    // Venus is wanted up to its light time before the span (at most 0.01
    // day, 1.73 AU at superior conjunction); the fit reaches beyond.
    static constexpr long double MarginDays = 0.02L;
    static constexpr long double ShortSpanDays = 2.1L;
    static constexpr int ShortSpanNodes = 8, MercuryShortSpanNodes = 6, MaxNodes = 12;
    static constexpr int Quantities = 19;
    static constexpr int DefaultNodes(long double spanDays, TPlanet planet)
    {
        if (spanDays > ShortSpanDays)
            return MaxNodes;
        return planet == TPlanet::Mercury ? MercuryShortSpanNodes : ShortSpanNodes;
    }
    void Evaluate(long double jdUT, long double* q, int first, int count) const;

    long double Start = 0, End = 0;
    int Nodes = 0;
    TPlanet Planet_ = TPlanet::Venus;
    long double Coefficients[Quantities][MaxNodes] = {};
};

// TApparentFit: the apparent places themselves fitted over a span inside a
// TPlacesFit's, for the many instants of one transit at many places.
// Given (constructor):
//   places            a fit that covers the span
//   firstUT, lastUT   the span, UT Julian Dates (up to about 2 days)
// At:
//   jdUT              Julian Date, UT, within the span
// Notes:
//   1. Set-up: 16 instants of places (about 10 microseconds); At a fraction
//      of TPlacesFit::At, in double (the fit is good to 1e-11 AU anyway).
//   2. Agreement with the TPlacesFit: 1e-13 AU and 1e-13 radians (tested).
class TApparentFit {
public:
    TApparentFit() = default;
    TApparentFit(const TPlacesFit& places, long double firstUT, long double lastUT);
    TApparentPlaces At(long double jdUT) const;

private:
    static constexpr int Nodes = 16, Quantities = 10;
    long double Start = 0, End = 0;
    TPlanet Planet = TPlanet::Venus;
    double Coefficients[Nodes][Quantities] = {};  // term j of quantity i at [j][i]
};

// FittedApparentPlaces: the places at jdUT (UT Julian Date) from fitted
// windows of two days, fixed on the Julian Date count so that the result for
// an instant does not depend on what was asked before. A window (of one
// planet) is fitted on first use and kept; the last four are kept. The
// drawing's path.
TApparentPlaces FittedApparentPlaces(long double jdUT, TPlanet planet = TPlanet::Venus);
// Forgets the fitted windows (tests, benchmarks).
void ResetFittedPlaces();

// A place on the WGS84 ellipsoid at sea level, Earth-fixed (x to longitude
// 0, z to the north pole).
//   Position   geocentric, equatorial Earth radii
//   Normal     unit vector of the ellipsoid's normal (the local vertical)
struct TEllipsoidPlace {
    TVector Position, Normal;
};
// Given: geodetic latitude and east longitude, radians.
// Notes: eraGd2gc with the WGS84 ellipsoid.
TEllipsoidPlace EllipsoidPlace(long double latitude, long double longitude);

// An Earth-fixed vector in the true equator and equinox of date, given the
// Greenwich apparent sidereal time (radians).
TVector EarthFixedToTrueEquator(const TVector& earthFixed, long double siderealTime);

// The obliquity of the true ecliptic of date to the true equator, radians,
// at a TT Julian Date: eraObl06 (IAU 2006) plus the nutation in obliquity
// (eraNut06a). For the Sun's ecliptic longitude in the report.
long double TrueObliquity(long double jdTT);
