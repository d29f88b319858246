#pragma once
// The moment of an event: where a function of time changes sign. Scale and
// unit of the argument are the caller's (the contacts search in UT Julian
// Dates); tolerance is in the same unit.

#include <functional>

// The root of f between a and b, where f changes sign (fa = f(a), fb = f(b)),
// by regula falsi with the Illinois modification: an end that stays twice
// has its weight halved, so that both ends close in. Stops when the bracket
// is narrower than tolerance or after 200 steps; returns its middle then.
long double RootBetween(const std::function<long double(long double)>& f, long double a, long double fa, long double b,
                        long double fb, long double tolerance);
