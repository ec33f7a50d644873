// The sample skills' tips: a story line and a description of its own, whose numbers the skill fills in.
#include "data/text/Words.h"
#include "screens/hero/skill/SkillText.h"
#include "tests/world/SampleTables.h"

#include <regex>

using namespace TABLES;

namespace {

class SampleSkillTexts : public SampleTables {
protected:
    // The checks below search for English phrases, so the words must come from the English texts.
    SampleSkillTexts() { engine::files::setSearchPaths({"Table", "i18n/en_us"}); }

    static std::set<int> skillsIn(SkillKindIndex slot)
    {
        std::set<int> ids;
        for (const auto& hero : TABLES::Hero::all())
            ids.insert(hero.skills[int(slot)]);
        return ids;
    }
    /// A leader's super skill shares the text of the super skill, which describes both.
    static bool describedByItself(const TSkillDataType& skill)
    {
        // Built on the first call and kept, since this is asked for each skill in the table.
        static const std::set<int> leaderForms = skillsIn(SkillKindIndex::LeaderSuper);
        return skill.descriptionWord != 0 && !leaderForms.contains(skill.id);
    }

    /// The description as the tip shows it for a skill at level 1, whose base value is the one its record gives.
    static std::string composed(const TSkillDataType& skill, SkillKindIndex slot)
    {
        // At level 1 the value is the base power plus one level's growth: 100 and 12 give 112. For
        // the leader's form it reads the record after the super skill's, which is where that form
        // stands.
        const auto baseOf = [&](SkillKindIndex kind) -> int {
            const int id = int{skill.id} + (kind == SkillKindIndex::LeaderSuper ? 1 : 0);
            const auto& record = row<SkillData>(id);
            return record.basePower.get() + record.powerPerLevel.get();
        };
        return composeSkillDescription(0, skill.id, slot, 1, baseOf);
    }

    /// The text with every number marker as a group that catches the number put in its place.
    static std::regex markersAsNumbers(const std::string& text)
    {
        // A marker is a d, a 0 or 1, a digit from 1 to 9 and perhaps a # or $, such as d01 or
        // d12#.
        static const std::regex marker(R"(d[01][1-9][#$]?)");
        // Text between markers must match literally, so signs with a meaning in a regex get a
        // backslash. "Deals d01% (max d12)" becomes "Deals (-?[0-9.]+)% \(max (-?[0-9.]+)\)".
        static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        std::string pattern;
        std::sregex_iterator it(text.begin(), text.end(), marker), end;
        std::size_t from = 0;
        for (; it != end; ++it) {
            pattern += std::regex_replace(text.substr(from, it->position() - from), special, R"(\$&)");
            pattern += "(-?[0-9.]+)";
            from = it->position() + it->length();
        }
        // Adds what follows the last marker; a text without markers is escaped whole and catches
        // no numbers.
        return std::regex(pattern + std::regex_replace(text.substr(from), special, R"(\$&)"));
    }
};

TEST_F(SampleSkillTexts, EverySkillWithAStoryLineHasADescriptionOfItsOwn)
{
    int described = 0;
    for (const auto& skill : SkillData::all()) {
        if (skill.summaryWord == 0)
            continue;
        SCOPED_TRACE(int{skill.id});
        ++described;
        EXPECT_NE(skill.summaryWord, skill.descriptionWord);
        const std::string summary = ToWordString(skill.summaryWord);
        const std::string description = ToWordString(skill.descriptionWord);
        EXPECT_NE(summary, description);
        EXPECT_NE(description, "Error");
        EXPECT_EQ(description.find(summary), std::string::npos) << "the tip would say it twice";
    }
    // Guards against a pass in which nearly all skills were skipped for want of a story line.
    EXPECT_GT(described, 100);
}

TEST_F(SampleSkillTexts, EveryNumberOfADescriptionIsFilledIn)
{
    const std::set<int> supers = skillsIn(SkillKindIndex::Super);
    for (const auto& skill : SkillData::all()) {
        if (!describedByItself(skill))
            continue;
        SCOPED_TRACE(int{skill.id});
        const std::string text = ToWordString(skill.descriptionWord);
        // A skill that no hero has in the super slot is composed as an active one, whatever its
        // real use.
        const auto slot = supers.contains(skill.id) ? SkillKindIndex::Super : SkillKindIndex::Active1;
        const std::string shown = composed(skill, slot);
        std::smatch numbers;
        // The whole tip must match, not just a part, and the test stops here if it does not, as
        // the loop below needs the caught numbers.
        ASSERT_TRUE(std::regex_match(shown, numbers, markersAsNumbers(text))) << shown;
        // Group 0 is the whole tip, so the numbers start at 1. Only a plain "0" fails; "0.5"
        // passes.
        for (std::size_t i = 1; i < numbers.size(); ++i)
            EXPECT_NE(numbers[i].str(), "0") << "number " << i << " of: " << shown;
        // Wider than the marker pattern: d10 is plain text to that one and would match itself
        // above, but is caught here.
        EXPECT_FALSE(std::regex_search(shown, std::regex(R"(d[01][0-9])"))) << shown;
    }
}

TEST_F(SampleSkillTexts, TheShareOfAttackAndTheKindOfDamageAreTheSkills)
{
    // "150% of magic attack" asks for a power rate of 150 and damage kind 2; without "magic" the
    // kind must not be 2. The leader's share is compared with the next skill's record.
    static const std::regex share(R"((\d+)% of (magic )?attack)"), leader(R"(As leader: (\d+)%)");
    for (const auto& skill : SkillData::all()) {
        if (!describedByItself(skill))
            continue;
        SCOPED_TRACE(int{skill.id});
        const std::string text = ToWordString(skill.descriptionWord);
        if (std::smatch found; std::regex_search(text, found, share)) {
            EXPECT_EQ(std::stoi(found[1]), int{skill.powerRate});
            EXPECT_EQ(found[2].matched, skill.damageKind == 2) << text;
        }
        if (std::smatch found; std::regex_search(text, found, leader)) {
            EXPECT_EQ(std::stoi(found[1]), int{row<SkillData>(skill.id + 1).powerRate});
        }
        // A description that names both physical and magic damage cannot pass, since a skill has
        // one kind.
        if (text.find("physical damage") != std::string::npos) {
            EXPECT_EQ(int{skill.damageKind}, 1);
        }
        if (text.find("magic damage") != std::string::npos) {
            EXPECT_EQ(int{skill.damageKind}, 2);
        }
    }
}

} // namespace
