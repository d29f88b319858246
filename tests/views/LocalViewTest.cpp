// The local view: the keys that need a picked place, the contact marks at
// their position angles on the drawn disc, north up and zenith up, the
// inverted view as the upright one turned by 180 degrees, the table's local
// times and the texts kept off the disc.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/DrawingKernel.h"
#include "observer/SkyAngles.h"
#include "places/LocalClock.h"
#include "simulation/RunState.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/StartedProgram.h"
#include "views/Film.h"
#include "views/LocalView.h"
#include "views/PlacePanel.h"
#include "views/TextPanel.h"

namespace {

constexpr long double Degree = Pi / 180;
constexpr int32_t Side = 600;

class LocalViewTest : public StartedProgram {
protected:
    void SetUp() override { StartAtGreatestTransit(Side, Side); }
    void StartAtGreatestTransit(int32_t width, int32_t height)
    {
        StartOn(width, height);
        SetModelInUse(TModel::Precise);
        // Greatest transit, 6.6.2012 2.30 CET: Venus's disc of the shown
        // moment stands away from the contacts' rings.
        DayText = "6";
        TimeText = "2.30";
        std::string failed;
        ASSERT_TRUE(ParseEnteredTexts(failed)) << failed;
        ComputeAndDrawScene();
    }
    void TearDown() override
    {
        SetModelInUse(TModel::Series);
        StartedProgram::TearDown();
    }
    // The square's colour index at a pixel.
    static int32_t At(long double x, long double y)
    {
        return PixelColorIndex(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)));
    }
};

TEST_F(LocalViewTest, KeysWithoutAPickedPlaceChangeNothing)
{
    const std::vector<uint8_t> before = SquareIndices();
    Ticks("loi", 3);
    EXPECT_FALSE(CurrentRun().LocalViewShown);
    EXPECT_FALSE(CurrentRun().LocalViewZenithUp);
    EXPECT_FALSE(CurrentRun().LocalViewInverted);
    EXPECT_EQ(SquareIndices(), before) << "the globe stays";
    EXPECT_NE(LocalViewRefusal(ShownCetMoment()).find("Ort"), std::string::npos);
}

// Berlin, 2012 (precise model): each contact's ring is centred where the
// contact's own angle puts it, counted from the top counter-clockwise: P
// north up, Z zenith up (observer/SkyAngles.h, checked against ERFA). At
// contacts I and IV the centre stands outside the rim by Venus's radius, at
// II and III inside it. Contact I lies at the upper left north up (P = 42
// degrees: north-east on the Sun, east to the left as the sky shows it).
TEST_F(LocalViewTest, ContactRingsStandAtTheirPositionAnglesOnTheRim)
{
    const TGeoPlace berlin{52.5244L * Degree, 13.4105L * Degree};
    PickPlace(berlin);
    for (const bool zenithUp : {false, true}) {
        SCOPED_TRACE(zenithUp ? "zenith up" : "north up");
        if (CurrentRun().LocalViewZenithUp != zenithUp)
            Ticks("o", 1);
        if (!CurrentRun().LocalViewShown)
            Ticks("l", 1);
        ASSERT_TRUE(CurrentRun().LocalViewShown);
        const TDiscTrack& track = LocalTrackAt(berlin, ShownCetMoment());
        ASSERT_FALSE(track.Points.empty());
        const TLocalViewFrame frame = LocalViewFrame(Side, track);
        const long double sunRadius = frame.SunRadiusPx;
        const long double sunSemidiameter = track.Events[GreatestTransit].SunSemidiameter;
        for (const TTransitEventIndex event : {ContactI, ContactII, ContactIII, ContactIV}) {
            SCOPED_TRACE(EventName(event));
            const TSkyAngles a = SkyAnglesAt(berlin, track.Circumstances.Events[event].JulianDate, TModel::Precise);
            const long double angle = zenithUp ? a.ZenithAngle : a.PositionAngle;
            const long double r = sunRadius * a.Separation / sunSemidiameter;
            const long double x = frame.CentreX - r * std::sin(angle), y = frame.CentreY - r * std::cos(angle);
            const long double venus = std::round(sunRadius * a.PlanetSemidiameter / sunSemidiameter);
            const bool exterior = event == ContactI || event == ContactIV;
            EXPECT_NEAR(r, sunRadius + (exterior ? venus : -venus), 1.0L) << "touching the rim";
            // The ring: a pixel of its colour within a pixel of every point of
            // a circle of Venus's radius about the expected centre.
            for (int k = 0; k < 16; ++k) {
                const long double t = k * Pi / 8;
                const long double px = x + venus * std::cos(t), py = y + venus * std::sin(t);
                bool found = false;
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        found = At(px + dx, py + dy) == ColorLightRed;
                EXPECT_TRUE(found) << "ring point " << k << " at " << px << "," << py;
            }
            if (event == ContactI && !zenithUp) {
                EXPECT_LT(x, frame.CentreX);
                EXPECT_LT(y, frame.CentreY);
            }
        }
    }
}

// Beijing sees the whole transit: the disc, the track and the rings turned
// by 180 degrees about the disc's centre are the inverted view, pixel for
// pixel up to the raster's rounding (a pixel of the same colour at most one
// pixel off); the texts, which stay upright, lie off the disc. The track
// runs through the disc compared, upright and turned.
TEST_F(LocalViewTest, TheInvertedViewIsTheUprightOneTurnedByHalfATurn)
{
    PickPlace(TGeoPlace{39.9075L * Degree, 116.3972L * Degree});
    Ticks("l", 1);
    ASSERT_TRUE(CurrentRun().LocalViewShown);
    const TLocalViewFrame frame = LocalViewFrame(Side, LocalTrackAt(CurrentRun().PickedPlace, ShownCetMoment()));
    const int32_t cx = static_cast<int32_t>(frame.CentreX), cy = static_cast<int32_t>(frame.CentreY);
    const long double within = frame.SunRadiusPx + 2;
    const std::vector<uint8_t> upright = SquareIndices();
    Ticks("i", 1);
    ASSERT_TRUE(CurrentRun().LocalViewInverted);
    const std::vector<uint8_t> inverted = SquareIndices();
    const auto index = [](const std::vector<uint8_t>& square, int32_t x, int32_t y) {
        return square[static_cast<size_t>(y) * Side + x];
    };
    int compared = 0, unmatched = 0, tracked = 0;
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x) {
            if (static_cast<long double>(std::hypot(x - cx, y - cy)) > within)
                continue;
            ++compared;
            const uint8_t want = index(upright, x, y);
            tracked += want == ColorRed;
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    const int32_t tx = 2 * cx - x + dx, ty = 2 * cy - y + dy;
                    found = tx >= 0 && ty >= 0 && tx < Side && ty < Side && index(inverted, tx, ty) == want;
                }
            unmatched += !found;
        }
    EXPECT_GT(compared, 3 * within * within) << "the whole disc";
    EXPECT_GT(tracked, 100) << "the track lies on the disc compared";
    EXPECT_EQ(unmatched, 0);
    EXPECT_NE(inverted, upright) << "the track is not symmetric about the centre";
}

// A film started from the local view shows the place's Sun in its frames
// (the disc's yellow at the square's centre, where the globe is blue or
// grey), and the local view stands again when it is written.
TEST_F(LocalViewTest, AFilmOfTheLocalViewShowsThePlacesSun)
{
    PickPlace(TGeoPlace{39.9075L * Degree, 116.3972L * Degree});
    Ticks("l", 1);
    ASSERT_TRUE(CurrentRun().LocalViewShown);
    const int32_t c = (Side - 1) / 2;
    StartFilm("film.gif");
    for (int frame = 0; frame < 3; ++frame) {
        ContinueFilm();
        EXPECT_EQ(PixelColorIndex(c, c), ColorYellow) << frame;
    }
    CancelFilm();
    Ticks("l", 1);
    EXPECT_NE(PixelColorIndex(c, c), ColorYellow) << "the globe again";
}

// Berlin, 2012: the table gives each contact and greatest transit in UT and
// in the place's civil time, on the zone's clock: Berlin keeps CEST, UT + 2 h,
// in June, and --zone puts the times on another clock (India, UT + 5:30,
// without summer time). The part of the transit after sunrise is given from
// and to in local time, with its length and its UT.
TEST_F(LocalViewTest, TheTableGivesEachEventInUtAndLocalTime)
{
    const TGeoPlace berlin{52.5244L * Degree, 13.4105L * Degree};
    PickPlace(berlin);
    const TDiscTrack& track = LocalTrackAt(berlin, ShownCetMoment());
    const std::vector<TVisibleSpan> spans = VisibleSpans(track);
    ASSERT_EQ(spans.size(), 1U) << "from sunrise to contact IV";
    const struct {
        const char* Zone;
        const char* ZoneLine;
        long double OffsetHours;
    } cases[] = {
        {"", "Ortszeit: Europe/Berlin (UTC+02:00)", 2},
        {"Asia/Kolkata", "Ortszeit: Asia/Kolkata (UTC+05:30)", 5.5L},
    };
    for (const auto& z : cases) {
        SCOPED_TRACE(z.ZoneLine);
        SetPlaceZone(z.Zone);
        const std::vector<std::string> lines = LocalViewTableLines(track);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), z.ZoneLine);
        const auto has = [&](const std::string& text) {
            for (const std::string& line : lines)
                if (line.find(text) != std::string::npos)
                    return true;
            return false;
        };
        for (int i = 0; i < TransitEventCount; ++i) {
            const long double jd = track.Circumstances.Events[i].JulianDate;
            const std::string row = std::string(EventName(static_cast<TTransitEventIndex>(i))) + " ";
            EXPECT_TRUE(has(row)) << row;
            const std::string times =
                FormatClockTime(ClockTimeOf(jd, 0)) + " " + FormatClockTime(ClockTimeOf(jd, z.OffsetHours));
            EXPECT_TRUE(has(times)) << EventName(static_cast<TTransitEventIndex>(i)) << ": " << times;
        }
        const TVisibleSpan& s = spans.front();
        const std::string local = "zu sehen " + FormatClockTime(ClockTimeOf(s.From, z.OffsetHours)) + "-" +
                                  FormatClockTime(ClockTimeOf(s.To, z.OffsetHours)) + " Ortszeit, ";
        EXPECT_TRUE(has(local)) << local;
        EXPECT_TRUE(
            has("(" + FormatClockTime(ClockTimeOf(s.From, 0)) + "-" + FormatClockTime(ClockTimeOf(s.To, 0)) + " UT)"));
    }
    SetPlaceZone("");
}

// The table's lines and, beside its last ones, the moment's lines fit the
// square side by side, in German and in the longer English, on the smallest
// and a large usual screen. Berlin sees the Sun rise during the transit and
// has a zone: the table is as long and as wide as it gets.
TEST_F(LocalViewTest, TheTableAndTheMomentFitBesideEachOtherInBothLanguages)
{
    const TGeoPlace berlin{52.5244L * Degree, 13.4105L * Degree};
    for (const bool inEnglish : {false, true}) {
        std::optional<EnglishCatalogue> english;
        if (inEnglish)
            english.emplace();
        for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
            SCOPED_TRACE(std::string(inEnglish ? "English " : "German ") + std::to_string(width) + "x" +
                         std::to_string(height));
            StartAtGreatestTransit(width, height);
            PickPlace(berlin);
            const TDiscTrack& track = LocalTrackAt(berlin, ShownCetMoment());
            const std::vector<std::string> table = LocalViewTableLines(track);
            const std::vector<std::string> moment =
                LocalViewMomentLines(track.Circumstances, JulianDate(ShownCetMoment().Date, ShownCetMoment().Time));
            ASSERT_GE(table.size(), moment.size());
            EXPECT_EQ(table[1].find("Local") != std::string::npos, inEnglish) << table[1];
            const TTextStateKeeper keeper;
            const int32_t size = SquareMax() + 1;
            SetFont(PanelFontName, LocalViewFontSize(size), 0);
            for (const std::string& line : table)
                EXPECT_LE(TextWidth(line) + 2 * CharWidth, size) << line;
            for (size_t k = 0; k < moment.size(); ++k) {
                const std::string& beside = table[table.size() - moment.size() + k];
                EXPECT_LE(CharWidth + TextWidth(moment[k]) + 2 * CharWidth + TextWidth(beside) + CharWidth, size)
                    << moment[k] << " | " << beside;
            }
        }
    }
}

// The longest horizontal run of white pixels off the disc: the sunrise or
// sunset note's white cell; the other texts are white strokes on black.
int32_t LongestWhiteRunOffDisc(const TLocalViewFrame& frame, int32_t size)
{
    int32_t longest = 0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0, run = 0; x < size; ++x) {
            const bool off = std::hypot(x - frame.CentreX, y - frame.CentreY) > frame.SunRadiusPx + 1;
            run = off && PixelColorIndex(x, y) == ColorWhite ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

// At the screens of 800x600, 1280x1024 and 1920x1080, north and zenith up,
// in German and in English, no text stands on the Sun's disc: inside its
// circle every pixel is the disc's, the track's or a ring's, Venus's disc of
// the shown moment aside. Beijing sees the whole transit; Berlin sees the
// Sun rise during it, and the note on the sunrise stands in its white cell
// off the disc, not on the dashed track where the Sun rises.
TEST_F(LocalViewTest, NoTextStandsOnTheDisc)
{
    const struct {
        const char* Name;
        TGeoPlace Place;
        bool Sunrise;
    } places[] = {
        {"Beijing", {39.9075L * Degree, 116.3972L * Degree}, false},
        {"Berlin", {52.52L * Degree, 13.41L * Degree}, true},
    };
    for (const bool inEnglish : {false, true})
        for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}, std::pair{1920, 1080}})
            for (const auto& place : places) {
                std::optional<EnglishCatalogue> english;
                if (inEnglish)
                    english.emplace();
                StartAtGreatestTransit(width, height);
                PickPlace(place.Place);
                for (const bool zenithUp : {false, true}) {
                    SCOPED_TRACE(std::string(place.Name) + " " + std::to_string(width) + "x" + std::to_string(height) +
                                 (zenithUp ? " zenith up" : "") + (inEnglish ? " English" : ""));
                    SetLocalViewOrientation(zenithUp, false);
                    DrawLocalView(ShownCetMoment(), SquareMax());
                    const int32_t size = SquareMax() + 1;
                    const TDiscTrack& track = LocalTrackAt(place.Place, ShownCetMoment());
                    ASSERT_EQ(track.HorizonCrossings.size(), place.Sunrise ? 1u : 0u);
                    const TLocalViewFrame frame = LocalViewFrame(size, track);
                    const TSkyAngles now = SkyAnglesAt(
                        place.Place, JulianDate(ShownCetMoment().Date, ShownCetMoment().Time), TModel::Precise);
                    long double vx = 0, vy = 0;
                    LocalViewPoint(frame, now, zenithUp, false, vx, vy);
                    const long double venus = frame.SunRadiusPx * now.PlanetSemidiameter / now.SunSemidiameter + 2;
                    int onDisc = 0, texts = 0, offDisc = 0;
                    for (int32_t y = 0; y < size; ++y)
                        for (int32_t x = 0; x < size; ++x) {
                            const int32_t index = PixelColorIndex(x, y);
                            if (std::hypot(x - frame.CentreX, y - frame.CentreY) > frame.SunRadiusPx - 1) {
                                offDisc += index == ColorWhite;
                                continue;
                            }
                            if (std::hypot(x - vx, y - vy) <= venus)
                                continue;
                            ++onDisc;
                            texts += index != ColorYellow && index != ColorRed && index != ColorLightRed &&
                                     index != ColorDarkGray;
                        }
                    EXPECT_GT(onDisc, 3 * frame.SunRadiusPx * frame.SunRadiusPx);
                    EXPECT_EQ(texts, 0);
                    EXPECT_GT(offDisc, 2000) << "the texts are drawn beside the disc";
                    EXPECT_GT(frame.SunRadiusPx, 0.2L * size) << "the disc stays large";
                    const int32_t note = LongestWhiteRunOffDisc(frame, size);
                    if (place.Sunrise)
                        EXPECT_GT(note, 10 * CharWidth) << "the note on the sunrise, off the disc";
                    else
                        EXPECT_LT(note, 2 * CharWidth) << "no note where the Sun stays up";
                }
            }
}

}  // namespace
