// The door to the translations: without a catalogue the German source comes
// out unchanged, in the code page of the screen or in UTF-8 for the terminal.
#include <gtest/gtest.h>

#include "base/Translation.h"

namespace {

TEST(TranslationTest, WithoutACatalogueTheGermanTextComesOutInEachEncoding)
{
    EXPECT_EQ(Tr("TranslationTest", "gewählter Ort, 30°"), "gew\xE4hlter Ort, 30\xB0");
    EXPECT_EQ(TrUtf8("TranslationTest", "gewählter Ort, 30°"), "gewählter Ort, 30°");
    EXPECT_EQ(LanguageCode(), "de");
}

TEST(TranslationTest, PlaceholdersAreFilledOnceInAnyOrder)
{
    struct TRow {
        const char* Pattern;
        std::initializer_list<std::string> Arguments;
        const char* Expected;
    };
    const TRow rows[] = {
        {"%1 von %2", {"3", "7"}, "3 von 7"},
        {"%2 of %1", {"7", "3"}, "3 of 7"},
        {"%1 %1", {"x"}, "x x"},
        {"%1", {"%2"}, "%2"},              // an argument is not filled again
        {"%1 und %2", {"a"}, "a und %2"},  // a missing argument shows
        {"100 %", {"a"}, "100 %"},         // a percent sign without digit stays
        {"%0 %a %", {"a"}, "%0 %a %"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Filled(row.Pattern, row.Arguments), row.Expected) << row.Pattern;
}

}  // namespace
