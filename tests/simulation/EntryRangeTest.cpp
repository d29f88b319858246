// The dates, moments and scales the dialog and the command line accept: a
// day of its month in the calendar the program reads (Julian before the
// Gregorian reform of 15 October 1582, Gregorian from then on), the years
// -4000 to 8000 and scales from 0.01 to 10000 Earth radii.
#include "simulation/EntryRange.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../support/EnglishCatalogue.h"

namespace {

struct TEntryCase {
    const char* Name;
    TCalendarDate Date;
    long double Time;
    long double Scale;
    const char* Refusal;  // the start of the message, empty when accepted
    bool InEnglish = false;
};

}  // namespace

TEST(EntryRange, RefusesDatesThatDoNotExistAndMomentsAndScalesOutOfRange)
{
    // Month lengths and leap years: the Gregorian calendar drops the leap day
    // of 1900 and keeps that of 2000; the Julian one has it every fourth
    // year, 1500 included; the bull Inter gravissimas (1582) passes from
    // Thursday 4 October to Friday 15 October 1582.
    const TEntryCase cases[] = {
        {"the default moment", {5, 6, 2012}, 23.14L, 1, ""},
        {"the last day of June", {30, 6, 2012}, 23.14L, 1, ""},
        {"a day beyond June",
         {31, 6, 2012},
         23.14L,
         1,
         "Den Tag 31.6.2012 gibt es nicht; bitte einen Tag von 1 bis 30"},
        {"day 32", {32, 6, 2012}, 23.14L, 1, "Den Tag 32.6.2012 gibt es nicht"},
        {"day 0", {0, 6, 2012}, 23.14L, 1, "Den Tag 0.6.2012 gibt es nicht"},
        {"a negative day", {-3, 6, 2012}, 23.14L, 1, "Den Tag -3.6.2012 gibt es nicht"},
        {"month 0", {5, 0, 2012}, 23.14L, 1, "Den Monat 0 gibt es nicht; bitte einen Monat von 1 bis 12"},
        {"month 13", {5, 13, 2012}, 23.14L, 1, "Den Monat 13 gibt es nicht"},
        {"29 February of a leap year", {29, 2, 2012}, 12, 1, ""},
        {"29 February 2011", {29, 2, 2011}, 12, 1, "Den Tag 29.2.2011 gibt es nicht; bitte einen Tag von 1 bis 28"},
        {"29 February 1900 (Gregorian)", {29, 2, 1900}, 12, 1, "Den Tag 29.2.1900 gibt es nicht"},
        {"29 February 2000 (Gregorian)", {29, 2, 2000}, 12, 1, ""},
        {"29 February 1500 (Julian)", {29, 2, 1500}, 12, 1, ""},
        {"4 October 1582, the last Julian day", {4, 10, 1582}, 12, 1, ""},
        {"10 October 1582, left out",
         {10, 10, 1582},
         12,
         1,
         "Den Tag 10.10.1582 gibt es nicht; bitte einen Tag von 1 bis 31"},
        {"15 October 1582, the first Gregorian day", {15, 10, 1582}, 12, 1, ""},
        {"a clock time past midnight rolls over", {31, 12, 2012}, 25.30L, 1, ""},
        {"a year past the range",
         {5, 6, 9000},
         23.14L,
         1,
         "Der Zeitpunkt liegt au\xDF"
         "erhalb der Jahre -4000 bis 8000"},
        {"a day far beyond the range", {2147483647, 6, 2012}, 23.14L, 1, "Der Zeitpunkt liegt"},
        {"the smallest scale", {5, 6, 2012}, 23.14L, 0.01L, ""},
        {"a scale below it",
         {5, 6, 2012},
         23.14L,
         0.009L,
         "Der Ma\xDF"
         "stab muss zwischen 0,01 und 10000"},
        // The same refusals for a user who reads English.
        {"month 13 in English",
         {5, 13, 2012},
         23.14L,
         1,
         "There is no month 13; please choose a month from 1 to 12.",
         true},
        {"a day beyond June in English",
         {31, 6, 2012},
         23.14L,
         1,
         "There is no day 31.6.2012; please choose a day from 1 to 30.",
         true},
        {"a year past the range in English",
         {5, 6, 9000},
         23.14L,
         1,
         "The moment lies outside the years -4000 to 8000",
         true},
        {"a scale below it in English",
         {5, 6, 2012},
         23.14L,
         0.009L,
         "The scale must lie between 0.01 and 10000",
         true},
        {"the default moment in English", {5, 6, 2012}, 23.14L, 1, "", true},
    };
    for (const TEntryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<EnglishCatalogue> english;
        if (c.InEnglish)
            english.emplace();
        const std::string refusal = RefusedEntry(c.Date, c.Time, c.Scale);
        if (*c.Refusal == '\0')
            EXPECT_EQ(refusal, "");
        else
            EXPECT_EQ(refusal.rfind(c.Refusal, 0), 0U) << refusal;
    }
}
