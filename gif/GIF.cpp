// The GIF87a encoder with its variable-length LZW compression, and the file
// writer around it.
//
// LZW state: the string table maps (prefix code, next character) to a code
// through open addressing with double hashing over 5101 slots. Codes 0-255
// are the single characters, 256 is the clear code, 257 the end code, new
// strings get 258 upwards. Codes start 9 bits wide and grow by one bit once
// the next free code exceeds the code limit (512, 1024, 2048, then 4095);
// right after code 4095 has been assigned the encoder sends a clear code at
// 12 bits and starts the table afresh. Codes are packed least significant
// bit first into sub-blocks of up to 255 bytes.
#include "gif/GIF.h"

#include "base/Errors.h"
#include "base/Translation.h"
#include "files/OutputFile.h"

#include <bit>
#include <cstring>
#include <stdexcept>

std::array<uint8_t, 768> GifColorMap{};

namespace {

int32_t BlackPixelSource(int32_t, int32_t)
{
    return 0;
}

}  // namespace

TGifPixelSource GifPixelSource = BlackPixelSource;

void ResetGifWriter()
{
    GifColorMap.fill(0);
    GifPixelSource = BlackPixelSource;
}

// ---- encoder ---------------------------------------------------------------
namespace {

constexpr int32_t ClearCode = 256;
constexpr int32_t EndCode = 257;
constexpr int32_t FirstFreeCode = 258;
constexpr int32_t FirstCodeSize = 9;  // bits; the file announces one less
constexpr int32_t FirstCodeLimit = 512;
constexpr int32_t MaxCodeSize = 12;     // bits
constexpr int32_t MaxCode = 4095;       // the largest code of 12 bits
constexpr uint8_t MinimumCodeSize = 8;  // the file's LZW minimum code size
constexpr int32_t MaxBlockBytes = 255;  // data bytes per sub-block

void WriteBytes(TGifEncoder& e, const uint8_t* bytes, std::size_t count)
{
    e.Sink.Write(e.Sink.Context, bytes, count);
}

void ResetCodeTable(TGifEncoder& e)
{
    e.CodeSize = FirstCodeSize;
    e.NextCode = FirstFreeCode;
    e.CodeLimit = FirstCodeLimit;
    e.CodeTable.fill(GifEmptySlot);
}

// Sends a sub-block of the first count data bytes and moves the bytes
// beyond them to the front.
void WriteBlock(TGifEncoder& e, int32_t count)
{
    e.Block[0] = static_cast<uint8_t>(count);
    WriteBytes(e, e.Block.data(), 1u + static_cast<uint32_t>(count));
    e.BlockFill -= count;
    std::memmove(&e.Block[1], &e.Block[1 + count], static_cast<std::size_t>(e.BlockFill));
}

void PutDataByte(TGifEncoder& e, uint8_t byte)
{
    e.Block[1 + e.BlockFill++] = byte;
    if (e.BlockFill >= MaxBlockBytes)
        WriteBlock(e, MaxBlockBytes);
}

void StoreLittleEndian(uint8_t* out, uint64_t bits)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &bits, sizeof bits);
    } else {
        for (std::size_t i = 0; i < sizeof bits; ++i)
            out[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

// Appends the code at the current code size. All whole bytes of the
// accumulator go into the sub-block at once: eight bytes are stored, and the
// fill advances by the number of whole ones, so no branch depends on the
// code's width. Packing is least significant bit first, as bit by bit.
void EmitCode(TGifEncoder& e, int32_t code)
{
    const uint64_t bits = e.BitBuffer | static_cast<uint64_t>(code) << e.BitCount;
    const int32_t count = e.BitCount + e.CodeSize;
    StoreLittleEndian(&e.Block[static_cast<std::size_t>(1 + e.BlockFill)], bits);
    const int32_t whole = count >> 3;
    e.BitBuffer = bits >> (8 * whole);
    e.BitCount = count & 7;
    e.BlockFill += whole;
    if (e.BlockFill >= MaxBlockBytes)
        WriteBlock(e, MaxBlockBytes);
}

// Sends the bits left (fewer than 8, filled up with zero bits to a byte) and
// the last sub-block.
void FlushCodes(TGifEncoder& e)
{
    if (e.BitCount > 0)
        PutDataByte(e, static_cast<uint8_t>(e.BitBuffer));
    e.BitBuffer = 0;
    e.BitCount = 0;
    if (e.BlockFill > 0)
        WriteBlock(e, e.BlockFill);
}

// The slot that holds the string (prefix, c), or the empty slot where it
// belongs. The first probe is (c << 4) xor prefix, below 4096; then the
// probe moves down by 5101 minus the first probe (by 1 when that is 0),
// wrapping at 0. As 5101 is prime this visits every slot, and the table
// always keeps more than 1200 empty ones, so the loop ends.
int32_t FindSlot(const TGifEncoder& e, int32_t prefix, int32_t c)
{
    const uint32_t string = static_cast<uint32_t>(prefix << 8 | c);
    int32_t slot = (c << 4) ^ prefix;
    const int32_t step = slot == 0 ? 1 : GifCodeTableSize - slot;
    for (;;) {
        const TGifCodeSlot probe = e.CodeTable[static_cast<std::size_t>(slot)];
        if ((probe == GifEmptySlot) | (probe >> 12 == string))
            return slot;
        slot -= step;
        slot += slot < 0 ? GifCodeTableSize : 0;
    }
}

// Called once NextCode exceeds CodeLimit: one bit more per code, or, when
// code 4095 has just been assigned, a clear code (still 12 bits wide, the
// width the decoder expects) and a fresh table.
void GrowCodeSize(TGifEncoder& e)
{
    if (e.CodeSize == MaxCodeSize) {
        EmitCode(e, ClearCode);
        ResetCodeTable(e);
        return;
    }
    ++e.CodeSize;
    e.CodeLimit = e.CodeSize == MaxCodeSize ? MaxCode : 2 * e.CodeLimit;
}

// The LZW step for each pixel: extend the pending string while the table
// knows the extension; otherwise store the extension under the next free
// code, send the pending string's code and start anew with the pixel.
void EncodePixels(TGifEncoder& e, const uint8_t* pixel, const uint8_t* end)
{
    int32_t prefix = e.Prefix;
    for (; pixel != end; ++pixel) {
        const int32_t c = *pixel;
        TGifCodeSlot& slot = e.CodeTable[static_cast<std::size_t>(FindSlot(e, prefix, c))];
        if (slot != GifEmptySlot) {
            prefix = static_cast<int32_t>(slot & 0xFFF);
            continue;
        }
        slot = static_cast<uint32_t>(prefix << 8 | c) << 12 | static_cast<uint32_t>(e.NextCode);
        EmitCode(e, prefix);
        prefix = c;
        if (++e.NextCode > e.CodeLimit)
            GrowCodeSize(e);
    }
    e.Prefix = prefix;
}

void PutWord(uint8_t* at, int32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

// Header, logical screen descriptor, global colour table, image descriptor
// and the LZW minimum code size: the 792 bytes before the first sub-block.
void WriteFileHead(TGifEncoder& e, const std::array<uint8_t, 768>& colorMap)
{
    std::array<uint8_t, 792> head{};
    std::memcpy(head.data(), "GIF87a", 6);
    PutWord(&head[6], e.Width);
    PutWord(&head[8], e.Height);
    head[10] = 0xF7;  // global table, 8-bit colour resolution, unsorted, 256 entries
    std::memcpy(&head[13], colorMap.data(), colorMap.size());
    head[781] = 0x2C;  // image separator; left and top stay 0
    PutWord(&head[786], e.Width);
    PutWord(&head[788], e.Height);
    head[791] = MinimumCodeSize;  // 790: no local table, not interlaced
    WriteBytes(e, head.data(), head.size());
}

}  // namespace

namespace {

// Checks the size and starts the encoder's state afresh; writes nothing.
void StartEncoder(TGifEncoder& encoder, TGifByteSink sink, int32_t width, int32_t height, const char* caller)
{
    if (!GifSizeFits(width, height))
        throw std::invalid_argument(std::string(caller) + ": a GIF picture is 1 to 65535 pixels wide and high, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    encoder.Sink = sink;
    encoder.Width = width;
    encoder.Height = height;
    encoder.RowsDone = 0;
    encoder.HavePrefix = false;
    encoder.BitBuffer = 0;
    encoder.BitCount = 0;
    encoder.BlockFill = 0;
    ResetCodeTable(encoder);
}

// The pending string, the end code and the last sub-block.
void EndCodes(TGifEncoder& encoder, const char* caller)
{
    if (encoder.RowsDone != encoder.Height)
        throw std::logic_error(std::string(caller) + ": only " + std::to_string(encoder.RowsDone) + " of " +
                               std::to_string(encoder.Height) + " rows have been written");
    EmitCode(encoder, encoder.Prefix);
    // Reading the code just sent, a decoder adds one more string than this
    // encoder did. When that string's code is the code limit, the decoder
    // reads the end code one bit wider, so it has to be sent that wide.
    if (encoder.NextCode == encoder.CodeLimit && encoder.CodeSize < MaxCodeSize)
        ++encoder.CodeSize;
    EmitCode(encoder, EndCode);
    FlushCodes(encoder);
}

}  // namespace

void GifBeginImage(TGifEncoder& encoder, TGifByteSink sink, int32_t width, int32_t height,
                   const std::array<uint8_t, 768>& colorMap)
{
    StartEncoder(encoder, sink, width, height, "GifBeginImage");
    WriteFileHead(encoder, colorMap);
    EmitCode(encoder, ClearCode);
}

void GifBeginImageData(TGifEncoder& encoder, TGifByteSink sink, int32_t width, int32_t height)
{
    StartEncoder(encoder, sink, width, height, "GifBeginImageData");
    WriteBytes(encoder, &MinimumCodeSize, 1);
    EmitCode(encoder, ClearCode);
}

void GifPutRow(TGifEncoder& encoder, const uint8_t* row)
{
    if (encoder.RowsDone >= encoder.Height)
        throw std::logic_error("GifPutRow: all " + std::to_string(encoder.Height) +
                               " rows of the picture have been written");
    const uint8_t* pixel = row;
    if (!encoder.HavePrefix) {
        encoder.Prefix = *pixel++;
        encoder.HavePrefix = true;
    }
    EncodePixels(encoder, pixel, row + encoder.Width);
    ++encoder.RowsDone;
}

void GifEndImage(TGifEncoder& encoder)
{
    EndCodes(encoder, "GifEndImage");
    static constexpr uint8_t Tail[] = {0x00, 0x3B};  // block terminator, trailer ";"
    WriteBytes(encoder, Tail, std::size(Tail));
}

void GifEndImageData(TGifEncoder& encoder)
{
    EndCodes(encoder, "GifEndImageData");
    static constexpr uint8_t Terminator = 0x00;
    WriteBytes(encoder, &Terminator, 1);
}

// ---- file ------------------------------------------------------------------
namespace {

TGifEncoder WriterState;  // module state, started afresh by every write
// One row of colour indices. Fixed at the format's largest width, so no
// picture is cut and nothing is allocated per row or per file.
std::array<uint8_t, GifMaxSide> RowBuffer;

// Width or height of the rectangle from..to, corners included.
int32_t CheckedSide(const std::string& name, const char* what, int32_t from, int32_t to)
{
    const int64_t side = int64_t{to} - from + 1;
    const std::string first = std::to_string(from), last = std::to_string(to), quoted = QuotedFileName(name);
    if (side < 1)
        throw IoError(Filled(Tr("GIF", "Die GIF-Datei %1 wird nicht geschrieben: das Rechteck ist leer (%2 %3 bis %4)"),
                             {quoted, what, first, last}));
    if (side > GifMaxSide)
        throw IoError(Filled(what[0] == 'x' ? Tr("GIF",
                                                 "Die GIF-Datei %1 wird nicht geschrieben: das Rechteck ist %2 "
                                                 "Pixel breit (%3 %4 bis %5), höchstens 65535 sind möglich")
                                            : Tr("GIF",
                                                 "Die GIF-Datei %1 wird nicht geschrieben: das Rechteck ist %2 "
                                                 "Pixel hoch (%3 %4 bis %5), höchstens 65535 sind möglich"),
                             {quoted, std::to_string(side), what, first, last}));
    return static_cast<int32_t>(side);
}

void ReadRowFromPixelSource(int32_t y, int32_t x, int32_t count, uint8_t* out)
{
    for (int32_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(GifPixelSource(x + i, y));
}

void EncodeRectangle(TOutputFile& file, int32_t x1, int32_t y1, int32_t width, int32_t height, TGifRowSource rows)
{
    GifBeginImage(WriterState, TGifByteSink{TOutputFile::WriteToSink, &file}, width, height, GifColorMap);
    for (int32_t y = 0; y < height; ++y) {
        rows(y1 + y, x1, width, RowBuffer.data());
        GifPutRow(WriterState, RowBuffer.data());
    }
    GifEndImage(WriterState);
}

}  // namespace

void WriteGifFile(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    WriteGifFileRows(name, x1, y1, x2, y2, ReadRowFromPixelSource);
}

void WriteGifFileRows(const std::string& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TGifRowSource rows,
                      TReplace replace)
{
    const int32_t width = CheckedSide(name, "x", x1, x2);
    const int32_t height = CheckedSide(name, "y", y1, y2);
    TOutputFile file(name, Tr("GIF", "Die GIF-Datei"), replace);
    EncodeRectangle(file, x1, y1, width, height, rows);
    file.Commit();
}
