/*
 * Checks how skill descriptions get their numbers, first through changeWord on plain strings, then
 * through composeSkillDescription on rows placed in TestTables. The later tests never pass the
 * tables to the call: the composer finds the rows by id, so the TestTables object has to exist
 * before it runs. Expected strings pin both the number chosen for a marker and its formatting.
 */
#include "screens/hero/skill/SkillText.h"

#include "data/tables/Tables.h"
#include "tests/support/TestTables.h"

#include <tuple>

#include <gtest/gtest.h>

TEST(SkillText, MarkersTakeTheSkillsNumbers)
{
    constexpr SkillNumbers kNumbers{250, 125, 1500, 0, 3000};
    // With '0' as the tens digit, d01 to d05 pick the five numbers in order. A trailing # divides
    // by ten (125 gives 12.5) and $ by a thousand (1500 gives 1.5), and both signs are dropped.
    // d11 stays as text, a real newline becomes a backslash and an n, and d00 stops replacement,
    // so the d01 after it survives.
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

TEST(SkillText, TheFirstBuffNamesWhatFollowsWhenItEndsFirstAndTheSecondWhatItsChargesCallFirst)
{
    TestTables tables;
    constexpr int kSkill = 900, kFirst = 901, kSecond = 902;
    constexpr int kFirstEnds = 903, kFirstCharge = 904, kSecondEnds = 905, kSecondCharge = 906;
    // Each buff's value and milliseconds are its id's last digit times 11 and times 1100.
    for (const int id : {kFirst, kSecond, kFirstEnds, kFirstCharge, kSecondEnds, kSecondCharge}) {
        auto& buff = tables.add<TABLES::BuffData>(id);
        buff.baseValue = (id % 10) * 11;
        buff.duration = (id % 10) * 1100;
    }
    for (const auto& [id, ends, charge] :
         {std::tuple{kFirst, kFirstEnds, kFirstCharge}, {kSecond, kSecondEnds, kSecondCharge}}) {
        // find gives read-only rows, hence the cast to link them once all six exist.
        auto& buff = *const_cast<TABLES::TBuffDataType*>(TABLES::BuffData::find(id));
        buff.extendedBuff = static_cast<std::uint16_t>(ends);
        buff.consumerBuff = static_cast<std::uint16_t>(charge);
    }
    auto& skill = tables.add<TABLES::SkillData>(kSkill);
    skill.descriptionWord = 9000;
    tables.word(9000, "d01: d02/d03$, d04/d05$, d06/d07$, d08/d09$");
    const auto describe = [] {
        return composeSkillDescription(0, kSkill, SkillKindIndex::Active1, 1, [](SkillKindIndex) { return 250; });
    };

    // The first buff prefers extendedBuff (903, so 33/3.3), the second consumerBuff (906, so
    // 66/6.6).
    skill.buffs[0].id = kFirst;
    skill.buffs[1].id = kSecond;
    EXPECT_EQ(describe(), "250: 11/1.1, 33/3.3, 22/2.2, 66/6.6");

    // A chain that names only one buff takes that one, whichever field it is in.
    const_cast<TABLES::TBuffDataType*>(TABLES::BuffData::find(kFirst))->extendedBuff = 0;
    const_cast<TABLES::TBuffDataType*>(TABLES::BuffData::find(kSecond))->consumerBuff = 0;
    EXPECT_EQ(describe(), "250: 11/1.1, 44/4.4, 22/2.2, 55/5.5");

    // Without a first buff the second and its chain take the first two places.
    skill.buffs[0].id = 0;
    // Places left without a buff print as zero.
    EXPECT_EQ(describe(), "250: 22/2.2, 55/5.5, 0/0, 0/0");
}

TEST(SkillText, OnlyASupersTextTakesTheNumbersOfTheNextSkillAsItsLeadersForm)
{
    TestTables tables;
    constexpr int kSuper = 900, kLeaderForm = 901, kBuff = 950;
    auto& buff = tables.add<TABLES::BuffData>(kBuff);
    buff.baseValue = 40;
    buff.duration = 2500;
    tables.add<TABLES::SkillData>(kSuper).descriptionWord = 9000;
    // The leader's form must sit at the super's id plus one, here 901.
    tables.add<TABLES::SkillData>(kLeaderForm).buffs[0].id = kBuff;
    tables.word(9000, "d01, as leader d11 and d12 for d13$ s");
    const auto baseOf = [](SkillKindIndex slot) { return slot == SkillKindIndex::LeaderSuper ? 325 : 260; };

    EXPECT_EQ(composeSkillDescription(0, kSuper, SkillKindIndex::Super, 1, baseOf),
              "260, as leader 325 and 40 for 2.5 s");
    // For any other slot kind the d1x markers stay as written, though row 901 still exists.
    EXPECT_EQ(composeSkillDescription(0, kSuper, SkillKindIndex::Active1, 1, baseOf),
              "260, as leader d11 and d12 for d13$ s");
}
