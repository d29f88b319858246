#pragma once
// Map points on the unit sphere (single precision), polylines and their table,
// the conversions between a point's polar and cartesian parts, rotation of a
// point, the three view procedures a drawing caller supplies, and the graticule.
//
// Map points are 32-bit floats; every sum and product is formed in extended
// precision and rounded to 32 bits when it is stored. Angles in radians,
// lengths in Earth radii (every map point has Radius and Length 1).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "vecmath/Mathe.h"

// Cartesian part first (Length, X, Y, Z), then the polar part; Earth radii, radians.
struct TMapPoint {
    float Length = 0, X = 0, Y = 0, Z = 0, Longitude = 0, Latitude = 0, Radius = 0;
};

// A map coordinate taken into extended arithmetic (exact): the points are
// stored in single precision, everything computed from them in extended.
inline long double Extended(float x)
{
    return static_cast<long double>(x);
}

// Writes into Target the point in the frame in which it is seen; Source is a
// stored map point and is never changed.
using TMapTransform = void (*)(const TMapPoint& Source, TMapPoint& Target);
// True when the point lies on the visible side of the globe.
using TMapVisibility = bool (*)(const TMapPoint& Point);
// Screen position of the point in pixels.
using TMapProjection = void (*)(const TMapPoint& Point, int32_t& Column, int32_t& Row);

void MapPolarToCartesian(TMapPoint& P);
// Radius := Length; Latitude in [-pi/2, pi/2]; Longitude in [0, 2 pi), 0 at a pole.
void MapCartesianToPolar(TMapPoint& P);
// X, Y, Z := M (X, Y, Z), accumulated in single precision; polar part untouched.
void RotateMapPoint(const TMatrix& M, TMapPoint& P);

// ---- segments ----------------------------------------------------------------
inline constexpr int32_t SegmentTableSize = 701;  // entries of a TMapSegmentTable
inline constexpr int32_t PointBufferSize = 201;   // points of a built segment, at most

// One polyline of a map layer: Count points in an array of exactly that size
// (no array when Count is 0).
struct TMapSegment {
    int32_t Count = 0;
    std::unique_ptr<TMapPoint[]> Points;
};
// Filled from index 0 upwards; the owner keeps the number of used entries.
using TMapSegmentTable = std::array<TMapSegment, SegmentTableSize>;

// Segment := a copy of the first count points (count >= 0).
void StoreSegment(TMapSegment& Segment, const TMapPoint* Points, int32_t Count);
// Releases the points; Count := 0.
void ReleaseSegment(TMapSegment& Segment);

// Where the loaders and the graticule builder assemble a segment.
extern std::array<TMapPoint, PointBufferSize> PointBuffer;

// ---- graticule ---------------------------------------------------------------
// Parallels (rings of 37 points at every Spacing of latitude) followed by
// meridian circles (great circles through both poles, each giving the meridian
// at its angle and the one 180 degrees further on), built once per spacing.
extern TMapSegmentTable Graticule;
extern int32_t GraticuleCount;  // used entries of Graticule
extern bool GraticuleBuilt;
extern long double GraticuleSpacing;  // radians; 0 until the first build

// Builds Graticule for Spacing (radians); nothing when it is already built for
// that spacing. A spacing that is not above 0 and at most 2 pi, or so small that
// parallels and circles would not fit the table's 701 entries (below about
// 0.515 degrees), raises ArithmeticError and leaves the graticule as it was.
void BuildGraticule(long double Spacing);
// Releases the graticule's points, Count 0 in every used entry, GraticuleBuilt false.
void FreeGraticule();
// Back to the state at program start (also GraticuleSpacing 0); for tests.
void ResetGraticule();
