// Geocentric contacts of the precise model against NASA/GSFC's published
// seconds, and the list of transits against NASA's six-millennium catalogue.
#include "astro/PreciseTransit.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/Calendar.h"
#include "tests/astro/PreciseTestSupport.h"

namespace {

class PreciseTransitTest : public FreshFittedPlaces {};

struct TPublishedContacts {
    const char* Name;
    TCalendarDate Date;           // of greatest transit, UT
    long double Greatest;         // UT Julian Date
    long double LeastSeparation;  // arcseconds
    long double SourceDeltaT;     // seconds
    // Contacts I, II, III, IV (UT Julian Dates); 0 where not published here.
    long double Contacts[DiscContactCount];
};

// NASA/GSFC (F. Espenak), "2012 Transit of Venus" and "2004 Transit of
// Venus", geocentric phases. Both used Venus's radius 8.41 arcseconds at 1 AU
// against the IAU's 6051.8 km (8.34 arcseconds) here: Venus's disc 0.23
// arcseconds larger at 0.29 AU moves I and III 4-5 s earlier, II and IV as
// much later (0.05 arcseconds of separation to the second), and leaves
// greatest transit and the least separation alone. Their Delta T: 66.3 s in
// 2012 (what the table implies), 64.7 s in 2004 (TT - UT of the time), so the
// comparison is made in TT.
const TPublishedContacts Published[] = {
    {"2012",
     {6, 6, 2012},
     UT({6, 6, 2012}, 1, 29, 36),
     554.4L,
     66.3L,
     {UT({5, 6, 2012}, 22, 9, 38), UT({5, 6, 2012}, 22, 27, 34), UT({6, 6, 2012}, 4, 31, 39),
      UT({6, 6, 2012}, 4, 49, 35)}},
    {"2004",
     {8, 6, 2004},
     UT({8, 6, 2004}, 8, 19, 44),
     626.9L,
     64.7L,
     {UT({8, 6, 2004}, 5, 13, 29), 0, 0, UT({8, 6, 2004}, 11, 25, 59)}},
};

TEST_F(PreciseTransitTest, GeocentricContactsMatchNasaInTT)
{
    for (const TPublishedContacts& p : Published) {
        SCOPED_TRACE(p.Name);
        TGeocentricTransit t;
        ASSERT_TRUE(GeocentricTransitNear(p.Greatest, t));
        ASSERT_TRUE(t.ExteriorContacts);
        ASSERT_TRUE(t.InteriorContacts);
        const auto ttError = [&](long double ours, long double theirs) {
            return (ours - theirs) * SecondsPerDay + t.DeltaT - p.SourceDeltaT;
        };
        // Rounded to the second; the least separation is free of the radius.
        EXPECT_NEAR(ttError(t.Greatest, p.Greatest), 0, 1.5L);
        EXPECT_NEAR(t.LeastSeparation / Arcsecond, p.LeastSeparation, 0.06L);
        // I and III come later here, II and IV earlier, by the radius's 4-5 s.
        const int radiusSign[DiscContactCount] = {+1, -1, +1, -1};
        for (int i = 0; i < DiscContactCount; ++i) {
            if (p.Contacts[i] == 0)
                continue;
            const long double error = ttError(t.Contacts[i], p.Contacts[i]);
            EXPECT_GT(error * radiusSign[i], 2.5L) << "contact " << i + 1 << ": " << error << " s";
            EXPECT_LT(error * radiusSign[i], 6.5L) << "contact " << i + 1 << ": " << error << " s";
        }
    }
}

// The contacts a prepared transit finds for a place satisfy their own
// conditions: at I and IV the discs seen from there touch from outside, at II
// and III from inside (to 0.001 arcseconds, 0.02 s of Venus's motion), and
// greatest transit is the least separation. 1631 is nearly grazing (least
// geocentric separation 939.3 arcseconds against about 943 for the inner
// contacts): II and III lie where the track runs almost along the limb.
TEST_F(PreciseTransitTest, LocalContactsMeetTheirConditions)
{
    struct Case {
        const char* Name;
        long double Moment;    // UT Julian Date near greatest transit
        long double Lat, Lon;  // degrees
    };
    const Case cases[] = {
        {"2012 Honolulu", UT({6, 6, 2012}, 1, 30, 0), 21.31L, -157.86L},
        {"2012 Hanle", UT({6, 6, 2012}, 1, 30, 0), 32.78L, 78.96L},
        {"2004 Giessen", UT({8, 6, 2004}, 8, 20, 0), 50.58L, 8.67L},
        {"1631 Sydney", UT({7, 12, 1631}, 5, 19, 0), -33.87L, 151.21L},
        {"1631 Paris", UT({7, 12, 1631}, 5, 19, 0), 48.85L, 2.35L},
    };
    constexpr long double Degree = Pi / 180;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const TTransitNear transit(k.Moment, 0.5L);
        ASSERT_TRUE(transit.Found());
        const TEllipsoidPlace place = EllipsoidPlace(k.Lat * Degree, k.Lon * Degree);
        const TContactTimes c = transit.At(place);
        EXPECT_LT(std::fabs(c.Greatest - transit.Geocentric().Greatest) * 1440, 10) << "minutes";
        const long double least = transit.DiscsAt(place, c.Greatest).Separation;
        EXPECT_NEAR(least, c.LeastSeparation, 1e-12L);
        // The separation is flat there: Venus moves 4 arcminutes an hour, so
        // a second away it has grown by 2e-11 radians, near the model's own
        // noise; a minute away by 7e-8.
        for (const long double offset : {-600.0L, -60.0L, 60.0L, 600.0L})
            EXPECT_GT(transit.DiscsAt(place, c.Greatest + offset / SecondsPerDay).Separation, least);
        ASSERT_TRUE(c.ExteriorContacts);
        const int signs[DiscContactCount] = {+1, -1, -1, +1};
        for (int i = 0; i < DiscContactCount; ++i) {
            if (signs[i] < 0 && !c.InteriorContacts)
                continue;
            const TDiscs d = transit.DiscsAt(place, c.Contacts[i]);
            const long double touch = d.SunSemidiameter + signs[i] * d.VenusSemidiameter;
            EXPECT_NEAR(d.Separation / Arcsecond, touch / Arcsecond, 0.001L) << "contact " << i + 1;
        }
        EXPECT_LT(c.Contacts[ContactOne], c.Greatest);
        EXPECT_GT(c.Contacts[ContactFour], c.Greatest);
    }
}

struct TCatalogueEntry {
    TCalendarDate Date;  // of greatest transit, UT
    bool ExteriorContacts, InteriorContacts;
};

TCalendarDate CalendarDateOf(long double jdUT)
{
    // The CET date of jdUT + 23 h is the UT date of jdUT (see JulianDate).
    const long double local = jdUT + 0.5L;
    const long double z = std::floor(local);
    long double a = z;
    if (z >= 2299161) {
        const long double alpha = std::floor((z - 1867216.25L) / 36524.25L);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const long double b = a + 1524, c = std::floor((b - 122.1L) / 365.25L);
    const long double d = std::floor(365.25L * c), e = std::floor((b - d) / 30.6001L);
    const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    return {static_cast<int>(b - d - std::floor(30.6001L * e)), month,
            static_cast<int>(month > 2 ? c - 4716 : c - 4715)};
}

void ExpectCatalogue(int firstYear, int lastYear, const std::vector<TCatalogueEntry>& expected)
{
    const std::vector<TGeocentricTransit> found =
        TransitsBetween(UT({1, 1, firstYear}, 0, 0, 0), UT({1, 1, lastYear + 1}, 0, 0, 0));
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        const TCalendarDate d = CalendarDateOf(found[i].Greatest);
        const TCatalogueEntry& e = expected[i];
        SCOPED_TRACE(std::to_string(e.Date.Year));
        EXPECT_EQ(d.Year, e.Date.Year);
        EXPECT_EQ(d.Month, e.Date.Month);
        EXPECT_EQ(d.Day, e.Date.Day);
        EXPECT_EQ(found[i].ExteriorContacts, e.ExteriorContacts);
        EXPECT_EQ(found[i].InteriorContacts, e.InteriorContacts);
    }
}

// NASA/GSFC (F. Espenak), "Six Millennium Catalog of Venus Transits: 2000
// BCE to 4000 CE": the transits of 1600-2200, all seen wholly from the
// Earth's centre, with the dates of greatest transit (Julian calendar before
// 1582 October 15 does not enter here).
TEST_F(PreciseTransitTest, TheTransitsOf1600To2200)
{
    ExpectCatalogue(1600, 2200,
                    {{{7, 12, 1631}, true, true},
                     {{4, 12, 1639}, true, true},
                     {{6, 6, 1761}, true, true},
                     {{3, 6, 1769}, true, true},
                     {{9, 12, 1874}, true, true},
                     {{6, 12, 1882}, true, true},
                     {{8, 6, 2004}, true, true},
                     {{6, 6, 2012}, true, true},
                     {{11, 12, 2117}, true, true},
                     {{8, 12, 2125}, true, true}});
}

// The same catalogue: 554 May 22 (Julian calendar) is grazing, Venus never
// wholly on the Sun as seen from the centre; 2854 December 14 is partial, no
// contact at all from the centre (least separation 1026.7 arcseconds), yet
// seen from part of the Earth. Both years hold no other transit.
TEST_F(PreciseTransitTest, GrazingAndPartialTransitsAreListed)
{
    ExpectCatalogue(554, 554, {{{22, 5, 554}, true, false}});
    ExpectCatalogue(2854, 2854, {{{14, 12, 2854}, false, false}});
    TGeocentricTransit partial;
    ASSERT_TRUE(GeocentricTransitNear(UT({14, 12, 2854}, 12, 0, 0), partial));
    EXPECT_NEAR(partial.LeastSeparation / Arcsecond, 1026.7L, 0.3L);
}

// NASA's six-millennium catalogue lists 81 transits from -1999 to 4000.
TEST_F(PreciseTransitTest, SixMillenniaHoldEightyOneTransits)
{
    const std::vector<TGeocentricTransit> all = TransitsBetween(UT({1, 1, -1999}, 0, 0, 0), UT({1, 1, 4001}, 0, 0, 0));
    EXPECT_EQ(all.size(), 81u);
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].Greatest, all[i].Greatest);
}

// Far from any transit, none.
TEST_F(PreciseTransitTest, NoTransitAwayFromTheNodes)
{
    TGeocentricTransit t;
    EXPECT_FALSE(GeocentricTransitNear(UT({15, 8, 2013}, 12, 0, 0), t));
    EXPECT_TRUE(TransitsBetween(UT({1, 1, 2013}, 0, 0, 0), UT({1, 1, 2117}, 0, 0, 0)).empty());
}

}  // namespace
