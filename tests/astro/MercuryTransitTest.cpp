// Transits of Mercury in the precise model: the geocentric contacts against
// published tables with seconds, the list of transits against NASA/GSFC's
// catalogue, and the mean orbits that screen the conjunctions.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "astro/Calendar.h"
#include "astro/DeltaT.h"
#include "astro/MeanOrbits.h"
#include "astro/PreciseTransit.h"
#include "tests/astro/PreciseTestSupport.h"

namespace {

class MercuryTransitTest : public FreshFittedPlaces {};

long double Seconds(long double days)
{
    return days * SecondsPerDay;
}

// F. Espenak, "2016 Transit of Mercury", Observer's Handbook 2016 (RASC),
// table 1, geocentric phases in UT1: I 11:12:19, II 11:15:31, greatest
// 14:57:26, III 18:39:14, IV 18:42:26; least separation 318.5 arcseconds
// (the same in IOTA's Occult 4). Espenak's Delta T is not printed with it:
// all five of ours lie 2.6 to 3.3 s earlier, one shift, his Delta T and
// ephemeris against ours; the five must share it within 1 s (what the radius
// or the track would spread) and it must stay under 4 s.
TEST_F(MercuryTransitTest, GeocentricContactsOf2016MatchEspenak)
{
    TGeocentricTransit t;
    ASSERT_TRUE(GeocentricTransitNear(UT({9, 5, 2016}, 15, 0, 0), t, TPlanet::Mercury));
    ASSERT_TRUE(t.ExteriorContacts);
    ASSERT_TRUE(t.InteriorContacts);
    const long double published[] = {UT({9, 5, 2016}, 11, 12, 19), UT({9, 5, 2016}, 11, 15, 31),
                                     UT({9, 5, 2016}, 14, 57, 26), UT({9, 5, 2016}, 18, 39, 14),
                                     UT({9, 5, 2016}, 18, 42, 26)};
    const long double ours[] = {t.Contacts[ContactOne], t.Contacts[ContactTwo], t.Greatest, t.Contacts[ContactThree],
                                t.Contacts[ContactFour]};
    long double low = 1e9L, high = -1e9L;
    for (int i = 0; i < 5; ++i) {
        const long double offset = Seconds(ours[i] - published[i]);
        low = std::fmin(low, offset);
        high = std::fmax(high, offset);
    }
    EXPECT_LT(high - low, 1.0L);
    EXPECT_LT(std::fabs(low), 4.0L);
    EXPECT_LT(std::fabs(high), 4.0L);
    EXPECT_NEAR(t.LeastSeparation / Arcsecond, 318.5L, 0.1L);
}

// IOTA's Occult 4 (D. Herald) for 2019 November 11, geocentric, UTC with its
// Delta T of 70.2 s: exterior ingress 12:35:27, least separation 15:19:48
// (75.9 arcseconds), exterior egress 18:04:14; the same times as NASA/GSFC's
// to the minute. Compared in TT (our Delta T is 71.5 s): within 1.5 s, the
// rounding and Occult's larger Mercury (6.0 arcseconds at 0.53 AU in 2016,
// 2314 km, against the IAU's 2439.7 km: 0.04 arcseconds, 1 s at I and IV).
TEST_F(MercuryTransitTest, GeocentricContactsOf2019MatchOccultInTT)
{
    TGeocentricTransit t;
    ASSERT_TRUE(GeocentricTransitNear(UT({11, 11, 2019}, 15, 0, 0), t, TPlanet::Mercury));
    ASSERT_TRUE(t.InteriorContacts);
    constexpr long double SourceDeltaT = 70.2L;
    const auto ttError = [&](long double ours, long double theirs) {
        return Seconds(ours - theirs) + t.DeltaT - SourceDeltaT;
    };
    EXPECT_NEAR(ttError(t.Contacts[ContactOne], UT({11, 11, 2019}, 12, 35, 27)), 0, 1.5L);
    EXPECT_NEAR(ttError(t.Greatest, UT({11, 11, 2019}, 15, 19, 48)), 0, 1.5L);
    EXPECT_NEAR(ttError(t.Contacts[ContactFour], UT({11, 11, 2019}, 18, 4, 14)), 0, 1.5L);
    EXPECT_NEAR(t.LeastSeparation / Arcsecond, 75.9L, 0.1L);
    // Mercury's disc: 2439.7 km at 0.674 AU is 5.0 arcseconds, as Occult prints.
    const TDiscs d = DiscsFromCentre(ApparentPlaces(t.Greatest, t.DeltaT, TPlanet::Mercury));
    EXPECT_NEAR(d.VenusSemidiameter / Arcsecond, 5.0L, 0.05L);
}

TCalendarDate UtDateOf(long double jdUT)
{
    return ClockTimeOf(jdUT, 0).Date;
}

// The fourteen transits of 2001 to 2100, all with interior contacts from the
// Earth's centre, and no other. Sources:
//   - dates: ESA, "Transits of Mercury" (Venus transit blog, 2012 May 29)
//     for the twelve of 2016 to 2098; 2003 May 7 and 2006 November 8 from
//     F. Espenak's catalogue below;
//   - greatest transit (UT, to the minute) and least separation (arcseconds)
//     of 2003 to 2039: F. Espenak (NASA/GSFC), "Seven Century Catalog of
//     Mercury Transits: 1601 CE to 2300 CE", read in a public transcription
//     of the catalogue, not on NASA's page itself; 2016 and 2019 agree with
//     the tables quoted in the tests above. For 2049 to 2098 no readable
//     source gave the time or the separation: only the date is checked there.
// Greatest transit: ours lies 14 s before to 39 s after the printed minute
// (measured). The catalogue rounds to the minute (2019: 15:19:48 in Occult
// is its 15:20), 30 s; the other 15 s allow for its Delta T and ephemeris:
// Espenak's own 2016 times lie 3 s after ours, and 2039 lies 9 s beyond the
// rounding for a reason the transcription cannot tell (it prints no Delta T).
// Least separation: within 0.1 arcseconds, the catalogue's printed tenth
// (0.05) and the ephemerides (measured: at most 0.04 arcseconds off).
TEST_F(MercuryTransitTest, TheTransitsOfThisCenturyMatchEspenaksCatalogue)
{
    struct TPublished {
        TCalendarDate Date;
        int Hour = -1, Minute = -1;
        long double Separation = -1;
    };
    const TPublished published[] = {{{7, 5, 2003}, 7, 52, 708.3L},
                                    {{8, 11, 2006}, 21, 41, 422.9L},
                                    {{9, 5, 2016}, 14, 57, 318.5L},
                                    {{11, 11, 2019}, 15, 20, 75.9L},
                                    {{13, 11, 2032}, 8, 54, 572.1L},
                                    {{7, 11, 2039}, 8, 46, 822.3L},
                                    {{7, 5, 2049}},
                                    {{9, 11, 2052}},
                                    {{10, 5, 2062}},
                                    {{11, 11, 2065}},
                                    {{14, 11, 2078}},
                                    {{7, 11, 2085}},
                                    {{8, 5, 2095}},
                                    {{10, 11, 2098}}};
    const std::vector<TGeocentricTransit> found =
        TransitsBetween(UT({1, 1, 2001}, 0, 0, 0), UT({1, 1, 2101}, 0, 0, 0), TPlanet::Mercury);
    ASSERT_EQ(found.size(), std::size(published));
    for (size_t i = 0; i < found.size(); ++i) {
        const TPublished& p = published[i];
        SCOPED_TRACE(p.Date.Year);
        const TCalendarDate d = UtDateOf(found[i].Greatest);
        EXPECT_EQ(d.Day, p.Date.Day);
        EXPECT_EQ(d.Month, p.Date.Month);
        EXPECT_EQ(d.Year, p.Date.Year);
        EXPECT_TRUE(found[i].InteriorContacts);
        if (p.Hour < 0)
            continue;
        EXPECT_NEAR(Seconds(found[i].Greatest - UT(p.Date, p.Hour, p.Minute, 0)), 0, 45);
        EXPECT_NEAR(found[i].LeastSeparation / Arcsecond, p.Separation, 0.1L);
    }
}

// Two grazing transits, each the only one of its year. 1937 May 11: "Mercury
// will graze the south limb of the sun" (S. Newcomb, "Astronomy for
// Everybody", 1902, p. 163): from the Earth's centre it touches the Sun but
// is never wholly on it, no II and III. 1999 November 15: grazing too, but
// from the centre Mercury's whole disc stands just inside the limb (F.
// Espenak, "1999 Transit of Mercury", Observer's Handbook 1999, RASC: only
// the southernmost observers see part of it outside).
TEST_F(MercuryTransitTest, GrazingTransitsAreListed)
{
    const std::vector<TGeocentricTransit> y1937 =
        TransitsBetween(UT({1, 1, 1937}, 0, 0, 0), UT({1, 1, 1938}, 0, 0, 0), TPlanet::Mercury);
    ASSERT_EQ(y1937.size(), 1u);
    EXPECT_EQ(UtDateOf(y1937[0].Greatest).Month, 5);
    EXPECT_EQ(UtDateOf(y1937[0].Greatest).Day, 11);
    EXPECT_TRUE(y1937[0].ExteriorContacts);
    EXPECT_FALSE(y1937[0].InteriorContacts);
    const std::vector<TGeocentricTransit> y1999 =
        TransitsBetween(UT({1, 1, 1999}, 0, 0, 0), UT({1, 1, 2000}, 0, 0, 0), TPlanet::Mercury);
    ASSERT_EQ(y1999.size(), 1u);
    EXPECT_EQ(UtDateOf(y1999[0].Greatest).Day, 15);
    EXPECT_TRUE(y1999[0].InteriorContacts);
}

// No false transit: between 2020 and 2031 Mercury passes the Sun some
// seventy times, in superior and inferior conjunction, and never crosses it.
// A close inferior conjunction outside the disc is none either: the first
// after 2000 whose latitudes differ by 20 to 30 arcminutes.
TEST_F(MercuryTransitTest, NoTransitBesideTheSun)
{
    EXPECT_TRUE(TransitsBetween(UT({1, 1, 2020}, 0, 0, 0), UT({1, 1, 2032}, 0, 0, 0), TPlanet::Mercury).empty());
    long double from = UT({1, 1, 2000}, 0, 0, 0);
    TMeanConjunction c;
    do {
        c = NextMercuryConjunction(from);
        from = c.JulianDate + 30;
    } while (!(std::fabs(c.LatitudeOffset) > 20 * 60 * Arcsecond && std::fabs(c.LatitudeOffset) < 30 * 60 * Arcsecond));
    TGeocentricTransit t;
    EXPECT_FALSE(GeocentricTransitNear(c.JulianDate, t, TPlanet::Mercury));
    // A superior conjunction near the node: Mercury behind the Sun.
    EXPECT_FALSE(GeocentricTransitNear(c.JulianDate + 115.88L / 2, t, TPlanet::Mercury));
}

// The mean orbits against the precise model at conjunctions of four
// millennia: Mercury's latitude less the Sun's within 15 arcseconds, the
// longitudes within 1.5 arcminutes (measured: 8 arcseconds and 1.1
// arcminutes), far inside the screen's margin.
TEST_F(MercuryTransitTest, MeanOrbitsAgreeWithThePreciseModel)
{
    for (const int year : {-1900, -500, 1000, 2020, 3000, 3990}) {
        SCOPED_TRACE(year);
        const TMeanConjunction c = NextMercuryConjunction(UT({1, 1, year}, 0, 0, 0));
        const long double deltaT = DeltaTSeconds(DecimalYear(c.JulianDate));
        const TApparentPlaces p = ApparentPlaces(c.JulianDate - deltaT / SecondsPerDay, deltaT, TPlanet::Mercury);
        const TVector mercury = UnitVector(p.Venus), sun = UnitVector(p.Sun);
        const long double latitude =
            std::asin(DotProduct(mercury, p.EclipticPole)) - std::asin(DotProduct(sun, p.EclipticPole));
        EXPECT_NEAR(latitude / Arcsecond, c.LatitudeOffset / Arcsecond, 15);
        const TVector east = UnitVector(CrossProduct(p.EclipticPole, sun));
        EXPECT_LT(std::fabs(std::atan2(DotProduct(mercury, east), DotProduct(mercury, sun))) / Arcsecond, 90);
    }
}

// Five instants fit Mercury over the short span of the list as well as
// eight: within 2e-11 AU of each other near 2016, 2e-10 AU (30 m, 0.05
// milliarcseconds) in -1975, where either fit agrees with the direct chain
// only to that (TPlacesFit note 3).
TEST_F(MercuryTransitTest, FiveInstantsFitTheShortSpan)
{
    const struct {
        long double Middle, Tolerance;
    } spans[] = {{UT({9, 5, 2016}, 15, 0, 0), 2e-11L}, {1000000.5L, 2e-10L}};
    for (const auto& [middle, tolerance] : spans) {
        const TPlacesFit five(middle - 0.35L, middle + 0.35L, TPlanet::Mercury, 5);
        const TPlacesFit eight(middle - 0.35L, middle + 0.35L, TPlanet::Mercury, 8);
        for (int i = 0; i <= 20; ++i) {
            const long double t = middle - 0.35L + i * 0.035L;
            TVector d;
            VectorDifference(five.At(t).Venus, eight.At(t).Venus, d);
            EXPECT_LT(d.Length, tolerance) << i;
            EXPECT_EQ(five.At(t).Planet, TPlanet::Mercury);
        }
    }
}

// The set-up of one transit of Mercury (its greatest moment +- 0.6875 days
// and the 6 hours of its contacts) fits 6 instants, not 8: a place's
// contacts and greatest transit stay within 0.01 s of the 8's (the solver's
// own tolerance) at 200 places for transits of 2016, 2019 and 2098
// (measured: at most 0.009 s; 4 instants would be 0.24 s off), and the
// planet over 2.3 days within 2e-11 AU of the 8 near 2016, 5e-10 AU in
// -1975 and 3900, where both agree with the direct chain only to about that
// (measured 1e-11 and 2.4e-10 AU).
TEST_F(MercuryTransitTest, SixInstantsFitTheTransitsSpan)
{
    const long double reach = 0.6875L, span = reach + 0.25L;
    for (const long double near :
         {UT({9, 5, 2016}, 15, 0, 0), UT({11, 11, 2019}, 15, 20, 0), UT({10, 11, 2098}, 12, 0, 0)}) {
        TGeocentricTransit g;
        ASSERT_TRUE(GeocentricTransitNear(near, g, TPlanet::Mercury));
        const long double jd = g.Greatest;
        const TTransitNear eight(TPlacesFit(jd - span, jd + span, TPlanet::Mercury, 8), jd, reach);
        const TTransitNear six(jd, reach, TPlanet::Mercury);
        ASSERT_TRUE(six.Found());
        for (int k = 0; k < 200; ++k) {
            const TEllipsoidPlace place = EllipsoidPlace((k % 17 - 8) * 0.17L, (k % 23 - 11) * 0.27L);
            const TContactTimes a = eight.At(place), b = six.At(place);
            ASSERT_EQ(a.ExteriorContacts, b.ExteriorContacts) << k;
            ASSERT_EQ(a.InteriorContacts, b.InteriorContacts) << k;
            EXPECT_NEAR(Seconds(a.Greatest - b.Greatest), 0, 0.01L) << k;
            for (int c = 0; c < DiscContactCount; ++c) {
                if (a.ExteriorContacts && (c == ContactOne || c == ContactFour || a.InteriorContacts)) {
                    EXPECT_NEAR(Seconds(a.Contacts[c] - b.Contacts[c]), 0, 0.01L) << k << ' ' << c;
                }
            }
        }
    }
    const struct {
        long double Middle, Tolerance;
    } spans[] = {{UT({9, 5, 2016}, 15, 0, 0), 2e-11L}, {1000000.5L, 5e-10L}, {UT({1, 1, 3900}, 0, 0, 0), 5e-10L}};
    for (const auto& [middle, tolerance] : spans) {
        const long double h = 1.15L;
        const TPlacesFit six(middle - h, middle + h, TPlanet::Mercury);
        const TPlacesFit eight(middle - h, middle + h, TPlanet::Mercury, 8);
        for (int i = 0; i <= 40; ++i) {
            const long double t = middle - h + i * h / 20;
            TVector d;
            VectorDifference(six.At(t).Venus, eight.At(t).Venus, d);
            EXPECT_LT(d.Length, tolerance) << i;
        }
    }
}

}  // namespace
