#pragma once
// What the tests of the precise model share: the arcsecond, published UT
// clock times as Julian Dates, and a fixture that starts and ends every test
// without fitted windows, so that no test sees another's.

#include <gtest/gtest.h>

#include "astro/Calendar.h"
#include "astro/PrecisePositions.h"

inline constexpr long double Arcsecond = Pi / (180 * 3600);

// Julian Date (UT) of a UT date and clock time.
inline long double UT(TCalendarDate date, int hour, int minute, long double second)
{
    return JulianDate(date, 1.00L) + (hour * 3600 + minute * 60 + second) / SecondsPerDay;
}

class FreshFittedPlaces : public ::testing::Test {
protected:
    void SetUp() override { ResetFittedPlaces(); }
    void TearDown() override { ResetFittedPlaces(); }
};
