/*
 * Lets the player try rune stones on a hero before anything is sent. Taps change only slots_ and
 * bag_, working copies of the hero's four stones and of the stones held, and the view is told
 * after each change. A stone leaves bag_ as it enters slots_ and goes back as it leaves, so the
 * two copies have to be taken and changed together. The set button sends slots_ to the server; the
 * success handler then writes the answer to the model and takes both copies afresh. Choosing
 * another hero takes them afresh too, which drops changes that were not sent.
 */
#include "screens/item/rune/CUIRuneStoneEquip.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "screens/hero/skill/CUISkillInfoCom.h"
#include "screens/item/rune/CUIRuneStoneCompose.h"
#include "screens/item/rune/UIRuneStoneEquip.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { OpensAtLevel = 64, NoSet = 45116 };

constexpr int kRuneStoneValue = 96;

std::string heroName(const Hero* hero)
{
    // A null hero and a hero without a table record both give an empty name.
    const auto* record = hero ? TABLES::Hero::find(hero->GetID()) : nullptr;
    return record ? ToWordString(record->nameWord) : std::string();
}

int partOf(int stoneId)
{
    const auto* stone = TABLES::TreasureSynthesis::find(stoneId);
    return stone ? stone->part : 0;
}

} // namespace

const Hero* CUIRuneStoneEquip::hero() const
{
    return GameObjs::GetPlayerInfoMgr().GetHero(shownHeroId_);
}

bool CUIRuneStoneEquip::openUI(int heroId)
{
    rememberedHeroId_ = heroId;
    if (!CheckCommonValueCondition(&GameObjs::player(), kRuneStoneValue)) {
        showToast(composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(kRuneStoneValue)));
        return false;
    }
    // An id that matches none of the player's heroes becomes 0, and reloadUIData then picks the
    // hero at index 0.
    shownHeroId_ = GameObjs::GetPlayerInfoMgr().GetHero(heroId) ? heroId : 0;
    return Screen::openUI();
}

engine::Node* CUIRuneStoneEquip::makeView()
{
    return engine::make<UIRuneStoneEquip>(UIRuneStoneEquip::Handlers{
        .heroTapped = [this](int index) { touchHeroCom(index); },
        .bagStoneChosen = [this](int stoneId) { touchEquipRuneStoneCom(stoneId); },
        .slotStoneTapped = [this](int stoneId) { touchRemoveEquipRuneStoneCom(stoneId); },
        .siftChosen = [this](RuneStoneBagSiftDisplayType sift) { touchSetRuneStoneDisplayTypeBtn(sift); },
        .info = [this] { touchInfoBtn(); },
        .set = [this] { touchSetEquipRuneStoneBtn(); },
        .compose = [this] { touchComposeRuneStoneBtn(); },
    });
}

bool CUIRuneStoneEquip::createUI()
{
    sift_ = RuneStoneBagSiftDisplayType::All;
    return Screen::createUI();
}

void CUIRuneStoneEquip::reloadUIData()
{
    if (!view())
        return;
    // This also catches a kept id that no longer finds a hero. If the player has no hero at all,
    // hero() stays null, the slots are shown empty and the stone taps return early.
    if (!hero())
        if (const Hero* first = GameObjs::GetPlayerInfoMgr().GetHeroByIndex(0))
            shownHeroId_ = first->GetID();
    showHero();
    takeHeroStones();
    // Taken in the same pass as slots_. With a fresh bag and old slots, a stone tried on but not
    // sent would count in both.
    bag_ = heldRuneStones();
    updateTempRuneStoneBagData();
    std::vector<const Hero*> heroes;
    for (const auto& hero : GameObjs::GetPlayerInfoMgr().heroes())
        heroes.push_back(hero.get());
    view()->updateHeroList(heroes);
    adjustSetEquipRuneStoneBtnEnable();
}

void CUIRuneStoneEquip::showHero()
{
    view()->setDisplayHeroData(hero(), heroName(hero()));
}

// Replaces the tried stones with those the model says the hero wears, or with four empty slots
// when there is no hero. It leaves bag_ alone, so each caller refills that right after.
void CUIRuneStoneEquip::takeHeroStones()
{
    slots_ = hero() ? hero()->runeStones() : RuneStoneSlots{};
    view()->setLatestSelectedRuneStoneID(0);
    view()->updateTempEquipRuneStoneData(slots_);
    updateGroupHint();
}

void CUIRuneStoneEquip::updateTempRuneStoneBagData()
{
    if (view())
        view()->updateTempRuneStoneBagData(sift_, siftRuneStones(bag_, sift_));
}

void CUIRuneStoneEquip::updateGroupHint()
{
    const RuneSetHint hint = runeSetHint(slots_);
    const std::string bonuses = runeBonusText(hint);
    // The summed bonuses show in both cases; only the skill text depends on a full set.
    if (hint.groupSkill != 0)
        view()->updateTempRuneStoneGroupSkillHint(true, bonuses,
                                                  CUISkillInfoCom::getInstance()->getSkillHarmWord(
                                                      rememberedHeroId_, hint.groupSkill, SkillKindIndex::RuneGroup));
    else
        view()->updateTempRuneStoneGroupSkillHint(false, bonuses, ToWordString(Word::NoSet));
}

void CUIRuneStoneEquip::adjustSetEquipRuneStoneBtnEnable()
{
    // Compared with the model and not with the last change, so putting the first stone back turns
    // the button off again. Without a hero both sides are empty and it stays off.
    const RuneStoneSlots worn = hero() ? hero()->runeStones() : RuneStoneSlots{};
    view()->setEquipRuneStoneBtnEnable(worn != slots_);
}

void CUIRuneStoneEquip::giveBack(int stoneId, bool refillNow)
{
    const auto held = bag_.find(stoneId);
    // An entry that has dropped to 0 is still in the map, because putting a stone on lowers the
    // count without erasing it. Its cell is still listed, so a new number is enough.
    if (held != bag_.end()) {
        view()->setRuneStoneCount(stoneId, ++held->second);
        return;
    }
    bag_[stoneId] = 1;
    // A stone with no entry needs a cell of its own, hence the refill. A caller that still has a
    // count to change passes false: the list copies the counts when it is filled, so filling at
    // once would show the new stone's count from before it was lowered.
    if (refillNow)
        updateTempRuneStoneBagData();
    else
        view()->timers().once("refillRuneStoneBag", 0, [this] { updateTempRuneStoneBagData(); });
}

void CUIRuneStoneEquip::touchEquipRuneStoneCom(int stoneId)
{
    const int part = partOf(stoneId);
    const auto held = bag_.find(stoneId);
    // part is 1 to 4 for a stone with a record and is used as an index after taking 1 off. The
    // count test matters because a stone whose copies are all in use stays listed with 0.
    if (!hero() || part == 0 || held == bag_.end() || held->second == 0 || slots_[part - 1] == stoneId)
        return;
    view()->setLatestSelectedRuneStoneID(stoneId);
    // A stone of the same part is swapped out first. With 501 in slot 2 and one 502 in the bag,
    // tapping 502 puts 501 back with count 1, lowers 502 to 0 and leaves 502 in slots_[1].
    if (const int before = slots_[part - 1]; before != 0)
        giveBack(before, false);
    view()->setRuneStoneCount(stoneId, --bag_[stoneId]);
    slots_[part - 1] = static_cast<u16>(stoneId);
    view()->updateTempEquipRuneStoneData(slots_);
    updateGroupHint();
    adjustSetEquipRuneStoneBtnEnable();
}

void CUIRuneStoneEquip::touchRemoveEquipRuneStoneCom(int stoneId)
{
    const int part = partOf(stoneId);
    if (!hero() || part == 0 || slots_[part - 1] == 0)
        return;
    view()->setLatestSelectedRuneStoneID(0);
    // The tapped id only picks the slot; what goes back to the bag is the stone that the slot
    // holds.
    const int taken = std::exchange(slots_[part - 1], u16{0});
    // Nothing after this changes the bag, so the list can be refilled at once.
    giveBack(taken, true);
    view()->updateTempEquipRuneStoneData(slots_);
    updateGroupHint();
    adjustSetEquipRuneStoneBtnEnable();
}

void CUIRuneStoneEquip::touchSetRuneStoneDisplayTypeBtn(RuneStoneBagSiftDisplayType sift)
{
    if (sift == sift_)
        return;
    sift_ = sift;
    updateTempRuneStoneBagData();
}

void CUIRuneStoneEquip::touchSetEquipRuneStoneBtn()
{
    // Any other result ends here with the tried stones kept. The copies do not change on sending
    // either; that waits for the success handler.
    if (GameObjs::player().runeStoneSetCheck(hero(), slots_) != RuneStoneResult::Ok)
        return;
    // The hero and the slots as they are when the command runs.
    GameLogic::Instance().SendCommand(
        "RequestSetHeroRuneStoneData",
        [this] {
            RequestSetHeroRuneStoneData(static_cast<u16>(shownHeroId_), slots_[0], slots_[1], slots_[2], slots_[3]);
        },
        true, false);
}

void CUIRuneStoneEquip::touchComposeRuneStoneBtn()
{
    CUIRuneStoneCompose::getInstance()->openUI();
}

void CUIRuneStoneEquip::touchHeroCom(int index)
{
    Hero* hero = GameObjs::GetPlayerInfoMgr().GetHeroByIndex(index);
    // Tapping the hero already shown must not reach the code below, which would throw away the
    // stones tried on so far.
    if (!hero || hero->GetID() == shownHeroId_)
        return;
    shownHeroId_ = hero->GetID();
    showHero();
    takeHeroStones();
    bag_ = heldRuneStones();
    updateTempRuneStoneBagData();
    adjustSetEquipRuneStoneBtnEnable();
}

void CUIRuneStoneEquip::handleSetHeroEquipRuneStoneSuccessProtocol(int heroId, const RuneStoneSlots& stones)
{
    rememberedHeroId_ = heroId;
    if (!GameObjs::GetPlayerInfoMgr().GetHero(heroId))
        return;
    // The model comes first, and is written even when no view is up. The steps below read the worn
    // stones back from it, so the other order would show the former ones.
    GameObjs::player().runeStoneSetResult(static_cast<u16>(heroId), stones);
    if (!view())
        return;
    takeHeroStones();
    bag_ = heldRuneStones();
    updateTempRuneStoneBagData();
    adjustSetEquipRuneStoneBtnEnable();
}

void CUIRuneStoneEquip::closeUI()
{
    Screen::closeUI();
    if (view())
        view()->setOnClose();
}

} // namespace uicontroler
