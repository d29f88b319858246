// The film of a passage: the search for the first and the last touch of the
// shadow's disc with the Earth's disc, the frames' moments, and the film
// itself read back by giflib frame by frame against the scene drawn for each
// frame's moment.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "astro/Calendar.h"
#include "base/Errors.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "tests/gif/GifFilmTestSupport.h"
#include "tests/support/StartedProgram.h"
#include "transit/Contacts.h"
#include "views/StatusColumn.h"

namespace {

constexpr long double Day = 86400;  // seconds
constexpr long double Minute = 60 / Day;

// |ShadowCentre| less the exterior contact circle's radius at a moment given
// as hours after 5.6.2012 0.00 CET, on a path of its own: the date stays, and
// the h.mm time runs past 24.
long double EdgeDistanceAt(long double julianDate)
{
    const TCalendarDate date{5, 6, 2012};
    const long double hours = (julianDate - JulianDate(date, 0)) * 24;
    const long double time = std::floor(hours) + (hours - std::floor(hours)) * 0.6L;
    const TShadow shadow = ShadowAt({date, time}, ModelInUse());
    return std::hypot(shadow.Centre.X, shadow.Centre.Z) - ExteriorContactRadius(shadow);
}

// A shadow moving in a straight line: its centre at (Miss, 0, Speed * (t - T0))
// Earth radii, of constant radius 40. The touches lie where
// Miss^2 + Speed^2 (t - T0)^2 = 41^2.
long double Miss = 0;
constexpr long double Speed = 288;  // Earth radii a day (12 an hour)
constexpr long double T0 = 2456084.5L;
constexpr long double Radius = 40;

TPassageSample StraightShadow(long double t)
{
    TPassageSample s;
    s.EdgeDistance = std::hypot(Miss, Speed * (t - T0)) - Radius;
    s.DaysToClosest = T0 - t;
    return s;
}

TPassageSample EndlessShadow(long double)
{
    return TPassageSample{0, 0};
}

void ExpectNearDays(long double got, long double want, long double toleranceSeconds, const char* what)
{
    EXPECT_NEAR(static_cast<double>((got - want) * Day), 0, static_cast<double>(toleranceSeconds)) << what;
}

}  // namespace

// The passage of 5./6.6.2012: at the first and the last touch the shadow's
// centre lies the exterior contact circle's radius + 1 from the Earth's
// centre; a minute earlier (later) they are apart. Published geocentric contacts (NASA eclipse
// web site, F. Espenak): I 22:09:38, IV 04:49:35 UT; the shadow touches the
// Earth's disc a few minutes from those moments.
TEST(Passage, FirstAndLastTouchOfJune2012)
{
    const long double entered = JulianDate({5, 6, 2012}, 23.14L);
    const TPassage p = FindPassage(entered, ModelInUse());
    ASSERT_TRUE(p.Touches);
    EXPECT_NEAR(static_cast<double>(EdgeDistanceAt(p.FirstTouch) - 1), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(EdgeDistanceAt(p.LastTouch) - 1), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(EdgeDistanceAt(p.Covered) + 1), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(EdgeDistanceAt(p.Uncovered) + 1), 0, 1e-6);
    EXPECT_GT(EdgeDistanceAt(p.FirstTouch - Minute), 1);
    EXPECT_LT(EdgeDistanceAt(p.FirstTouch + Minute), 1);
    EXPECT_GT(EdgeDistanceAt(p.LastTouch + Minute), 1);
    const long double contactI = JulianDate({5, 6, 2012}, 23.09L) + 38 / Day;  // CET
    const long double contactIV = JulianDate({6, 6, 2012}, 5.49L) + 35 / Day;
    ExpectNearDays(p.FirstTouch, contactI, 15 * 60, "first touch");
    ExpectNearDays(p.LastTouch, contactIV, 15 * 60, "last touch");
    // Searched for from any moment within 12 hours, it is the same passage.
    for (const long double from : {p.FirstTouch - 11.5L / 24, p.LastTouch + 11.5L / 24}) {
        const TPassage again = FindPassage(from, ModelInUse());
        ASSERT_TRUE(again.Touches);
        ExpectNearDays(again.FirstTouch, p.FirstTouch, 0.01L, "first touch found again");
        ExpectNearDays(again.LastTouch, p.LastTouch, 0.01L, "last touch found again");
    }
}

// The earliest contact I (sign +1) or latest IV (-1) anywhere on the Earth
// by the local contacts: a 10-degree grid, then 1 degree around its best.
long double ExtremeContact(TTransitEventIndex event, int sign, long double moment)
{
    const TCetMoment m = CetMomentOf(moment);
    long double best = 0, bestLatitude = 0, bestLongitude = 0;
    bool found = false;
    const auto look = [&](long double latitude, long double longitude) {
        const TLocalCircumstances c = ComputeLocalCircumstances(TGeoPlace{latitude * Pi / 180, longitude * Pi / 180},
                                                                m.Date, m.Time, ModelInUse());
        const TTransitEvent& e = c.Events[event];
        if (e.Occurs && (!found || sign * e.JulianDate < sign * best)) {
            found = true;
            best = e.JulianDate;
            bestLatitude = latitude;
            bestLongitude = longitude;
        }
    };
    for (long double latitude = -85; latitude <= 85; latitude += 10)
        for (long double longitude = -180; longitude < 180; longitude += 10)
            look(latitude, longitude);
    const long double aroundLatitude = bestLatitude, aroundLongitude = bestLongitude;
    for (long double dLatitude = -10; dLatitude <= 10; dLatitude += 1)
        for (long double dLongitude = -10; dLongitude <= 10; dLongitude += 1)
            if (std::fabs(aroundLatitude + dLatitude) <= 90)
                look(aroundLatitude + dLatitude, aroundLongitude + dLongitude);
    return best;
}

// The film starts at the earliest contact I anywhere on the Earth and ends at
// the latest IV (2012: Montreal's I at 22:03:42 UT, Planetarium de
// Montreal, came six minutes before the geocentric 22:09:38 of NASA/GSFC;
// the film must not start after it). The grid's best place lies within half a degree of the true
// one, where the contact time is flat to a hundredth of a second.
TEST(Passage, BracketsTheEarliestContactIAndTheLatestIV)
{
    const long double entered = JulianDate({5, 6, 2012}, 23.14L);
    for (const bool precise : {false, true}) {
        SetModelInUse(precise ? TModel::Precise : TModel::Series);
        const TPassage p = FindPassage(entered, ModelInUse());
        ASSERT_TRUE(p.Touches);
        const long double earliestI = ExtremeContact(ContactI, +1, entered);
        const long double latestIV = ExtremeContact(ContactIV, -1, entered);
        const long double slack = precise ? 3 / Day : 0.1L / Day;
        EXPECT_LE(p.FirstTouch, earliestI + slack) << (precise ? "precise" : "default");
        EXPECT_GE(p.LastTouch, latestIV - slack) << (precise ? "precise" : "default");
        EXPECT_GT(p.FirstTouch, earliestI - 30 / Day) << "no earlier than needed";
        EXPECT_LT(p.LastTouch, latestIV + 30 / Day) << "no later than needed";
    }
    SetModelInUse(TModel::Series);
}

TEST(Passage, FarFromATransitTheFilmCoversSixHours)
{
    const long double noon = JulianDate({1, 1, 2000}, 12.00L);
    const TPassage p = FindPassage(noon, ModelInUse());
    EXPECT_FALSE(p.Touches);
    const std::vector<long double> frames = FilmFrameMoments(p);
    ASSERT_EQ(frames.size(), 101u);
    ExpectNearDays(frames.front(), noon - 3.0L / 24, 1e-6L, "start");
    ExpectNearDays(frames[50], noon, 1e-6L, "the shown moment in the middle");
    ExpectNearDays(frames.back(), noon + 3.0L / 24, 1e-6L, "end");
    ExpectNearDays(frames[1] - frames[0], 3.6L * Minute, 1e-6L, "spacing");
}

// A shadow in straight-line motion, whose touches are known exactly: the
// search finds them to 1e-6 Earth radii, and the moments of full cover
// where the Earth's disc fits wholly inside the shadow's.
TEST(Passage, StraightLineMotion)
{
    struct Case {
        long double Miss;  // Earth radii from the Earth's centre at closest approach
        bool Touches, Covered;
    };
    const Case cases[] = {{0, true, true}, {30, true, true}, {39.5L, true, false}, {41.5L, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Miss));
        Miss = c.Miss;
        const long double shown = T0 + 0.1L;
        const TPassage p = FindPassage(shown, StraightShadow);
        ASSERT_EQ(p.Touches, c.Touches);
        if (!c.Touches) {
            ExpectNearDays(p.FirstTouch, shown - 3.0L / 24, 1e-6L, "fallback start");
            continue;
        }
        const long double touch = std::sqrt(41 * 41 - c.Miss * c.Miss) / Speed;
        EXPECT_NEAR(static_cast<double>(StraightShadow(p.FirstTouch).EdgeDistance - 1), 0, 1e-6);
        ExpectNearDays(p.FirstTouch, T0 - touch, 1e-3L, "first touch");
        ExpectNearDays(p.LastTouch, T0 + touch, 1e-3L, "last touch");
        if (c.Covered) {
            const long double cover = std::sqrt(39 * 39 - c.Miss * c.Miss) / Speed;
            ExpectNearDays(p.Covered, T0 - cover, 1e-3L, "covered");
            ExpectNearDays(p.Uncovered, T0 + cover, 1e-3L, "uncovered");
        } else {
            ExpectNearDays(p.Covered, T0, 1, "closest approach");
            EXPECT_EQ(p.Covered, p.Uncovered);
        }
    }
}

TEST(Passage, AnOverlapWithoutEndIsAnError)
{
    EXPECT_THROW(FindPassage(T0, EndlessShadow), ArithmeticError);
}

// Frames a minute apart from the first touch and up to the last, evenly
// spaced in between, about 100 in all.
TEST(FilmFrames, MinutesAtTheCrossingsEvenlyInBetween)
{
    struct Case {
        const char* Name;
        long double Covered, Uncovered, Last;  // minutes after the first touch
        size_t Entry, Middle, Exit;
    };
    const Case cases[] = {
        {"2012-like", 10.5L, 300.5L, 312, 11, 77, 12},
        {"never wholly covered", 14.2L, 14.2L, 28, 15, 1, 14},
        {"long crossings", 59.5L, 90.5L, 150, 60, 2, 60},
        {"short middle", 10.5L, 20.7L, 30.4L, 11, 11, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPassage p{true, T0, T0 + c.Covered * Minute, T0 + c.Uncovered * Minute, T0 + c.Last * Minute};
        const std::vector<long double> frames = FilmFrameMoments(p);
        ASSERT_EQ(frames.size(), c.Entry + c.Middle + c.Exit);
        EXPECT_EQ(frames.front(), p.FirstTouch);
        EXPECT_EQ(frames.back(), p.LastTouch);
        for (size_t i = 1; i < c.Entry; ++i)
            ExpectNearDays(frames[i] - frames[i - 1], Minute, 1e-4L, "entry");
        for (size_t i = frames.size() - c.Exit + 1; i < frames.size(); ++i)
            ExpectNearDays(frames[i] - frames[i - 1], Minute, 1e-4L, "exit");
        ExpectNearDays(frames[c.Entry], p.Covered, 1e-4L, "middle starts at full cover");
        ExpectNearDays(frames[c.Entry + c.Middle - 1], p.Uncovered, 1e-4L, "middle ends where it ends");
        for (size_t i = c.Entry + 1; i < c.Entry + c.Middle; ++i) {
            ExpectNearDays(frames[i] - frames[i - 1], (p.Uncovered - p.Covered) / (c.Middle - 1), 1e-4L, "middle");
            EXPECT_GE((frames[i] - frames[i - 1]) * Day, 60 - 1e-4L);
        }
    }
}

TEST(FilmName, LikeTheSnapshotsButDistinct)
{
    ProgramBaseName = "venusschatten";
    EXPECT_EQ(FilmFileName(1), "venusschatten-film01.gif");
    EXPECT_EQ(FilmFileName(42), "venusschatten-film42.gif");
    EXPECT_EQ(FilmFileName(100), "venusschatten-film100.gif");
}

// On a square screen the texts at the top right lie in the drawing square,
// so every frame must equal what the start draws when the frame's moment and
// texts are entered.
TEST_F(StartedProgram, EachFrameIsTheSceneOfItsMoment)
{
    StartOn(96, 96);
    MoveShownMoment(7200);
    AnimationStep();
    const std::vector<uint8_t> shownScene = SquareIndices();
    const std::vector<long double> moments = FilmFrameMoments(FindPassage(ShownJulianDate(), ModelInUse()));
    ASSERT_EQ(WriteFilm("film.gif"), static_cast<int32_t>(moments.size()));
    EXPECT_EQ(SquareIndices(), shownScene) << "the shown moment's scene again";

    const TGiflibFilm film = DecodeFilmWithGiflib("film.gif");
    EXPECT_EQ(film.ScreenWidth, 96);
    EXPECT_EQ(film.LoopCount, 0);
    ASSERT_EQ(film.Frames.size(), moments.size());
    for (size_t k = 0; k < moments.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(film.Frames[k].Delay, FilmFrameDelay);
        const TSceneMoment scene = SceneMomentAt(moments[k]);
        // "6.6.2012" and "1.29 MEZ" as typed.
        const size_t dot1 = scene.DateText.find('.'), dot2 = scene.DateText.rfind('.');
        DayText = scene.DateText.substr(0, dot1);
        MonthText = scene.DateText.substr(dot1 + 1, dot2 - dot1 - 1);
        YearText = scene.DateText.substr(dot2 + 1);
        TimeText = scene.TimeText.substr(0, scene.TimeText.find(' '));
        TransitDate = scene.Moment.Date;
        TransitTime = scene.Moment.Time;
        ComputeAndDrawScene();
        EXPECT_TRUE(film.Frames[k].Pixels == SquareIndices());
    }
}

TEST_F(StartedProgram, TheCaptionShowsTheProgressAndTheRunAfterwards)
{
    StartFilm("film.gif");
    std::vector<std::string> captions = {StatusText};
    while (FilmInProgress()) {
        ContinueFilm();
        captions.push_back(StatusText);
    }
    ASSERT_EQ(captions.size(), 101u);
    EXPECT_EQ(captions[0], "Film film.gif: Bild 1 von 100");
    EXPECT_EQ(captions[99], "Film film.gif: Bild 100 von 100");
    EXPECT_EQ(captions[100], RunningCaption);
}

TEST_F(StartedProgram, AFailedFilmLeavesNothingBehind)
{
    EXPECT_THROW(StartFilm("nowhere/film.gif"), IoError);
    EXPECT_FALSE(FilmInProgress());

    const std::vector<uint8_t> shownScene = SquareIndices();
    StartFilm("film.gif");
    ContinueFilm();
    std::filesystem::rename("grenze_1.bin", "grenze.away");  // the next frame cannot be drawn
    EXPECT_THROW(ContinueFilm(), std::runtime_error);
    EXPECT_FALSE(FilmInProgress());
    EXPECT_EQ(StatusText, RunningCaption);
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().string().find("film"), std::string::npos) << entry.path();

    std::filesystem::rename("grenze.away", "grenze_1.bin");
    AnimationStep();
    EXPECT_EQ(SquareIndices(), shownScene) << "the next step draws the shown moment again";
}

// Ctrl+C in the window ends the program through EndProgramNow while a film
// is half written: its temporary file goes, the older film stays.
TEST_F(StartedProgram, EndingTheProgramDuringAFilmRemovesItsTemporaryFile)
{
    std::filesystem::create_directory("ende");
    std::ofstream("ende/film.gif") << "older";
    EXPECT_EXIT(
        {
            StartFilm("ende/film.gif");
            ContinueFilm();
            EndProgramNow(FilmInProgress() ? 0 : 99);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("ende"), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(FileContent("ende/film.gif"), "older");
}

// The caption is the program's Windows-1252 text; a film's name from the
// file system (UTF-8) appears in it converted once.
TEST_F(StartedProgram, TheCaptionShowsANonAsciiFilmNameOnce)
{
    StartFilm("Durchgang-\xC3\xBC.gif");
    EXPECT_EQ(StatusText, "Film Durchgang-\xFC.gif: Bild 1 von 100");
    CancelFilm();
}
