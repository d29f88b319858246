// The Sun and Venus series against ERFA (ErfaReference.h; eraEpv00 is far
// closer to the truth than SUN200, eraPlan94 good to a few arcseconds itself).
// ERFA is fed the same instant as the series, every 37.3 days from 1600 to 2200.
// The limits lie just above the residuals measured over that span, so that a
// mistyped coefficient of the larger terms shows.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "astro/Sun.h"
#include "astro/Venus.h"
#include "tests/astro/ErfaReference.h"

namespace {

constexpr double ArcsecondsPerRadian = 206264.80624709636;
constexpr double FirstJD = 2305447.5;  // 1600 January 1
constexpr double LastJD = 2524593.5;   // 2200 January 1
constexpr double StepDays = 37.3;      // no resonance with the orbits or the Moon

struct TResiduals {
    double longitude, latitude, distance;  // arcseconds, arcseconds, 1e-6 AU
};

struct TLimit {
    const char* quantity;
    double TResiduals::*residual;
    double maxLimit, rmsLimit;  // measured: see each row
};

// ERFA's place minus the series' L, B, R.
TResiduals Residuals(const TErfaPlace& erfa, long double L, long double B, long double R)
{
    return {eraAnpm(erfa.Longitude - static_cast<double>(L)) * ArcsecondsPerRadian,
            (erfa.Latitude - static_cast<double>(B)) * ArcsecondsPerRadian,
            (erfa.Distance - static_cast<double>(R)) * 1e6};
}

class ErfaCrossCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (double jd = FirstJD; jd <= LastJD; jd += StepDays) {
            const double offset = jd - ERFA_DJ00;
            const long double T = static_cast<long double>(offset) / 36525.0L;
            long double L, B, R;

            SunPosition(T, L, B, R);
            SunResiduals.push_back(Residuals(ErfaSun(offset), L, B, R));
            VenusPosition(T, L, B, R);
            VenusResiduals.push_back(Residuals(ErfaVenus(offset), L, B, R));
        }
    }

    static void ExpectWithinLimits(const std::vector<TResiduals>& residuals, const char* body,
                                   std::initializer_list<TLimit> limits)
    {
        ASSERT_GT(residuals.size(), 5000u);
        for (const TLimit& limit : limits) {
            double largest = 0, sumOfSquares = 0;
            for (const TResiduals& r : residuals) {
                largest = std::fmax(largest, std::fabs(r.*limit.residual));
                sumOfSquares += r.*limit.residual * r.*limit.residual;
            }
            const double rms = std::sqrt(sumOfSquares / residuals.size());
            EXPECT_LE(largest, limit.maxLimit) << body << " " << limit.quantity
                                               << ": want largest residual <= " << limit.maxLimit << " got " << largest;
            EXPECT_LE(rms, limit.rmsLimit)
                << body << " " << limit.quantity << ": want rms <= " << limit.rmsLimit << " got " << rms;
        }
    }

    static inline std::vector<TResiduals> SunResiduals, VenusResiduals;
};

TEST_F(ErfaCrossCheck, SunAgreesWithEpv00)
{
    ExpectWithinLimits(SunResiduals, "Sun",
                       {
                           {"longitude (\")", &TResiduals::longitude, 3.8, 1.55},    // measured 3.65, 1.47
                           {"latitude (\")", &TResiduals::latitude, 0.25, 0.07},     // measured 0.22, 0.063
                           {"distance (1e-6 AU)", &TResiduals::distance, 2.8, 0.9},  // measured 2.61, 0.84
                       });
}

TEST_F(ErfaCrossCheck, VenusAgreesWithPlan94)
{
    ExpectWithinLimits(VenusResiduals, "Venus",
                       {
                           {"longitude (\")", &TResiduals::longitude, 7.2, 2.25},    // measured 6.97, 2.16
                           {"latitude (\")", &TResiduals::latitude, 3.6, 0.95},      // measured 3.45, 0.91
                           {"distance (1e-6 AU)", &TResiduals::distance, 7.8, 2.5},  // measured 7.47, 2.41
                       });
}

}  // namespace
