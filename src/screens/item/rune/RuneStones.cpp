/*
 * Computes rune stone data for the screens from the tables and the player's item counts, and
 * changes none of it. heldRuneStones makes the bag and siftRuneStones narrows a copy of it to one
 * part. runeSetHint turns four slots into bonuses and a group skill, and runeBonusText prints the
 * bonuses.
 */
#include "screens/item/rune/RuneStones.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "session/GameObjs.h"

namespace {

// Entry i labels bonuses[i], so the order must match the sums in runeSetHint.
constexpr int kBonusWords[] = {45117, 45118, 45119};

} // namespace

RuneStoneBag heldRuneStones()
{
    RuneStoneBag bag;
    for (const auto& item : TABLES::Item::all())
        if (item.kind == TABLES::ItemKind::RuneStone)
            if (const int count = GameObjs::player().GetItemCount(item.id); count != 0)
                bag[item.id] = count;
    return bag;
}

RuneStoneBag siftRuneStones(const RuneStoneBag& bag, RuneStoneBagSiftDisplayType sift)
{
    RuneStoneBag shown;
    for (const auto& [stoneId, count] : bag) {
        const auto* stone = TABLES::TreasureSynthesis::find(stoneId);
        if (stone && (sift == RuneStoneBagSiftDisplayType::All || stone->part == static_cast<int>(sift)))
            shown[stoneId] = count;
    }
    return shown;
}

RuneSetHint runeSetHint(const RuneStoneSlots& slots)
{
    RuneSetHint hint;
    for (const u16 stoneId : slots) {
        if (const auto* item = stoneId != 0 ? TABLES::Item::find(stoneId) : nullptr) {
            // What a stone adds to a hero: hit points and the two attacks.
            hint.bonuses[0] += item->bonus.maxHp;
            hint.bonuses[1] += item->bonus.physicAtk;
            hint.bonuses[2] += item->bonus.magicAtk;
        }
    }

    // The stone of lowest quality decides the skill and its level; on a tie the earlier slot wins,
    // so qualities 4, 3, 5, 3 use the second stone. An empty slot, a missing record or a second
    // group returns early, with the bonuses summed and the skill left at 0.
    const TABLES::TTreasureSynthesisType* weakest = nullptr;
    for (const u16 stoneId : slots) {
        const auto* stone = TABLES::TreasureSynthesis::find(stoneId);
        if (stoneId == 0 || !stone || (weakest && stone->group != weakest->group))
            return hint;
        if (!weakest || stone->quality < weakest->quality)
            weakest = stone;
    }
    hint.groupSkill = weakest ? int{weakest->groupSkill} : 0;
    hint.groupSkillLevel = weakest ? int{weakest->groupSkillLevel} : 0;
    return hint;
}

std::string runeBonusText(const RuneSetHint& hint)
{
    std::string text;
    for (std::size_t i = 0; i < hint.bonuses.size(); ++i)
        text += ToWordString(kBonusWords[i]) + std::to_string(hint.bonuses[i]) + "    ";
    return text;
}
