#include "gif/Snapshot.h"

#include <algorithm>

#include "base/Translation.h"
#include "gif/GIF.h"
#include "gif/GifFilm.h"

#include "graphics/DrawingKernel.h"

void SaveSnapshotGif(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TReplace replace)
{
    GifColorMap = NominalColorMap();
    // The slot holds PixelColorIndex afterwards, but the pixels are read a row
    // at a time: the kernel's row read gives the same indices about ten times
    // faster than a million calls of PixelColorIndex.
    GifPixelSource = PixelColorIndex;
    WriteGifFileRows(name, x1, y1, x2, y2, PixelColorIndexRow, replace);
}

int64_t SaveNumberedSnapshotGif(const std::function<std::string(int64_t)>& nameOf, int64_t first, int64_t last,
                                int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    for (int64_t n = std::max<int64_t>(first, 1); n <= last; ++n) {
        try {
            SaveSnapshotGif(nameOf(n), x1, y1, x2, y2, TReplace::Never);
            return n;
        } catch (const NameTakenError&) {
            // Another run took this number; the next one is free or taken too.
        }
    }
    throw IoError(Filled(Tr("Snapshot",
                            "Die Schnappschussnummern sind bis %1 vergeben; bitte die Bilder in ein "
                            "anderes Verzeichnis verschieben."),
                         {std::to_string(last)}));
}
