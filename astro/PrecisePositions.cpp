#include "astro/PrecisePositions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <erfa.h>
#include <erfam.h>
#include <libnova/earth.h>
#include <libnova/mercury.h>
#include <libnova/venus.h>

#include "astro/Calendar.h"
#include "astro/DeltaT.h"
#include "base/Errors.h"

namespace {

constexpr double MjdZero = 2400000.5;  // ERFA's two-part dates: MJD zero point + MJD

// The second part of ERFA's two-part date: the Modified Julian Date, formed in
// extended precision and handed over as a double.
double MjdOf(long double julianDate)
{
    return static_cast<double>(julianDate - static_cast<long double>(MjdZero));
}

constexpr long double SpeedOfLightAUPerDay = 1 / LightDaysPerAU;

using TVec3 = std::array<long double, 3>;
using TMat3 = std::array<TVec3, 3>;

TVec3 Difference(const TVec3& a, const TVec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

long double Norm(const TVec3& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

TVec3 Times(const TMat3& m, const TVec3& v)
{
    TVec3 r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

TVector AsVector(const TVec3& v)
{
    return MakeVector(v[0], v[1], v[2]);
}

// libnova and ERFA are built for the x86-64 baseline (SSE2 without VEX). When
// code before them (the drawing libraries' AVX routines) has left the upper
// halves of the vector registers in use, each of their SSE instructions pays
// a state transition on many Intel processors: the series ran six times
// slower right after a redraw (measured). vzeroupper clears that state.
void ClearUpperVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

// The mean ecliptic and equinox of J2000 to the ICRS: the transpose of
// ERFA's ICRS-to-ecliptic matrix at J2000 (frame bias and the IAU 2006
// obliquity 84381.406 arcseconds).
const TMat3& EclipticToIcrs()
{
    static const TMat3 m = [] {
        double rm[3][3];
        eraEcm06(ERFA_DJ00, 0, rm);
        TMat3 t{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                t[i][j] = static_cast<long double>(rm[j][i]);
        return t;
    }();
    return m;
}

TVec3 HelioToIcrs(const ln_helio_posn& p)
{
    const long double L = static_cast<long double>(p.L) * Pi / 180, B = static_cast<long double>(p.B) * Pi / 180;
    const long double r = static_cast<long double>(p.R);
    const TVec3 ecliptic{r * std::cos(B) * std::cos(L), r * std::cos(B) * std::sin(L), r * std::sin(B)};
    return Times(EclipticToIcrs(), ecliptic);
}

// Heliocentric positions, ICRS axes, AU, at a TT Julian Date.
TVec3 EarthHelio(long double jdTT)
{
    ln_helio_posn p;
    ln_get_earth_helio_coords(static_cast<double>(jdTT), &p);
    return HelioToIcrs(p);
}

TVec3 PlanetHelio(TPlanet planet, long double jdTT)
{
    ln_helio_posn p;
    if (planet == TPlanet::Mercury)
        ln_get_mercury_helio_coords(static_cast<double>(jdTT), &p);
    else
        ln_get_venus_helio_coords(static_cast<double>(jdTT), &p);
    return HelioToIcrs(p);
}

// The Earth's barycentric velocity, ICRS axes, AU per day.
TVec3 EarthVelocity(long double jdTT)
{
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(MjdZero, MjdOf(jdTT), heliocentric, barycentric);
    return {static_cast<long double>(barycentric[1][0]), static_cast<long double>(barycentric[1][1]),
            static_cast<long double>(barycentric[1][2])};
}

TMat3 PrecessionNutation(long double jdTT)
{
    double rnpb[3][3];
    eraPnm06a(MjdZero, MjdOf(jdTT), rnpb);
    TMat3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = static_cast<long double>(rnpb[i][j]);
    return m;
}

long double EarthRotationAngle(long double jdUT)
{
    return static_cast<long double>(eraEra00(MjdZero, MjdOf(jdUT)));
}

// Greenwich apparent sidereal time less the Earth rotation angle: the
// equation of the origins with its sign turned, a slowly varying angle.
long double SiderealLessRotation(long double jdUT, long double jdTT, const TMat3& npb)
{
    double rnpb[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            rnpb[i][j] = static_cast<double>(npb[i][j]);
    const double gast = eraGst06(MjdZero, MjdOf(jdUT), MjdZero, MjdOf(jdTT), rnpb);
    return std::remainder(static_cast<long double>(gast) - EarthRotationAngle(jdUT), TwoPi);
}

// The slowly varying parts of the chain at an instant.
struct TChainInputs {
    TVec3 Earth;     // heliocentric, ICRS, AU
    TVec3 Velocity;  // barycentric velocity of the Earth, ICRS, AU/day
    TMat3 Npb;       // ICRS -> true equator and equinox of date
    long double SiderealLessRotation = 0;
};

// The rest of the chain: light time, aberration, rotation to date.
// venusHelio(lightTimeDays) is heliocentric Venus that many days before the instant.
template <typename VenusBefore>
TApparentPlaces CompleteChain(const TChainInputs& in, long double jdUT, VenusBefore venusHelio)
{
    constexpr int MaxIterations = 6;
    constexpr long double ToleranceDays = 1e-6L / SecondsPerDay;
    TVec3 venus = Difference(venusHelio(0), in.Earth);
    long double lightTime = Norm(venus) * LightDaysPerAU;
    for (int i = 0; i < MaxIterations; ++i) {
        venus = Difference(venusHelio(lightTime), in.Earth);
        const long double next = Norm(venus) * LightDaysPerAU;
        const bool settled = std::fabs(next - lightTime) < ToleranceDays;
        lightTime = next;
        if (settled)
            break;
    }
    const TVec3 sun{-in.Earth[0], -in.Earth[1], -in.Earth[2]};
    const long double sunDistance = Norm(sun);

    double v[3];
    long double v2 = 0;
    for (int i = 0; i < 3; ++i) {
        v[i] = static_cast<double>(in.Velocity[i] / SpeedOfLightAUPerDay);
        v2 += static_cast<long double>(v[i]) * static_cast<long double>(v[i]);
    }
    const double bm1 = static_cast<double>(std::sqrt(1 - v2));
    const auto apparent = [&](const TVec3& p) {
        const long double d = Norm(p);
        double natural[3] = {static_cast<double>(p[0] / d), static_cast<double>(p[1] / d),
                             static_cast<double>(p[2] / d)};
        double proper[3];
        eraAb(natural, v, static_cast<double>(sunDistance), bm1, proper);
        const TVec3 ofDate =
            Times(in.Npb, TVec3{static_cast<long double>(proper[0]), static_cast<long double>(proper[1]),
                                static_cast<long double>(proper[2])});
        return AsVector({ofDate[0] * d, ofDate[1] * d, ofDate[2] * d});
    };

    TApparentPlaces places;
    places.Sun = apparent(sun);
    places.Venus = apparent(venus);
    const TMat3& e = EclipticToIcrs();
    places.EclipticPole = AsVector(Times(in.Npb, TVec3{e[0][2], e[1][2], e[2][2]}));
    long double gast = std::fmod(EarthRotationAngle(jdUT) + in.SiderealLessRotation, TwoPi);
    if (gast < 0)
        gast += TwoPi;
    places.SiderealTime = gast;
    return places;
}

void RequirePreciseRange(long double jdUT)
{
    static const long double first = JulianDate(TCalendarDate{1, 1, FirstPreciseYear}, 1.00L);
    static const long double last = JulianDate(TCalendarDate{1, 1, LastPreciseYear + 1}, 1.00L);
    if (!(jdUT >= first && jdUT < last))
        throw ArithmeticError("Genaue \xD6rter (VSOP87) gibt es nur f\xFCr die Jahre " +
                              std::to_string(FirstPreciseYear) + " bis " + std::to_string(LastPreciseYear));
}

TChainInputs DirectInputs(long double jdUT, long double jdTT)
{
    RequirePreciseRange(jdUT);
    TChainInputs in;
    in.Earth = EarthHelio(jdTT);
    in.Velocity = EarthVelocity(jdTT);
    in.Npb = PrecessionNutation(jdTT);
    in.SiderealLessRotation = SiderealLessRotation(jdUT, jdTT, in.Npb);
    return in;
}

// ---- Chebyshev windows ----------------------------------------------------------------

constexpr long double WindowDays = 2;
constexpr int CachedWindows = 4;

std::array<TPlacesFit, CachedWindows> Windows;
std::array<long double, CachedWindows> WindowIndex{};  // floor(jdUT / WindowDays); valid where fitted
int NextWindow = 0;

const TPlacesFit& WindowFor(long double jdUT, TPlanet planet)
{
    const long double index = std::floor(jdUT / WindowDays);
    for (int i = 0; i < CachedWindows; ++i)
        if (Windows[i].Fitted() && WindowIndex[i] == index && Windows[i].Planet() == planet)
            return Windows[i];
    const int i = NextWindow;
    NextWindow = (NextWindow + 1) % CachedWindows;
    Windows[i] = TPlacesFit(index * WindowDays, (index + 1) * WindowDays, planet);
    WindowIndex[i] = index;
    return Windows[i];
}

}  // namespace

TApparentPlaces ApparentPlaces(long double jdUT, long double deltaT, TPlanet planet)
{
    const long double jdTT = jdUT + deltaT / SecondsPerDay;
    ClearUpperVectorState();
    const TChainInputs in = DirectInputs(jdUT, jdTT);
    TApparentPlaces places =
        CompleteChain(in, jdUT, [&](long double before) { return PlanetHelio(planet, jdTT - before); });
    places.Planet = planet;
    return places;
}

// ---- TPlacesFit -----------------------------------------------------------------------
// Fitted: heliocentric Earth (quantities 0-2) and Venus (3-5), the Earth's
// velocity (6-8), the precession-nutation matrix (9-17) and the sidereal
// time less the rotation angle (18).

namespace {

// The instant of Chebyshev node k of n on [start, end].
long double ChebyshevNode(long double start, long double end, int k, int n)
{
    return (start + end) / 2 + std::cos(Pi * (k + 0.5L) / n) * (end - start) / 2;
}

// Coefficients c[q][j] of the series sum c_j T_j(x) - c_0 / 2 through the
// values values[k * stride + q] at the n nodes.
// The cosines are the same for every quantity: taken once, they no longer
// cost more than the sums (a long double cosine of these arguments costs some
// hundred nanoseconds).
template <int Quantities, int MaxNodes>
void FitChebyshev(const long double* values, int n, long double (&c)[Quantities][MaxNodes])
{
    long double cosine[MaxNodes][MaxNodes];
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            cosine[j][k] = std::cos(Pi * j * (k + 0.5L) / n);
    for (int q = 0; q < Quantities; ++q)
        for (int j = 0; j < n; ++j) {
            long double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += values[k * Quantities + q] * cosine[j][k];
            c[q][j] = 2 * sum / n;
        }
}

// Quantities first .. first + count - 1 at jdUT (Clenshaw's recurrence).
template <int Quantities, int MaxNodes>
void EvaluateChebyshev(const long double (&c)[Quantities][MaxNodes], int n, long double start, long double end,
                       long double jdUT, long double* q, int first, int count)
{
    const long double x = (2 * jdUT - start - end) / (end - start);
    for (int i = first; i < first + count; ++i) {
        long double b1 = 0, b2 = 0;
        for (int j = n - 1; j >= 1; --j) {
            const long double b0 = 2 * x * b1 - b2 + c[i][j];
            b2 = b1;
            b1 = b0;
        }
        q[i] = x * b1 - b2 + c[i][0] / 2;
    }
}

}  // namespace

TPlacesFit::TPlacesFit(long double firstUT, long double lastUT, TPlanet planet, int nodes)
    : Start(firstUT - MarginDays),
      End(lastUT + MarginDays),
      Nodes(nodes > 0 ? std::min(nodes, MaxNodes) : DefaultNodes(lastUT - firstUT, planet)),
      Planet_(planet)
{
    ClearUpperVectorState();
    long double values[MaxNodes][Quantities];
    for (int k = 0; k < Nodes; ++k) {
        const long double jdUT = ChebyshevNode(Start, End, k, Nodes);
        const long double jdTT = jdUT + DeltaTSeconds(DecimalYear(jdUT)) / SecondsPerDay;
        const TChainInputs in = DirectInputs(jdUT, jdTT);
        const TVec3 venus = PlanetHelio(planet, jdTT);
        long double* q = values[k];
        for (int i = 0; i < 3; ++i) {
            q[i] = in.Earth[i];
            q[3 + i] = venus[i];
            q[6 + i] = in.Velocity[i];
            for (int j = 0; j < 3; ++j)
                q[9 + 3 * i + j] = in.Npb[i][j];
        }
        q[18] = in.SiderealLessRotation;
    }
    FitChebyshev(&values[0][0], Nodes, Coefficients);
}

void TPlacesFit::Evaluate(long double jdUT, long double* q, int first, int count) const
{
    EvaluateChebyshev(Coefficients, Nodes, Start, End, jdUT, q, first, count);
}

TApparentPlaces TPlacesFit::At(long double jdUT) const
{
    long double q[Quantities];
    Evaluate(jdUT, q, 0, Quantities);
    TChainInputs in;
    TVec3 venusNow{};
    for (int i = 0; i < 3; ++i) {
        in.Earth[i] = q[i];
        venusNow[i] = q[3 + i];
        in.Velocity[i] = q[6 + i];
        for (int j = 0; j < 3; ++j)
            in.Npb[i][j] = q[9 + 3 * i + j];
    }
    in.SiderealLessRotation = q[18];
    TApparentPlaces places = CompleteChain(in, jdUT, [&](long double before) {
        if (before == 0)
            return venusNow;
        long double p[Quantities];
        Evaluate(jdUT - before, p, 3, 3);
        return TVec3{p[3], p[4], p[5]};
    });
    places.Planet = Planet_;
    return places;
}

// Fitted: the Sun (0-2), Venus (3-5), the ecliptic pole (6-8) and the
// sidereal time less the rotation angle (9).
TApparentFit::TApparentFit(const TPlacesFit& places, long double firstUT, long double lastUT)
    : Start(firstUT), End(lastUT), Planet(places.Planet())
{
    long double values[Nodes][Quantities];
    for (int k = 0; k < Nodes; ++k) {
        const long double jdUT = ChebyshevNode(Start, End, k, Nodes);
        const TApparentPlaces p = places.At(jdUT);
        const TVector* const vectors[3] = {&p.Sun, &p.Venus, &p.EclipticPole};
        for (int v = 0; v < 3; ++v) {
            values[k][3 * v] = vectors[v]->X;
            values[k][3 * v + 1] = vectors[v]->Y;
            values[k][3 * v + 2] = vectors[v]->Z;
        }
        values[k][9] = std::remainder(p.SiderealTime - EarthRotationAngle(jdUT), TwoPi);
    }
    long double coefficients[Quantities][Nodes];
    FitChebyshev(&values[0][0], Nodes, coefficients);
    for (int j = 0; j < Nodes; ++j)
        for (int i = 0; i < Quantities; ++i)
            Coefficients[j][i] = static_cast<double>(coefficients[i][j]);
}

// In double: the fit itself is good to 1e-11 AU, so double's 1e-16 costs
// nothing, and the ten sums run side by side in the vector unit.
TApparentPlaces TApparentFit::At(long double jdUT) const
{
    const double x = static_cast<double>((2 * jdUT - Start - End) / (End - Start));
    double b1[Quantities] = {}, b2[Quantities] = {};
    for (int j = Nodes - 1; j >= 1; --j)
        for (int i = 0; i < Quantities; ++i) {
            const double b0 = 2 * x * b1[i] - b2[i] + Coefficients[j][i];
            b2[i] = b1[i];
            b1[i] = b0;
        }
    long double q[Quantities];
    for (int i = 0; i < Quantities; ++i)
        q[i] = static_cast<long double>(x * b1[i] - b2[i] + Coefficients[0][i] / 2);
    TApparentPlaces p;
    p.Sun = MakeVector(q[0], q[1], q[2]);
    p.Venus = MakeVector(q[3], q[4], q[5]);
    p.EclipticPole = MakeVector(q[6], q[7], q[8]);
    long double gast = std::fmod(EarthRotationAngle(jdUT) + q[9], TwoPi);
    if (gast < 0)
        gast += TwoPi;
    p.SiderealTime = gast;
    p.Planet = Planet;
    return p;
}

TApparentPlaces FittedApparentPlaces(long double jdUT, TPlanet planet)
{
    return WindowFor(jdUT, planet).At(jdUT);
}

void ResetFittedPlaces()
{
    Windows = {};
    WindowIndex = {};
    NextWindow = 0;
}

TEllipsoidPlace EllipsoidPlace(long double latitude, long double longitude)
{
    double xyz[3];
    eraGd2gc(ERFA_WGS84, static_cast<double>(longitude), static_cast<double>(latitude), 0, xyz);
    const long double metresPerRadius = EarthEquatorialRadiusKm * 1000;
    TEllipsoidPlace p;
    p.Position = MakeVector(static_cast<long double>(xyz[0]) / metresPerRadius,
                            static_cast<long double>(xyz[1]) / metresPerRadius,
                            static_cast<long double>(xyz[2]) / metresPerRadius);
    p.Normal = MakeVector(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                          std::sin(latitude));
    return p;
}

TVector EarthFixedToTrueEquator(const TVector& earthFixed, long double siderealTime)
{
    const auto [s, c] = SinCos(siderealTime);
    return MakeVector(c * earthFixed.X - s * earthFixed.Y, s * earthFixed.X + c * earthFixed.Y, earthFixed.Z);
}

long double TrueObliquity(long double jdTT)
{
    const double date2 = MjdOf(jdTT);
    double dpsi = 0, deps = 0;
    eraNut06a(MjdZero, date2, &dpsi, &deps);
    return static_cast<long double>(eraObl06(MjdZero, date2) + deps);
}
