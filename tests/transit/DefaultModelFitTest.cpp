// The default model's fitted shadow geometry against the transit module's
// own, over the whole fitted span, for transits and a moment without one; and
// the local contacts do not depend on which moment's fit was kept before.
#include "transit/DefaultModelFit.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "transit/Contacts.h"

namespace {

constexpr long double Degree = Pi / 180;
// Earth radii and radians. The shadow sweeps an Earth radius in some three
// minutes, so this moves a contact by less than a microsecond.
constexpr long double FitBound = 1e-9L;
constexpr long double HalfSpanDays = 1.25L;

class DefaultModelFitTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDefaultShadowFit(); }
    void TearDown() override { ResetDefaultShadowFit(); }
};

struct TFitCase {
    const char* Name;
    TCalendarDate Date;
    long double Time;  // CET h.mm
};

class FitAgreement : public DefaultModelFitTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(FitAgreement, FittedSamplesAgreeWithTheDirectGeometryOverTheSpan)
{
    const long double centre = JulianDate(GetParam().Date, GetParam().Time);
    const TDefaultShadowFit fit(centre, HalfSpanDays);
    const TVector places[] = {
        MakeVector(0, 0, 0),  // the Earth's centre
        PolarToVector(TPolar{1, 13.4L * Degree, 52.5L * Degree}),
        PolarToVector(TPolar{1, 151.2L * Degree, -33.9L * Degree}),
        PolarToVector(TPolar{1, -157.9L * Degree, 21.3L * Degree}),
        PolarToVector(TPolar{1, 0, 90 * Degree}),
        PolarToVector(TPolar{1, 0, -90 * Degree}),
    };
    long double worst = 0;
    constexpr int Steps = 240;
    for (int k = 0; k <= Steps; ++k) {
        const long double t = centre - HalfSpanDays + 2 * HalfSpanDays * k / Steps;
        ASSERT_TRUE(fit.Covers(t));
        for (const TVector& place : places) {
            const TShadowGeometry direct = DirectShadowGeometry(place, t), fitted = fit.At(place, t);
            worst = std::max({worst, std::fabs(fitted.Distance - direct.Distance),
                              std::fabs(fitted.CentreRadius - direct.CentreRadius),
                              std::fabs(fitted.DistanceRatio - direct.DistanceRatio),
                              std::fabs(fitted.EarthDistance - direct.EarthDistance),
                              std::fabs(fitted.SunAltitude - direct.SunAltitude)});
        }
    }
    EXPECT_LT(worst, FitBound) << GetParam().Name;
    EXPECT_FALSE(fit.Covers(centre + HalfSpanDays * 1.01L));
    EXPECT_FALSE(fit.Covers(centre - HalfSpanDays * 1.01L));
}

INSTANTIATE_TEST_SUITE_P(Moments, FitAgreement,
                         ::testing::Values(TFitCase{"2012", {6, 6, 2012}, 2.30L}, TFitCase{"2004", {8, 6, 2004}, 9.20L},
                                           TFitCase{"1882", {6, 12, 1882}, 18.0L},
                                           TFitCase{"no transit 2013", {6, 6, 2013}, 2.30L},
                                           TFitCase{"a Julian date 1000", {1, 3, 1000}, 0.30L}),
                         [](const auto& fitCase) {
                             std::string name = fitCase.param.Name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// The fit kept from another moment is replaced, so a place's contacts come
// out the same whatever was asked before.
TEST_F(DefaultModelFitTest, LocalContactsDoNotDependOnTheFitKeptBefore)
{
    const TGeoPlace montreal{45.517L * Degree, -73.567L * Degree};
    const TLocalCircumstances fresh = ComputeLocalCircumstances(montreal, {6, 6, 2012}, 2.30L, TModel::Series);
    ASSERT_EQ(fresh.Transit, TLocalTransit::Visible);
    ComputeLocalCircumstances(montreal, {8, 6, 2004}, 9.20L, TModel::Series);
    const TLocalCircumstances again = ComputeLocalCircumstances(montreal, {6, 6, 2012}, 2.30L, TModel::Series);
    for (int e = 0; e < TransitEventCount; ++e) {
        EXPECT_EQ(again.Events[e].Occurs, fresh.Events[e].Occurs) << e;
        EXPECT_EQ(again.Events[e].JulianDate, fresh.Events[e].JulianDate) << e;
    }
    EXPECT_EQ(again.Visibility, fresh.Visibility);
}

}  // namespace
