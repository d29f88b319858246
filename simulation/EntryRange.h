#pragma once
// The moments and drawing scales the program accepts, in the dialog and on
// the command line alike.
//
// Dates: a month from 1 to 12 and a day of that month (Gregorian from
// 15.10.1582 on, Julian before; the days 5 to 14 October 1582 do not exist).
//
// Moments: the years -4000 to 8000 (astronomical numbering, CET as entered;
// a clock time beyond the day rolls over and counts where it lands).
// The series stay a sound picture of the planets' motion there, with an
// accuracy that falls away from the year 2000, and Delta T's long-term
// parabola, the usual extrapolation beyond the historical record, is about
// a day and a half at either end (Delta T is uncertain by hours there).
// Beyond that, sidereal time and the series' secular terms lose their
// meaning, and far beyond it the arithmetic overflows.
//
// Scales: SmallestScale to LargestScale Earth radii, from an Earth disc many
// screens wide to the whole shadow as a small disc.

#include <cstdint>
#include <string>

#include "astro/Calendar.h"

inline constexpr int32_t FirstSupportedYear = -4000;
inline constexpr int32_t LastSupportedYear = 8000;
inline constexpr long double SmallestScale = 0.01L;  // Earth radii
inline constexpr long double LargestScale = 10000;   // Earth radii

// Empty when the date exists, the moment (CET date and h.mm clock time) and
// the scale are supported; otherwise the message in the language in use
// (Windows-1252) naming the range and what to enter.
std::string RefusedEntry(const TCalendarDate& date, long double time, long double scale);
