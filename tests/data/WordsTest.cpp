/*
 * Checks how interface words are looked up, joined with their continuations and filled with
 * values. The fixture links records by id into chains, which ToWordString follows, and
 * composeUIWord puts its arguments into the markers of the resulting text. The tests at the end
 * cover lenient number reading and the table's mark for an empty text.
 */
#include "data/text/Words.h"

#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

namespace {

class Words : public testing::Test {
protected:
    void link(int id, std::string_view text, int next)
    {
        tables.word(id, text);
        // Adding an id that exists gives back the same record, so the text set just before is
        // kept.
        tables.add<TABLES::UIWord>(id).next = static_cast<std::uint16_t>(next);
    }

    TestTables tables;
};

TEST_F(Words, FollowTheirContinuationsAndReadErrorWhenOneIsMissing)
{
    link(1, "Good ", 9);
    link(9, "morning", 0);
    // Record 5 does not exist, and one missing link turns the whole text into "Error", not just
    // its end.
    link(2, "Good ", 5);

    EXPECT_EQ(ToWordString(1), "Good morning");
    EXPECT_EQ(ToWordString(65536 + 9), "morning");
    for (const int id : {0, 2, 3, 10})
        EXPECT_EQ(ToWordString(id), "Error") << id;
    EXPECT_EQ(composeUIWord(3, 1), "Error");
}

TEST_F(Words, StopAfterThirtyContinuations)
{
    // The word continues with itself; the bound ends the loop after the first text and 30 more.
    link(1, "x", 1);
    EXPECT_EQ(ToWordString(1), std::string(31, 'x'));
}

TEST_F(Words, TakeTheirValuesInTheOrderOfTheArguments)
{
    tables.word(1, "%d1 %d2 %d3 %d4 %d5 %s1 %s2 %d1");

    // Numbers and texts are counted apart, a value fills each place of its marker, and markers
    // without a value stay.
    EXPECT_EQ(composeUIWord(1, -5), "-5 %d2 %d3 %d4 %d5 %s1 %s2 -5");
    EXPECT_EQ(composeUIWord(1, 0, 2), "0 2 %d3 %d4 %d5 %s1 %s2 0");
    EXPECT_EQ(composeUIWord(1, 1, 2, 3), "1 2 3 %d4 %d5 %s1 %s2 1");
    EXPECT_EQ(composeUIWord(1, 1, 2, 3, 4, 5), "1 2 3 4 5 %s1 %s2 1");
    EXPECT_EQ(composeUIWord(1, "a", "b"), "%d1 %d2 %d3 %d4 %d5 a b %d1");
    EXPECT_EQ(composeUIWord(1, 1, 2, "a"), "1 2 %d3 %d4 %d5 a %s2 1");
}

TEST_F(Words, SearchAnInsertedTextOnlyForLaterMarkers)
{
    tables.word(1, "%s1/%d1");

    EXPECT_EQ(composeUIWord(1, "%d1", 7), "7/7");
    EXPECT_EQ(composeUIWord(1, 7, "%d1"), "%d1/7");
    EXPECT_EQ(composeUIWord(1, "<%s1>"), "<%s1>/%d1");
}

TEST_F(Words, LeadingNumbersAreReadLeniently)
{
    EXPECT_EQ(::stoi("  -42nd"), -42);
    EXPECT_EQ(::stoi("many"), 0);
    EXPECT_EQ(::stoi("99999999999999999999"), 2147483647);
}

TEST(TableTexts, HoldNothingOnlyWhenTheyReadASingleZero)
{
    EXPECT_TRUE(TABLES::EmptyStrField("0"));
    for (const char* text : {"00", "", "0.png", " 0"})
        EXPECT_FALSE(TABLES::EmptyStrField(text)) << '"' << text << '"';
}

} // namespace
