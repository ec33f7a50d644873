#include "screens/hero/skill/SkillText.h"

#include <gtest/gtest.h>

TEST(SkillText, MarkersTakeTheSkillsNumbers)
{
    constexpr SkillNumbers kNumbers{250, 125, 1500, 0, 3000};
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"Deals d01.", "Deals 250."},
        {"d02#% for d03$ s, then d05$ s", "12.5% for 1.5 s, then 3 s"},
        {"d04 and d01", "0 and 250"},
        {"d11 is the leader's\nd01", "d11 is the leader's\\n250"},
        {"d00 ends it: d01", "d00 ends it: d01"},
        {"cut short: d0", "cut short: d0"},
    };
    for (const auto& [text, expected] : kCases)
        EXPECT_EQ(changeWord(text, '0', kNumbers), expected);
}
