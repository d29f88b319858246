#pragma once
// The map data files, opened by their fixed names in the current directory or
// else in the installed data folder (DataFilePath, files/ProgramFolders.h):
// coastlines from "ERDE_0.BIN" (packed records, two-byte steps), else from
// "ERDE.BIN" (pairs of little-endian floats, radians), else from "ECLGRAPH.DAT"
// (text, degrees) converted once into "ERDE.BIN"; the reader of packed records
// that the drawing also uses to stream the border file "grenze_1.bin" (one-byte
// steps); and the cities of "CITY.DAT". Loaded points have Radius and Length 1.
//
// Every reader survives any file. What breaks a format raises DataFormatError
// naming the file and the record (pair, line): a record header or an "ERDE.BIN"
// pair cut short by the end of the file, a value that is not a finite number
// (or, in the texts, no number at all), a point latitude more than one code
// step K beyond +-90 degrees, more than 701 coastline segments, an
// "ECLGRAPH.DAT" that ends before its 999 pair, a point of "ECLGRAPH.DAT" that
// "ERDE.BIN" would read as a separator (x <= -539), a record whose steps are
// cut short by the end of the file (a truncated file would lose coastlines
// unseen), an empty file, an "ERDE.BIN" whose last pair is a point (cut
// inside a segment), a last "CITY.DAT" city line without its line break (cut
// inside a number, perhaps). Files are read whole by ReadMapFile. A file that is there but cannot be read raises
// IoError "kann nicht gelesen werden" with the reason; only a missing one counts as missing. One irregularity is
// repaired instead, the same way everywhere:
// - a coastline longer than PointBuffer's 201 points is stored as consecutive
//   segments of at most 201 points, each further one starting with the last
//   point of the one before, so the line stays unbroken.
// Segments without points ("ERDE.BIN": a segment end right after another) are
// stored with Count 0; the drawing skips them. After a failed load the table is
// empty and the loaded flag false, so the next drawing tries again.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "earthmap/MapGeometry.h"

// ---- files and format constants --------------------------------------------
inline constexpr const char* CoastTextFile = "ECLGRAPH.DAT";
inline constexpr const char* CoastBinaryFile = "ERDE.BIN";
inline constexpr const char* CompactCoastFile = "ERDE_0.BIN";
inline constexpr const char* BorderFile = "grenze_1.bin";
inline constexpr const char* CityFile = "CITY.DAT";

// Code step of the packed formats: 2 pi / 8191 radians (about 0.04395 degrees).
inline constexpr long double CodeUnitK = TwoPi / 8191;
// Bands of the first value of an "ERDE.BIN" pair, compared in extended
// precision: as floats, 990 degrees would equal the converter's 990 separator
// and turn every segment end written as 990 into a drop mark.
inline constexpr long double SegmentEndThreshold = 899 * Pi / 180;  // 15.6905099754 rad
inline constexpr long double DropMarkThreshold = 990 * Pi / 180;    // 17.2787595947 rad
// Closing drop mark of a converted file (both floats): 999 degrees, 0x418B7C99.
inline constexpr float ClosingDropMark = static_cast<float>(999 * Pi / 180);

inline constexpr int32_t MaxRecordSteps = 1023;  // 10-bit Count of a packed record
inline constexpr int32_t MaxCityLines = 199;
// Size limits beyond the records the formats hold: the border file has no
// table to fill, so its limit is a generous record count; a line of
// "ECLGRAPH.DAT" is one number; "CITY.DAT" has 199 city lines of a name and
// two numbers after any comment lines, 1000 of them at 256 bytes a line.
inline constexpr std::size_t MaxBorderRecords = 16384;
inline constexpr std::size_t MaxCoastTextLineBytes = 40;
inline constexpr std::size_t MaxCityFileBytes = (1000 + 1 + MaxCityLines) * 256;
inline constexpr std::size_t CityNameLength = 20;

// " Weder "ECLGRAPH.DAT" noch "ERDE.BIN" noch "ERDE_0.BIN" gefunden ! ", in
// the language in use (Windows-1252).
std::string MissingCoastMessage();

// ---- module state -----------------------------------------------------------
extern TMapSegmentTable Coastlines;
extern int32_t CoastCount;  // used entries of Coastlines
extern bool CoastLoaded;
extern TMapSegment Cities;                  // the cities in file order
extern std::vector<std::string> CityNames;  // parallel to Cities, at most 20 bytes each
extern bool CitiesLoaded;

// The packed-record reader: mode and start flag of the header read last.
extern bool WordDeltaMode;  // two-byte steps ("_0" files) instead of one-byte steps
extern bool StartsNewLine;

// ---- reading -----------------------------------------------------------------
// The whole map file, read only when it is a regular file (a pipe, a device
// or a link to one is refused at once, never waited on) of at most the size
// its kind of file can have (the limits above, chosen by the file's name).
// A file that cannot be read raises IoError "kann nicht gelesen werden" with
// the reason, "zu gro\xDF" for one beyond the limit.
std::string ReadMapFile(const std::string& name);

// ---- coastlines ---------------------------------------------------------------
// True when something of that name is there, readable or not: a map file
// that cannot be read is reported as unreadable, not as missing.
bool MapFileExists(const std::string& name);
// What a loader does when an essential file is missing, given the message;
// MapDrawing passes its fatal end (EndForMissingMapFile).
using TMissingMapFile = void (*)(const std::string& message);
// Chooses the source and fills Coastlines, CoastCount, CoastLoaded; nothing when
// loaded. Without any source it calls `missing` with MissingCoastMessage and,
// should that return, raises IoError with the message.
void LoadCoastlines(TMissingMapFile missing);
// Reads "ERDE_0.BIN"; every record is a segment of its own.
void LoadCompactCoastFile();
// Writes "ERDE.BIN" from "ECLGRAPH.DAT" (nothing when that is missing): the
// whole text is converted first, then written through TOutputFile
// (files/OutputFile.h), so a failed conversion never leaves a truncated
// "ERDE.BIN".
void ConvertCoastText();
// Releases the points of every used entry; CoastCount 0, CoastLoaded false.
void FreeCoastlines();

// The loaders' cores on bytes in memory, for tests and fuzzing (messages name
// the file the bytes stand for).
void LoadCoastBinaryBytes(std::string_view bytes);         // as from "ERDE.BIN"
std::string ConvertCoastTextBytes(std::string_view text);  // "ECLGRAPH.DAT" to "ERDE.BIN" bytes
// Coastlines from the packed file open in the shared handle (two-byte mode).
void LoadCompactCoastRecords();

// ---- packed records ---------------------------------------------------------
// The shared file handle of the packed-record reader, open for the life of the
// object and closed on every path out of it. At most one exists at a time.
// Read-only; a file that cannot be opened raises IoError.
class TPackedFileScope {
public:
    explicit TPackedFileScope(const std::string& fileName);
    // Bytes in memory standing for the named file (tests, fuzzing).
    TPackedFileScope(const std::string& name, std::string_view bytes);
    ~TPackedFileScope();
    TPackedFileScope(const TPackedFileScope&) = delete;
    TPackedFileScope& operator=(const TPackedFileScope&) = delete;
};
// True when the shared file has no byte left.
bool PackedFileAtEnd();

// Reads the next 5-byte header and decodes it in the current mode: Count 0 to
// 1023, the first point's longitude (L K, or L K - pi in one-byte mode) and
// latitude ((B / 8191) pi - pi/2), StartsNewLine.
void ReadRecordHeader(int32_t& Count, float& Longitude, float& Latitude);
// Reads Count (0 to 1023) steps into the reader's buffer; returns how
// many whole steps the file held (fewer only when it ends inside the block,
// which ReadPackedRecord raises as a format error).
int32_t ReadDeltaBlock(int32_t Count);

// A step of a packed record, radians.
struct TMapStep {
    long double Longitude = 0, Latitude = 0;
};
// High nibble h, low nibble l: ((h - 7.4) 2K, (l - 7.4) K); never zero.
TMapStep DecodeByteDelta(uint8_t Code);
// High byte a, low byte c: (a K - 5 degrees, c K - 2.4 degrees).
TMapStep DecodeWordDelta(uint16_t Code);

// Header, steps and running float sums of the next record into RecordPoints;
// returns its point count (1 + steps). Latitudes are checked; steps cut short
// by the end of the file raise DataFormatError naming file and record.
int32_t ReadPackedRecord();
// Points of the record read last by ReadPackedRecord: polar part only, Radius
// 1, the running longitude not wrapped.
const std::array<TMapPoint, MaxRecordSteps + 1>& RecordPoints();

// ---- cities -----------------------------------------------------------------
// Fills Cities and CityNames from "CITY.DAT"; nothing when loaded or when the
// file is missing. After the "%" comment lines and one header line, each of the
// next 199 lines is "name,latitude,longitude" (degrees, "." as decimal point;
// the name cut to 20 bytes, blanks kept). A blank line counts among the 199 but
// gives no city; a field that is no number raises DataFormatError.
void LoadCities();
void LoadCityBytes(std::string_view text);  // the core, for tests and fuzzing
// Releases the cities; CitiesLoaded false.
void FreeCities();

// Back to the state at program start: nothing loaded, one-byte mode; for tests.
void ResetMapFiles();
