// The solar parallax from contact timings: the program's own timings give
// today's parallax back, noise gives an uncertainty of its size, Delisle's
// two-station case has its closed form, Halley's durations ignore the
// clocks, and a timing that cannot be reduced is named.
#include "expeditions/Reduction.h"

#include <cmath>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "tests/expeditions/Synthetic.h"
#include "tests/support/EnglishCatalogue.h"

namespace {

constexpr long double Degree = Pi / 180;
// Greatest transit 2012 June 6, 01:29 UT (Espenak, NASA Transits of Venus
// 2004 and 2012); 1769 June 3, 22:25 UT.
constexpr long double Transit2012 = 2456084.5L + 1.5L / 24;
constexpr long double Transit1769 = 2367327.5L + 22.4L / 24;

// Today's parallax: asin(6378.137 km / 149597870.7 km), the WGS84
// equatorial radius (IERS 2010) and the IAU 2012 au: 8.794143 arcseconds
// (the IAU 2009 system of constants gives 8.794143 with the IERS radius
// 6378.1366 km).
TEST(Reduction, ModernParallaxFromTheConstants)
{
    EXPECT_NEAR(static_cast<double>(ModernSolarParallax()), 8.794143, 2e-6);
}

TEST(Reduction, OwnTimingsGiveTodaysParallaxBack)
{
    const auto timings = SyntheticTimings(Transit2012, 9, 12);
    ASSERT_GT(timings.size(), 100u);
    const TReduction r = ReduceParallax(timings);
    EXPECT_NEAR(static_cast<double>(r.Parallax), 8.794143, 0.002);
    EXPECT_NEAR(static_cast<double>(r.UnitKm / 1e6L), 149.5979, 0.04);
    EXPECT_TRUE(r.Rejected.empty());
    for (const long double offset : r.OffsetSeconds)
        EXPECT_NEAR(static_cast<double>(offset), 0, 0.05);
}

TEST(Reduction, ObserversDefinitionOfContactIsAnOffsetPerKind)
{
    // Every observer late at II by 12 s and early at III by 7 s (the black
    // drop): the offsets take it, the parallax stays.
    auto timings = SyntheticTimings(Transit2012, 9, 12);
    for (TObservation& o : timings)
        o.ObservedUT += (o.Contact == ContactTwo ? 12 : o.Contact == ContactThree ? -7 : 0) / 86400.0L;
    const TReduction r = ReduceParallax(timings);
    EXPECT_NEAR(static_cast<double>(r.Parallax), 8.794143, 0.002);
    EXPECT_NEAR(static_cast<double>(r.OffsetSeconds[ContactTwo]), 12, 0.1);
    EXPECT_NEAR(static_cast<double>(r.OffsetSeconds[ContactThree]), -7, 0.1);
}

TEST(Reduction, UncertaintyMatchesTheTimingErrors)
{
    // Timings with errors of 20 s (seeded): the residuals scatter by 20 s
    // (a duration, the difference of two timings, by 20 s * sqrt 2), and the
    // parallax of twelve such sets scatters by the formal sigma.
    constexpr long double Sigma = 20;
    constexpr int Sets = 12;
    long double sumSigma = 0, sum = 0, sumSquares = 0;
    for (int seed = 1; seed <= Sets; ++seed) {
        const TReduction r = ReduceParallax(SyntheticTimings(Transit2012, 6, 8, Sigma, static_cast<unsigned>(seed)));
        long double rss = 0;
        for (const TResidual& e : r.Residuals)
            rss += e.Seconds * e.Seconds / (e.Name.find('-') == std::string::npos ? 1 : 2);
        EXPECT_NEAR(static_cast<double>(std::sqrt(rss / r.Residuals.size())), static_cast<double>(Sigma), 4);
        sumSigma += r.ParallaxSigma;
        sum += r.Parallax;
        sumSquares += r.Parallax * r.Parallax;
    }
    const long double meanSigma = sumSigma / Sets, mean = sum / Sets;
    const long double spread = std::sqrt((sumSquares - Sets * mean * mean) / (Sets - 1));
    EXPECT_NEAR(static_cast<double>(mean), 8.794143,
                static_cast<double>(3 * meanSigma / std::sqrt(static_cast<long double>(Sets))));
    // The spread of twelve values is known to about 20 %.
    EXPECT_GT(spread, meanSigma * 0.55L);
    EXPECT_LT(spread, meanSigma * 1.6L);
}

TObservation Timing(const char* name, long double latitude, long double longitude, TDiscContact contact, long double ut)
{
    TObservation o;
    o.Station = name;
    o.Latitude = latitude * Degree;
    o.Longitude = longitude * Degree;
    o.Contact = contact;
    o.ObservedUT = ut;
    o.Line = 2;
    return o;
}

long double ContactAt(long double jdUT, const TObservation& o)
{
    return TTransitNear(jdUT, 0.5L).At(EllipsoidPlace(o.Latitude, o.Longitude)).Contacts[o.Contact];
}

TEST(Reduction, DelisleTwoStationsInClosedForm)
{
    // Delisle's method: one contact at two stations far apart. Without
    // parallax both would see it at the geocentric instant, so the
    // difference of their instants is proportional to the parallax:
    // pi = pi0 * (observed difference) / (difference predicted at pi0).
    // Wardhus (Hell) and Tahiti (Green), internal contact at ingress 1769.
    TObservation wardhus = Timing("Wardhus", 70.3767L, 31.0917L, ContactTwo, 0);
    TObservation tahiti = Timing("Tahiti", -17.4875L, -149.5417L, ContactTwo, 0);
    const long double a = ContactAt(Transit1769, wardhus), b = ContactAt(Transit1769, tahiti);
    ASSERT_GT(std::fabs(a - b) * 86400, 300);
    constexpr long double Assumed = 8.5L;
    wardhus.ObservedUT = a;
    tahiti.ObservedUT = a + (b - a) * Assumed / ModernSolarParallax();
    const TReduction r = ReduceParallax({wardhus, tahiti});
    EXPECT_NEAR(static_cast<double>(r.Parallax), static_cast<double>(Assumed), 0.01);
    // Two timings, two unknowns (the parallax, the offset of II): no sigma.
    EXPECT_TRUE(std::isnan(r.ParallaxSigma));
    EXPECT_THAT(ReductionText(r)[0], ::testing::HasSubstr("ohne Fehler"));
}

TEST(Reduction, HalleyDurationsIgnoreTheStationClocks)
{
    // Three stations timed II and III; two clocks are wrong by minutes (or
    // their longitudes are): durations do not notice.
    const long double clockErrors[] = {95, 0, -240};
    const TObservation places[] = {Timing("Wardhus", 70.3767L, 31.0917L, ContactTwo, 0),
                                   Timing("Tahiti", -17.4875L, -149.5417L, ContactTwo, 0),
                                   Timing("Hudson Bay", 58.7922L, -94.2062L, ContactTwo, 0)};
    std::vector<TObservation> timings;
    for (int i = 0; i < 3; ++i)
        for (const TDiscContact k : {ContactTwo, ContactThree}) {
            TObservation o = places[i];
            o.Contact = k;
            o.ObservedUT = ContactAt(Transit1769, o) + clockErrors[i] / 86400;
            timings.push_back(o);
        }
    const TReduction r = ReduceParallax(timings);
    EXPECT_NEAR(static_cast<double>(r.Parallax), 8.794143, 0.002);
    ASSERT_EQ(r.Residuals.size(), 3u);
    EXPECT_THAT(r.Residuals[0].Name, ::testing::HasSubstr("II-III"));
}

TEST(Reduction, RejectsAndNamesAnOutlier)
{
    auto timings = SyntheticTimings(Transit2012, 6, 8, 5, 7);
    timings[10].ObservedUT += 300 / 86400.0L;
    const TReduction r = ReduceParallax(timings);
    ASSERT_EQ(r.Rejected.size(), 1u);
    EXPECT_EQ(r.Rejected[0].Name.substr(0, timings[10].Station.size()), timings[10].Station);
    EXPECT_NEAR(static_cast<double>(r.Parallax), 8.794143, 0.05);
    const auto text = ReductionText(r);
    EXPECT_THAT(text[0], ::testing::StartsWith("Sonnenparallaxe 8.79"));
    EXPECT_THAT(text[0], ::testing::EndsWith(" Bogensekunden (mittlere Entfernung)"));
    EXPECT_THAT(text[1], ::testing::StartsWith("Astronomische Einheit 149."));
    EXPECT_THAT(text[1], ::testing::EndsWith(" Mio. km"));
    {
        // The same numbers in English words.
        EnglishCatalogue english;
        const auto inEnglish = ReductionText(r);
        const auto numbers = [](const std::string& line, const std::string& from, const std::string& to) {
            return line.substr(from.size(), line.size() - from.size() - to.size());
        };
        EXPECT_EQ(numbers(inEnglish[0], "Solar parallax", " arcseconds (mean distance)"),
                  numbers(text[0], "Sonnenparallaxe", " Bogensekunden (mittlere Entfernung)"));
        EXPECT_EQ(numbers(inEnglish[1], "Astronomical unit", " million km"),
                  numbers(text[1], "Astronomische Einheit", " Mio. km"));
    }
    // The outlier is one of a pair at its place: the duration goes, two
    // timings with it.
    const int32_t rejected = r.Rejected[0].Timings;
    EXPECT_THAT(text[2], ::testing::StartsWith("Beobachtungen: " + std::to_string(timings.size() - rejected) +
                                               " benutzt, " + std::to_string(rejected) + " verworfen"));
    EXPECT_THAT(text[3], ::testing::StartsWith("verworfen: " + timings[10].Station));
}

struct TBadTiming {
    const char* Name;
    long double Latitude, Longitude;
    TDiscContact Contact;
    long double ShiftSeconds;
    const char* Message;
};

// 2012: Sydney saw the whole transit; at Lisbon the Sun had not risen for I.
const TBadTiming BadTimings[] = {
    {"OutsideTheTransit", -33.86L, 151.21L, ContactOne, -3 * 3600, "liegt außerhalb des Durchgangs"},
    {"SunBelowTheHorizon", 38.72L, -9.14L, ContactOne, 0, "steht die Sonne dort unter dem Horizont"},
};

class UnreducibleTiming : public ::testing::TestWithParam<TBadTiming> {};

TEST_P(UnreducibleTiming, NamesItsLine)
{
    const TBadTiming& c = GetParam();
    TObservation good = Timing("Sydney", -33.86L, 151.21L, ContactFour, 0);
    good.ObservedUT = ContactAt(Transit2012, good);
    TObservation bad = Timing("Ort", c.Latitude, c.Longitude, c.Contact, 0);
    bad.ObservedUT = ContactAt(Transit2012, bad) + c.ShiftSeconds / 86400;
    bad.Line = 7;
    try {
        ReduceParallax({good, good, bad});
        FAIL() << "reduced";
    } catch (const DataFormatError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Zeile 7 (Ort)"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr(c.Message));
    }
}

INSTANTIATE_TEST_SUITE_P(Timings, UnreducibleTiming, ::testing::ValuesIn(BadTimings),
                         [](const ::testing::TestParamInfo<TBadTiming>& param) { return param.param.Name; });

TEST(Reduction, RefusesTooFewTimingsAndAMomentWithoutTransit)
{
    TObservation one = Timing("Sydney", -33.86L, 151.21L, ContactFour, 0);
    one.ObservedUT = ContactAt(Transit2012, one);
    EXPECT_THROW(ReduceParallax({one}), DataFormatError);
    TObservation unusable = one;
    unusable.Usable = false;
    EXPECT_THROW(ReduceParallax({one, unusable}), DataFormatError);
    TObservation later = one;
    later.ObservedUT += 100;
    try {
        ReduceParallax({later, later});
        FAIL() << "reduced";
    } catch (const DataFormatError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("keinen Venusdurchgang"));
    }
}

}  // namespace

namespace {

const std::string HistoricalFile = std::string(VENUS_SHIPPED_DATA_DIR) + "/EXPEDITIONEN.csv";

TEST(HistoricalReduction, Replay1769AgreesWithTheModelToMinutes)
{
    // Each usable timing of 1769 against the precise model at today's
    // parallax: the observers' clocks, longitudes and the black drop leave
    // differences of seconds to a minute and a half (Tahiti's exterior
    // contacts, Green & Cook, Phil. Trans. 61), never more.
    const auto replayed = Replay(HistoricalObservations(HistoricalFile, 1769));
    ASSERT_GE(replayed.size(), 40u);
    for (const TReplayed& r : replayed)
        EXPECT_LT(std::fabs(r.DifferenceSeconds), 120) << r.Observation.Line << " " << r.Observation.Station;
    const auto lines = ReplayLines(replayed);
    EXPECT_EQ(lines[0], "station,beobachter,breite,laenge,kontakt,beobachtet_ut,vorhergesagt_ut,differenz_s,quelle");
    EXPECT_EQ(lines.size(), replayed.size() + 1);
    EXPECT_THAT(lines[1], ::testing::StartsWith("\"Tahiti, Fort Venus\",Green,-17.4875,-149.5417,I,1769-06-03T"));
}

TEST(HistoricalReduction, Transit1769LandsWhereItsReducersLanded)
{
    // Hornsby, Phil. Trans. 61 (1771), from the 1769 contacts: 8.78
    // arcseconds; Newcomb (Astronomical Papers 8, 1890s), from 1761 and
    // 1769 together: about 8.79; today 8.794. The rows here, with one
    // offset per contact kind and the exterior contacts included, give a
    // value within a few formal sigmas of theirs.
    const TReduction r = ReduceParallax(HistoricalObservations(HistoricalFile, 1769));
    EXPECT_LT(r.ParallaxSigma, 0.2);
    EXPECT_NEAR(static_cast<double>(r.Parallax), 8.78, static_cast<double>(3 * r.ParallaxSigma));
    EXPECT_GT(r.Residuals.size(), 40u);
}

TEST(HistoricalReduction, Transit1761StaysWithinShortsStations)
{
    // Short, Phil. Trans. 52 (1762): 8.07 to 8.86 arcseconds station by
    // station against the Cape, about 8.5 on the whole; few stations saw
    // the ingress, so 1761 fixes the parallax far less well than 1769.
    const TReduction r = ReduceParallax(HistoricalObservations(HistoricalFile, 1761));
    EXPECT_GT(r.Parallax, 8.0);
    EXPECT_LT(r.Parallax, 9.2);
    EXPECT_NEAR(static_cast<double>(r.Parallax), 8.794143, static_cast<double>(3 * r.ParallaxSigma));
}

}  // namespace
