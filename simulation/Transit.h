#pragma once
// The geometry of Venus's shadow at the Earth for an entered CET date and
// clock time, and the report file "Transitprotokoll.txt".
//
// The drawing frame has its origin at the Earth's centre, x to the right of
// the picture, z up and y away from the viewer, who looks from the Sun; lengths
// in Earth radii. The shadow is the circle in the plane through the Earth's
// centre perpendicular to the Sun-Earth line inside which Venus stands in
// front of the Sun's disc.

#include <memory>
#include <string>

#include "astro/Calendar.h"
#include "vecmath/Mathe.h"

class TOutputFile;

inline constexpr long double Obliquity = 0.4101523742186674506L;  // 23.5 deg, radians
inline constexpr long double EarthRadiiPerAU = 23454.78L;
inline constexpr long double SunRadiusInEarthRadii = 109.125L;
inline constexpr char ReportFileName[] = "Transitprotokoll.txt";

// Module-level results, overwritten by each computation.
extern TMatrix Drehmatrix;         // Earth-fixed map coordinates -> drawing frame
extern TMatrix MotionRotation;     // about y: Venus's apparent motion onto -x
extern long double DistanceRatio;  // Sun-Earth distance / Sun-Venus distance
extern long double RSchatten;      // shadow radius, Earth radii
extern TVector ShadowCentre;       // shadow centre in the drawing frame (y = 0)

// Back to the state at program start (tests): results zero, ApparentPositions off.
void ResetTransitState();

// ---- the precise model ---------------------------------------------------------
// Off (the default), the default model: the short series evaluated at the
// Universal Time of the moment, geometric positions, sidereal time on UT.
// On, the precise model of astro/PrecisePositions.h: full VSOP87 at
// TT = UT + Delta T, Venus where its light left it, aberration, the true
// equator and equinox of date and the apparent sidereal time; the contact
// times come out right to about a second, the default model's some five
// minutes early. Everything this module computes follows the switch:
// geometry, shadow, radius and report. The drawing frame is the same in both.
extern bool ApparentPositions;
// How the program names the precise model (Windows-1252).
inline constexpr char PreciseModelName[] = "genaue \xD6rter (VSOP87)";

// Delta T (seconds) at the moment when ApparentPositions is on, else 0.
long double SeriesTimeOffset(const TCalendarDate& date, long double time);

// Sets Drehmatrix, MotionRotation and DistanceRatio; returns the shadow's
// displacement in one hour (Earth radii, drawing frame; Length = speed) and
// the angle between that motion and Venus's projected position (radians, [0, pi]).
void TransitGeometry(const TCalendarDate& date, long double time, TVector& ShadowVelocity, long double& VelocityAngle);
// Sets ShadowCentre; needs MotionRotation and DistanceRatio of the same moment.
void ComputeShadowCentre(const TCalendarDate& date, long double time);
// Sets RSchatten from the Sun's and Venus's distances at the moment.
void ComputeShadowRadius(const TCalendarDate& date, long double time);
// The radius ComputeShadowRadius would set, Earth radii; sets nothing.
long double ShadowRadius(const TCalendarDate& date, long double time);

// The Sun's place as the report prints it: ecliptic longitude L, right
// ascension, declination and Greenwich sidereal time, radians.
struct TSunPlace {
    long double Longitude = 0, RightAscension = 0, Declination = 0, SiderealTime = 0;
};
TSunPlace ComputeSunPlace(const TCalendarDate& date, long double time);

// x in fixed point with d decimals, right-aligned in w characters, widened
// when it needs more (nothing is cut).
std::string FormatFixed(long double x, int w, int d);

// The report, written in the steps the scene interleaves with its drawing:
// lines 1-5 (RSchatten is set between lines 4 and 5), then lines 6-16
// (ComputeShadowCentre runs between lines 12 and 13), then Close. Sixteen
// lines in Windows-1252 with CR LF ends; with ApparentPositions on, a
// seventeenth names the precise model and Delta T. The lines go to a temporary file
// (files/OutputFile.h) that Close puts under the report's name: a report
// that fails or is not closed (an error of the drawing in between) leaves the
// previous report as it was. A failure to create, write or close the file
// raises IoError naming it.
class TTransitReport {
public:
    TTransitReport(const TCalendarDate& date, long double time, const TVector& shadowVelocity,
                   long double velocityAngle, const std::string& fileName = ReportFileName);
    ~TTransitReport();
    TTransitReport(const TTransitReport&) = delete;
    TTransitReport& operator=(const TTransitReport&) = delete;
    void WriteSunLines();
    void WriteShadowLines();
    void Close();

private:
    void WriteLine(const std::string& line);

    std::unique_ptr<TOutputFile> File;
    TCalendarDate Date;
    long double Time;
    TVector ShadowVelocity;
    long double VelocityAngle;
};

// TransitGeometry for the entered moment, then the whole report at once.
void WriteTransitReport(const TCalendarDate& date, long double time, const std::string& fileName = ReportFileName);
