#pragma once
// Animated GIF: several pictures of one size shown in turn and looped, each
// compressed by the program's own LZW encoder (GIF.h), written through a byte
// sink or to a file that appears under its name only when complete.
//
// File layout: "GIF89a"; the logical screen of the pictures' size with a
// 256-entry global colour table (flags 0xF7, background 0, aspect 0); the
// colour table; the looping application extension (21 FF 0B "NETSCAPE2.0",
// sub-block 03 01 and the loop count, 0 = for ever, then 00). Per picture: a
// graphic control extension (21 F9 04, flags 0x04: left in place, no
// transparency; the delay in hundredths of a second; transparent index 0;
// 00), an image descriptor at (0, 0) of the whole screen without local table
// or interlacing, LZW minimum code size 8, the data sub-blocks and the block
// terminator 00. At the end the trailer ";".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gif/GIF.h"

// Every frame's delay as the film writer is given it, hundredths of a second;
// the format stores it in 16 bits.
constexpr int32_t GifMaxFrameDelay = 65535;

// The state of one film being encoded. Large (it holds an encoder): keep it
// static or on the heap.
struct TGifFilm {
    TGifEncoder Encoder;  // of the frame being written
    TGifByteSink Sink;
    int32_t Width = 0, Height = 0;
    int32_t Frames = 0;    // frames begun
    bool InFrame = false;  // between GifBeginFrame and GifEndFrame
};

// Starts a film of width x height pixels (each 1 to GifMaxSide, else
// std::invalid_argument): header, logical screen, colour map (256 x red,
// green, blue) and the looping extension with the loop count (0: for ever).
void GifBeginFilm(TGifFilm& film, TGifByteSink sink, int32_t width, int32_t height,
                  const std::array<uint8_t, 768>& colorMap, uint16_t loopCount = 0);
// Starts the next frame, shown for delay hundredths of a second (0 to
// GifMaxFrameDelay, else std::invalid_argument); then feed its rows with
// GifPutRow(film.Encoder, row), top to bottom, exactly Height of them.
void GifBeginFrame(TGifFilm& film, int32_t delay);
// Ends the frame after its last row (fewer raise std::logic_error).
void GifEndFrame(TGifFilm& film);
// Writes the trailer. A film needs at least one complete frame, and no frame
// may be open (else std::logic_error).
void GifEndFilm(TGifFilm& film);

// The kernel's nominal palette PaletteRGB as a colour map: the colours a
// snapshot gets.
std::array<uint8_t, 768> NominalColorMap();

// A film file, written through TOutputFile (files/OutputFile.h): it
// appears under its name only when Finish completes it; a film that is not
// finished (an error, or the object destroyed first) leaves no file of its
// own behind and the older file as it was. Failures to create, write or
// complete raise IoError naming the film's file.
class TGifFilmFile {
public:
    TGifFilmFile(const std::string& name, int32_t width, int32_t height, const std::array<uint8_t, 768>& colorMap,
                 TReplace replace = TReplace::Allowed);
    ~TGifFilmFile();
    TGifFilmFile(const TGifFilmFile&) = delete;
    TGifFilmFile& operator=(const TGifFilmFile&) = delete;

    // One frame of the rectangle of the film's size whose top left pixel is
    // (x1, y1), read a row at a time: rows(y1 + r, x1, width, ...) in turn.
    void AddFrame(int32_t delay, int32_t x1, int32_t y1, TGifRowSource rows);
    // Trailer, close, rename (to the names nextName gives while the film's
    // own is taken, see TOutputFile::Commit). Afterwards the object only reports.
    void Finish(const TNextName& nextName = {});

    const std::string& Name() const { return FileName; }
    int32_t Frames() const { return Film->Frames; }

private:
    std::string FileName;
    std::unique_ptr<TGifFilm> Film;
    std::unique_ptr<TOutputFile> File;
};
