#include "astro/DeltaT.h"

#include <cmath>
#include <iterator>
#include <string>

#include "base/Errors.h"

namespace {

constexpr long double J2000 = 2451545.0L;  // JD of 2000 January 1, 12 h TT
constexpr long double DaysPerJulianYear = 365.25L;

constexpr long double ParabolaEnd = -500;
// From 2050 to 2150 the Canon lets the extrapolation of 2005-2050 run into
// the long-term parabola: the parabola less 0.5628 s for every year before 2150.
constexpr long double BlendEnd = 2150;
constexpr long double BlendSecondsPerYear = 0.5628L;

// One interval of the Canon's expressions: Delta T (seconds) is the
// polynomial sum C[i] x^i with x = (y - Origin) / Scale, for decimal years y
// from the end of the row before up to (not including) Until.
struct TDeltaTSegment {
    long double Until;   // decimal year
    long double Origin;  // decimal year
    long double Scale;   // years per unit of x
    long double C[8];    // seconds per x^i
};

// Before -500 and from 2150 on: the long-term parabola of Morrison and
// Stephenson (its Until is not used).
constexpr TDeltaTSegment LongTermParabola = {BlendEnd, 1820, 100, {-20, 0, 32}};

// From -500 up to 2050, in order.
static const TDeltaTSegment DeltaTSegments[] = {
    // Until, Origin, Scale, C0, C1, C2, ...
    {500, 0, 100, {10583.6L, -1014.41L, 33.78311L, -5.952053L, -0.1798452L, 0.022174192L, 0.0090316521L}},
    {1600, 1000, 100, {1574.2L, -556.01L, 71.23472L, 0.319781L, -0.8503463L, -0.005050998L, 0.0083572073L}},
    {1700, 1600, 1, {120, -0.9808L, -0.01532L, 1 / 7129.0L}},
    {1800, 1700, 1, {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1 / 1174000.0L}},
    {1860,
     1800,
     1,
     {13.72L, -0.332447L, 0.0068612L, 0.0041116L, -0.00037436L, 0.0000121272L, -0.0000001699L, 0.000000000875L}},
    {1900, 1860, 1, {7.62L, 0.5737L, -0.251754L, 0.01680668L, -0.0004473624L, 1 / 233174.0L}},
    {1920, 1900, 1, {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L}},
    {1941, 1920, 1, {21.20L, 0.84493L, -0.076100L, 0.0020936L}},
    {1961, 1950, 1, {29.07L, 0.407L, -1 / 233.0L, 1 / 2547.0L}},
    {1986, 1975, 1, {45.45L, 1.067L, -1 / 260.0L, -1 / 718.0L}},
    {2005, 2000, 1, {63.86L, 0.3345L, -0.060374L, 0.0017275L, 0.000651814L, 0.00002373599L}},
    {2050, 2000, 1, {62.92L, 0.32217L, 0.005589L}},
};

long double Evaluate(const TDeltaTSegment& segment, long double year)
{
    const long double x = (year - segment.Origin) / segment.Scale;
    long double sum = 0;
    for (size_t i = std::size(segment.C); i-- > 0;)
        sum = sum * x + segment.C[i];
    return sum;
}

}  // namespace

long double DeltaTSeconds(long double year)
{
    if (!std::isfinite(year))
        throw ArithmeticError("DeltaTSeconds: the year " + std::to_string(static_cast<double>(year)) +
                              " is not a finite number");
    if (year < ParabolaEnd)
        return Evaluate(LongTermParabola, year);
    for (const TDeltaTSegment& segment : DeltaTSegments)
        if (year < segment.Until)
            return Evaluate(segment, year);
    if (year < BlendEnd)
        return Evaluate(LongTermParabola, year) - BlendSecondsPerYear * (BlendEnd - year);
    return Evaluate(LongTermParabola, year);
}

long double DecimalYear(long double julianDate)
{
    return 2000 + (julianDate - J2000) / DaysPerJulianYear;
}
