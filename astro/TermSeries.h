#pragma once
// Term machinery shared by the Sun and Venus series (internal to astro/): the
// tables of cosines and sines of multiple angles built by angle addition, the
// term pair carried from row to row, and the sums of the perturbations.

#include <cstddef>
#include <span>

#include "vecmath/Mathe.h"

// Ten-digit 2 pi of the published series: it forms the mean arguments, the
// long-period terms and M / TwoPi10 in the final longitude.
inline constexpr long double TwoPi10 = 6.283185307L;
// The final longitude is turned into radians with the full-precision 2 pi.
static_assert(TwoPi == 6.283185307179586477L);
inline constexpr long double RadiansPerDegree = 0.017453292519943295769L;
inline constexpr long double ArcsecondsPerRevolution = 1296000.0L;
inline constexpr long double ArcsecondsPerDegree = 3600.0L;
inline constexpr long double AUPerDistanceUnit = 1e-6L;  // unit of the R coefficients

// One row of a perturbation table: the argument k * M_own + j * M_perturber,
// raised to the power p of T, with the coefficients of its cosine (..c) and
// sine (..s) in longitude and latitude (arcseconds) and distance (1e-6 AU).
// A row with p > 0 follows the row of the same argument with power p - 1.
struct TPerturbationTerm {
    int K, J, P;
    long double Lc, Ls, Rc, Rs, Bc, Bs;
};

// The perturbing bodies of one series, evaluated in this order.
struct TPerturbingBody {
    long double MeanAnomaly;  // radians
    int Depth;                // the perturber table is filled down to j = -(Depth + 1)
    std::span<const TPerturbationTerm> Terms;
};

// Working state of one series evaluation.
class TTermSeries {
public:
    static constexpr int MinK = -1, MaxK = 8, MaxMinusJ = 8;

    // Own table for k = -1 ... maxK from the series body's mean anomaly
    // (radians); T in Julian centuries from J2000.0 (TT in the series, UT as
    // the default model passes it: astro/Sun.h); sums start at zero.
    TTermSeries(long double T, long double ownMeanAnomaly, int maxK);

    // Fills the perturber table for each body in turn and adds its rows.
    void AccumulateBodies(std::span<const TPerturbingBody> bodies);

    long double DeltaL = 0, DeltaR = 0, DeltaB = 0;  // arcseconds, 1e-6 AU, arcseconds

private:
    void FillPerturberTable(long double meanAnomaly, int depth);
    void AccumulateTerm(const TPerturbationTerm& row);

    long double T_;
    long double OwnCos_[MaxK - MinK + 1], OwnSin_[MaxK - MinK + 1];          // index k - MinK
    long double PerturberCos_[MaxMinusJ + 1], PerturberSin_[MaxMinusJ + 1];  // index -j
    long double TermCos_ = 1, TermSin_ = 0;
};

// True when the tables fit the state, every row indexes filled entries (k from
// -1 to maxK, j from 0 to -(depth + 1)) and every row with p > 0 follows its
// row of power p - 1; the series assert it, so a mistyped index column fails
// to compile.
constexpr bool IsWellFormed(std::span<const TPerturbationTerm> rows, int maxK, int depth)
{
    if (maxK > TTermSeries::MaxK || depth + 1 > TTermSeries::MaxMinusJ)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TPerturbationTerm& r = rows[i];
        if (r.K < -1 || r.K > maxK || r.J > 0 || r.J < -(depth + 1) || r.P < 0 || r.P > 2)
            return false;
        if (r.P > 0 && (i == 0 || rows[i - 1].K != r.K || rows[i - 1].J != r.J || rows[i - 1].P != r.P - 1))
            return false;
    }
    return true;
}

// x - trunc(x): keeps the sign of x. Truncation in the reals needs no integer
// conversion and is defined for every T.
long double Frac(long double x);

// TwoPi10 * Frac(c0 + c1 * T), radians, possibly negative; c0 in
// revolutions, c1 in revolutions per Julian century, T in Julian centuries
// from J2000.0.
long double MeanArgument(long double c0, long double c1, long double T);

// cos and sin of (alpha + beta) from those of alpha and beta.
void HarmonicTerm(long double c1, long double s1, long double c2, long double s2, long double& c, long double& s);

// T that is infinite or NaN would only yield NaN positions.
void RequireFiniteTime(long double T, const char* series);
