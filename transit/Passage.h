#pragma once
// The passage of the shadow's disc across the Earth's disc, and the moments
// of a film's frames over it (the film itself: views/Film.h).
//
// The passage runs from the first exterior contact anywhere on the Earth to
// the last: the circle on which Venus touches the Sun's disc from outside
// (the shadow widened by Venus's radius scaled to the Earth, as the local
// contacts I and IV take it) touches the Earth's disc when the distance of
// ShadowCentre from the Earth's centre is that circle's radius + 1 Earth
// radius. The passage is looked for within
// PassageSearchHours of the shown moment; once the discs are found to overlap
// there, the film runs from their first touch to their last, wherever those
// lie. Frames lie one minute apart while the shadow's edge crosses the
// Earth's disc: at the entry, from the first touch until the Earth's disc is
// wholly inside that circle (distance its radius - 1), counted on from the first touch,
// and at the exit, from the moment it is uncovered again until the last
// touch, counted back from the last touch. In between they are spaced evenly
// (both ends included, a minute apart at the closest unless the whole span
// is shorter) so that the film has
// FilmTargetFrames frames when the two crossings leave room for it; a shadow
// that never covers the whole disc gives one frame at its closest approach
// there. Without a touch the film covers FallbackHalfHours either side of the
// shown moment in FilmTargetFrames + 1 frames (3.6 minutes apart, the shown
// moment in the middle). Every frame stays FilmFrameDelay hundredths of a
// second; the film loops for ever.
//
#include <cstdint>
#include <functional>
#include <vector>

#include "transit/Shadow.h"

inline constexpr long double PassageSearchHours = 12;
inline constexpr long double FallbackHalfHours = 3;
inline constexpr int32_t FilmTargetFrames = 100;
inline constexpr long double CrossingFrameSeconds = 60;
// The touches are found to this distance from RSchatten + 1, Earth radii.
inline constexpr long double PassageTolerance = 1e-7L;

// The radius of the exterior contact circle of the shadow, Earth radii: the
// shadow's radius + the planet's radius scaled to the Earth.
long double ExteriorContactRadius(const TShadow& shadow);

// What the search needs of one moment (Julian Date, UT).

struct TPassageSample {
    long double EdgeDistance = 0;  // |Centre| - ExteriorContactRadius(), Earth radii
    // Days until the shadow's centre would pass closest to the Earth's centre
    // if it moved on in a straight line at its present velocity.
    long double DaysToClosest = 0;
};
using TPassageSampler = std::function<TPassageSample(long double julianDate)>;
// The shadow at the Julian Date (UT) in the model.
TPassageSample SamplePassage(long double julianDate, TModel model, TPlanet planet = TPlanet::Venus);

struct TPassage {
    bool Touches = false;
    // Julian Dates (UT). First and last touch: edge distance +1; Covered and
    // Uncovered: -1, or both the closest approach when the Earth's disc is
    // never wholly inside the shadow's. Without a touch, the span of the
    // fallback film.
    long double FirstTouch = 0, Covered = 0, Uncovered = 0, LastTouch = 0;
};
// The passage near the moment. An overlap that does not end within
// PassageSearchHours of the closest approach raises ArithmeticError.
TPassage FindPassage(long double julianDate, const TPassageSampler& sample);
// FindPassage with the samples of the model.
TPassage FindPassage(long double julianDate, TModel model, TPlanet planet = TPlanet::Venus);
// The frames' moments (Julian Dates, UT) in order.
std::vector<long double> FilmFrameMoments(const TPassage& passage);
