#include "graphics/DiscClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace {

constexpr long double FullTurn = 2 * std::numbers::pi_v<long double>;
// More chords than any picture needs; guards against a tolerance of zero.
constexpr long double MostChords = 1 << 20;

// The angles (radians, counter-clockwise from +x) between which the circle
// can lie inside the rectangle.
struct TArcRange {
    long double From = 0, Span = 0;
};

bool Inside(const TWorldRect& rect, TWorldPoint p)
{
    return p.X >= rect.Left && p.X <= rect.Right && p.Y >= rect.Bottom && p.Y <= rect.Top;
}

long double DistanceToRectangle(TWorldPoint c, const TWorldRect& rect)
{
    const long double dx = std::max({rect.Left - c.X, 0.0L, c.X - rect.Right});
    const long double dy = std::max({rect.Bottom - c.Y, 0.0L, c.Y - rect.Top});
    return std::hypot(dx, dy);
}

long double DistanceToFarthestCorner(TWorldPoint c, const TWorldRect& rect)
{
    const long double dx = std::max(std::fabs(rect.Left - c.X), std::fabs(rect.Right - c.X));
    const long double dy = std::max(std::fabs(rect.Bottom - c.Y), std::fabs(rect.Top - c.Y));
    return std::hypot(dx, dy);
}

// Seen from a centre outside it, the rectangle fills less than half a turn:
// the span between its outermost corners. From inside, the whole turn.
TArcRange ArcFacing(TWorldPoint c, const TWorldRect& rect)
{
    if (Inside(rect, c))
        return TArcRange{0, FullTurn};
    const long double towards = std::atan2((rect.Bottom + rect.Top) / 2 - c.Y, (rect.Left + rect.Right) / 2 - c.X);
    long double low = 0, high = 0;
    for (const TWorldPoint corner : {TWorldPoint{rect.Left, rect.Bottom}, TWorldPoint{rect.Right, rect.Bottom},
                                     TWorldPoint{rect.Right, rect.Top}, TWorldPoint{rect.Left, rect.Top}}) {
        const long double off = std::remainder(std::atan2(corner.Y - c.Y, corner.X - c.X) - towards, FullTurn);
        low = std::min(low, off);
        high = std::max(high, off);
    }
    return TArcRange{towards + low, high - low};
}

// Points on the arc from its start to its end, so close that each chord
// stays within `tolerance` of the circle. They lie on one grid of angles for
// the whole circle, so that the same circle gives the same chords whatever
// rectangle it is cut to.
std::vector<TWorldPoint> ArcPoints(TWorldPoint c, long double radius, TArcRange arc, long double tolerance)
{
    const long double widest = 2 * std::acos(std::clamp(1 - tolerance / radius, 0.0L, 1.0L));
    const long double step = FullTurn / std::max(std::ceil(FullTurn / widest), 4.0L);
    const long double first = std::floor(arc.From / step);
    const long double last = arc.Span >= FullTurn
                                 ? first + std::round(FullTurn / step)
                                 : std::min(std::ceil((arc.From + arc.Span) / step), first + MostChords);
    std::vector<TWorldPoint> points;
    points.reserve(static_cast<std::size_t>(last - first) + 1);
    for (long double i = first; i <= last; ++i)
        points.push_back(TWorldPoint{c.X + radius * std::cos(i * step), c.Y + radius * std::sin(i * step)});
    return points;
}

// One edge of the rectangle as the half-plane `Side * coordinate <= Side * Limit`
// of the x (ByX) or the y coordinate.
struct THalfPlane {
    bool ByX;
    long double Limit;
    int Side;  // +1: keep what lies below the limit, -1: above it
};

long double Excess(const THalfPlane& h, TWorldPoint p)
{
    return h.Side * ((h.ByX ? p.X : p.Y) - h.Limit);
}

TWorldPoint Crossing(const THalfPlane& h, TWorldPoint a, TWorldPoint b)
{
    const long double ea = Excess(h, a), eb = Excess(h, b);
    const long double t = ea / (ea - eb);
    TWorldPoint p{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    // Exactly on the edge, whatever the rounding of t.
    (h.ByX ? p.X : p.Y) = h.Limit;
    return p;
}

// Sutherland and Hodgman's clipping of a convex polygon by one half-plane.
std::vector<TWorldPoint> ClipPolygon(const std::vector<TWorldPoint>& polygon, const THalfPlane& h)
{
    std::vector<TWorldPoint> kept;
    kept.reserve(polygon.size() + 2);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TWorldPoint a = polygon[i];
        const TWorldPoint b = polygon[(i + 1) % polygon.size()];
        const bool aIn = Excess(h, a) <= 0, bIn = Excess(h, b) <= 0;
        if (aIn)
            kept.push_back(a);
        if (aIn != bIn)
            kept.push_back(Crossing(h, a, b));
    }
    return kept;
}

std::optional<std::pair<TWorldPoint, TWorldPoint>> ClipSegment(TWorldPoint a, TWorldPoint b,
                                                               const THalfPlane (&edges)[4])
{
    for (const THalfPlane& h : edges) {
        const bool aIn = Excess(h, a) <= 0, bIn = Excess(h, b) <= 0;
        if (!aIn && !bIn)
            return std::nullopt;
        if (!aIn)
            a = Crossing(h, a, b);
        else if (!bIn)
            b = Crossing(h, a, b);
    }
    return std::pair{a, b};
}

void EdgesOf(const TWorldRect& rect, THalfPlane (&edges)[4])
{
    edges[0] = THalfPlane{true, rect.Right, 1};
    edges[1] = THalfPlane{true, rect.Left, -1};
    edges[2] = THalfPlane{false, rect.Top, 1};
    edges[3] = THalfPlane{false, rect.Bottom, -1};
}

}  // namespace

std::vector<TWorldPoint> DiscInRectangle(TWorldPoint centre, long double radius, const TWorldRect& rect,
                                         long double tolerance)
{
    if (!(radius > 0) || DistanceToRectangle(centre, rect) >= radius)
        return {};
    if (DistanceToFarthestCorner(centre, rect) <= radius)
        return {{rect.Left, rect.Bottom}, {rect.Right, rect.Bottom}, {rect.Right, rect.Top}, {rect.Left, rect.Top}};
    const TArcRange arc = ArcFacing(centre, rect);
    std::vector<TWorldPoint> polygon = ArcPoints(centre, radius, arc, tolerance);
    if (arc.Span < FullTurn)
        polygon.push_back(centre);  // the sector that holds the rectangle's part of the disc
    else
        polygon.pop_back();  // the full circle ends where it began
    THalfPlane edges[4];
    EdgesOf(rect, edges);
    for (const THalfPlane& h : edges)
        polygon = ClipPolygon(polygon, h);
    return polygon;
}

std::vector<TWorldPoint> CircleInRectangle(TWorldPoint centre, long double radius, const TWorldRect& rect,
                                           long double tolerance)
{
    if (!(radius > 0) || DistanceToRectangle(centre, rect) > radius || DistanceToFarthestCorner(centre, rect) < radius)
        return {};
    const std::vector<TWorldPoint> points = ArcPoints(centre, radius, ArcFacing(centre, rect), tolerance);
    THalfPlane edges[4];
    EdgesOf(rect, edges);
    std::vector<TWorldPoint> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (const auto piece = ClipSegment(points[i], points[i + 1], edges)) {
            segments.push_back(piece->first);
            segments.push_back(piece->second);
        }
    return segments;
}
