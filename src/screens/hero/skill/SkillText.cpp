/*
 * Turns a skill's worded description into text with numbers. `composeSkillDescription` fetches the
 * words, `getSkillBuffValue` gathers the base and buff numbers into one array, and `changeWord`
 * puts them in place of the markers. A super goes through this twice, the second time for markers
 * of set '1', which the first pass copies through untouched.
 */
#include "screens/hero/skill/SkillText.h"

#include "battle/buffs/BuffManager.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "screens/hero/HeroRules.h"

namespace {

// One decimal, dropped when it is zero: 12.5 gives "12.5" and 12 gives "12".
std::string shortest(float number)
{
    std::string text = fmt::format("{:.1f}", number);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

SkillNumbers getSkillBuffValue(int heroId, int skillId, int level, int baseValue)
{
    SkillNumbers numbers{};
    const auto* skill = TABLES::SkillData::find(skillId);
    if (!skill)
        return numbers;
    numbers[0] = baseValue;

    // Each query fills two places: the first buff has 1 and 2, the one that follows from it 3 and
    // 4, the second buff 5 and 6. A follow-up of id 0 still uses up its pair, but an empty entry
    // in the skill's list does not.
    std::size_t next = 1;
    const auto query = [&](int buffId) {
        if (buffId != 0)
            BuffManager::GetInstance()->QueryTblDefBuffDetails(heroId, buffId, level, numbers[next], numbers[next + 1]);
        next += 2;
    };
    for (const TABLES::SkillBuff& entry : skill->buffs) {
        if (entry.id == 0)
            continue;
        query(entry.id);
        const auto* buff = TABLES::BuffData::find(entry.id);
        // Ends the gathering early: later entries stay 0, and the numbers so far keep their signs.
        if (!buff)
            return numbers;
        // Of the buffs that follow from it, the first buff prefers one and the second the other.
        std::array<int, 2> chained{buff->extendedBuff, buff->consumerBuff};
        if (&entry != &skill->buffs.front())
            std::swap(chained[0], chained[1]);
        query(chained[0] != 0 ? chained[0] : chained[1]);
    }
    for (int& number : numbers)
        number = std::abs(number);
    return numbers;
}

} // namespace

std::string changeWord(std::string_view text, char set, const SkillNumbers& numbers)
{
    std::string result;
    while (!text.empty()) {
        // Anything that does not open a marker of this set is copied a byte at a time.
        if (text.size() < 3 || text[0] != 'd' || text[1] != set) {
            result += text.front() == '\n' ? "\\n" : text.substr(0, 1);
            text.remove_prefix(1);
            continue;
        }
        // The digit is checked before it is used as an index: '1' to '9' match the nine places. A
        // number of -1 also ends the replacing, and the rest is appended unchanged, line feeds
        // included.
        if (text[2] < '1' || text[2] > '9' || numbers[text[2] - '1'] == -1)
            break;
        const auto value = static_cast<float>(numbers[text[2] - '1']);
        const float divisor = text.substr(3).starts_with('#') ? 10 : text.substr(3).starts_with('$') ? 1000 : 1;
        // "d03$" with 2500 in the third place becomes 2.5, and "d01#" with 120 in the first
        // becomes 12.
        result += shortest(divisor == 1 ? value : std::trunc(value / divisor * 100 + 0.5f) / 100);
        text.remove_prefix(divisor == 1 ? 3 : 4);
    }
    return result.append(text);
}

int slotBaseValue(int heroId, SkillKindIndex slot)
{
    const Hero* hero = ownedHero(heroId);
    if (!hero)
        return 0;
    if (slot != SkillKindIndex::RuneGroup)
        return hero->GetSkillInfo(slot)->power();
    // The rune group takes its base from the last skill in the hero's record, and is 0 if the
    // record or that skill is not found.
    const auto* own = hero->record();
    const auto* skill = own ? TABLES::SkillData::find(own->skills.back()) : nullptr;
    return skill ? skill->basePower.get() : 0;
}

std::string composeSkillDescription(int heroId, int skillId, SkillKindIndex slot, int level,
                                    const SkillBaseValue& baseValue)
{
    const auto* skill = TABLES::SkillData::find(skillId);
    if (!skill)
        return "ID ERROR";
    const std::string text = changeWord(ToWordString(skill->descriptionWord), '0',
                                        getSkillBuffValue(heroId, skillId, level, baseValue(slot)));
    if (slot != SkillKindIndex::Super)
        return text;
    // A super's text also describes the leader's form of it, which is the next skill.
    return changeWord(text, '1', getSkillBuffValue(heroId, skillId + 1, level, baseValue(SkillKindIndex::LeaderSuper)));
}
