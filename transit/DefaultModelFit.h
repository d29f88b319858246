#pragma once
// The default model's shadow geometry over the days around a moment, fitted
// once by Chebyshev polynomials, so that the local contacts of many places
// (a world map asks some ten thousand) cost polynomials instead of the
// series at every step of their search.
//
// The drawing frame turns with the Earth once a sidereal day; that turn is
// taken out before fitting (the rest, the Sun's and Venus's motion and the
// direction of the shadow's motion, changes slowly over days), and put back
// exactly when a place is turned into the frame. The fitted sample agrees
// with the direct one to a few 1e-10 Earth radii and radians over the span
// (which is how far the direct geometry itself jumps when the CET date of its
// sidereal time changes), and that moves a contact by less than a
// microsecond.

#include <cmath>

#include "vecmath/Mathe.h"

// What the search for a place's contacts needs of one moment, Earth radii
// and radians.
struct TShadowGeometry {
    long double Distance = 0;       // the place from the shadow's axis
    long double CentreRadius = 0;   // the cone of Venus's centre on the Sun's limb
    long double DistanceRatio = 0;  // Sun-Earth distance / Sun-Venus distance
    long double EarthDistance = 0;  // the Earth's centre from the shadow's axis
    long double SunAltitude = 0;
};

// The geometry of the series model's shadow (transit/Shadow.h) at the Julian
// Date (UT), unfitted. earthFixed is the place's unit vector on the program's
// spherical Earth (the origin for the Earth's centre).
TShadowGeometry DirectShadowGeometry(const TVector& earthFixed, long double julianDate);

// The geometry fitted over [centre - halfSpan, centre + halfSpan] (days).
class TDefaultShadowFit {
public:
    static constexpr int Nodes = 10;
    TDefaultShadowFit(long double centre, long double halfSpan);
    long double Centre() const { return centre_; }
    long double HalfSpan() const { return halfSpan_; }
    bool Covers(long double julianDate) const { return std::fabs(julianDate - centre_) <= halfSpan_; }
    // The geometry at a moment the fit covers.
    TShadowGeometry At(const TVector& earthFixed, long double julianDate) const;

private:
    // The slow part of the rotation into the frame (nine elements), the
    // shadow's centre x and z, its radius and the distance ratio.
    static constexpr int Functions = 13;
    long double centre_, halfSpan_;
    double coefficients_[Functions][Nodes] = {};
};

// The fit around the moment, kept until a different moment is asked for; it
// depends on the moment alone, so keeping it changes no result.
const TDefaultShadowFit& DefaultShadowFitAround(long double moment, long double halfSpan);
void ResetDefaultShadowFit();  // tests
