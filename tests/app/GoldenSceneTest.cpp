// Whole scenes against golden checksums of their colour indices: a change that
// moves a single pixel of the default moment, a December transit or another
// scale shows here. The table is tests/data/golden/scenes.txt; with
// VENUS_UPDATE_GOLDEN set (the update_golden target) the test writes the
// checksums it finds into the table and prints what changed instead of failing.
// Rows with --sprache en draw the same scenes with the English texts.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../gif/GifTestSupport.h"
#include "ProgramRun.h"

namespace {

const std::filesystem::path TableFile = std::filesystem::path(VENUS_TEST_DATA_DIR) / "golden" / "scenes.txt";
const std::filesystem::path PictureFolder = std::filesystem::path(VENUS_BINARY_DIR) / "golden";
const char* const NoChecksum = "-";
const char* const PictureName = "golden.gif";

struct TGoldenScene {
    std::string Name, Checksum, Arguments;
};

// How GoogleTest names a row in its listings.
void PrintTo(const TGoldenScene& scene, std::ostream* out)
{
    *out << scene.Name;
}

// Rows of the table; comment and empty lines are skipped.
std::vector<TGoldenScene> ReadTable()
{
    std::vector<TGoldenScene> rows;
    std::ifstream in(TableFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TGoldenScene row;
        if (!(fields >> row.Name >> row.Checksum) || row.Name.front() == '#')
            continue;
        std::getline(fields >> std::ws, row.Arguments);
        rows.push_back(row);
    }
    return rows;
}

// Replaces the checksum of the named row, the rest of the table kept byte for
// byte; written beside the table and renamed over it.
void WriteChecksum(const std::string& name, const std::string& checksum)
{
    std::ifstream in(TableFile, std::ios::binary);
    std::string table, line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first, second;
        if (fields >> first >> second && first == name) {
            const std::size_t at = line.find(second, line.find(first) + first.size());
            // A longer checksum takes the blanks after it, so the arguments stay in their column.
            const std::size_t blanks = line.find_first_not_of(' ', at + second.size()) - at - second.size();
            const std::size_t taken =
                checksum.size() > second.size() ? std::min(checksum.size() - second.size(), blanks - 1) : 0;
            line.replace(at, second.size() + taken, checksum);
        }
        table += line + '\n';
    }
    const std::filesystem::path temporary = TableFile.string() + ".neu";
    std::ofstream(temporary, std::ios::binary) << table;
    std::filesystem::rename(temporary, TableFile);
}

std::string Fnv1a64(const TGiflibImage& image)
{
    uint64_t hash = 14695981039346656037u;
    const auto add = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211u;
    };
    for (const int32_t size : {image.Width, image.Height})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<uint8_t>(static_cast<uint32_t>(size) >> shift));
    for (const uint8_t index : image.Pixels)
        add(index);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

class GoldenSceneTest : public ::testing::TestWithParam<TGoldenScene> {};

TEST_P(GoldenSceneTest, DrawsTheRecordedPicture)
{
    const TGoldenScene& scene = GetParam();
    ScopedWorkDir dir;
    CopyShippedData(dir.Path());
    // The stations of --stationen.
    std::filesystem::copy_file(ShippedData / "EXPEDITIONEN.csv", dir.Path() / "EXPEDITIONEN.csv");
    // The picture is the snapshot unless the row's arguments write golden.gif
    // themselves (the world map: --map golden.gif).
    const bool ownPicture = scene.Arguments.find(PictureName) != std::string::npos;
    // In the C locale, so that a row is German unless its arguments ask for
    // English (--sprache en), whatever the locale of the test's caller.
    const TRun run =
        RunProgram(dir.Path(),
                   "--batch --size 1280x1024 " + (ownPicture ? "" : "--snapshot " + std::string(PictureName) + " ") +
                       scene.Arguments,
                   "LANG=C");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // Kept for a look at what changed.
    std::filesystem::create_directories(PictureFolder);
    const std::filesystem::path picture = PictureFolder / (scene.Name + ".gif");
    std::filesystem::copy_file(dir.Path() / PictureName, picture, std::filesystem::copy_options::overwrite_existing);
    const TGiflibImage image = DecodeWithGiflib(ReadFileBytes(picture.string()));
    const std::string found = Fnv1a64(image);
    if (std::getenv("VENUS_UPDATE_GOLDEN")) {
        if (found == scene.Checksum) {
            std::cout << scene.Name << ": unchanged\n";
        } else {
            WriteChecksum(scene.Name, found);
            std::cout << scene.Name << ": " << scene.Checksum << " -> " << found << " (" << picture.string() << ")\n";
        }
        return;
    }
    EXPECT_NE(scene.Checksum, NoChecksum) << "a new row: run the update_golden target";
    EXPECT_EQ(found, scene.Checksum) << "the scene's picture changed (now " << picture.string()
                                     << "); after a deliberate change run the update_golden target";
}

// A table that cannot be read leaves the suite without rows, which GoogleTest
// reports as a failure of its own.
INSTANTIATE_TEST_SUITE_P(Scenes, GoldenSceneTest, ::testing::ValuesIn(ReadTable()),
                         [](const ::testing::TestParamInfo<TGoldenScene>& scene) { return scene.param.Name; });
}  // namespace
