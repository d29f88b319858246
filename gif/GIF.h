#pragma once
// GIF writer with the program's own LZW encoder: a rectangle of pixels, read
// through a pixel-source slot, written as a GIF87a image with a 256-entry
// colour map; and the screen snapshot that feeds it from the drawing kernel.
//
// Two layers. The encoder (TGifEncoder, GifBeginImage / GifPutRow /
// GifEndImage) turns rows of 8-bit colour indices into the complete bytes of
// a GIF87a file and hands them to a byte sink, so a picture can be encoded in
// memory. WriteGifFile is the file around it: it reads the pixels through
// GifPixelSource and writes the bytes to a file.
//
// Every file has the same layout: "GIF87a", a logical screen of the image's
// size with a 256-entry global colour table (flags 0xF7, background 0,
// aspect 0), one image descriptor at (0, 0) without local table or
// interlacing, LZW minimum code size 8, the data in sub-blocks of 255 bytes
// (the last one shorter), the block terminator 0x00 and the trailer ";".
// No extension blocks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/OutputFile.h"

using TGifPixelSource = int32_t (*)(int32_t x, int32_t y);  // low 8 bits used

extern std::array<uint8_t, 768> GifColorMap;  // 256 x (red, green, blue)
extern TGifPixelSource GifPixelSource;        // never null; default gives index 0

// Largest width and height of a picture, in pixels: the format stores both
// in unsigned 16-bit fields.
constexpr int32_t GifMaxSide = 65535;
// True when a picture of that size fits the format (each side 1 to GifMaxSide).
constexpr bool GifSizeFits(int64_t width, int64_t height)
{
    return width >= 1 && width <= GifMaxSide && height >= 1 && height <= GifMaxSide;
}

// ---- encoder ---------------------------------------------------------------
// Receives the file's bytes in order, at most 792 bytes per call. Raising an
// exception aborts the encoding; the encoder is then unusable until the next
// GifBeginImage.
struct TGifByteSink {
    void (*Write)(void* context, const uint8_t* bytes, std::size_t count) = nullptr;
    void* Context = nullptr;
};

// Number of slots of the LZW string table: a prime, a third more than the
// 3838 strings stored between two clear codes, so open addressing never
// runs out of empty slots.
constexpr int32_t GifCodeTableSize = 5101;

// One slot of the string table in one word, so that the table stays small
// enough for the processor's first-level cache: bits 31-12 hold the string as
// (prefix code << 8) | last character, bits 11-0 its code. An empty slot is
// all ones, which no stored string can be (its prefix would be code 4095,
// after which the table is cleared at once).
using TGifCodeSlot = uint32_t;
constexpr TGifCodeSlot GifEmptySlot = 0xFFFFFFFF;

// The whole state of one picture being encoded. Large (about 21 KB): keep it
// static or on the heap. Fields are the encoder's; callers only read them.
struct TGifEncoder {
    TGifByteSink Sink;
    int32_t Width = 0, Height = 0;
    int32_t RowsDone = 0;

    std::array<TGifCodeSlot, GifCodeTableSize> CodeTable;
    int32_t NextCode = 0;     // code the next new string gets
    int32_t CodeSize = 0;     // bits per code written, 9 to 12
    int32_t CodeLimit = 0;    // the code size grows once NextCode exceeds it
    int32_t Prefix = 0;       // code of the string matched so far
    bool HavePrefix = false;  // the first pixel has become the initial prefix

    uint64_t BitBuffer = 0;  // bits not yet packed into whole bytes, LSB first
    int32_t BitCount = 0;    // below 8 between codes
    // The sub-block being filled: its count byte, then the data bytes; bytes
    // beyond the 255th wait there for the next sub-block, and 8 bytes of
    // room let codes be stored a word at a time.
    std::array<uint8_t, 1 + 255 + 8> Block{};
    int32_t BlockFill = 0;  // data bytes in Block
};

// Starts a picture of width x height pixels (each 1 to GifMaxSide, else
// std::invalid_argument) with the given colour map (256 x red, green, blue):
// writes header, colour table, image descriptor and minimum code size, and
// opens the LZW stream with a clear code.
void GifBeginImage(TGifEncoder& encoder, TGifByteSink sink, int32_t width, int32_t height,
                   const std::array<uint8_t, 768>& colorMap);
// Feeds the next row, top to bottom: exactly width colour indices, left to
// right. Strings run on across row ends. More rows than the height raise
// std::logic_error.
void GifPutRow(TGifEncoder& encoder, const uint8_t* row);
// Ends the picture after its last row (fewer rows raise std::logic_error):
// the pending string, the end code, the last sub-block, terminator, trailer.
void GifEndImage(TGifEncoder& encoder);

// The same encoder for one image of a file that holds several (an animated
// GIF, GifFilm.h), whose head and image descriptors the caller writes. Like
// GifBeginImage, but writes nothing before the clear code except the LZW
// minimum code size 8.
void GifBeginImageData(TGifEncoder& encoder, TGifByteSink sink, int32_t width, int32_t height);
// Like GifEndImage, but ends with the block terminator 0x00, without the trailer.
void GifEndImageData(TGifEncoder& encoder);

// ---- file ------------------------------------------------------------------
// Writes the rectangle (x1, y1)-(x2, y2), corners included, to the named file
// through TOutputFile (files/OutputFile.h: a complete file or none, the
// older one kept on failure): GifColorMap as colour table, pixel (x1 + x,
// y1 + y) of the image from GifPixelSource, called once per pixel row by row.
// A file that cannot be created or written raises IoError naming it; an
// exception from GifPixelSource is passed on. Either way the older file is
// left as it was. An empty (x2 < x1 or y2 < y1) or over-large (more than
// GifMaxSide) rectangle raises IoError before anything is touched.
void WriteGifFile(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Fills out[0 .. count-1] with the colour indices of the count pixels from
// (x, y) rightwards.
using TGifRowSource = void (*)(int32_t y, int32_t x, int32_t count, uint8_t* out);
// WriteGifFile with the pixels read a row at a time from rows instead of
// GifPixelSource: rows(y1 + r, x1, width, ...) for r = 0, 1, ... in turn.
// With TReplace::Never an existing file of that name is refused instead.
void WriteGifFileRows(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TGifRowSource rows,
                      TReplace replace = TReplace::Allowed);

// Puts GifColorMap (all black) and GifPixelSource back to their start values.
void ResetGifWriter();
