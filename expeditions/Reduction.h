#pragma once
// Replaying timed contacts against the precise model, and the solar parallax
// from them. The parallax enters the model as the ratio of the Earth's radius
// to the astronomical unit: a contact seen from a place is computed with the
// place's geocentric vector scaled by sin(pi) / sin(pi0), pi0 the parallax of
// the IAU 2012 au, which is the same as changing the Earth-Sun scale.
//
// Errors (the batch exits 2 on them): one German DataFormatError naming the
// line, for a contact that does not happen at the place, one more than half
// an hour from the predicted instant, one with the Sun below the horizon,
// fewer than two usable observations or no transit near the timings.

#include <cstdint>
#include <string>
#include <vector>

#include "expeditions/Observations.h"

// The parallax of the mean distance for the IAU 2012 au and the WGS84
// equatorial radius, arcseconds (8.794143).
long double ModernSolarParallax();

// One usable observation against the model.
struct TReplayed {
    TObservation Observation;
    long double PredictedUT = 0;        // Julian Date, UT
    long double DifferenceSeconds = 0;  // observed less predicted
};

// The usable observations with their predicted contacts at today's parallax.
std::vector<TReplayed> Replay(const std::vector<TObservation>& observations);

// CSV lines: the header station,beobachter,breite,laenge,kontakt,
// beobachtet_ut,vorhergesagt_ut,differenz_s,quelle, then one per observation;
// latitude and east longitude in degrees.
std::vector<std::string> ReplayLines(const std::vector<TReplayed>& replayed);

// One equation of the reduction: an instant, or where one observer timed both
// contacts of a pair (II and III, or I and IV) Halley's duration.
struct TResidual {
    std::string Name;  // station (observer), contact or contacts
    long double Seconds = 0;
    int32_t Timings = 1;  // 2 for a duration
};

// The least-squares solution.
//   Parallax, ParallaxSigma      arcseconds; the sigma from the residuals'
//                                scatter, NaN when there are as many
//                                unknowns as equations
//   UnitKm, UnitSigmaKm          the astronomical unit that goes with it
//   OffsetSeconds                per contact kind, the observers' definition
//                                of contact (0 where not solved for)
//   Used, Rejected               equations kept; those beyond 5 sigma, named
struct TReduction {
    long double Parallax = 0, ParallaxSigma = 0, UnitKm = 0, UnitSigmaKm = 0;
    long double OffsetSeconds[DiscContactCount] = {};
    std::vector<TResidual> Residuals, Rejected;
};

// The reduction of the usable observations.
TReduction ReduceParallax(const std::vector<TObservation>& observations);

// The result as text lines (German): the parallax, the astronomical unit,
// the counts, the rejected equations and the table of residuals.
std::vector<std::string> ReductionText(const TReduction& reduction);
