// The historical observations file and a user's timings: what is read, and
// the one message that names the line of a broken file.
#include "expeditions/Observations.h"

#include <cmath>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "expeditions/PrintedTime.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/ScopedWorkDir.h"

namespace {

const std::string HistoricalFile = std::string(VENUS_SHIPPED_DATA_DIR) + "/EXPEDITIONEN.csv";
constexpr long double Degree = Pi / 180;

TEST(HistoricalObservations, EveryRowReadsAndAgreesWithItsUtColumn)
{
    // The loader converts each printed time and refuses a row whose ut column
    // differs by more than a second: reading them all checks every row.
    const auto y1761 = HistoricalObservations(HistoricalFile, 1761);
    const auto y1769 = HistoricalObservations(HistoricalFile, 1769);
    const auto y1874 = HistoricalObservations(HistoricalFile, 1874);
    EXPECT_GE(y1761.size(), 30u);
    EXPECT_GE(y1769.size(), 50u);
    EXPECT_FALSE(y1874.empty());
    for (const auto* year : {&y1761, &y1769})
        for (const TObservation& o : *year) {
            EXPECT_FALSE(o.Station.empty()) << o.Line;
            EXPECT_FALSE(o.Source.empty()) << o.Line;
        }
}

TEST(HistoricalObservations, ReadsThePrintedRowOfTheFile)
{
    // Green at Tahiti: "Penumbra and Sun's limb in contact", June 2, 21h 43m
    // 55s apparent time, at 17 29 15 S, 9h 58m 10s W (Green & Cook, Phil.
    // Trans. 61).
    const auto rows = HistoricalObservations(HistoricalFile, 1769);
    const auto green = std::find_if(rows.begin(), rows.end(), [](const TObservation& o) {
        return o.Observer == "Green" && o.Contact == ContactTwo && o.Usable;
    });
    ASSERT_NE(green, rows.end());
    EXPECT_NEAR(static_cast<double>(green->Latitude / Degree), -(17 + 29 / 60.0 + 15 / 3600.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(green->Longitude / Degree), -(149 + 32 / 60.0 + 30 / 3600.0), 1e-9);
    // Local apparent 09:43:55 on June 3, 9h 58m 10s west: about 19:42 UT
    // less the equation of time (+2 min early in June).
    const std::string ut = IsoTimeOf(green->ObservedUT);
    EXPECT_EQ(ut.substr(0, 14), "1769-06-03T19:");
    const long double expected = green->ObservedUT + EquationOfTimeSeconds(green->ObservedUT) / 86400;
    EXPECT_EQ(IsoTimeOf(expected), "1769-06-03T19:42:05");
    // Rows marked unusable are read and kept apart.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const TObservation& o) { return !o.Usable; }));
}

TEST(HistoricalObservations, UsesTheModernPositionWhereTheFileGivesOne)
{
    // Paris: published 9m 10s E (Connoissance des Tems); the Observatory's
    // meridian is 2 20 14 E.
    const auto rows = HistoricalObservations(HistoricalFile, 1761);
    const auto paris =
        std::find_if(rows.begin(), rows.end(), [](const TObservation& o) { return o.Station.rfind("Paris", 0) == 0; });
    ASSERT_NE(paris, rows.end());
    EXPECT_NEAR(static_cast<double>(paris->Longitude / Degree), 2 + 20 / 60.0 + 14 / 3600.0, 1e-3);
}

TEST(UserTimings, ReadsColumnsInAnyOrder)
{
    const ScopedWorkDir dir;
    std::ofstream("t.csv") << "ut,name,kontakt,laenge,breite\n"
                              "2012-06-05T22:09:38,Sydney,I,151.2,-33.9\n"
                              "# a comment\n\n"
                              "2012-06-06T04:31:17.5,Sydney,IV,151.2,-33.9\n";
    const auto rows = UserTimings("t.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Station, "Sydney");
    EXPECT_EQ(rows[1].Contact, ContactFour);
    EXPECT_EQ(rows[1].Line, 5);
    EXPECT_NEAR(static_cast<double>(rows[0].Latitude / Degree), -33.9, 1e-12);
    EXPECT_NEAR(static_cast<double>(rows[1].Longitude / Degree), 151.2, 1e-12);
    EXPECT_EQ(IsoTimeOf(rows[0].ObservedUT), "2012-06-05T22:09:38");
    EXPECT_NEAR(static_cast<double>((rows[1].ObservedUT - rows[0].ObservedUT) * 86400), 6 * 3600 + 21 * 60 + 39.5,
                1e-4);
}

struct TBadFile {
    const char* Name;
    const char* Content;
    const char* Message;  // part of the one message
    bool InEnglish = false;
};

const TBadFile BadFiles[] = {
    {"UnknownColumn", "name,breite,laenge,kontakt,ut,hoehe\n", "Zeile 1: unbekannte Spalte \"hoehe\""},
    {"MissingColumn", "name,breite,laenge,ut\n", "Zeile 1: die Spalte \"kontakt\" fehlt"},
    {"NoHeader", "", "die Kopfzeile fehlt"},
    {"FieldCount", "name,breite,laenge,kontakt,ut\nA,1,2,I\n", "Zeile 2: 4 Felder statt 5"},
    {"Contact", "name,breite,laenge,kontakt,ut\nA,1,2,V,2012-06-05T22:00:00\n", "Zeile 2: Kontakt \"V\""},
    {"Latitude", "name,breite,laenge,kontakt,ut\nA,91,2,I,2012-06-05T22:00:00\n", "Zeile 2: Breite \"91\""},
    {"Longitude", "name,breite,laenge,kontakt,ut\nA,1,2x,I,2012-06-05T22:00:00\n", "Zeile 2: Länge \"2x\""},
    {"Time", "name,breite,laenge,kontakt,ut\nA,1,2,I,2012-06-05 22:00:00\n", "Zeile 2: UT \"2012-06-05 22:00:00\""},
    {"Minutes", "name,breite,laenge,kontakt,ut\nA,1,2,I,2012-06-05T22:60:00\n", "Zeile 2: UT"},
    {"Quote", "name,breite,laenge,kontakt,ut\n\"A,1,2,I,2012-06-05T22:00:00\n", "Zeile 2: Anführungszeichen"},
    // The same messages for a user who reads English; the column names are the file's own.
    {"UnknownColumnInEnglish", "name,breite,laenge,kontakt,ut,hoehe\n", "line 1: unknown column \"hoehe\"", true},
    {"FieldCountInEnglish", "name,breite,laenge,kontakt,ut\nA,1,2,I\n", "line 2: 4 fields instead of 5", true},
    {"LatitudeInEnglish", "name,breite,laenge,kontakt,ut\nA,91,2,I,2012-06-05T22:00:00\n",
     "line 2: latitude \"91\" is not a number from -90 to 90", true},
};

class BrokenUserFile : public ::testing::TestWithParam<TBadFile> {};

TEST_P(BrokenUserFile, OneMessageNamesTheLine)
{
    const ScopedWorkDir dir;
    std::ofstream("t.csv") << GetParam().Content;
    std::optional<EnglishCatalogue> english;
    if (GetParam().InEnglish)
        english.emplace();
    try {
        UserTimings("t.csv");
        FAIL() << "read";
    } catch (const DataFormatError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().InEnglish ? "File t.csv, " : "Datei t.csv, "));
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().Message));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenUserFile, ::testing::ValuesIn(BadFiles),
                         [](const ::testing::TestParamInfo<TBadFile>& param) { return param.param.Name; });

TEST(HistoricalObservations, RefusesARowWhoseUtDisagreesWithItsPrintedTime)
{
    // The first 1761 row of the file with its ut column a minute off.
    std::ifstream in(HistoricalFile);
    std::string header, row;
    std::getline(in, header);
    std::getline(in, row);
    const std::string good = "1761-06-06T08:17:17";
    const size_t at = row.find(good);
    ASSERT_NE(at, std::string::npos);
    const ScopedWorkDir dir;
    std::ofstream("h.csv") << header << "\n"
                           << row.substr(0, at) << "1761-06-06T08:18:17" << row.substr(at + good.size()) << "\n";
    EXPECT_THROW(
        {
            try {
                HistoricalObservations("h.csv", 1761);
            } catch (const DataFormatError& e) {
                EXPECT_THAT(e.what(), ::testing::HasSubstr("Zeile 2: UT 1761-06-06T08:18:17 weicht"));
                throw;
            }
        },
        DataFormatError);
    EXPECT_THROW(UserTimings("missing.csv"), IoError);
}

}  // namespace
