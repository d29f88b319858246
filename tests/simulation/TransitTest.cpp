// The transit geometry and its report, checked against the report of the
// program's default moment and against properties of the frame that any
// correct geometry has.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../support/EnglishCatalogue.h"
#include "../support/OutputTargets.h"
#include "../support/ScopedWorkDir.h"
#include "astro/Sun.h"
#include "base/Translation.h"
#include "files/OutputFile.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"

namespace {

const std::filesystem::path DataDir = std::filesystem::path(VENUS_TEST_DATA_DIR) / "simulation";

TVector Apply(const TMatrix& m, TVector v)
{
    MatrixTimesVector(m, v);
    return v;
}

struct TGeometry {
    TVector Velocity;
    long double Angle = 0;
};

TGeometry Geometry(TCalendarDate date, long double time)
{
    TGeometry g;
    TransitGeometry(date, time, g.Velocity, g.Angle);
    return g;
}

}  // namespace

TEST(TransitReport, DefaultInputGivesTheDefaultReportByteForByte)
{
    ScopedWorkDir dir;
    WriteTransitReport({5, 6, 2012}, 23.14L);
    EXPECT_EQ(FileContent(ReportFileName), FileContent(DataDir / "Transitprotokoll-5.6.2012-23.14.txt"));
}

// Other programs read the report: it is German in every language, in both
// models (the precise one adds the model's line).
TEST(TransitReport, TheSameBytesWithTheEnglishCatalogue)
{
    ScopedWorkDir dir;
    for (const TModel model : {TModel::Series, TModel::Precise}) {
        SCOPED_TRACE(model == TModel::Precise ? "precise" : "series");
        ResetTransitState();
        SetModelInUse(model);
        WriteTransitReport({5, 6, 2012}, 23.14L);
        const std::string german = FileContent(ReportFileName);
        {
            EnglishCatalogue english;
            ASSERT_EQ(LanguageCode(), "en");
            WriteTransitReport({5, 6, 2012}, 23.14L);
        }
        EXPECT_EQ(FileContent(ReportFileName), german);
        if (model == TModel::Series) {
            EXPECT_EQ(german, FileContent(DataDir / "Transitprotokoll-5.6.2012-23.14.txt"));
        }
    }
    ResetTransitState();
}

// The report is the shadow's alone: written into a string from the value, it
// is the default report byte for byte, whatever the globals hold meanwhile.
TEST(TransitReport, WrittenFromTheValueIntoAString)
{
    ResetTransitState();
    std::string bytes;
    const TShadow shadow = ShadowAt({{5, 6, 2012}, 23.14L}, TModel::Series);
    ShowShadowOf({{8, 6, 2004}, 9.20L});
    WriteTransitReport(shadow, [&bytes](const std::string& more) { bytes += more; });
    EXPECT_EQ(bytes, FileContent(DataDir / "Transitprotokoll-5.6.2012-23.14.txt"));
    ResetTransitState();
}

// The globals the drawing reads are the value of the shown moment, field for
// field, in both models; and the kept value follows a change of the model.
TEST(TransitGeometry, HeldGlobalsAreTheValueOfTheMoment)
{
    const TCetMoment moment{{6, 6, 2012}, 1.30L};
    for (const TModel model : {TModel::Series, TModel::Precise}) {
        ResetTransitState();
        SetModelInUse(model);
        ShowShadowOf(moment);
        const TShadow s = ShadowAt(moment, model);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(Drehmatrix.M[i][j], s.Drehmatrix.M[i][j]);
                EXPECT_EQ(MotionRotation.M[i][j], s.MotionRotation.M[i][j]);
            }
        EXPECT_EQ(DistanceRatio, s.DistanceRatio);
        EXPECT_EQ(RSchatten, s.Radius);
        EXPECT_EQ(ShadowCentre.X, s.Centre.X);
        EXPECT_EQ(ShadowCentre.Z, s.Centre.Z);
        EXPECT_EQ(ShadowCentre.Length, s.Centre.Length);
        EXPECT_EQ(ShadowInModel(moment).Model, model);
    }
    // The two models differ by minutes: a kept value of the other model would show.
    EXPECT_NE(ShadowAt(moment, TModel::Series).Centre.X, ShadowAt(moment, TModel::Precise).Centre.X);
    ResetTransitState();
}

// Values behind the default moment's report (its text gives them to 3-5 digits).
TEST(TransitGeometry, DefaultMomentMatchesItsReport)
{
    const TCalendarDate date{5, 6, 2012};
    const TGeometry g = Geometry(date, 23.14L);
    ComputeShadowCentre(date, 23.14L);
    ComputeShadowRadius(date, 23.14L);
    EXPECT_NEAR(DistanceRatio, 1.39764L, 5e-6L);
    EXPECT_NEAR(g.Velocity.X, -11.0384L, 5e-5L);
    EXPECT_EQ(g.Velocity.Y, 0.0L);
    EXPECT_NEAR(g.Velocity.Z, 0.0L, 1e-15L);
    EXPECT_EQ(ShadowCentre.Y, 0.0L);
    EXPECT_NEAR(ShadowCentre.X, 34.987L, 5e-4L);
    EXPECT_NEAR(ShadowCentre.Z, 25.622L, 5e-4L);
    EXPECT_NEAR(ShadowCentre.Length, 43.366L, 5e-4L);
    EXPECT_NEAR(RSchatten, 43.393L, 5e-4L);
}

// The globe must face the Sun: the sub-solar point (latitude = the Sun's
// declination, longitude = right ascension - sidereal time) lies on the line
// of sight, and the ecliptic north pole stays up in the picture, for June and
// December transits alike.
TEST(TransitGeometry, MapFrameLooksFromTheSunWithEclipticNorthUp)
{
    struct Case {
        TCalendarDate Date;
        long double Time;
    };
    const Case cases[] = {{{5, 6, 2012}, 23.14L}, {{8, 6, 2004}, 9.20L},  {{9, 12, 1874}, 4.0L},
                          {{6, 12, 1882}, 18.0L}, {{11, 12, 2117}, 3.0L}, {{21, 3, 1990}, 12.0L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Date.Day) + "." + std::to_string(c.Date.Month) + "." +
                     std::to_string(c.Date.Year));
        Geometry(c.Date, c.Time);
        const TSunPlace sun = ComputeSunPlace(c.Date, c.Time);
        const TVector subSolar =
            Apply(Drehmatrix, PolarToVector({1, sun.RightAscension - sun.SiderealTime, sun.Declination}));
        EXPECT_NEAR(subSolar.X, 0.0L, 1e-9L);
        EXPECT_NEAR(subSolar.Y, -1.0L, 1e-9L);
        EXPECT_NEAR(subSolar.Z, 0.0L, 1e-9L);

        long double L = 0, B = 0, R = 0;
        SunPosition(JulianCenturies(JulianDate(c.Date, c.Time)), L, B, R);
        // Ecliptic north pole, Earth-fixed: equatorial (0, -sin e, cos e) turned back by theta.
        const TVector poleEquatorial = MakeVector(0, -std::sin(Obliquity), std::cos(Obliquity));
        const TVector pole = Apply(Drehmatrix, Apply(RotationMatrixZ(-sun.SiderealTime), poleEquatorial));
        EXPECT_NEAR(pole.Y, -std::sin(B), 1e-12L);
        EXPECT_NEAR(pole.Length, 1.0L, 1e-15L);
    }
}

TEST(TransitGeometry, MotionAlongThePositionDoesNotFailTheArcCosine)
{
    // Here rounding puts the cosine of the angle at -1.00000000000000000011.
    const TGeometry g = Geometry({12, 11, 2005}, 4.0847849L);
    EXPECT_GE(g.Angle, 0.0L);
    EXPECT_LE(g.Angle, Pi);
}

// The later moment of the motion is one hour of the day count, whatever the
// clock time reads: -0.30 on the 6th is 23.30 on the 5th, and 14.10.1582 in
// the Julian calendar is 24.10.1582 in the Gregorian one.
TEST(TransitGeometry, TheSameInstantWrittenTwoWaysMovesTheSame)
{
    struct Case {
        TCalendarDate A;
        long double TimeA;
        TCalendarDate B;
        long double TimeB;
    };
    const Case cases[] = {{{6, 6, 2012}, -0.30L, {5, 6, 2012}, 23.30L},
                          {{14, 10, 1582}, 23.30L, {24, 10, 1582}, 23.30L}};
    for (const Case& c : cases) {
        const TGeometry a = Geometry(c.A, c.TimeA);
        const TGeometry b = Geometry(c.B, c.TimeB);
        EXPECT_NEAR(a.Velocity.Length, b.Velocity.Length, 1e-9L);
        EXPECT_NEAR(a.Angle, b.Angle, 1e-9L);
    }
}

TEST(TransitReport, FixedPointFieldsWidenInsteadOfCutting)
{
    struct Case {
        long double Value;
        int Width, Decimals;
        const char* Expected;
    };
    const Case cases[] = {{75.63054L, 6, 1, "  75.6"},  {-10.25L, 5, 1, "-10.2"},       {-123.46L, 5, 1, "-123.5"},
                          {0.2703L, 9, 4, "   0.2703"}, {-0.93474L, 9, 4, "  -0.9347"}, {-0.1484L, 6, 4, "-0.1484"},
                          {23.14L, 7, 3, " 23.140"},    {123456.7L, 5, 1, "123456.7"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.Value, c.Width, c.Decimals), c.Expected) << c.Value;
}

TEST(TransitReport, FailuresRaiseAnIoErrorNamingTheFile)
{
    ScopedWorkDir dir;
    std::filesystem::create_directory("Transitprotokoll.txt");
    try {
        WriteTransitReport({5, 6, 2012}, 23.14L);
        FAIL() << "a report that cannot be created must raise";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("Transitprotokoll.txt"), std::string::npos) << e.what();
    }
}

// A full disk lets the buffered writes pass and fails at the flush.
TEST(TransitReport, AFullDiskIsAFailureNotASuccess)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    EXPECT_THROW(WriteTransitReport({5, 6, 2012}, 23.14L, "/dev/full"), IoError);
}

TEST(TransitReport, EveryKindOfTarget)
{
    const std::string golden =
        FileContent(std::filesystem::path(VENUS_TEST_DATA_DIR) / "simulation" / "Transitprotokoll-5.6.2012-23.14.txt");
    output_targets::RunTargetTable(
        [](const std::string& name) {
            WriteTransitReport({5, 6, 2012}, 23.14L, name);
        },
        [&](const std::filesystem::path& file) { EXPECT_EQ(FileContent(file), golden); });
}

// A report whose scene fails between its lines is never closed: the report
// of the last good start stays.
TEST(TransitReport, AReportNotClosedLeavesThePreviousOne)
{
    ScopedWorkDir dir;
    output_targets::WriteOld(ReportFileName);
    {
        TOutputFile file(ReportFileName, "Das Protokoll");
        TTransitReport report(ShadowAt({{5, 6, 2012}, 23.14L}, TModel::Series),
                              [&file](const std::string& bytes) { file.Write(bytes.data(), bytes.size()); });
        report.WriteSunLines();
    }
    EXPECT_EQ(FileContent(ReportFileName), output_targets::OldContent);
    EXPECT_EQ(output_targets::Names(dir.Path()), std::set<std::string>{ReportFileName});
}
