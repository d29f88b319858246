// A place's own clock: the zone the shipped grid gives a place, the zone's
// offset on a date from the tz database, the mean local time at sea and
// before 1970, the texts of offsets and zones (on the screen in the language
// in use, for scripts in German), and a grid that is missing or no grid of ours.
//
// The expected offsets are the tz database's (tzdata 2025b, the source files
// named at each case; Debian's tzdata package compiles the same rules).

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../support/ScopedWorkDir.h"
#include "astro/Calendar.h"
#include "base/Errors.h"
#include "files/ProgramFolders.h"
#include "places/LocalClock.h"
#include "tests/support/EnglishCatalogue.h"

namespace {

constexpr long double Degree = Pi / 180;

TGeoPlace At(long double latitudeDegrees, long double longitudeDegrees)
{
    return {latitudeDegrees * Degree, longitudeDegrees * Degree};
}

std::string ShippedGrid()
{
    return SmallRegularFileText(std::string(VENUS_SHIPPED_DATA_DIR) + "/" + ZoneFile, ZoneFileMaxBytes);
}

// The Julian Date of a UT date and time in hours.
long double Ut(int32_t year, int32_t month, int32_t day, long double hours)
{
    return JulianDate({day, month, year}, 0) + (hours + CetMinusUtHours) / 24;
}

// Greatest transit of the two transits of this century and of the one of 1874.
const long double Greatest2012 = Ut(2012, 6, 6, 1.49L);
const long double Greatest2004 = Ut(2004, 6, 8, 8.33L);
const long double Greatest1874 = Ut(1874, 12, 9, 4.1L);

// A grid of the full size with one zone, "X", and the given rows' bytes.
std::string GridWithRows(const std::string& rows)
{
    return std::string("VSZONES1\x10\x0E\x08\x07\x01\x00\x01X", 16) + rows;
}

struct TZoneCase {
    const char* What;
    long double Latitude, Longitude;
    const char* Zone;  // empty: the open sea
};

TEST(ZoneGrid, GivesThePlacesTheirZones)
{
    const std::string grid = ShippedGrid();
    ASSERT_FALSE(grid.empty());
    const TZoneCase cases[] = {
        {"Berlin", 52.52L, 13.405L, "Europe/Berlin"},
        {"Apia", -13.83L, -171.76L, "Pacific/Apia"},
        {"Caracas", 10.49L, -66.88L, "America/Caracas"},
        {"New Delhi", 28.61L, 77.21L, "Asia/Kolkata"},
        {"Kathmandu", 27.717L, 85.324L, "Asia/Kathmandu"},
        {"Chatham Islands", -43.95L, -176.56L, "Pacific/Chatham"},
        // Taveuni lies across the antimeridian: both halves are Fiji's.
        {"Taveuni west of 180", -16.8L, 179.99L, "Pacific/Fiji"},
        {"Taveuni east of 180", -16.8L, -179.99L, "Pacific/Fiji"},
        {"mid-Atlantic", 0, -30, ""},
        {"North Pole", 90, 0, ""},
    };
    for (const TZoneCase& c : cases)
        EXPECT_EQ(ZoneNameInGrid(grid, At(c.Latitude, c.Longitude), "ZONES.BIN"), c.Zone) << c.What;
}

TEST(ZoneGrid, FoundLikeTheOtherDataFiles)
{
    ScopedWorkDir dir;
    EXPECT_THROW(ZoneNameAt(At(52.52L, 13.405L)), IoError);
    std::filesystem::copy_file(std::filesystem::path(VENUS_SHIPPED_DATA_DIR) / ZoneFile, ZoneFile);
    EXPECT_EQ(ZoneNameAt(At(52.52L, 13.405L)), "Europe/Berlin");
}

TEST(ZoneGrid, ABrokenGridIsAFormatErrorNamingTheFile)
{
    const std::string grid = ShippedGrid();
    // A row of 3600 cells in one run of zone 1 (LEB128: 0x90 0x1C).
    const std::string fullRow = "\x90\x1C\x01";
    EXPECT_EQ(ZoneNameInGrid(GridWithRows(fullRow), At(89.95L, 0), "ZONES.BIN"), "X");
    const std::string broken[] = {
        std::string(),
        std::string("VSZONES2") + grid.substr(8),  // not our magic
        grid.substr(0, 20),                        // cut inside the names
        grid.substr(0, grid.size() / 2),           // cut inside the rows
        GridWithRows(std::string("\x00\x01", 2)),  // a run of no cells
        GridWithRows("\x91\x1C\x01"),              // a run past the row's end
        GridWithRows("\x90\x1C\x02"),              // a zone without a name
        GridWithRows(fullRow),                     // the rows below the first missing
    };
    for (const std::string& bytes : broken) {
        try {
            ZoneNameInGrid(bytes, At(-80, 0), "ZONES.BIN");
            ADD_FAILURE() << "read " << bytes.size() << " bytes without complaint";
        } catch (const DataFormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("ZONES.BIN: ", 0), 0u) << e.what();
        }
    }
}

struct TClockCase {
    const char* What;  // and the tz database's line behind the answer
    long double Latitude, Longitude, JulianDate;
    const char* Zone;
    int32_t OffsetSeconds;
};

TEST(LocalClock, OffsetsOnTheDateFromTheTzDatabase)
{
    ScopedWorkDir dir;
    std::filesystem::copy_file(std::filesystem::path(VENUS_SHIPPED_DATA_DIR) / ZoneFile, ZoneFile);
    const TClockCase cases[] = {
        // europe: Zone Europe/Berlin 1:00 Germany/EU CE%sT, EU summer time in June
        {"Berlin 2012", 52.52L, 13.405L, Greatest2012, "Europe/Berlin", 2 * 3600},
        // australasia: Zone Pacific/Apia -11:00 WS -11/-10 until 2011 Dec 29 24:00, then 13:00 WS +13/+14;
        // Samoa's summer time runs from September to April
        {"Apia 2004", -13.83L, -171.76L, Greatest2004, "Pacific/Apia", -11 * 3600},
        {"Apia 2012", -13.83L, -171.76L, Greatest2012, "Pacific/Apia", 13 * 3600},
        // southamerica: Zone America/Caracas -4:00 until 2007 Dec 9 3:00, then -4:30 until 2016 May 1 2:30
        {"Caracas 2004", 10.49L, -66.88L, Greatest2004, "America/Caracas", -4 * 3600},
        {"Caracas 2012", 10.49L, -66.88L, Greatest2012, "America/Caracas", -(4 * 3600 + 1800)},
        // asia: Zone Asia/Kolkata 5:30 - IST since 1945
        {"New Delhi", 28.61L, 77.21L, Greatest2012, "Asia/Kolkata", 5 * 3600 + 1800},
        // asia: Zone Asia/Kathmandu 5:45 - +0545 since 1986
        {"Kathmandu", 27.717L, 85.324L, Greatest2012, "Asia/Kathmandu", 5 * 3600 + 45 * 60},
        // australasia: Zone Pacific/Chatham 12:45 Chatham +1245/+1345, summer time September to April
        {"Chatham Islands", -43.95L, -176.56L, Greatest2012, "Pacific/Chatham", 12 * 3600 + 45 * 60},
        // australasia: Zone Pacific/Fiji 12:00 Fiji +12/+13, no summer time in June
        {"Taveuni east of 180", -16.8L, -179.99L, Greatest2012, "Pacific/Fiji", 12 * 3600},
        // The open sea: 4 minutes of mean local time per degree of longitude.
        {"mid-Atlantic", 0, -30, Greatest2012, "", -2 * 3600},
        {"Pacific west of 180", 40, 179.9L, Greatest2012, "", 43176},
        {"Pacific east of 180", 40, -179.9L, Greatest2012, "", -43176},
        // Before 1970 the mean local time, also where a zone is drawn:
        // 13.405 degrees east are 53 min 37.2 s ahead of Greenwich.
        {"Berlin 1874", 52.52L, 13.405L, Greatest1874, "", 53 * 60 + 37},
    };
    for (const TClockCase& c : cases) {
        const TLocalClock clock = LocalClockAt(At(c.Latitude, c.Longitude), c.JulianDate);
        EXPECT_EQ(clock.Zone, c.Zone) << c.What;
        EXPECT_EQ(clock.OffsetSeconds, c.OffsetSeconds) << c.What;
    }
}

TEST(LocalClock, ANamedZoneOverridesThePlacesOwn)
{
    // asia: Zone Asia/Tokyo 9:00 Japan J%sT, no summer time since 1951.
    const TLocalClock clock = LocalClockAt(At(52.52L, 13.405L), Greatest2012, "Asia/Tokyo");
    EXPECT_EQ(clock.Zone, "Asia/Tokyo");
    EXPECT_EQ(clock.OffsetSeconds, 9 * 3600);
    // Before 1970 even a named zone keeps the mean local time.
    EXPECT_EQ(LocalClockAt(At(52.52L, 13.405L), Greatest1874, "Asia/Tokyo").Zone, "");
    EXPECT_TRUE(IsKnownZone("Asia/Kathmandu"));
    EXPECT_FALSE(IsKnownZone("Mars/Olympus_Mons"));
    EXPECT_FALSE(IsKnownZone(""));
}

TEST(LocalClock, TextsOfOffsetsAndZones)
{
    EXPECT_EQ(FormatUtcOffset(0), "UTC+00:00");
    EXPECT_EQ(FormatUtcOffset(2 * 3600), "UTC+02:00");
    EXPECT_EQ(FormatUtcOffset(5 * 3600 + 45 * 60), "UTC+05:45");
    EXPECT_EQ(FormatUtcOffset(-(4 * 3600 + 1800)), "UTC-04:30");
    EXPECT_EQ(FormatUtcOffset(-(5 * 3600 + 8 * 60 + 7)), "UTC-05:08:07");
    EXPECT_EQ(ZoneText({"Europe/Berlin", 7200}), "Europe/Berlin (UTC+02:00)");
    EXPECT_EQ(ZoneText({"", -(5 * 3600 + 8 * 60 + 7)}), "mittlere Ortszeit (UTC-05:08:07)");
    // 77.0292 degrees west: 5 h 8 min 7 s behind Greenwich.
    EXPECT_EQ(MeanLocalTimeOffsetSeconds(-77.0292L * Degree), -(5 * 3600 + 8 * 60 + 7));
}

// The zone's name as people read it follows the language; as scripts read it
// (--place's Zeitzone line, the city table) it is German in every language.
// The mean local time's offsets as in OffsetsOnTheDateFromTheTzDatabase.
TEST(LocalClock, TheScreenNamesTheZoneInTheLanguageInUseScriptsInGerman)
{
    ScopedWorkDir dir;
    std::filesystem::copy_file(std::filesystem::path(VENUS_SHIPPED_DATA_DIR) / ZoneFile, ZoneFile);
    const struct {
        const char* What;
        TGeoPlace Place;
        long double JulianDate;
        const char *German, *English;
    } cases[] = {
        {"mid-Atlantic", At(0, -30), Greatest2012, "mittlere Ortszeit (UTC-02:00)", "mean local time (UTC-02:00)"},
        {"Berlin 1874", At(52.52L, 13.405L), Greatest1874, "mittlere Ortszeit (UTC+00:53:37)",
         "mean local time (UTC+00:53:37)"},
        {"Berlin 2012", At(52.52L, 13.405L), Greatest2012, "Europe/Berlin (UTC+02:00)", "Europe/Berlin (UTC+02:00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TLocalCircumstances circumstances;  // no transit nearby: the zone at the shown moment
        circumstances.Place = c.Place;
        const TLocalTimes german = LocalTimesOf(circumstances, c.JulianDate);
        EXPECT_EQ(german.Zone, c.German);
        EXPECT_EQ(german.ScriptZone, c.German);
        EXPECT_EQ(PanelLines(circumstances, german).at(1), std::string("Zeitzone: ") + c.German);
        EXPECT_EQ(TerminalLines(circumstances, german).at(1), std::string("Zeitzone ") + c.German);

        EnglishCatalogue english;
        const TLocalTimes local = LocalTimesOf(circumstances, c.JulianDate);
        EXPECT_EQ(local.Zone, c.English);
        EXPECT_EQ(local.ScriptZone, c.German);
        EXPECT_EQ(PanelLines(circumstances, local).at(1), std::string("Time zone: ") + c.English);
        EXPECT_EQ(TerminalLines(circumstances, local).at(1), std::string("Zeitzone ") + c.German);
    }
}

TEST(LocalClock, LocalTimeCrossesMidnight)
{
    // Contact I at Berlin in 2012 (22:04:16 UT) falls on the next day there.
    const TClockTime t = LocalClockTime({"Europe/Berlin", 7200}, Ut(2012, 6, 5, 22 + 4.0L / 60 + 16.0L / 3600));
    EXPECT_EQ(t.Date.Day, 6);
    EXPECT_EQ(t.Date.Month, 6);
    EXPECT_EQ(t.Hour, 0);
    EXPECT_EQ(t.Minute, 4);
    EXPECT_EQ(t.Second, 16);
}

}  // namespace
