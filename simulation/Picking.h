#pragma once
// The way from a screen pixel to a place on the drawn globe and back, through
// the drawing kernel's world-to-screen mapping and Drehmatrix (the transit
// module's turn of the Earth into the drawing frame, which looks from the Sun).

#include <cstdint>

#include "transit/Contacts.h"
#include "vecmath/Mathe.h"

// The place's unit vector in the drawing frame (Drehmatrix applied), and back:
// the place in the direction of a (non-zero) vector of the drawing frame.
TVector PlaceInDrawingFrame(const TGeoPlace& place);
TGeoPlace PlaceFromDrawingFrame(TVector p);
// The place under the centre of a screen pixel, through the kernel's world
// window and Drehmatrix, on the hemisphere that faces the viewer (y < 0).
// False when the pixel lies off the drawn globe; a pixel on the rim (up to half
// a pixel beyond the unit circle) picks the place just inside the limb.
bool PlaceAtPixel(int32_t column, int32_t row, TGeoPlace& place);
// The pixel the place is drawn at; false (column and row set all the same)
// when it lies on the far side of the globe or on the limb (y >= 0).
bool PixelOfPlace(const TGeoPlace& place, int32_t& column, int32_t& row);
