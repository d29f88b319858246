#include "transit/DefaultModelFit.h"

#include <algorithm>
#include <memory>

#include "astro/Calendar.h"
#include "transit/Shadow.h"

namespace {

// The Earth's turn, radians per day of UT. Any rate near the true one does:
// what differs stays in the fitted part as a slow turn.
constexpr long double TurnPerDay = TwoPi * 1.00273790935L;

// The place's unit vector (ex, ey, ez) turned into the frame: the distance
// from the shadow's axis in the frame's x-z plane, the Sun's altitude from y
// (the Sun stands at -y, the frame looks from the Sun). Square roots, not
// hypot: the lengths are far from overflow, and this runs some hundred
// times for each place.
TShadowGeometry SampleIn(const TMatrix& frame, long double centreX, long double centreZ, long double centreRadius,
                         long double distanceRatio, long double ex, long double ey, long double ez)
{
    const auto row = [&](int i) { return frame.M[i][0] * ex + frame.M[i][1] * ey + frame.M[i][2] * ez; };
    const long double dx = row(0) - centreX, dz = row(2) - centreZ;
    TShadowGeometry s;
    s.Distance = std::sqrt(dx * dx + dz * dz);
    s.EarthDistance = std::sqrt(centreX * centreX + centreZ * centreZ);
    s.CentreRadius = centreRadius;
    s.DistanceRatio = distanceRatio;
    s.SunAltitude = std::asin(std::clamp(-row(1), -1.0L, 1.0L));
    return s;
}

TShadowGeometry SampleOf(const TShadow& shadow, const TVector& earthFixed)
{
    return SampleIn(shadow.Drehmatrix, shadow.Centre.X, shadow.Centre.Z, shadow.Radius, shadow.DistanceRatio,
                    earthFixed.X, earthFixed.Y, earthFixed.Z);
}

TShadow SeriesShadowAt(long double julianDate)
{
    return ShadowAt(CetMomentOf(julianDate), TModel::Series);
}

}  // namespace

TShadowGeometry DirectShadowGeometry(const TVector& earthFixed, long double julianDate)
{
    return SampleOf(SeriesShadowAt(julianDate), earthFixed);
}

// At the Chebyshev nodes the direct geometry, the frame's rotation with the
// Earth's turn since the centre taken out; the coefficients of the
// interpolating series (the first halved, so that the sum is plain).
TDefaultShadowFit::TDefaultShadowFit(long double centre, long double halfSpan) : centre_(centre), halfSpan_(halfSpan)
{
    long double values[Functions][Nodes];
    for (int j = 0; j < Nodes; ++j) {
        const long double x = std::cos(Pi * (j + 0.5L) / Nodes), t = centre + halfSpan * x;
        const TShadow shadow = SeriesShadowAt(t);
        const TShadowGeometry earthCentre = SampleOf(shadow, MakeVector(0, 0, 0));
        TMatrix slow;
        MatrixProduct(shadow.Drehmatrix, RotationMatrixZ(-TurnPerDay * (t - centre)), slow);
        for (int i = 0; i < 9; ++i)
            values[i][j] = slow.M[i / 3][i % 3];
        values[9][j] = shadow.Centre.X;
        values[10][j] = shadow.Centre.Z;
        values[11][j] = earthCentre.CentreRadius;
        values[12][j] = earthCentre.DistanceRatio;
    }
    for (int f = 0; f < Functions; ++f)
        for (int k = 0; k < Nodes; ++k) {
            long double sum = 0;
            for (int j = 0; j < Nodes; ++j)
                sum += values[f][j] * std::cos(Pi * k * (j + 0.5L) / Nodes);
            coefficients_[f][k] = static_cast<double>(sum * (k == 0 ? 1 : 2) / Nodes);
        }
}

// The sums in double: its rounding (1e-16 of values up to some hundred
// Earth radii) lies far below what the fit itself misses, and it is the
// world map's innermost loop.
TShadowGeometry TDefaultShadowFit::At(const TVector& earthFixed, long double julianDate) const
{
    const long double days = julianDate - centre_;
    const double x = static_cast<double>(days / halfSpan_);
    double t[Nodes];
    t[0] = 1;
    t[1] = x;
    for (int k = 2; k < Nodes; ++k)
        t[k] = 2 * x * t[k - 1] - t[k - 2];
    double value[Functions];
    for (int f = 0; f < Functions; ++f) {
        double sum = 0;
        for (int k = Nodes - 1; k >= 0; --k)
            sum += coefficients_[f][k] * t[k];
        value[f] = sum;
    }
    TMatrix slow;
    for (int i = 0; i < 9; ++i)
        slow.M[i / 3][i % 3] = static_cast<long double>(value[i]);
    // The Earth's turn since the centre, as RotationMatrixZ turns (at most
    // some eight radians, in double as well).
    const double turn = static_cast<double>(TurnPerDay * days);
    const long double sine = static_cast<long double>(std::sin(turn)),
                      cosine = static_cast<long double>(std::cos(turn));
    return SampleIn(slow, static_cast<long double>(value[9]), static_cast<long double>(value[10]),
                    static_cast<long double>(value[11]), static_cast<long double>(value[12]),
                    cosine * earthFixed.X - sine * earthFixed.Y, sine * earthFixed.X + cosine * earthFixed.Y,
                    earthFixed.Z);
}

namespace {

std::unique_ptr<TDefaultShadowFit>& KeptFit()
{
    static std::unique_ptr<TDefaultShadowFit> fit;
    return fit;
}

}  // namespace

const TDefaultShadowFit& DefaultShadowFitAround(long double moment, long double halfSpan)
{
    std::unique_ptr<TDefaultShadowFit>& fit = KeptFit();
    if (!fit || fit->Centre() != moment || fit->HalfSpan() != halfSpan)
        fit = std::make_unique<TDefaultShadowFit>(moment, halfSpan);
    return *fit;
}

void ResetDefaultShadowFit()
{
    KeptFit().reset();
}
