#pragma once
// The Sun's geocentric position from the SUN200 series, the default model's
// Sun. Longitude and latitude refer to the mean ecliptic and equinox of date.
//
// The default model's time: the series are written in TT (dynamical time),
// but the program evaluates them at UT (astro/Calendar.h: the entered CET
// less one hour), without Delta T, and takes Venus where it stands rather
// than where its light left it. Its accuracy, measured, is one statement:
// its contact times run 4.4 to 6.2 minutes early against 31 published local
// contacts of 2004 and 2012 (Planetarium de Montreal, CalSky, transitofvenus.nl
// and others, each named in the test), measured by
//   ContactsTest.DefaultModelRunsAboutFiveMinutesEarly
// in tests/transit/ContactsTest.cpp, and 4.5 to 6.3 minutes early against
// the precise model (63 contacts over the Earth), measured by
//   ContactsTest.DefaultModelLeadIsTheOneTheScreenStates
// in the same file. The missing light
// time puts it about six minutes early, the missing Delta T a minute late.
// The screen rounds this up to whole minutes (DefaultModelLeadMinutes,
// views/StatusColumn.h).

// Given: T, Julian centuries from J2000.0; the series mean TT, the default
// model passes UT (above).
// Returned: geocentric ecliptic longitude L (radians, -2 pi < L < 2 pi, sign
// kept), latitude B (radians) and distance R (AU), mean ecliptic and equinox
// of date, geometric (no aberration, no light time).
void SunPosition(long double T, long double& L, long double& B, long double& R);
