#pragma once
// Venus's heliocentric position from the VEN200 series, the default model's
// Venus, referred to the mean ecliptic and equinox of date. Time scale and
// accuracy: the default model's, stated once in astro/Sun.h.

// Given: T, Julian centuries from J2000.0; the series mean TT, the default
// model passes UT.
// Returned: heliocentric ecliptic longitude L (radians, -2 pi < L < 2 pi,
// sign kept), latitude B (radians) and distance R (AU), mean ecliptic and
// equinox of date, geometric: where Venus stands at T, not where the light
// seen at T left it.
void VenusPosition(long double T, long double& L, long double& B, long double& R);
