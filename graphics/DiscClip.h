#pragma once
// Discs and circles cut to a rectangle, in world coordinates and extended
// precision. A disc thousands of times wider than the picture (the shadow of
// Venus at a large zoom) cannot be handed to the raster engine whole: its
// coordinates leave the engine's range and its curve approximation drifts by
// many pixels. Only the part inside the picture is drawn, as a polygon whose
// chords stay within a given tolerance of the true circle.

#include <vector>

// A point in world coordinates (x right, y up), as the kernel's world
// window maps them.
struct TWorldPoint {
    long double X = 0, Y = 0;
};

// An axis-parallel rectangle, Left < Right and Bottom < Top (world y up).
struct TWorldRect {
    long double Left = 0, Right = 0, Bottom = 0, Top = 0;
};

// The part of the disc about `centre` with the radius inside the rectangle:
// a convex polygon, counter-clockwise, whose vertices on the circle lie at
// most `tolerance` (world units) apart from it along their chords; empty
// when the disc and the rectangle do not overlap. A disc that covers the
// whole rectangle gives the rectangle's four corners.
std::vector<TWorldPoint> DiscInRectangle(TWorldPoint centre, long double radius, const TWorldRect& rect,
                                         long double tolerance);

// The circle's line inside the rectangle as segments (pairs of points in
// the returned list: 0-1, 2-3, ...), consecutive ones joined, each chord at
// most `tolerance` from the circle; empty when the circle misses the
// rectangle or encloses it.
std::vector<TWorldPoint> CircleInRectangle(TWorldPoint centre, long double radius, const TWorldRect& rect,
                                           long double tolerance);
