#pragma once
// Extended-precision geometry for the transit computation and the Earth map:
// vectors that carry their length, polar coordinates, rotation matrices and two
// inverse trigonometric functions with fixed conventions. Angles in radians.
// The module has no state; arithmetic errors raise ArithmeticError.

#include <limits>

#include "base/Errors.h"

static_assert(std::numeric_limits<long double>::digits >= 64, "the astronomy relies on 80-bit extended precision");

// Cartesian vector with its stored length (set by every operation from the
// components, except ScaleVector and PolarToVector, which set it from their inputs).
struct TVector {
    long double Length = 0, X = 0, Y = 0, Z = 0;
};

// Longitude in the x-y plane from +x towards +y; latitude above that plane towards +z.
struct TPolar {
    long double Radius = 0, Longitude = 0, Latitude = 0;
};

// Row-major 3x3 matrix acting on column vectors: M[i][j] is row i, column j.
struct TMatrix {
    long double M[3][3] = {};
};

inline constexpr long double Pi = 3.141592653589793238462643383279502884L;
inline constexpr long double TwoPi = 2 * Pi;

// Inverse cosine in [0, pi]; |x| > 1 raises ArithmeticError.
long double ArcCos(long double x);
// Angle of the point (x, y) in (-pi, pi]; the sine side comes first; 0 for (0, 0).
long double ArcTan2(long double y, long double x);

// Sine and cosine of one angle (radians), for the rotations here and the
// astronomy series, where trigonometry is most of the cost: through the FPU's
// fsincos and fsin, several times faster than the library's 80-bit routines,
// while |x| < 64, where they agree with the library to an ulp; through the
// library beyond (where the FPU's 66-bit pi would cost accuracy) and on
// targets without an x87 FPU.
struct TSinCos {
    long double Sin, Cos;
};
TSinCos SinCos(long double x);
long double Sine(long double x);

TVector MakeVector(long double x, long double y, long double z);
// r = a - b; r may be a or b.
void VectorDifference(const TVector& a, const TVector& b, TVector& r);
// All four fields times f, then Length := |Length| (not recomputed).
void ScaleVector(TVector& v, long double f);
long double DotProduct(const TVector& a, const TVector& b);
// a x b, length computed.
TVector CrossProduct(const TVector& a, const TVector& b);
// v / v.Length from the stored Length, which must not be 0.
TVector UnitVector(const TVector& v);
// Length := radius, unchanged.
TVector PolarToVector(const TPolar& p);
// Radius := the stored Length; longitude in [0, 2 pi). A vector on the z axis
// raises ArithmeticError.
TPolar VectorToPolar(const TVector& v);
// v := m v, length recomputed.
void MatrixTimesVector(const TMatrix& m, TVector& v);
TMatrix RotationMatrixX(long double phi);
TMatrix RotationMatrixY(long double phi);
TMatrix RotationMatrixZ(long double phi);
// c = a b; c may be a or b.
void MatrixProduct(const TMatrix& a, const TMatrix& b, TMatrix& c);
