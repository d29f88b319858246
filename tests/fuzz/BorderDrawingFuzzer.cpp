// "grenze_1.bin" as the drawing streams it: packed records with one-byte steps,
// projected onto a small picture, the previous record's line continued.
#include <cmath>

#include <QGuiApplication>

#include "earthmap/MapDrawing.h"
#include "graphics/DrawingKernel.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void Copy(const TMapPoint& source, TMapPoint& target)
{
    target = source;
}

bool FacingEast(const TMapPoint& p)
{
    return p.X > -0.5f;
}

// The whole globe on 128 x 128 pixels, some of it beyond the picture's edges.
void Square(const TMapPoint& p, int32_t& column, int32_t& row)
{
    column = static_cast<int32_t>(std::lround(64 + 80 * p.Y));
    row = static_cast<int32_t>(std::lround(64 - 80 * p.Z));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    CreateSurface(128, 128);
    InitPalette();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResetMapFiles();
    UseViewProcedures(Copy, Square, FacingEast);
    try {
        const TPackedFileScope file(BorderFile, FuzzBytes(data, size));
        DrawPackedRecords(ColorRed);
    } catch (const DataFormatError&) {
    }
    return 0;
}
