/*
 * Works out the facts that hero screens show, from the hero, the player's bag and the item table:
 * list order, equipment status, whether anything can be raised, the step label and picture names.
 * The functions keep no state, and getHeroEquipStatus feeds canImprove.
 */
#include "screens/hero/HeroRules.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "engine/widgets/Text.h"
#include "screens/hero/list/CUIHeroList.h"
#include "session/GameObjs.h"

Hero* ownedHero(int heroId)
{
    return GameObjs::GetPlayerInfoMgr().GetHero(heroId);
}

// Every id must be an owned hero, since the pointer is used unchecked. The ranks are read once,
// before sorting, and compare from left to right: step 5, level 40 goes before step 5, level 39
// whatever their battle power. Equal heroes keep their order.
void sortSummonIDs(std::vector<int>& ownedIds)
{
    std::map<int, std::array<int, 3>> ranks;
    for (const int id : ownedIds) {
        const Hero* hero = ownedHero(id);
        ranks[id] = {hero->GetStepLv(), hero->GetLv(), hero->GetBattlePt()};
    }
    std::ranges::stable_sort(ownedIds, std::greater(), [&ranks](int id) { return ranks[id]; });
}

std::vector<EquipSlot> getHeroEquipStatus(const Hero& hero)
{
    using enum EHeroEquipStatus;
    std::vector<EquipSlot> slots;
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const auto* item = TABLES::Item::find(hero.equipItemId(slot));
        // Stopping instead of skipping keeps an entry's index equal to its slot number, which
        // callers rely on.
        if (!item)
            break;
        const bool levelEnough = hero.GetLv() >= item->level;
        EHeroEquipStatus status = Worn;
        // Having the piece in the bag counts before making it. At hero level 30, a held piece of
        // level 35 is LevelShort; one not held but makeable is Mixable with levelEnough false.
        if (hero.GetEquipState(slot) == 0 && GameObjs::player().GetItemCount(item->id) > 0)
            status = levelEnough ? Wearable : LevelShort;
        else if (hero.GetEquipState(slot) == 0)
            status = uicontroler::CUIHeroList::isCanMix(item->id) ? Mixable : Missing;
        slots.push_back({item->id, status, levelEnough});
    }
    return slots;
}

bool canImprove(const Hero& hero)
{
    return hero.IncStarLvCheck() == eHEROSTARUP_RESULT::Ok || hero.IncStepLvCheck() == eHEROADVANCED_RESULT::Ok ||
           std::ranges::any_of(getHeroEquipStatus(hero), &EquipSlot::canBeFilled);
}

void showStepGrade(engine::Text* label, int step, Ground ground)
{
    constexpr struct {
        int firstStep;
        engine::Color onDark;
        engine::Color onLight;
    } kTiers[] = {
        {7, {239, 135, 255}, {100, 0, 150}}, {4, {124, 234, 255}, {0, 0, 255}}, {2, {139, 255, 135}, {0, 89, 8}}};

    label->setVisible(false);
    // Takes the first entry not above the step, so kTiers must stay in descending order. Step 5
    // falls to the entry of 4 and reads "+1"; step 4 itself stays hidden, as does step 1, which
    // has no entry.
    const auto* tier = std::ranges::find_if(kTiers, [step](const auto& entry) { return entry.firstStep <= step; });
    if (tier == std::end(kTiers) || step > kMaxHeroStep)
        return;
    label->setVisible(step > tier->firstStep);
    label->setText(fmt::format("+{}", step - tier->firstStep));
    label->setColor(ground == Ground::Dark ? tier->onDark : tier->onLight);
}

std::string clanPicture(int clan)
{
    return fmt::format("UI_013_{:03}.pkm", clan);
}

std::string elementPicture(int element)
{
    // Element 8 gives UI_043_008.pkm; anything outside 1 to 8 falls back to UI_043_000.pkm.
    return fmt::format("UI_043_{:03}.pkm", element >= 1 && element <= 8 ? element : 0);
}
