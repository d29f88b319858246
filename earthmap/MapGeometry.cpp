#include "earthmap/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/Translation.h"

std::array<TMapPoint, PointBufferSize> PointBuffer;

TMapSegmentTable Graticule;
int32_t GraticuleCount = 0;
bool GraticuleBuilt = false;
long double GraticuleSpacing = 0;

namespace {

constexpr long double HalfPi = Pi / 2;
// Longitude step between the points of a parallel and of the meridian template.
constexpr long double CircleStep = 10 * Pi / 180;
// Below this the parallels alone overflow the table, whatever the rounding;
// above it every angle loop of the builder advances and ends.
constexpr long double SurelyTooSmallSpacing = Pi / SegmentTableSize;

// An angle of the graticule loops advanced by d: formed in extended precision, stored as float.
float Advance(float angle, long double d)
{
    return static_cast<float>(Extended(angle) + d);
}

// Writes the points of one circle (37 angles from 0 to 360 degrees) into
// PointBuffer; pointAt turns an angle into a point. Returns the point count.
template <typename PointAt>
int32_t FillCircle(PointAt pointAt)
{
    int32_t count = 0;
    for (float angle = 0; Extended(angle) <= TwoPi; angle = Advance(angle, CircleStep))
        PointBuffer[count++] = pointAt(angle);
    return count;
}

int32_t FillParallel(float latitude)
{
    const float c = static_cast<float>(std::cos(static_cast<long double>(latitude)));
    const float s = static_cast<float>(std::sin(static_cast<long double>(latitude)));
    return FillCircle([c, s](float lambda) {
        TMapPoint p;
        p.Length = 1;
        p.X = static_cast<float>(std::cos(Extended(lambda)) * Extended(c));
        p.Y = static_cast<float>(std::sin(Extended(lambda)) * Extended(c));
        p.Z = s;
        MapCartesianToPolar(p);
        return p;
    });
}

// The great circle through both poles at longitudes 0 and pi, from the south
// pole upwards; cartesian part only.
int32_t FillMeridianTemplate()
{
    return FillCircle([](float psi) {
        TMapPoint p;
        p.Length = 1;
        p.X = static_cast<float>(std::sin(static_cast<long double>(psi)));
        p.Z = static_cast<float>(-std::cos(static_cast<long double>(psi)));
        return p;
    });
}

// Latitudes of the parallels, from the lowest above -pi/2 to the highest below pi/2.
std::vector<float> ParallelLatitudes(long double spacing)
{
    float phi = 0;
    while (Extended(phi) - spacing > -HalfPi)
        phi = Advance(phi, -spacing);
    std::vector<float> latitudes;
    do {
        latitudes.push_back(phi);
        phi = Advance(phi, spacing);
    } while (Extended(phi) < HalfPi);
    return latitudes;
}

// Turning angle of the first meridian circle.
float FirstCircleAngle(long double spacing)
{
    float alpha = 0;
    do
        alpha = Advance(alpha, -spacing);
    while (!(Extended(alpha) - spacing < -HalfPi));
    return alpha;
}

int32_t CircleCount(float alpha, long double spacing)
{
    int32_t count = 0;
    do {
        ++count;
        alpha = Advance(alpha, spacing);
    } while (Extended(alpha) <= HalfPi + spacing / 2);
    return count;
}

// reason: the whole message, with the spacing in degrees in %1.
[[noreturn]] void RefuseSpacing(long double spacing, const std::string& reason)
{
    char degrees[32];
    std::snprintf(degrees, sizeof degrees, "%g", static_cast<double>(spacing * 180 / Pi));
    throw ArithmeticError(Filled(reason, {degrees}));
}

std::string TooManyLines()
{
    return Tr("MapGeometry", "Gradnetz: der Linienabstand %1° ist zu klein: die Linien passen nicht in 701 Einträge");
}

void StoreGraticuleEntry(int32_t count)
{
    StoreSegment(Graticule[GraticuleCount], PointBuffer.data(), count);
    ++GraticuleCount;
}

}  // namespace

void MapPolarToCartesian(TMapPoint& P)
{
    // Every border point passes here at every drawing: the FPU's sine and cosine.
    const TSinCos latitude = SinCos(Extended(P.Latitude));
    const TSinCos longitude = SinCos(Extended(P.Longitude));
    const long double t = latitude.Cos * Extended(P.Radius);
    P.X = static_cast<float>(longitude.Cos * t);
    P.Y = static_cast<float>(longitude.Sin * t);
    P.Z = static_cast<float>(latitude.Sin * Extended(P.Radius));
    P.Length = P.Radius;
}

void MapCartesianToPolar(TMapPoint& P)
{
    const long double x = Extended(P.X), y = Extended(P.Y), z = Extended(P.Z);
    P.Radius = P.Length;
    P.Latitude = static_cast<float>(ArcTan2(z, std::sqrt(x * x + y * y)));
    P.Longitude = static_cast<float>(ArcTan2(y, x));
    if (P.Longitude < 0) {
        P.Longitude = static_cast<float>(TwoPi + Extended(P.Longitude));
        // An angle a few ulps below zero rounds up to 2 pi itself; the same
        // direction is kept inside [0, 2 pi) as 0.
        if (Extended(P.Longitude) >= TwoPi)
            P.Longitude = 0;
    }
}

void RotateMapPoint(const TMatrix& M, TMapPoint& P)
{
    const float old[3] = {P.X, P.Y, P.Z};
    float rotated[3];
    for (int i = 0; i < 3; ++i) {
        float sum = 0;
        for (int j = 0; j < 3; ++j)
            sum = static_cast<float>(Extended(sum) + M.M[i][j] * Extended(old[j]));
        rotated[i] = sum;
    }
    P.X = rotated[0];
    P.Y = rotated[1];
    P.Z = rotated[2];
}

void StoreSegment(TMapSegment& Segment, const TMapPoint* Points, int32_t Count)
{
    std::unique_ptr<TMapPoint[]> copy;
    if (Count > 0) {
        copy = std::make_unique<TMapPoint[]>(static_cast<size_t>(Count));
        std::copy(Points, Points + Count, copy.get());
    }
    Segment.Points = std::move(copy);
    Segment.Count = Count;
}

void ReleaseSegment(TMapSegment& Segment)
{
    Segment.Points.reset();
    Segment.Count = 0;
}

void BuildGraticule(long double Spacing)
{
    if (GraticuleBuilt && Spacing == GraticuleSpacing)
        return;
    // Zero, a negative or a non-finite spacing would never end the parallels' loop.
    if (!(Spacing > 0 && Spacing <= TwoPi))
        RefuseSpacing(Spacing,
                      Tr("MapGeometry", "Gradnetz: der Linienabstand %1° muss größer als 0° und höchstens 360° sein"));
    if (Spacing < SurelyTooSmallSpacing)
        RefuseSpacing(Spacing, TooManyLines());
    const std::vector<float> latitudes = ParallelLatitudes(Spacing);
    const float firstAlpha = FirstCircleAngle(Spacing);
    const int32_t circles = CircleCount(firstAlpha, Spacing);
    if (static_cast<int64_t>(latitudes.size()) + circles > SegmentTableSize)
        RefuseSpacing(Spacing, TooManyLines());

    if (GraticuleBuilt)
        FreeGraticule();
    GraticuleSpacing = Spacing;
    GraticuleCount = 0;
    for (const float phi : latitudes)
        StoreGraticuleEntry(FillParallel(phi));

    // The circles come from one template turned step by step, so the turns add up.
    const int32_t templateCount = FillMeridianTemplate();
    const TMatrix start = RotationMatrixZ(Extended(Advance(firstAlpha, -Spacing)));
    for (int32_t k = 0; k < templateCount; ++k)
        RotateMapPoint(start, PointBuffer[k]);
    const TMatrix turn = RotationMatrixZ(Spacing);
    for (int32_t c = 0; c < circles; ++c) {
        for (int32_t k = 0; k < templateCount; ++k) {
            RotateMapPoint(turn, PointBuffer[k]);
            MapCartesianToPolar(PointBuffer[k]);
        }
        StoreGraticuleEntry(templateCount);
    }
    GraticuleBuilt = true;
}

void FreeGraticule()
{
    for (int32_t i = 0; i < GraticuleCount; ++i)
        ReleaseSegment(Graticule[i]);
    GraticuleBuilt = false;
}

void ResetGraticule()
{
    FreeGraticule();
    GraticuleCount = 0;
    GraticuleSpacing = 0;
}
