#pragma once
// A place on the program's spherical Earth to and from a shadow's drawing
// frame, for tests that link the model alone.
#include <algorithm>
#include <cmath>

#include "transit/Contacts.h"
#include "transit/Shadow.h"

inline TVector InDrawingFrame(const TShadow& shadow, const TGeoPlace& place)
{
    TVector p = PolarToVector(TPolar{1, place.Longitude, place.Latitude});
    MatrixTimesVector(shadow.Drehmatrix, p);
    return p;
}

inline TGeoPlace PlaceAt(const TShadow& shadow, TVector p)
{
    // Drehmatrix is a rotation: its transpose turns back.
    TMatrix inverse;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            inverse.M[i][j] = shadow.Drehmatrix.M[j][i];
    MatrixTimesVector(inverse, p);
    return TGeoPlace{std::asin(std::clamp(p.Z / p.Length, -1.0L, 1.0L)), std::atan2(p.Y, p.X)};
}
