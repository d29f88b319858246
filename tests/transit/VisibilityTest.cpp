// What of a transit a place sees: the classes at places named by published
// visibility descriptions in both models, the rare kinds (the Sun setting and
// rising again, or rising and setting) found by the program and checked
// minute by minute, and the world grid against every pixel's local contacts.
#include "transit/Visibility.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "astro/PreciseTransit.h"
#include "texts/ContactTexts.h"

namespace {

// The model the cases compute in.
TModel Model = TModel::Series;

constexpr long double Degree = Pi / 180;

class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override { Model = TModel::Series; }
    void TearDown() override { Model = TModel::Series; }
};

// Greatest transit in CET: 6 June 2012 02:29 and 8 June 2004 09:20
// (NASA/GSFC, F. Espenak: 01:29:36 UT and 08:19:44 UT).
const TCalendarDate Day2012{6, 6, 2012}, Day2004{8, 6, 2004};
constexpr long double Greatest2012 = 2.29L, Greatest2004 = 9.20L;

struct TPublishedClass {
    const char* Place;
    long double Latitude, Longitude;  // degrees
    bool In2012;
    TVisibility Class;
};

// F. Espenak, NASA/GSFC, "2012 Transit of Venus" and "2004 Transit of Venus"
// (eclipse.gsfc.nasa.gov/transit/venus0412.html, venus0404.html), the global
// visibility maps and their text: 2012 entire transit from the western
// Pacific, eastern Asia, eastern Australia and Hawaii; the beginning (the Sun
// setting) from North America; the end (the Sun rising) from Europe. 2004
// entire transit from Europe; the end at sunrise from eastern North America;
// nothing from western North America.
const TPublishedClass Published[] = {
    {"Honolulu", 21.3069L, -157.8583L, true, TVisibility::Whole},
    {"Sydney", -33.8688L, 151.2093L, true, TVisibility::Whole},
    {"Montreal", 45.5017L, -73.5673L, true, TVisibility::BeginningOnly},
    {"Los Angeles", 34.0522L, -118.2437L, true, TVisibility::BeginningOnly},
    {"Berlin", 52.52L, 13.405L, true, TVisibility::EndOnly},
    {"Paris", 48.8566L, 2.3522L, true, TVisibility::EndOnly},
    {"London", 51.5074L, -0.1278L, true, TVisibility::EndOnly},
    {"Berlin", 52.52L, 13.405L, false, TVisibility::Whole},
    {"Paris", 48.8566L, 2.3522L, false, TVisibility::Whole},
    {"New York", 40.7128L, -74.0060L, false, TVisibility::EndOnly},
    {"Washington", 38.9072L, -77.0369L, false, TVisibility::EndOnly},
    {"Vancouver", 49.2827L, -123.1207L, false, TVisibility::Nothing},
};

TLocalCircumstances At(long double latitude, long double longitude, bool in2012)
{
    return ComputeLocalCircumstances(TGeoPlace{latitude * Degree, longitude * Degree}, in2012 ? Day2012 : Day2004,
                                     in2012 ? Greatest2012 : Greatest2004, Model);
}

TEST_F(VisibilityTest, PublishedClassesInBothModels)
{
    for (const bool precise : {false, true}) {
        Model = precise ? TModel::Precise : TModel::Series;
        for (const TPublishedClass& p : Published) {
            const TLocalCircumstances c = At(p.Latitude, p.Longitude, p.In2012);
            EXPECT_EQ(VisibilityWord(c.Visibility), std::string(VisibilityWord(p.Class)))
                << p.Place << (p.In2012 ? " 2012" : " 2004") << (precise ? ", precise model" : ", default model");
        }
    }
}

// The Sun's altitude seen from the place at every minute from I to IV, by
// the precise model's discs, independently of how the local contacts find
// the extremes: the number of times it crosses the horizon and its side at I.
struct TAltitudeWalk {
    bool UpAtI = false;
    int Crossings = 0;
};

TAltitudeWalk WalkAltitude(const TGeoPlace& place, const TLocalCircumstances& c)
{
    const TTransitNear transit(c.Events[GreatestTransit].JulianDate, 0.3L);
    const TEllipsoidPlace here = EllipsoidPlace(place.Latitude, place.Longitude);
    TAltitudeWalk walk;
    const long double minute = 1.0L / 1440;
    const long double first = c.Events[ContactI].JulianDate, last = c.Events[ContactIV].JulianDate;
    bool up = walk.UpAtI = transit.DiscsAt(here, first).SunAltitude > 0;
    for (long double t = first + minute; t < last + minute / 2; t += minute) {
        const bool nowUp = transit.DiscsAt(here, std::min(t, last)).SunAltitude > 0;
        walk.Crossings += nowUp != up;
        up = nowUp;
    }
    return walk;
}

// 2012: a rare kind each, looked for on a 1-degree grid where the Sun is low
// at local midnight (northern summer) and at local noon (southern winter).
TEST_F(VisibilityTest, RarePlacesFoundByTheProgramAgreeWithTheirOwnAltitudes)
{
    Model = TModel::Precise;
    for (const TVisibility rare : {TVisibility::BeginningAndEnd, TVisibility::MiddleOnly}) {
        const long double fromLatitude = rare == TVisibility::BeginningAndEnd ? 55 : -75;
        bool found = false;
        TGeoPlace place;
        TLocalCircumstances c;
        for (long double latitude = fromLatitude; latitude < fromLatitude + 20 && !found; latitude += 1)
            for (long double longitude = -180; longitude < 180 && !found; longitude += 1) {
                place = TGeoPlace{latitude * Degree, longitude * Degree};
                c = ComputeLocalCircumstances(place, Day2012, Greatest2012, Model);
                found = c.Visibility == rare;
            }
        ASSERT_TRUE(found) << VisibilityWord(rare);
        const TAltitudeWalk walk = WalkAltitude(place, c);
        EXPECT_EQ(walk.UpAtI, rare == TVisibility::BeginningAndEnd) << VisibilityWord(rare);
        EXPECT_EQ(walk.Crossings, 2) << VisibilityWord(rare) << " at " << place.Latitude / Degree << ", "
                                     << place.Longitude / Degree;
    }
}

TEST_F(VisibilityTest, EveryClassOfTheWorldGridIsThatOfItsLocalContacts)
{
    struct TCase {
        bool Precise;
        int32_t Width, Height;
        TCalendarDate Date;
        long double Time;
    };
    // The precise grid is fine enough for cells filled from their corners and
    // cells finished pixel by pixel; the default model's is coarse (about a
    // millisecond a place).
    const TCase cases[] = {{true, 192, 96, Day2012, Greatest2012}, {false, 48, 24, Day2004, Greatest2004}};
    for (const TCase& k : cases) {
        Model = k.Precise ? TModel::Precise : TModel::Series;
        const TVisibilityGrid grid = ClassifyWorld(k.Width, k.Height, k.Date, k.Time, Model);
        if (k.Precise) {
            EXPECT_LT(grid.Evaluated, k.Width * k.Height / 2) << "most pixels are filled, not computed";
        }
        int wrong = 0, seen[VisibilityCount] = {};
        for (int32_t row = 0; row < k.Height; ++row)
            for (int32_t column = 0; column < k.Width; ++column) {
                const TLocalCircumstances c =
                    ComputeLocalCircumstances(GridPlace(column, row, k.Width, k.Height), k.Date, k.Time, Model);
                ++seen[static_cast<int>(c.Visibility)];
                if (grid.At(column, row) != c.Visibility && ++wrong < 5)
                    ADD_FAILURE() << "pixel " << column << ", " << row << ": " << VisibilityWord(grid.At(column, row))
                                  << " instead of " << VisibilityWord(c.Visibility);
            }
        EXPECT_EQ(wrong, 0);
        for (const TVisibility common :
             {TVisibility::Whole, TVisibility::BeginningOnly, TVisibility::EndOnly, TVisibility::Nothing})
            EXPECT_GT(seen[static_cast<int>(common)], 0) << VisibilityWord(common);
    }
}

TEST_F(VisibilityTest, GridPlacesAreThePixelCentres)
{
    const TGeoPlace first = GridPlace(0, 0, 360, 180), last = GridPlace(359, 179, 360, 180);
    EXPECT_NEAR(first.Latitude / Degree, 89.5L, 1e-12L);
    EXPECT_NEAR(first.Longitude / Degree, -179.5L, 1e-12L);
    EXPECT_NEAR(last.Latitude / Degree, -89.5L, 1e-12L);
    EXPECT_NEAR(last.Longitude / Degree, 179.5L, 1e-12L);
}

}  // namespace
