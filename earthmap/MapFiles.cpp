#include "earthmap/MapFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "base/DecimalReal.h"
#include "base/Translation.h"
#include "files/OutputFile.h"
#include "files/ProgramFolders.h"
#include "graphics/DrawingKernel.h"

static_assert(std::bit_cast<uint32_t>(ClosingDropMark) == 0x418B7C99u);

std::string MissingCoastMessage()
{
    return Tr("MapFiles", " Weder \"ECLGRAPH.DAT\" noch \"ERDE.BIN\" noch \"ERDE_0.BIN\" gefunden ! ");
}

TMapSegmentTable Coastlines;
int32_t CoastCount = 0;
bool CoastLoaded = false;
TMapSegment Cities;
std::vector<std::string> CityNames;
bool CitiesLoaded = false;

bool WordDeltaMode = false;
bool StartsNewLine = false;

namespace {

// The packed-record reader's buffers.
std::array<uint8_t, 5> RecordHeaderBytes;
std::array<uint8_t, MaxRecordSteps + 1> ByteDeltas;
std::array<uint16_t, MaxRecordSteps> WordDeltas;
std::array<TMapPoint, MaxRecordSteps + 1> Points;

// A loaded latitude may lie up to one code step beyond a pole: the packed
// formats round to that grid.
constexpr long double LatitudeLimit = Pi / 2 + CodeUnitK;

[[noreturn]] void RaiseFormat(const std::string& file, const std::string& where, const std::string& what)
{
    throw DataFormatError(Filled(Tr("MapFiles", "Kartendatei %1, %2: %3"), {QuotedFileName(file), where, what}));
}

std::string LineWhere(std::size_t line)
{
    return Filled(Tr("MapFiles", "Zeile %1"), {std::to_string(line)});
}

std::string EmptyFileText()
{
    return Tr("MapFiles", "die Datei ist leer");
}

// Converting a value beyond the float range would be undefined.
bool FitsFloat(long double value)
{
    return std::fabs(value) <= Extended(std::numeric_limits<float>::max());
}

std::string Number(long double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

std::string Degrees(long double radians)
{
    return Number(radians * 180 / Pi) + "\xB0";
}

// A token of a text file for a message: at most 24 bytes, control bytes as "?".
std::string Quoted(std::string_view token)
{
    std::string text = "\"";
    for (const char c : token.substr(0, 24))
        text += static_cast<unsigned char>(c) < 32 ? '?' : c;
    return text + (token.size() > 24 ? "...\"" : "\"");
}

void CheckLatitude(long double latitude, const std::string& file, const std::string& where)
{
    if (!(std::fabs(latitude) <= LatitudeLimit))
        RaiseFormat(file, where,
                    Filled(Tr("MapFiles", "Breite %1 liegt nicht zwischen -90° und 90°"), {Degrees(latitude)}));
}

[[noreturn]] void RaiseUnreadable(const std::string& name, int error)
{
    throw IoError(Filled(Tr("MapFiles", "Die Kartendatei %1 kann nicht gelesen werden: %2"),
                         {QuotedFileName(name), FileErrorReason(error)}));
}

// The largest file of each kind the format allows, from its record counts
// and sizes: a bigger one is no map file of ours (or a link to an endless
// device), and reading it whole would only exhaust the memory.
constexpr std::size_t PackedRecordBytes(std::size_t stepBytes)
{
    return 5 + stepBytes * MaxRecordSteps;
}
// Every pair of "ERDE.BIN" a point of a stored segment or a mark.
constexpr std::size_t MaxCoastPairs = std::size_t{SegmentTableSize} * (PointBufferSize + 1) + 1;

std::size_t SizeLimit(const std::string& name)
{
    const std::string base = std::filesystem::path(name).filename().string();
    if (base == CoastBinaryFile)
        return MaxCoastPairs * 8;
    if (base == CoastTextFile)
        return MaxCoastPairs * 2 * MaxCoastTextLineBytes;
    if (base == CityFile)
        return MaxCityFileBytes;
    // Packed records: two-byte steps in "_0" files, the coastlines, whose
    // records are segments of the table; one-byte steps in the border file.
    if (base.find("_0") != std::string::npos)
        return SegmentTableSize * PackedRecordBytes(2);
    return MaxBorderRecords * PackedRecordBytes(1);
}

[[noreturn]] void RaiseTooBig(const std::string& name, std::size_t limit)
{
    throw IoError(Filled(Tr("MapFiles", "Die Kartendatei %1 kann nicht gelesen werden: zu groß (mehr als %2 Bytes)"),
                         {QuotedFileName(name), std::to_string(limit)}));
}

class TReadDescriptor {
public:
    explicit TReadDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~TReadDescriptor() { close(descriptor_); }
    TReadDescriptor(const TReadDescriptor&) = delete;
    TReadDescriptor& operator=(const TReadDescriptor&) = delete;

private:
    int descriptor_;
};

}  // namespace

std::string ReadMapFile(const std::string& name)
{
    // Without O_NONBLOCK the open of a pipe would wait for a writer for ever.
    const int descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        RaiseUnreadable(name, errno);
    const TReadDescriptor file(descriptor);
    struct stat info {};
    if (fstat(descriptor, &info) != 0)
        RaiseUnreadable(name, errno);
    if (S_ISDIR(info.st_mode))
        RaiseUnreadable(name, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw IoError(Filled(Tr("MapFiles",
                                "Die Kartendatei %1 kann nicht gelesen werden: das ist keine gewöhnliche "
                                "Datei (ein Gerät, eine Pipe oder ein Socket)"),
                             {QuotedFileName(name)}));
    const std::size_t limit = SizeLimit(name);
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > limit)
        RaiseTooBig(name, limit);
    // The size may change while it is read: at most one byte past the limit.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > limit)
                RaiseTooBig(name, limit);
            bytes.resize(std::min(limit + 1, 2 * bytes.size()));
        }
        const ssize_t n = read(descriptor, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            RaiseUnreadable(name, errno);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

namespace {

// Written whole or not at all (files/OutputFile.h).
void WriteFileWhole(const char* name, const std::string& bytes)
{
    TOutputFile file(name, Tr("MapFiles", "Die Kartendatei"));
    file.Write(bytes.data(), bytes.size());
    file.Commit();
}

float LittleEndianFloat(const char* bytes)
{
    uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return std::bit_cast<float>(word);
}

void AppendLittleEndianFloat(std::string& out, float value)
{
    const uint32_t word = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(word >> (8 * i) & 0xFF);
}

// A decimal real (ReadDecimalReal); empty when the text is not one.
std::optional<long double> ParseDecimal(std::string_view text)
{
    const TDecimalReal number = ReadDecimalReal(text);
    if (!number.Valid)
        return std::nullopt;
    return number.Value;
}

// ---- coastline table ----------------------------------------------------------

// Assembles the points of one coastline in PointBuffer and stores it in
// Coastlines. A line longer than PointBuffer continues in the next entry from
// its last stored point; a drop takes back every piece of the line.
class TCoastAssembler {
public:
    TCoastAssembler(const char* file, std::function<std::string()> where)
        : file_(file), where_(std::move(where)), lineStart_(CoastCount)
    {
    }

    void Add(const TMapPoint& point)
    {
        if (collected_ == PointBufferSize) {
            StorePiece();
            PointBuffer[0] = PointBuffer[PointBufferSize - 1];
            collected_ = 1;
        }
        PointBuffer[collected_++] = point;
    }

    void EndSegment()
    {
        StorePiece();
        lineStart_ = CoastCount;
        collected_ = 0;
    }

    // True while points of an unfinished segment are collected.
    bool Collecting() const { return collected_ > 0 || CoastCount > lineStart_; }

    void DropSegment()
    {
        for (int32_t i = lineStart_; i < CoastCount; ++i)
            ReleaseSegment(Coastlines[i]);
        CoastCount = lineStart_;
        collected_ = 0;
    }

private:
    void StorePiece()
    {
        if (CoastCount == SegmentTableSize)
            RaiseFormat(file_, where_(), Tr("MapFiles", "mehr als 701 Küstenlinien-Segmente"));
        StoreSegment(Coastlines[CoastCount], PointBuffer.data(), collected_);
        ++CoastCount;
    }

    const char* file_;
    std::function<std::string()> where_;
    int32_t lineStart_;
    int32_t collected_ = 0;
};

// Runs a coastline load; a failure leaves the table empty and not loaded.
template <typename Load>
void LoadCoastTable(Load load)
{
    FreeCoastlines();
    try {
        load();
    } catch (...) {
        FreeCoastlines();
        throw;
    }
    CoastLoaded = true;
}

TMapPoint PointAt(float longitude, float latitude)
{
    TMapPoint p;
    p.Longitude = longitude;
    p.Latitude = latitude;
    p.Radius = 1;
    MapPolarToCartesian(p);
    return p;
}

// ---- "ECLGRAPH.DAT" --------------------------------------------------------------

// The numbers of the coastline text: each read from its own line (blanks and
// empty lines before it skipped), the rest of that line ignored.
class TCoastTextReader {
public:
    explicit TCoastTextReader(std::string_view text) : text_(text) {}

    float Next()
    {
        SkipBlanks();
        if (pos_ == text_.size())
            RaiseFormat(CoastTextFile, Where(), Tr("MapFiles", "der Text endet ohne das Endepaar mit 999"));
        const size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_]))
            ++pos_;
        const std::string_view token = text_.substr(start, pos_ - start);
        const std::optional<long double> value = ParseDecimal(token);
        if (!value)
            RaiseFormat(CoastTextFile, Where(), Filled(Tr("MapFiles", "%1 ist keine Zahl"), {Quoted(token)}));
        if (!FitsFloat(*value))
            RaiseFormat(CoastTextFile, Where(), Filled(Tr("MapFiles", "%1 ist zu groß"), {Quoted(token)}));
        while (pos_ < text_.size() && text_[pos_] != '\n')
            ++pos_;
        return static_cast<float>(*value);
    }

    std::string Where() const { return LineWhere(line_); }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

    void SkipBlanks()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            if (text_[pos_++] == '\n')
                ++line_;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int64_t line_ = 1;
};

// ---- the shared packed file -------------------------------------------------------

std::unique_ptr<std::istream> PackedStream;
std::string PackedName;
int64_t PackedOffset = 0;  // bytes read so far
int64_t RecordOffset = 0;  // where the record read last begins
int64_t RecordNumber = 0;  // records begun so far, from 1

std::string RecordWhere()
{
    return Filled(Tr("MapFiles", "Datensatz %1 (ab Byte %2)"),
                  {std::to_string(RecordNumber), std::to_string(RecordOffset)});
}

std::istream& OpenPackedStream()
{
    if (!PackedStream)
        throw std::logic_error("packed map file read while none is open");
    return *PackedStream;
}

size_t ReadPackedBytes(uint8_t* buffer, size_t count)
{
    std::istream& in = OpenPackedStream();
    in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    if (in.bad())
        RaiseUnreadable(PackedName, errno);
    const auto got = static_cast<size_t>(in.gcount());
    PackedOffset += static_cast<int64_t>(got);
    return got;
}

void InstallPackedStream(const std::string& name, std::unique_ptr<std::istream> stream)
{
    if (PackedStream)
        throw std::logic_error("the packed map file \"" + PackedName + "\" is still open");
    PackedStream = std::move(stream);
    PackedName = name;
    PackedOffset = RecordOffset = RecordNumber = 0;
}

}  // namespace

// ---- coastlines -------------------------------------------------------------------

bool MapFileExists(const std::string& name)
{
    struct stat info {};
    return !name.empty() && stat(name.c_str(), &info) == 0;
}

void LoadCoastlines(TMissingMapFile missing)
{
    if (CoastLoaded)
        return;
    if (MapFileExists(DataFilePath(CompactCoastFile))) {
        LoadCompactCoastFile();
        return;
    }
    if (!MapFileExists(CoastBinaryFile))
        ConvertCoastText();
    if (!MapFileExists(CoastBinaryFile)) {
        missing(MissingCoastMessage());
        throw IoError(MissingCoastMessage());
    }
    LoadCoastBinaryBytes(ReadMapFile(CoastBinaryFile));
}

void LoadCompactCoastFile()
{
    WordDeltaMode = true;
    TPackedFileScope file(DataFilePath(CompactCoastFile));
    LoadCompactCoastRecords();
}

void LoadCompactCoastRecords()
{
    WordDeltaMode = true;
    LoadCoastTable([] {
        TCoastAssembler coast(CompactCoastFile, RecordWhere);
        while (!PackedFileAtEnd()) {
            const int32_t count = ReadPackedRecord();
            for (int32_t k = 0; k < count; ++k) {
                float longitude = Points[k].Longitude;
                // The stored longitude comes into [0, 2 pi] by one turn; the running one stays as it is.
                if (Extended(longitude) > TwoPi)
                    longitude = static_cast<float>(Extended(longitude) - TwoPi);
                else if (longitude < 0)
                    longitude = static_cast<float>(Extended(longitude) + TwoPi);
                coast.Add(PointAt(longitude, Points[k].Latitude));
            }
            coast.EndSegment();
        }
    });
}

void LoadCoastBinaryBytes(std::string_view bytes)
{
    LoadCoastTable([bytes] {
        size_t pair = 0;  // pairs begun, from 1
        const auto where = [&pair] {
            return Filled(Tr("MapFiles", "Paar %1 (ab Byte %2)"),
                          {std::to_string(pair), std::to_string(8 * (pair - 1))});
        };
        TCoastAssembler coast(CoastBinaryFile, where);
        for (size_t offset = 0; offset < bytes.size(); offset += 8) {
            ++pair;
            if (bytes.size() - offset < 8)
                RaiseFormat(CoastBinaryFile, where(),
                            Filled(Tr("MapFiles", "das Paar endet nach %1 von 8 Bytes"),
                                   {std::to_string(bytes.size() - offset)}));
            const float a = LittleEndianFloat(bytes.data() + offset);
            const float b = LittleEndianFloat(bytes.data() + offset + 4);
            if (!std::isfinite(a))
                RaiseFormat(CoastBinaryFile, where(), Tr("MapFiles", "der erste Wert ist keine endliche Zahl"));
            if (Extended(a) < SegmentEndThreshold) {
                CheckLatitude(Extended(b), CoastBinaryFile, where());
                coast.Add(PointAt(a, b));
            } else if (Extended(a) < DropMarkThreshold) {
                coast.EndSegment();
            } else {
                coast.DropSegment();
            }
        }
        if (pair == 0)
            RaiseFormat(CoastBinaryFile, Filled(Tr("MapFiles", "Paar %1"), {"1"}), EmptyFileText());
        // Points after the last mark: the file ends inside a segment.
        if (coast.Collecting())
            RaiseFormat(CoastBinaryFile, where(),
                        Tr("MapFiles", "die Datei endet mitten in einem Segment; sie ist abgeschnitten"));
    });
}

std::string ConvertCoastTextBytes(std::string_view text)
{
    TCoastTextReader reader(text);
    std::string binary;
    for (;;) {
        float x = reader.Next();
        const std::string xWhere = reader.Where();
        float y = reader.Next();
        if (x == 999 || y == 999)
            break;
        const bool isPoint = x < 900;
        if (isPoint)
            x = static_cast<float>(360 - static_cast<long double>(x));
        x = static_cast<float>(Extended(x) * Pi / 180);
        y = static_cast<float>(Extended(y) * Pi / 180);
        if (isPoint) {
            if (!(Extended(x) < SegmentEndThreshold))
                RaiseFormat(CoastTextFile, xWhere,
                            Tr("MapFiles", "ein Punkt mit x <= -539 läge in \"ERDE.BIN\" im Bereich der Trennmarken"));
            CheckLatitude(Extended(y), CoastTextFile, reader.Where());
        }
        AppendLittleEndianFloat(binary, x);
        AppendLittleEndianFloat(binary, y);
    }
    AppendLittleEndianFloat(binary, ClosingDropMark);
    AppendLittleEndianFloat(binary, ClosingDropMark);
    return binary;
}

void ConvertCoastText()
{
    if (!MapFileExists(CoastTextFile))
        return;
    WriteFileWhole(CoastBinaryFile, ConvertCoastTextBytes(ReadMapFile(CoastTextFile)));
}

void FreeCoastlines()
{
    for (int32_t i = 0; i < CoastCount; ++i)
        ReleaseSegment(Coastlines[i]);
    CoastCount = 0;
    CoastLoaded = false;
}

// ---- packed records ------------------------------------------------------------------

TPackedFileScope::TPackedFileScope(const std::string& fileName) : TPackedFileScope(fileName, ReadMapFile(fileName)) {}

TPackedFileScope::TPackedFileScope(const std::string& name, std::string_view bytes)
{
    // A file without a single record is an empty or lost file, never a map.
    if (bytes.empty())
        RaiseFormat(name, Filled(Tr("MapFiles", "Datensatz %1"), {"1"}), EmptyFileText());
    InstallPackedStream(name, std::make_unique<std::istringstream>(std::string(bytes)));
}

TPackedFileScope::~TPackedFileScope()
{
    PackedStream.reset();
}

bool PackedFileAtEnd()
{
    return OpenPackedStream().peek() == std::char_traits<char>::eof();
}

void ReadRecordHeader(int32_t& Count, float& Longitude, float& Latitude)
{
    ++RecordNumber;
    RecordOffset = PackedOffset;
    const size_t got = ReadPackedBytes(RecordHeaderBytes.data(), RecordHeaderBytes.size());
    if (got < RecordHeaderBytes.size())
        RaiseFormat(PackedName, RecordWhere(),
                    Filled(Tr("MapFiles", "der Kopf endet nach %1 von 5 Bytes"), {std::to_string(got)}));
    const auto& h = RecordHeaderBytes;
    StartsNewLine = (h[0] & 0x80) != 0;
    const int32_t l = (h[0] & 0x1F) << 8 | h[1];
    const int32_t b = (h[2] & 0x1F) << 8 | h[3];
    Count = (h[2] >> 6) << 8 | h[4];
    Longitude = static_cast<float>(l * CodeUnitK - (WordDeltaMode ? 0 : Pi));
    Latitude = static_cast<float>(b / 8191.0L * Pi - Pi / 2);
}

int32_t ReadDeltaBlock(int32_t Count)
{
    if (Count < 0 || Count > MaxRecordSteps)
        throw std::out_of_range("ReadDeltaBlock: " + std::to_string(Count) + " steps");
    if (!WordDeltaMode)
        return static_cast<int32_t>(ReadPackedBytes(ByteDeltas.data(), static_cast<size_t>(Count)));
    std::array<uint8_t, 2 * MaxRecordSteps> raw;
    const size_t got = ReadPackedBytes(raw.data(), 2 * static_cast<size_t>(Count));
    const auto steps = static_cast<int32_t>(got / 2);
    for (int32_t k = 0; k < steps; ++k)
        WordDeltas[k] = static_cast<uint16_t>(raw[2 * k] | raw[2 * k + 1] << 8);
    return steps;
}

TMapStep DecodeByteDelta(uint8_t Code)
{
    const long double h = Code >> 4, l = Code & 0x0F;
    return {(h - 7.4L) * CodeUnitK * 2, (l - 7.4L) * CodeUnitK};
}

TMapStep DecodeWordDelta(uint16_t Code)
{
    const long double a = Code >> 8, c = Code & 0xFF;
    return {a * CodeUnitK - Pi / 36, c * CodeUnitK - Pi / 75};
}

int32_t ReadPackedRecord()
{
    int32_t count = 0;
    float longitude = 0, latitude = 0;
    ReadRecordHeader(count, longitude, latitude);
    const int32_t steps = ReadDeltaBlock(count);
    if (steps < count)
        RaiseFormat(PackedName, RecordWhere(),
                    Filled(Tr("MapFiles", "die Datei endet nach %1 von %2 Schritten; sie ist abgeschnitten"),
                           {std::to_string(steps), std::to_string(count)}));
    for (int32_t k = 0; k <= steps; ++k) {
        if (k > 0) {
            const TMapStep step =
                WordDeltaMode ? DecodeWordDelta(WordDeltas[k - 1]) : DecodeByteDelta(ByteDeltas[k - 1]);
            longitude = static_cast<float>(Extended(longitude) + step.Longitude);
            latitude = static_cast<float>(Extended(latitude) + step.Latitude);
            CheckLatitude(Extended(latitude), PackedName,
                          Filled(Tr("MapFiles", "%1, Punkt %2"), {RecordWhere(), std::to_string(k + 1)}));
        }
        TMapPoint& p = Points[k];
        p = TMapPoint{};
        p.Longitude = longitude;
        p.Latitude = latitude;
        p.Radius = 1;
    }
    return steps + 1;
}

const std::array<TMapPoint, MaxRecordSteps + 1>& RecordPoints()
{
    return Points;
}

// ---- cities ----------------------------------------------------------------------------

void LoadCities()
{
    const std::string file = DataFilePath(CityFile);
    if (CitiesLoaded || !MapFileExists(file))
        return;
    LoadCityBytes(ReadMapFile(file.c_str()));
}

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits a text into lines (a last line without its line break counts, an
// empty text after the last line break does not); a carriage return before the
// line break is dropped.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

struct TCityFields {
    std::string_view Name, Latitude, Longitude;
};

// The name is the text before the first comma, the latitude the text up to the
// next one, the longitude the rest: without a comma the whole line is the
// longitude field, without a second one the latitude field is empty.
TCityFields SplitCityLine(std::string_view line)
{
    TCityFields fields;
    std::string_view rest = line;
    if (const size_t comma = rest.find(','); comma != std::string_view::npos) {
        fields.Name = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    if (const size_t comma = rest.find(','); comma != std::string_view::npos) {
        fields.Latitude = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    fields.Longitude = rest;
    return fields;
}

// notANumber: the message with the field in %1.
long double CityAngle(std::string_view field, const std::string& notANumber, const std::string& where)
{
    const std::optional<long double> degrees = ParseDecimal(TrimBlanks(field));
    if (!degrees)
        RaiseFormat(CityFile, where, Filled(notANumber, {Quoted(field)}));
    return *degrees * Pi / 180;
}

}  // namespace

void LoadCityBytes(std::string_view text)
{
    FreeCities();
    if (text.empty())
        RaiseFormat(CityFile, LineWhere(1), EmptyFileText());
    const std::vector<std::string_view> lines = SplitLines(text);
    size_t first = 0;
    while (first < lines.size() && lines[first].starts_with('%'))
        ++first;
    ++first;  // the header line
    const size_t end = std::min(lines.size(), first + MaxCityLines);

    std::vector<TMapPoint> points;
    std::vector<std::string> names;
    for (size_t i = first; i < end; ++i) {
        const std::string_view line = lines[i];
        if (TrimBlanks(line).empty())
            continue;
        const std::string where = LineWhere(i + 1);
        // A last city line without its line break may have lost the rest of a number.
        if (i + 1 == lines.size() && !text.ends_with('\n'))
            RaiseFormat(CityFile, where,
                        Tr("MapFiles", "die Zeile endet ohne Zeilenumbruch; die Datei ist abgeschnitten"));
        const TCityFields fields = SplitCityLine(line);
        const long double latitude = CityAngle(fields.Latitude, Tr("MapFiles", "die Breite %1 ist keine Zahl"), where);
        const long double longitude = CityAngle(fields.Longitude, Tr("MapFiles", "die Länge %1 ist keine Zahl"), where);
        CheckLatitude(latitude, CityFile, where);
        if (!FitsFloat(longitude))
            RaiseFormat(CityFile, where, Tr("MapFiles", "die Länge ist zu groß"));
        points.push_back(PointAt(static_cast<float>(longitude), static_cast<float>(latitude)));
        names.emplace_back(fields.Name.substr(0, CityNameLength));
    }
    StoreSegment(Cities, points.data(), static_cast<int32_t>(points.size()));
    CityNames = std::move(names);
    CitiesLoaded = true;
}

void FreeCities()
{
    ReleaseSegment(Cities);
    CityNames.clear();
    CitiesLoaded = false;
}

void ResetMapFiles()
{
    FreeCoastlines();
    FreeCities();
    WordDeltaMode = false;
    StartsNewLine = false;
}
