#pragma once
// Transits of Venus and of Mercury in the precise model
// (astro/PrecisePositions.h): the two discs as seen from a place or from the
// Earth's centre, the geocentric contacts of one transit, and the list of all
// transits in a span of years. Where the notes say Venus, the planet of the
// places (TApparentPlaces::Planet) is meant; its disc has its IAU radius.

#include <cstdint>
#include <vector>

#include "astro/PrecisePositions.h"

// The Sun's and Venus's discs as seen from one point at one instant.
//   Separation         angle between the apparent centres, radians
//   SunSemidiameter    959.63 arcseconds at 1 AU scaled to the distance, radians
//   VenusSemidiameter  asin(planet's radius / distance), radians: 6051.8 km
//                      for Venus, 2439.7 km for Mercury
//   SunAltitude        the Sun's centre above the plane perpendicular to the
//                      place's ellipsoid normal, radians (geometric, no
//                      refraction); 0 for the Earth's centre
struct TDiscs {
    long double Separation = 0, SunSemidiameter = 0, VenusSemidiameter = 0, SunAltitude = 0;
};

// DiscsFromCentre: seen from the Earth's centre.
// DiscsFromPlace: seen from a place of the ellipsoid (EllipsoidPlace), whose
// Earth-fixed position is turned by the places' sidereal time.
// Notes: the topocentric directions are the apparent geocentric ones less the
// place's position; diurnal aberration (0.3 arcseconds, alike for both
// bodies) is neglected.
TDiscs DiscsFromCentre(const TApparentPlaces& places);
TDiscs DiscsFromPlace(const TApparentPlaces& places, const TEllipsoidPlace& place);

// The angle by which a parallax shift of one Earth radius moves Venus against
// the Sun (Venus's horizontal parallax less the Sun's), radians: the
// separation seen from a place differs from the centre's by at most this.
long double RelativeParallax(const TApparentPlaces& places);

// The four contacts of the discs; a place's five events, greatest transit
// among them, are numbered apart (transit/Contacts.h, EventOfContact).
enum TDiscContact { ContactOne, ContactTwo, ContactThree, ContactFour, DiscContactCount };

// The contacts of one transit as seen from one point (the Earth's centre or
// a place). Times are Julian Dates, UT (the places inside are taken at
// TT = UT + Delta T).
struct TContactTimes {
    long double Greatest = 0;                     // least separation (greatest transit)
    long double LeastSeparation = 0;              // radians
    bool ExteriorContacts = false;                // I and IV: the discs touch as seen from the point
    bool InteriorContacts = false;                // II and III: Venus wholly on the Sun
    long double Contacts[DiscContactCount] = {};  // I, II, III, IV, valid where the flags say
};
// As seen from the Earth's centre, with Delta T at greatest transit (seconds).
struct TGeocentricTransit : TContactTimes {
    long double DeltaT = 0;
};

// TTransitNear: one transit prepared for the contacts at any number of
// places (the panel, maps, city tables).
// Given (constructor):
//   jdUT       Julian Date, UT
//   reachDays  how far from jdUT the transit's greatest moment may lie
//   planet     Venus or Mercury
// Notes:
//   1. Found() when some place on the Earth sees Venus touch the Sun's disc
//      (least geocentric separation below the sum of the semidiameters plus
//      RelativeParallax) with greatest transit within reachDays of jdUT.
//   2. Set-up: a TPlacesFit and a TApparentFit from reachDays + 6 h before
//      jdUT to as much after (about 1.0 ms for Venus, 1.6 ms for Mercury
//      up to reachDays 0.8: bench/astro/PreciseBench.cpp), then the
//      geocentric contacts. At: the contacts at a place in about 20
//      microseconds, found from the place's own least separation (a few
//      steps along Venus's nearly straight track) and the contact
//      conditions solved by regula falsi, to 0.01 s within the model.
//   3. Contact times are those of the precise model, whose accuracy
//      astro/PrecisePositions.h states (ApparentPlaces, note 5); the solving
//      adds no more than 0.01 s.
class TTransitNear {
public:
    TTransitNear(long double jdUT, long double reachDays, TPlanet planet = TPlanet::Venus);
    // The same from places fitted by the caller, which cover jdUT +-
    // (reachDays + 6 h).
    TTransitNear(const TPlacesFit& places, long double jdUT, long double reachDays);
    bool Found() const { return Found_; }
    const TGeocentricTransit& Geocentric() const { return Geocentric_; }
    // The contacts at a place of the ellipsoid; needs Found().
    TContactTimes At(const TEllipsoidPlace& place) const;
    // The discs seen from the place at an instant within reach of the
    // transit (greatest transit +- 6 h).
    TDiscs DiscsAt(const TEllipsoidPlace& place, long double jdUT) const;
    const TApparentFit& Places() const { return Places_; }

private:
    TApparentFit Places_;
    bool Found_ = false;
    TGeocentricTransit Geocentric_;
};

// GeocentricTransitNear: TTransitNear(jdUT, 0.5) for the Earth's centre
// alone; true and the transit filled when one is found.
bool GeocentricTransitNear(long double jdUT, TGeocentricTransit& transit, TPlanet planet = TPlanet::Venus);

// TransitsBetween: every transit of the planet seen from some place on the
// Earth whose greatest moment falls between two UT Julian Dates, in time
// order.
// Notes: Venus's inferior conjunctions are found with the short series of
// the default model (astro/Sun.h, astro/Venus.h), those that come within two
// degrees are checked with the precise model; Mercury's from its mean orbit
// (astro/MeanOrbits.h), those within 0.3 degrees checked alike. Meant for
// -1999 to 4000 (the range of Delta T and VSOP87); about 0.08 s per
// thousand years for Venus, about 0.25 s for Mercury.
std::vector<TGeocentricTransit> TransitsBetween(long double firstJD, long double lastJD,
                                                TPlanet planet = TPlanet::Venus);
