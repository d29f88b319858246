#pragma once
// Shared pieces of the map tests: fixture paths, packed records built byte by
// byte, and a test base that starts every test from the program-start state
// with a fatal end that raises instead of ending the process.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "earthmap/MapDrawing.h"
#include "earthmap/MapFiles.h"
#include "tests/support/ScopedWorkDir.h"

inline std::filesystem::path MapFixture(const std::string& name)
{
    return std::filesystem::path(VENUS_TEST_DATA_DIR) / "earthmap" / name;
}

// Copies a fixture into the current directory under the name the program uses.
inline void CopyMapFixture(const std::string& name, const std::string& as = "")
{
    std::filesystem::copy_file(MapFixture(name), as.empty() ? name : as);
}

inline std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& name, std::string_view bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The 5-byte header of a packed record.
inline std::string PackedHeader(bool startsNewLine, int longitudeCode, int latitudeCode, int count)
{
    const unsigned char bytes[5] = {static_cast<unsigned char>((startsNewLine ? 0x80 : 0) | longitudeCode >> 8),
                                    static_cast<unsigned char>(longitudeCode & 0xFF),
                                    static_cast<unsigned char>((count >> 8) << 6 | latitudeCode >> 8),
                                    static_cast<unsigned char>(latitudeCode & 0xFF),
                                    static_cast<unsigned char>(count & 0xFF)};
    return std::string(reinterpret_cast<const char*>(bytes), 5);
}

inline std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// What the tests' MapFatalEnd raises, carrying the message it was given.
struct TMapFatalEndCalled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void RaiseMapFatalEnd(const std::string& message)
{
    throw TMapFatalEndCalled(message);
}

class MapModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMapDrawing();
        SetMapFatalEnd(RaiseMapFatalEnd);
    }
    void TearDown() override { ResetMapDrawing(); }
};

// Expects load to raise DataFormatError whose message names the file and
// contains the expected part (the record and what is wrong).
template <typename Load>
void ExpectFormatError(Load load, const std::string& file, const std::string& expected)
{
    try {
        load();
        ADD_FAILURE() << expected << ": no error";
    } catch (const DataFormatError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Kartendatei \"" + file + "\", "), std::string::npos) << message;
        EXPECT_NE(message.find(expected), std::string::npos) << message;
    }
}

inline constexpr float DegreesToRadians(long double degrees)
{
    return static_cast<float>(degrees * Pi / 180);
}
