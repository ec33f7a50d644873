/*
 * Checks masking of banned words, detection of signs, UTF-8 lengths and cuts, and the base-36
 * codes of player ids. The masking functions and the cut change the text in place and return
 * whether they had to, so the tests compare both the text and the answer. Most inputs sit on an
 * edge: a byte either side of a range, a character cut in half, or a number one past the largest
 * id.
 */
#include "data/text/TextChecks.h"

#include "data/text/PlayerCode.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

namespace {

TEST(BannedWords, AreMaskedByteForByteAcrossSignsAndCase)
{
    // Signs inside a match stay as they are, and each masked byte becomes one star, so 悪 becomes
    // three. The search goes on behind a match: in "aaa" the second a is spent, and the last one
    // stays.
    const struct {
        std::string word, text, masked;
    } cases[] = {
        {"bad", "Bad guy, baD", "*** guy, ***"},
        {"bad", "b.a-d", "*.*-*"},
        {"bad", "b4d ba", "b4d ba"},
        {"ba", "bbad", "b**d"},
        {"aa", "aaa", "**a"},
        {"悪", "極悪人", "極***人"},
        {"\x82\xAA", "悪", "悪"},          // never a part of a character
        {"悪", "x\xE6\x82", "x\xE6\x82"},  // a character that is cut off
        {"bad", "b\x80 bad", "b\x80 ***"}, // a byte that begins no character
        {"", "anyone", "anyone"},
        {"Bad", "Bad bad", "Bad bad"}, // only the text's capitals are lowered: stored words are in lower case
    };
    for (const auto& [word, text, masked] : cases) {
        std::string result = text;
        EXPECT_EQ(replaceBanWord_V2_2(word, result), text != masked) << text;
        EXPECT_EQ(result, masked);
    }
}

TEST(BannedWords, AllApplyAndLaterOnesSeeTheStarsOfEarlierOnes)
{
    TestTables tables;
    tables.add<TABLES::BanWord>(1).word = "xx";
    tables.add<TABLES::BanWord>(2).word = "ab";
    // A record with an empty word must mask nothing.
    tables.add<TABLES::BanWord>(3);

    // The first word gives "a**b c"; stars count as signs, so "ab" then matches across them.
    std::string text = "axxb c";
    EXPECT_TRUE(replaceBanWord_V2_1(text));
    EXPECT_EQ(text, "**** c");
    EXPECT_FALSE(replaceBanWord_V2_1(text));
}

TEST(Signs, AreSpaceAndAsciiPunctuationOnly)
{
    // These characters border the ranges of digits and letters, where an off-by-one would show.
    for (const char* text : {"a b", "/", ":", "@", "[", "`", "{", "~"})
        EXPECT_TRUE(isSignExist(text)) << text;
    for (const char* text : {"", "09AZaz", "\t\x7F", "勇者、"})
        EXPECT_FALSE(isSignExist(text)) << text;
}

TEST(Utf8, LeadBytesTellTheLength)
{
    // Bytes 0x80 to 0xBF only continue a character and 0xFE and 0xFF begin none, so both give 0.
    // The old five- and six-byte forms are still counted.
    const std::pair<unsigned char, int> cases[] = {{0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC2, 2}, {0xEF, 3},
                                                   {0xF0, 4}, {0xF8, 5}, {0xFD, 6}, {0xFE, 0}, {0xFF, 0}};
    for (const auto& [lead, length] : cases)
        EXPECT_EQ(getCharUTF8ByteCount(lead), length) << int{lead};
}

TEST(Utf8, TextsAreCutBetweenCharacters)
{
    // The text has 1 + 3 + 3 bytes; a limit of 6 would split the last character, so all of it
    // goes.
    const std::pair<int, std::string> cases[] = {{7, "a勇者"}, {6, "a勇"}, {4, "a勇"}, {3, "a"}, {0, ""}, {-1, ""}};
    for (const auto& [limit, kept] : cases) {
        std::string text = "a勇者";
        EXPECT_EQ(LimitStringLengthAndCutOffByByte(text, limit), limit < 7) << limit;
        EXPECT_EQ(text, kept);
    }

    std::string empty;
    EXPECT_FALSE(LimitStringLengthAndCutOffByByte(empty, 0));
    EXPECT_TRUE(LimitStringLengthAndCutOffByByte(empty, -1)) << "no text is at most -1 bytes long";
}

TEST(PlayerCode, IsBase36AndExactForEveryId)
{
    EXPECT_EQ(Hex_10_36(0), "");
    EXPECT_EQ(Hex_10_36(35), "Z");
    EXPECT_EQ(Hex_10_36(36), "10");
    EXPECT_EQ(Hex_10_36(INT64_MAX), "1Y2P0IJ32E8E7");

    // An unknown character holds its place as a zero: 1 x 36 x 36 = 1296.
    EXPECT_EQ(Hex_36_10("1-0"), 1296);
    EXPECT_EQ(Hex_36_10("1y2p0ij32e8e7"), INT64_MAX);
    // One past the largest id gives 0 rather than a wrapped number.
    EXPECT_EQ(Hex_36_10("1Y2P0IJ32E8E8"), 0);

    // Only a value past 64 bits does not fit: leading zeros and other characters make no code too long.
    const struct {
        const char* code;
        bool fits;
    } cases[] = {{"", true},
                 {"0000000000000", true},
                 {"-------------1", true},
                 {"01Y2P0IJ32E8E7", true},
                 {"1Y2P0IJ32E8E8", false},
                 {"ZZZZZZZZZZZZZ", false}};
    for (const auto& test : cases)
        EXPECT_EQ(fitsPlayerId(test.code), test.fits) << test.code;
}

} // namespace
