#include "vecmath/Mathe.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

std::string ToText(long double x)
{
    std::ostringstream text;
    text << std::setprecision(21) << x;
    return text.str();
}

// sqrt((x*x + y*y) + z*z), summed in that order. Squares too large for the
// extended range are an overflow, not a length of infinity.
long double LengthOf(long double x, long double y, long double z)
{
    const long double length = std::sqrt((x * x + y * y) + z * z);
    if (std::isinf(length) && std::isfinite(x) && std::isfinite(y) && std::isfinite(z))
        throw ArithmeticError("MakeVector: the length of (" + ToText(x) + ", " + ToText(y) + ", " + ToText(z) +
                              ") overflows the extended range");
    return length;
}

// Beyond this (radians) the FPU's trigonometry loses accuracy.
constexpr long double FpuTrigLimit = 64.0L;

}  // namespace

TSinCos SinCos(long double x)
{
#if defined(__i386__) || defined(__x86_64__)
    if (std::fabs(x) < FpuTrigLimit) {
        long double s, c;
        __asm__("fsincos" : "=t"(c), "=u"(s) : "0"(x));
        return {s, c};
    }
#endif
    return {std::sin(x), std::cos(x)};
}

// Through fsincos as well: on some processors fsin and fsincos differ in the
// last bit, and the sine of one angle must not depend on which was asked for.
long double Sine(long double x)
{
    return SinCos(x).Sin;
}

long double ArcCos(long double x)
{
    if (!(std::fabs(x) <= 1))
        throw ArithmeticError("ArcCos: argument " + ToText(x) + " lies outside [-1, 1]");
    if (x == 0)
        return Pi / 2;
    const long double inverseSquare = 1 / (x * x);
    if (!std::isfinite(inverseSquare))
        throw ArithmeticError("ArcCos: argument " + ToText(x) + " is too small to invert its square");
    const long double a = std::atan(std::sqrt(inverseSquare - 1));
    return x > 0 ? a : Pi - a;
}

long double ArcTan2(long double y, long double x)
{
    if (x == 0 && y == 0)
        return 0;
    const long double ax = std::fabs(x), ay = std::fabs(y);
    // The quotient never exceeds 1, so arctan works in its accurate range.
    long double a = ay >= ax ? Pi / 2 - std::atan(ax / ay) : std::atan(ay / ax);
    if (std::isnan(a))
        throw ArithmeticError("ArcTan2: no angle for the point (" + ToText(x) + ", " + ToText(y) + ")");
    if (x < 0)
        a = Pi - a;
    if (y < 0)
        a = -a;
    return a;
}

TVector MakeVector(long double x, long double y, long double z)
{
    return TVector{LengthOf(x, y, z), x, y, z};
}

void VectorDifference(const TVector& a, const TVector& b, TVector& r)
{
    r = MakeVector(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
}

void ScaleVector(TVector& v, long double f)
{
    v.Length = std::fabs(v.Length * f);
    v.X *= f;
    v.Y *= f;
    v.Z *= f;
}

long double DotProduct(const TVector& a, const TVector& b)
{
    return (a.X * b.X + a.Y * b.Y) + a.Z * b.Z;
}

TVector CrossProduct(const TVector& a, const TVector& b)
{
    return MakeVector(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}

TVector UnitVector(const TVector& v)
{
    return MakeVector(v.X / v.Length, v.Y / v.Length, v.Z / v.Length);
}

TVector PolarToVector(const TPolar& p)
{
    const TSinCos latitude = SinCos(p.Latitude), longitude = SinCos(p.Longitude);
    const long double t = p.Radius * latitude.Cos;
    return TVector{p.Radius, t * longitude.Cos, t * longitude.Sin, p.Radius * latitude.Sin};
}

TPolar VectorToPolar(const TVector& v)
{
    // Also zero when x and y are so small that their squares underflow.
    const long double horizontal = std::sqrt(v.X * v.X + v.Y * v.Y);
    if (horizontal == 0)
        throw ArithmeticError("VectorToPolar: the vector lies on the z axis and has no longitude");
    TPolar p;
    p.Radius = v.Length;
    p.Latitude = std::atan(v.Z / horizontal);
    p.Longitude = ArcTan2(v.Y, v.X);
    if (p.Longitude < 0) {
        p.Longitude += TwoPi;
        // An angle a few ulps below zero would round up to 2 pi itself; the
        // same direction is kept inside [0, 2 pi) as 0.
        if (p.Longitude >= TwoPi)
            p.Longitude = 0;
    }
    return p;
}

void MatrixTimesVector(const TMatrix& m, TVector& v)
{
    long double sum[3];
    for (int i = 0; i < 3; ++i)
        sum[i] = ((0 + m.M[i][0] * v.X) + m.M[i][1] * v.Y) + m.M[i][2] * v.Z;
    v = MakeVector(sum[0], sum[1], sum[2]);
}

TMatrix RotationMatrixX(long double phi)
{
    const auto [s, c] = SinCos(phi);
    return TMatrix{{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

TMatrix RotationMatrixY(long double phi)
{
    const auto [s, c] = SinCos(phi);
    return TMatrix{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

TMatrix RotationMatrixZ(long double phi)
{
    const auto [s, c] = SinCos(phi);
    return TMatrix{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

void MatrixProduct(const TMatrix& a, const TMatrix& b, TMatrix& c)
{
    TMatrix product;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            product.M[i][j] = ((0 + a.M[i][0] * b.M[0][j]) + a.M[i][1] * b.M[1][j]) + a.M[i][2] * b.M[2][j];
    c = product;
}
