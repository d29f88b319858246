// What the panel costs after a click: the four contacts and greatest transit
// of one place, in the default and in the precise model (with the fitted
// geometry or windows of places kept from the click before, and fitted anew),
// and the scan alone for a moment without a transit.
#include <benchmark/benchmark.h>

#include "astro/PrecisePositions.h"
#include "simulation/RunState.h"
#include "simulation/Transit.h"
#include "transit/Contacts.h"

namespace {

const TGeoPlace Montreal{45.517L * Pi / 180, -73.567L * Pi / 180};

// With fitAnew the moment alternates by a minute, so that every call fits
// the places around its moment anew, as after a change of the shown moment.
void LocalCircumstances(benchmark::State& state, bool precise, TCalendarDate date, bool fitAnew = false)
{
    SetModelInUse(precise ? TModel::Precise : TModel::Series);
    ResetFittedPlaces();
    long double time = 2.30L;
    for (auto _ : state) {
        if (fitAnew)
            time = time == 2.30L ? 2.31L : 2.30L;
        benchmark::DoNotOptimize(ComputeLocalCircumstances(Montreal, date, time, ModelInUse()));
    }
    SetModelInUse(TModel::Series);
}

}  // namespace

BENCHMARK_CAPTURE(LocalCircumstances, Default2012, false, TCalendarDate{6, 6, 2012})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LocalCircumstances, Default2012FitAnew, false, TCalendarDate{6, 6, 2012}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LocalCircumstances, Precise2012, true, TCalendarDate{6, 6, 2012})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LocalCircumstances, Precise2012FitAnew, true, TCalendarDate{6, 6, 2012}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LocalCircumstances, NoTransit2013, false, TCalendarDate{6, 6, 2013})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
