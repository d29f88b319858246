// The animated GIF: the film's head and the blocks around each frame; the
// frames' pixels go through the encoder of GIF.cpp.
#include "gif/GifFilm.h"

#include <cstring>
#include <stdexcept>

#include "base/Errors.h"
#include "base/Translation.h"
#include "graphics/DrawingKernel.h"

// ---- encoding --------------------------------------------------------------
namespace {

// Every byte of the film goes through this one call into the sink's function and its context
// pointer.
void WriteBytes(const TGifFilm& film, const uint8_t* bytes, std::size_t count)
{
    film.Sink.Write(film.Sink.Context, bytes, count);
}

void PutWord(uint8_t* at, int32_t value)
{
    // The format stores 16-bit fields low byte first: 300 becomes 0x2C, 0x01. Only the low 16 bits
    // of value are kept.
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Require(bool condition, const char* message)
{
    if (!condition)
        throw std::logic_error(message);
}

}  // namespace

void GifBeginFilm(TGifFilm& film, TGifByteSink sink, int32_t width, int32_t height,
                  const std::array<uint8_t, 768>& colorMap, uint16_t loopCount)
{
    // The size is checked before the film is touched or anything is written, so a refused film
    // leaves the state and the sink as they were.
    if (!GifSizeFits(width, height))
        throw std::invalid_argument("GifBeginFilm: a GIF film is 1 to 65535 pixels wide and high, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    film.Sink = sink;
    film.Width = width;
    film.Height = height;
    film.Frames = 0;
    film.InFrame = false;
    // Header, logical screen descriptor, global colour table, and the
    // application extension that makes viewers loop.
    std::array<uint8_t, 13 + 768 + 19> head{};
    // head is 800 bytes: the 13-byte header and screen descriptor, then the 768-byte colour map at
    // offset 13, then the 19-byte looping extension at offset 781.
    std::memcpy(head.data(), "GIF89a", 6);
    PutWord(&head[6], width);
    PutWord(&head[8], height);
    head[10] = 0xF7;  // global table, 8-bit colour resolution, unsorted, 256 entries
    std::memcpy(&head[13], colorMap.data(), colorMap.size());
    static constexpr uint8_t Looping[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S',  'C',
                                          'A',  'P',  'E',  '2', '.', '0', 0x03, 0x01};
    static_assert(std::size(Looping) + 3 == 19);
    std::memcpy(&head[781], Looping, std::size(Looping));
    // The loop count fills head[797] and head[798]. The zero-initialised head[799] ends the
    // extension.
    PutWord(&head[781 + std::size(Looping)], loopCount);  // the last byte, the terminator, stays 0
    WriteBytes(film, head.data(), head.size());
}

void GifBeginFrame(TGifFilm& film, int32_t delay)
{
    // A call out of order raises std::logic_error. A bad delay raises std::invalid_argument before
    // anything is written.
    Require(!film.InFrame, "GifBeginFrame: the frame before has not been ended");
    if (delay < 0 || delay > GifMaxFrameDelay)
        throw std::invalid_argument("GifBeginFrame: a frame delay is 0 to 65535 hundredths of a second, not " +
                                    std::to_string(delay));
    std::array<uint8_t, 8 + 10> blocks{0x21, 0xF9, 0x04, 0x04};  // graphic control: left in place
    PutWord(&blocks[4], delay);                                  // then transparent index 0 and the terminator 0
    blocks[8] = 0x2C;                                            // image separator; left and top stay 0
    // The descriptor's width and height sit at blocks[13..16]. Index 17, its flags byte, keeps 0.
    PutWord(&blocks[13], film.Width);
    PutWord(&blocks[15], film.Height);
    WriteBytes(film, blocks.data(), blocks.size());  // 17: no local table, not interlaced
    // The encoder then writes this frame's pixel data to the same sink, right after these blocks.
    GifBeginImageData(film.Encoder, film.Sink, film.Width, film.Height);
    // Frames counts frames begun. GifEndFilm accepts it only once InFrame is false again, so there
    // is at least one complete frame.
    ++film.Frames;
    film.InFrame = true;
}

void GifEndFrame(TGifFilm& film)
{
    Require(film.InFrame, "GifEndFrame: no frame has been begun");
    GifEndImageData(film.Encoder);
    film.InFrame = false;
}

void GifEndFilm(TGifFilm& film)
{
    // Without a frame, the film would consist of only the head and the trailer.
    Require(!film.InFrame && film.Frames > 0, "GifEndFilm: a film ends after at least one complete frame");
    static constexpr uint8_t Trailer = 0x3B;
    WriteBytes(film, &Trailer, 1);
}

std::array<uint8_t, 768> NominalColorMap()
{
    std::array<uint8_t, 768> map{};
    // Entries past PaletteRGB's size stay 0. The map is red, green, blue per index, whatever order
    // TPaletteEntry stores them in.
    for (std::size_t i = 0; i < PaletteRGB.size(); ++i) {
        map[3 * i] = PaletteRGB[i].Red;
        map[3 * i + 1] = PaletteRGB[i].Green;
        map[3 * i + 2] = PaletteRGB[i].Blue;
    }
    return map;
}

// ---- file ------------------------------------------------------------------

TGifFilmFile::TGifFilmFile(const std::string& name, int32_t width, int32_t height,
                           const std::array<uint8_t, 768>& colorMap, TReplace replace)
    : FileName(name), Film(std::make_unique<TGifFilm>())
{
    // The size is checked again here, so an impossible film fails with an IoError before
    // TOutputFile creates anything.
    if (!GifSizeFits(width, height))
        throw IoError(Filled(Tr("GifFilm",
                                "Der Film %1 wird nicht geschrieben: ein Bild von %2 x %3 Pixeln hat in einer "
                                "GIF-Datei keinen Platz"),
                             {QuotedFileName(name), std::to_string(width), std::to_string(height)}));
    File = std::make_unique<TOutputFile>(name, Tr("GifFilm", "Der Film"), replace);
    // loopCount keeps its default of 0, so the film loops for ever.
    GifBeginFilm(*Film, TGifByteSink{TOutputFile::WriteToSink, File.get()}, width, height, colorMap);
}

TGifFilmFile::~TGifFilmFile() = default;

void TGifFilmFile::AddFrame(int32_t delay, int32_t x1, int32_t y1, TGifRowSource rows)
{
    if (!File->IsOpen())
        throw std::logic_error("TGifFilmFile::AddFrame: the film " + FileName + " is closed");
    try {
        // The row buffer is allocated before GifBeginFrame, so a failed allocation leaves the film
        // between frames.
        std::unique_ptr<uint8_t[]> row(new uint8_t[static_cast<std::size_t>(Film->Width)]);
        GifBeginFrame(*Film, delay);
        for (int32_t r = 0; r < Film->Height; ++r) {
            // The source fills all Width bytes for row y1 + r, starting at column x1. GifPutRow
            // then encodes them.
            rows(y1 + r, x1, Film->Width, row.get());
            GifPutRow(Film->Encoder, row.get());
        }
        GifEndFrame(*Film);
    } catch (...) {
        // On any failure the partly written file is dropped, and the exception is passed on
        // unchanged.
        File->Discard();
        throw;
    }
}

void TGifFilmFile::Finish(const TNextName& nextName)
{
    if (!File->IsOpen())
        throw std::logic_error("TGifFilmFile::Finish: the film " + FileName + " is closed");
    try {
        GifEndFilm(*Film);
    } catch (...) {
        File->Discard();
        throw;
    }
    // The file is committed only after the trailer has been written.
    File->Commit(nextName);
    // Commit may have chosen another name through nextName, so Name() reports the name the film
    // really got.
    FileName = File->Name();
}
