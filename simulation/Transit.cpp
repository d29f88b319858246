#include "simulation/Transit.h"

#include <cmath>
#include <cstdio>

#include "base/Errors.h"
#include "base/Translation.h"
#include "files/OutputFile.h"
#include "simulation/RunState.h"

TMatrix Drehmatrix;
TMatrix MotionRotation;
long double DistanceRatio = 0;
long double RSchatten = 0;
TVector ShadowCentre;

namespace {

constexpr long double DegreesPerRadian = 180 / Pi;
constexpr char DegreeSign[] = "\xB0";  // Windows-1252

// The shadow of the moment in the model in use, without holding it.
const TShadow& ShadowOfMoment(const TCalendarDate& date, long double time)
{
    return ShadowInModel(TCetMoment{date, time});
}

}  // namespace

const TShadow& ShowShadowOf(const TCetMoment& moment)
{
    const TShadow& shadow = ShadowInModel(moment);
    Drehmatrix = shadow.Drehmatrix;
    MotionRotation = shadow.MotionRotation;
    DistanceRatio = shadow.DistanceRatio;
    RSchatten = shadow.Radius;
    ShadowCentre = shadow.Centre;
    return shadow;
}

void ResetTransitState()
{
    Drehmatrix = TMatrix{};
    MotionRotation = TMatrix{};
    DistanceRatio = 0;
    RSchatten = 0;
    ShadowCentre = TVector{};
    SetModelInUse(TModel::Series);
    SetPlanetInUse(TPlanet::Venus);
}

long double SeriesTimeOffset(const TCalendarDate& date, long double time)
{
    return ShadowOfMoment(date, time).DeltaT;
}

TSunPlace ComputeSunPlace(const TCalendarDate& date, long double time)
{
    return ShadowOfMoment(date, time).Sun;
}

void TransitGeometry(const TCalendarDate& date, long double time, TVector& ShadowVelocity, long double& VelocityAngle)
{
    const TShadow& shadow = ShowShadowOf(TCetMoment{date, time});
    ShadowVelocity = shadow.Velocity;
    VelocityAngle = shadow.VelocityAngle;
}

void ComputeShadowCentre(const TCalendarDate& date, long double time)
{
    ShowShadowOf(TCetMoment{date, time});
}

void ComputeShadowRadius(const TCalendarDate& date, long double time)
{
    ShowShadowOf(TCetMoment{date, time});
}

long double ShadowRadius(const TCalendarDate& date, long double time)
{
    return ShadowOfMoment(date, time).Radius;
}

// printf rounds the exact binary value correctly; a written value that lies
// exactly halfway between two decimals goes to the even neighbour.
std::string FormatFixed(long double x, int w, int d)
{
    const int n = std::snprintf(nullptr, 0, "%*.*Lf", w, d, x);
    std::string s(static_cast<size_t>(n), '\0');
    std::snprintf(s.data(), s.size() + 1, "%*.*Lf", w, d, x);
    return s;
}

namespace {

std::string FormatInteger(long long n, int w)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*lld", w, n);
    return buffer;
}

std::string Degrees(long double radians, int w)
{
    return FormatFixed(radians * DegreesPerRadian, w, 1) + DegreeSign;
}

std::string MatrixRow(const TMatrix& m, int row)
{
    return FormatFixed(m.M[row][0], 9, 4) + FormatFixed(m.M[row][1], 9, 4) + FormatFixed(m.M[row][2], 9, 4);
}

}  // namespace

TTransitReport::TTransitReport(const TShadow& shadow, TReportSink sink) : Shadow(shadow), Sink(std::move(sink)) {}

void TTransitReport::WriteLine(const std::string& line)
{
    Sink(line + "\r\n");
}

void TTransitReport::WriteSunLines()
{
    const TCalendarDate& date = Shadow.Moment.Date;
    const TSunPlace& sun = Shadow.Sun;
    WriteLine(FormatInteger(date.Day, 2) + "." + FormatInteger(date.Month, 2) + "." + FormatInteger(date.Year, 4) +
              ", " + FormatFixed(Shadow.Moment.Time, 7, 3) + " Uhr MEZ");
    WriteLine("lambdaSonne = " + Degrees(sun.Longitude, 6));
    WriteLine("alphaSonne =" + Degrees(sun.RightAscension, 5));
    WriteLine("deltaSonne =" + Degrees(sun.Declination, 5));
    WriteLine("Sternzeit von Greenwich =" + Degrees(sun.SiderealTime, 6));
}

void TTransitReport::WriteShadowLines()
{
    WriteLine("");
    WriteLine("Drehmatrix:");
    for (int row = 0; row < 3; ++row)
        WriteLine(MatrixRow(Shadow.Drehmatrix, row));
    WriteLine("");
    WriteLine("RSchatten = " + FormatFixed(Shadow.Radius, 5, 1) + " RE");

    const long double perMinute = Shadow.Velocity.Length / 60;
    const long double perpendicular = std::cos(Shadow.VelocityAngle) * perMinute;
    if (perpendicular == 0)
        throw ArithmeticError(Tr("Transit", "Division durch null: der Schatten bewegt sich nicht quer zur Erde"));
    WriteLine("vSchatten = " + FormatFixed(perMinute, 6, 4) + " RE/min");
    WriteLine("Winkel(vVenus,rVenus) = " + Degrees(Shadow.VelocityAngle, 6));
    WriteLine("vSchattenperp = " + FormatFixed(perpendicular, 6, 4) + "RE/min");
    WriteLine("Dauer des Schattendurchlaufes = " + FormatFixed(2 / std::fabs(perpendicular), 5, 1) + " min");
    if (Shadow.Model == TModel::Precise)
        WriteLine(std::string("Modell: ") + PreciseModelName + (Shadow.Planet == TPlanet::Mercury ? ", Merkur" : "") +
                  ", TT = UT + " + FormatFixed(Shadow.DeltaT, 0, 1) + " s");
}

void WriteTransitReport(const TShadow& shadow, const TReportSink& sink)
{
    TTransitReport report(shadow, sink);
    report.WriteSunLines();
    report.WriteShadowLines();
}

void WriteTransitReport(const TCalendarDate& date, long double time, const std::string& fileName)
{
    const TShadow& shadow = ShowShadowOf(TCetMoment{date, time});
    TOutputFile file(fileName, Tr("Transit", ReportWhat));
    WriteTransitReport(shadow, [&file](const std::string& bytes) { file.Write(bytes.data(), bytes.size()); });
    file.Commit();
}
