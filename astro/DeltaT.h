#pragma once
// Delta T = TT - UT: how far the Earth's rotation time (UT, the time of the
// clock and of sidereal time) lags the uniform time the series are written in
// (TT, dynamical time). From the polynomial expressions that Espenak and Meeus
// published with the Five Millennium Canon of Solar Eclipses (NASA TP-2006-
// 214141), a fit to the historical record and to measured values up to 2005
// with an extrapolation beyond.

// Given: a decimal year (2012.5 is the middle of 2012; DecimalYear of a UT
// Julian Date is close enough). Returned: Delta T = TT - UT, seconds.
// Valid from -1999 to +3000, where the Canon gives it; the fit reproduces the
// measured values since 1900 to better than 0.1 s up to 2005 (Espenak and
// Meeus, above) and drifts to about +1 s by 2012 (67.8 s against the 66.8 s
// that IERS Bulletin B's UT1 - UTC gives for mid-2012). Outside that range the long-term parabola
// -20 + 32 u^2 (u centuries from 1820), which the expressions themselves use
// before -500 and after 2150, is carried on: a rough estimate, uncertain by
// hours over millennia. A year that is not finite raises ArithmeticError.
long double DeltaTSeconds(long double year);

// The decimal year of a Julian Date (UT or TT alike): 2000.0 plus Julian
// years of 365.25 days from J2000.0 (JD 2451545.0). Close enough to the
// calendar year for Delta T, which changes by well under a second in a month.
long double DecimalYear(long double julianDate);
