#pragma once
// The geometry of Venus's shadow at the Earth for an entered CET date and
// clock time as the program holds it, and the report file
// "Transitprotokoll.txt". The shadow itself, its frame and the constants of
// the series model: transit/Shadow.h.

#include <functional>
#include <string>

#include <QtGlobal>

#include "astro/Calendar.h"
#include "transit/Shadow.h"
#include "vecmath/Mathe.h"

inline constexpr char ReportFileName[] = "Transitprotokoll.txt";
// What a message about the report file calls it ("Das Protokoll ... kann nicht
// angelegt werden"); translated where the message is made. The report itself
// stays German in every language: other programs read it.
inline constexpr char ReportWhat[] = QT_TRANSLATE_NOOP("Transit", "Das Protokoll");

// The shadow of the moment the picture shows, held for the drawing: set all
// at once from one value by ShowShadowOf and by nothing else.
extern TMatrix Drehmatrix;         // Earth-fixed map coordinates -> drawing frame
extern TMatrix MotionRotation;     // about y: Venus's apparent motion onto -x
extern long double DistanceRatio;  // Sun-Earth distance / Sun-Venus distance
extern long double RSchatten;      // shadow radius, Earth radii
extern TVector ShadowCentre;       // shadow centre in the drawing frame (y = 0)

// The shadow of the moment in the model in use (RunState.h, kept there),
// held in the five above.
const TShadow& ShowShadowOf(const TCetMoment& moment);
// Back to the state at program start (tests): results zero, the series model.
void ResetTransitState();

// How the program names the precise model (Windows-1252).
inline constexpr char PreciseModelName[] = "genaue \xD6rter (VSOP87)";

// Delta T (seconds) at the moment in the model in use, 0 in the series model.
long double SeriesTimeOffset(const TCalendarDate& date, long double time);

// Holds the shadow of the moment in the model in use; returns the shadow's
// displacement in one hour (Earth radii, drawing frame; Length = speed) and
// the angle between that motion and Venus's projected position (radians, [0, pi]).
void TransitGeometry(const TCalendarDate& date, long double time, TVector& ShadowVelocity, long double& VelocityAngle);
// Holds the shadow of the moment (ShadowCentre among it).
void ComputeShadowCentre(const TCalendarDate& date, long double time);
// Holds the shadow of the moment (RSchatten among it).
void ComputeShadowRadius(const TCalendarDate& date, long double time);
// The radius of the shadow of the moment in the model in use, Earth radii; holds nothing.
long double ShadowRadius(const TCalendarDate& date, long double time);
// The Sun's place at the moment in the model in use, as the report prints it.
TSunPlace ComputeSunPlace(const TCalendarDate& date, long double time);

// x in fixed point with d decimals, right-aligned in w characters, widened
// when it needs more (nothing is cut).
std::string FormatFixed(long double x, int w, int d);

// Where the report's bytes go: the safe output file in the program.
using TReportSink = std::function<void(const std::string& bytes)>;

// The report of a shadow, written in the steps the scene interleaves with its
// drawing: lines 1-5, then lines 6-16. Sixteen lines in Windows-1252 with
// CR LF ends; in the precise model a seventeenth names the model and Delta T.
// The first line is the shadow's CET date and clock time. It computes
// nothing: every number is the shadow's. A shadow that does not move across
// the Earth raises ArithmeticError in the second step.
class TTransitReport {
public:
    TTransitReport(const TShadow& shadow, TReportSink sink);
    void WriteSunLines();
    void WriteShadowLines();

private:
    void WriteLine(const std::string& line);

    TShadow Shadow;
    TReportSink Sink;
};

// The whole report of the shadow at once.
void WriteTransitReport(const TShadow& shadow, const TReportSink& sink);
// Holds the shadow of the moment in the model in use and writes its report
// through a temporary file (files/OutputFile.h) put under the name when
// complete: a report that fails leaves the previous one as it was. A failure
// to create, write or close the file raises IoError naming it.
void WriteTransitReport(const TCalendarDate& date, long double time, const std::string& fileName = ReportFileName);
