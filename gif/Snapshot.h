#pragma once
// The screen snapshot: a part of the drawing kernel's picture written as a
// GIF file by the program's own encoder (GIF.h).

#include <cstdint>
#include <functional>
#include <string>

#include "files/OutputFile.h"

// WriteGifFile of the rectangle (x1, y1)-(x2, y2), inclusive, with the
// kernel's nominal palette (not the colours the surface really stores, so
// that readers show exactly the requested colours) and PixelColorIndex. With
// TReplace::Never an existing file of that name is refused instead.
void SaveSnapshotGif(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     TReplace replace = TReplace::Allowed);

// Saves the rectangle as the first free numbered name nameOf(n), n from
// `first` on, and returns n. The name is claimed only when the picture is
// complete and never replaces a file: when another program takes the name
// meanwhile (parallel runs in one folder), the next number is tried. Past
// `last` an IoError says that the numbers are used up.
int64_t SaveNumberedSnapshotGif(const std::function<std::string(int64_t)>& nameOf, int64_t first, int64_t last,
                                int32_t x1, int32_t y1, int32_t x2, int32_t y2);
