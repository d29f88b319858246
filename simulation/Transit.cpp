#include "simulation/Transit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "astro/DeltaT.h"
#include "astro/PrecisePositions.h"
#include "astro/Sun.h"
#include "astro/Venus.h"
#include "base/Errors.h"
#include "files/OutputFile.h"

TMatrix Drehmatrix;
TMatrix MotionRotation;
long double DistanceRatio = 0;
long double RSchatten = 0;
TVector ShadowCentre;
bool ApparentPositions = false;

namespace {

constexpr long double DegreesPerRadian = 180 / Pi;
constexpr long double OneHourInDays = 1.0L / 24;
constexpr char DegreeSign[] = "\xB0";  // Windows-1252

// The Julian Date (UT) of the CET moment, optionally some days later. The
// later moment of the motion is formed on the day count, not by adding an
// hour to the h.mm clock time: that would be wrong for times between -1 and 0
// and across the Gregorian calendar switch.
long double MomentJD(const TCalendarDate& date, long double time, long double laterDays = 0)
{
    return JulianDate(date, time) + laterDays;
}

struct TSeriesPosition {
    long double L = 0, B = 0, R = 0;
};

TVector ToVector(const TSeriesPosition& p)
{
    return PolarToVector(TPolar{p.R, p.L, p.B});
}

// One tick evaluates each series at the same few moments several times (the
// geometry, the shadow's centre, the report); the last results are kept.
template <void (*Series)(long double, long double&, long double&, long double&)>
class TSeriesMemo {
public:
    TSeriesPosition At(long double T)
    {
        for (const Entry& e : entries_)
            if (e.Valid && e.T == T)
                return e.Position;
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % std::size(entries_);
        e.Valid = true;
        e.T = T;
        Series(T, e.Position.L, e.Position.B, e.Position.R);
        return e.Position;
    }

private:
    struct Entry {
        bool Valid = false;
        long double T = 0;
        TSeriesPosition Position;
    };
    Entry entries_[4];
    size_t next_ = 0;
};

TSeriesMemo<SunPosition> SunMemo;
TSeriesMemo<VenusPosition> VenusMemo;

// The default model evaluates the series at the Universal Time of the moment.
TSeriesPosition SunAt(long double jd)
{
    return SunMemo.At(JulianCenturies(jd));
}

TSeriesPosition VenusAt(long double jd)
{
    return VenusMemo.At(JulianCenturies(jd));
}

// m := r m, the rotation applied last standing leftmost.
void Rotate(TMatrix& m, const TMatrix& r)
{
    MatrixProduct(r, m, m);
}

// Earth-fixed coordinates into the drawing frame: equatorial by the sidereal
// time, ecliptic by the obliquity, the Earth's heliocentric direction onto +x
// exactly as the shadow's centre is turned, then the drawing axes (x to the
// right is -y, y away from the viewer is +x). Map and shadow share one frame,
// with the Sun at -y and ecliptic north up.
TMatrix EarthFixedToDrawingFrame(long double siderealTime, const TSeriesPosition& sun)
{
    TMatrix m = RotationMatrixZ(siderealTime);
    Rotate(m, RotationMatrixX(-Obliquity));
    Rotate(m, RotationMatrixZ(-(sun.L + Pi)));
    Rotate(m, RotationMatrixY(-sun.B));
    Rotate(m, RotationMatrixZ(Pi / 2));
    return m;
}

// Venus's heliocentric position projected, as seen from the Sun, onto the
// plane perpendicular to the Sun-Earth line (x to the right, z up).
TVector ProjectVenus(const TSeriesPosition& venus, long double earthLongitude)
{
    TVector v = ToVector(venus);
    MatrixTimesVector(RotationMatrixZ(-earthLongitude), v);
    return MakeVector(-v.Y, 0, v.Z);
}

// Rounding can put the cosine of an angle of 0 or pi just outside [-1, 1].
long double ClampedCosine(long double c)
{
    return std::clamp(c, -1.0L, 1.0L);
}

// ---- the precise model --------------------------------------------------------
// The same drawing frame built from the precise places: the Sun at -y, the
// pole of the ecliptic (of J2000; it moves 47 arcseconds a century) up, x to
// the right; the shadow's centre where the line from the Sun's centre through
// Venus's meets the plane through the Earth's centre perpendicular to y.

constexpr long double PreciseEarthRadiiPerAU = AstronomicalUnitKm / EarthEquatorialRadiusKm;
// The Sun's radius in Earth radii: the IAU semidiameter at 1 AU.
constexpr long double PreciseSunRadius = SunSemidiameterAtOneAU * PreciseEarthRadiiPerAU;

struct TPreciseFrame {
    TMatrix EquatorToFrame;         // true equator and equinox of date -> drawing frame (before the motion's turn)
    long double SunDistance = 0;    // Earth radii
    long double VenusDepth = 0;     // Venus from the Sun along y, Earth radii
    long double VenusDistance = 0;  // Venus from the Sun, Earth radii
    TVector Centre;                 // shadow centre before the motion's turn, Earth radii
    long double SiderealTime = 0;
};

TVector Unit(const TVector& v)
{
    return MakeVector(v.X / v.Length, v.Y / v.Length, v.Z / v.Length);
}

TVector Cross(const TVector& a, const TVector& b)
{
    return MakeVector(a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X);
}

TPreciseFrame PreciseFrameAt(long double jd)
{
    const TApparentPlaces p = FittedApparentPlaces(jd);
    const TVector y = Unit(MakeVector(-p.Sun.X, -p.Sun.Y, -p.Sun.Z));
    const long double along = DotProduct(p.EclipticPole, y);
    const TVector z = Unit(
        MakeVector(p.EclipticPole.X - along * y.X, p.EclipticPole.Y - along * y.Y, p.EclipticPole.Z - along * y.Z));
    const TVector x = Cross(y, z);
    TPreciseFrame f;
    f.EquatorToFrame = TMatrix{{{x.X, x.Y, x.Z}, {y.X, y.Y, y.Z}, {z.X, z.Y, z.Z}}};
    TVector venus;
    VectorDifference(p.Venus, p.Sun, venus);
    MatrixTimesVector(f.EquatorToFrame, venus);
    ScaleVector(venus, PreciseEarthRadiiPerAU);
    f.SunDistance = p.Sun.Length * PreciseEarthRadiiPerAU;
    f.VenusDepth = venus.Y;
    f.VenusDistance = venus.Length;
    const long double toPlane = f.SunDistance / venus.Y;
    f.Centre = MakeVector(venus.X * toPlane, 0, venus.Z * toPlane);
    f.SiderealTime = p.SiderealTime;
    return f;
}

void PreciseTransitGeometry(long double jd0, long double jd1, TVector& ShadowVelocity, long double& VelocityAngle)
{
    const TPreciseFrame f0 = PreciseFrameAt(jd0);
    const TPreciseFrame f1 = PreciseFrameAt(jd1);
    Drehmatrix = RotationMatrixZ(f0.SiderealTime);
    Rotate(Drehmatrix, f0.EquatorToFrame);
    DistanceRatio = f0.SunDistance / f0.VenusDistance;

    TVector c0 = f0.Centre, c1 = f1.Centre, d;
    VectorDifference(c1, c0, d);
    MotionRotation = RotationMatrixY(ArcTan2(d.Z, d.X) + Pi);
    Rotate(Drehmatrix, MotionRotation);
    MatrixTimesVector(MotionRotation, c0);
    MatrixTimesVector(MotionRotation, c1);
    VectorDifference(c1, c0, ShadowVelocity);
    VelocityAngle = ArcCos(ClampedCosine(DotProduct(ShadowVelocity, c0) / ShadowVelocity.Length / c0.Length));
}

TSunPlace PreciseSunPlace(long double jd)
{
    const TApparentPlaces p = FittedApparentPlaces(jd);
    const TPolar equatorial = VectorToPolar(p.Sun);
    TVector s = p.Sun;
    const long double epsilon = TrueObliquity(jd + DeltaTSeconds(DecimalYear(jd)) / SecondsPerDay);
    RotatePair(s.Y, s.Z, -std::sin(epsilon), std::cos(epsilon));
    TSunPlace place;
    place.Longitude = VectorToPolar(s).Longitude;
    place.RightAscension = equatorial.Longitude;
    place.Declination = equatorial.Latitude;
    place.SiderealTime = p.SiderealTime;
    return place;
}

}  // namespace

void ResetTransitState()
{
    Drehmatrix = TMatrix{};
    MotionRotation = TMatrix{};
    DistanceRatio = 0;
    RSchatten = 0;
    ShadowCentre = TVector{};
    ApparentPositions = false;
}

long double SeriesTimeOffset(const TCalendarDate& date, long double time)
{
    return ApparentPositions ? DeltaTSeconds(DecimalYear(MomentJD(date, time))) : 0;
}

TSunPlace ComputeSunPlace(const TCalendarDate& date, long double time)
{
    if (ApparentPositions)
        return PreciseSunPlace(MomentJD(date, time));
    const TSeriesPosition sun = SunAt(MomentJD(date, time));
    TVector s = ToVector(sun);
    RotatePair(s.Y, s.Z, std::sin(Obliquity), std::cos(Obliquity));
    const TPolar equatorial = VectorToPolar(s);
    TSunPlace place;
    place.Longitude = sun.L;
    place.RightAscension = equatorial.Longitude;
    place.Declination = equatorial.Latitude;
    place.SiderealTime = SiderealTimeGreenwich(date, time, 0);
    return place;
}

void TransitGeometry(const TCalendarDate& date, long double time, TVector& ShadowVelocity, long double& VelocityAngle)
{
    const long double jd0 = MomentJD(date, time);
    const long double jd1 = MomentJD(date, time, OneHourInDays);
    if (ApparentPositions) {
        PreciseTransitGeometry(jd0, jd1, ShadowVelocity, VelocityAngle);
        return;
    }
    const TSeriesPosition sun0 = SunAt(jd0);
    const long double theta = SiderealTimeGreenwich(date, time, 0);
    Drehmatrix = EarthFixedToDrawingFrame(theta, sun0);

    const TSeriesPosition sun1 = SunAt(jd1);
    const TSeriesPosition venus0 = VenusAt(jd0);
    const TSeriesPosition venus1 = VenusAt(jd1);
    DistanceRatio = sun0.R / venus0.R;

    TVector v0 = ProjectVenus(venus0, sun0.L + Pi);
    TVector v1 = ProjectVenus(venus1, sun1.L + Pi);

    TVector d;
    VectorDifference(v1, v0, d);
    const long double psi = ArcTan2(d.Z, d.X) + Pi;
    MotionRotation = RotationMatrixY(psi);
    Rotate(Drehmatrix, MotionRotation);

    MatrixTimesVector(MotionRotation, v0);
    MatrixTimesVector(MotionRotation, v1);
    VectorDifference(v1, v0, ShadowVelocity);
    ScaleVector(ShadowVelocity, EarthRadiiPerAU);
    VelocityAngle = ArcCos(ClampedCosine(DotProduct(ShadowVelocity, v0) / ShadowVelocity.Length / v0.Length));
    ScaleVector(ShadowVelocity, DistanceRatio);
}

void ComputeShadowCentre(const TCalendarDate& date, long double time)
{
    const long double jd = MomentJD(date, time);
    if (ApparentPositions) {
        ShadowCentre = PreciseFrameAt(jd).Centre;
        MatrixTimesVector(MotionRotation, ShadowCentre);
        return;
    }
    const TSeriesPosition sun = SunAt(jd);
    const long double lambda = sun.L + Pi;
    const long double beta = -sun.B;
    TMatrix a = RotationMatrixZ(-lambda);
    Rotate(a, RotationMatrixY(beta));

    TVector p = ToVector(VenusAt(jd));
    ScaleVector(p, EarthRadiiPerAU);
    MatrixTimesVector(a, p);
    p = MakeVector(-p.Y, 0, p.Z);
    MatrixTimesVector(MotionRotation, p);
    ShadowCentre = p;
    ScaleVector(ShadowCentre, DistanceRatio);
}

long double ShadowRadius(const TCalendarDate& date, long double time)
{
    const long double jd = MomentJD(date, time);
    if (ApparentPositions) {
        // The cone of Venus's centre on the Sun's limb: its apex at Venus.
        const TPreciseFrame f = PreciseFrameAt(jd);
        return PreciseSunRadius * (f.SunDistance - f.VenusDepth) / f.VenusDepth;
    }
    const long double R = SunAt(jd).R;
    const long double r = VenusAt(jd).R;
    return (SunRadiusInEarthRadii / r) * (R - r);
}

void ComputeShadowRadius(const TCalendarDate& date, long double time)
{
    RSchatten = ShadowRadius(date, time);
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

TTransitReport::TTransitReport(const TCalendarDate& date, long double time, const TVector& shadowVelocity,
                               long double velocityAngle, const std::string& fileName)
    : File(std::make_unique<TOutputFile>(fileName, "Das Protokoll")),
      Date(date),
      Time(time),
      ShadowVelocity(shadowVelocity),
      VelocityAngle(velocityAngle)
{
}

TTransitReport::~TTransitReport() = default;

void TTransitReport::WriteLine(const std::string& line)
{
    const std::string bytes = line + "\r\n";
    File->Write(bytes.data(), bytes.size());
}

void TTransitReport::WriteSunLines()
{
    const TSunPlace sun = ComputeSunPlace(Date, Time);
    WriteLine(FormatInteger(Date.Day, 2) + "." + FormatInteger(Date.Month, 2) + "." + FormatInteger(Date.Year, 4) +
              ", " + FormatFixed(Time, 7, 3) + " Uhr MEZ");
    WriteLine("lambdaSonne = " + Degrees(sun.Longitude, 6));
    WriteLine("alphaSonne =" + Degrees(sun.RightAscension, 5));
    WriteLine("deltaSonne =" + Degrees(sun.Declination, 5));
    ComputeShadowRadius(Date, Time);
    WriteLine("Sternzeit von Greenwich =" + Degrees(sun.SiderealTime, 6));
}

void TTransitReport::WriteShadowLines()
{
    WriteLine("");
    WriteLine("Drehmatrix:");
    for (int row = 0; row < 3; ++row)
        WriteLine(MatrixRow(Drehmatrix, row));
    WriteLine("");
    WriteLine("RSchatten = " + FormatFixed(RSchatten, 5, 1) + " RE");
    ComputeShadowCentre(Date, Time);

    const long double perMinute = ShadowVelocity.Length / 60;
    const long double perpendicular = std::cos(VelocityAngle) * perMinute;
    if (perpendicular == 0)
        throw ArithmeticError("Division durch null: der Schatten bewegt sich nicht quer zur Erde");
    WriteLine("vSchatten = " + FormatFixed(perMinute, 6, 4) + " RE/min");
    WriteLine("Winkel(vVenus,rVenus) = " + Degrees(VelocityAngle, 6));
    WriteLine("vSchattenperp = " + FormatFixed(perpendicular, 6, 4) + "RE/min");
    WriteLine("Dauer des Schattendurchlaufes = " + FormatFixed(2 / std::fabs(perpendicular), 5, 1) + " min");
    if (ApparentPositions)
        WriteLine(std::string("Modell: ") + PreciseModelName + ", TT = UT + " +
                  FormatFixed(SeriesTimeOffset(Date, Time), 0, 1) + " s");
}

void TTransitReport::Close()
{
    if (File->IsOpen())
        File->Commit();
}

void WriteTransitReport(const TCalendarDate& date, long double time, const std::string& fileName)
{
    TVector velocity;
    long double angle = 0;
    TransitGeometry(date, time, velocity, angle);
    TTransitReport report(date, time, velocity, angle, fileName);
    report.WriteSunLines();
    report.WriteShadowLines();
    report.Close();
}
