/*
 * Controls the feeding of one piece of equipment, identified by a stored hero and slot. The item
 * itself is not stored: it is looked up from the hero's current step whenever the view is made or
 * updated. The view calls back with materials or with a crystal price; each path is checked
 * locally first, and only a passed check leads to a queued request, with a confirmation in between
 * for crystals. Changed hero or bag data then comes back through setRefresh, which updates the
 * view.
 */
#include "screens/item/magic/CUIEquipMagic2.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/item/magic/UIEquipMagic2.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

using TABLES::ItemKind;

namespace uicontroler {
namespace {

enum class Word { VipNeeded = 66, BuyTheRest = 227 };

/// The one block of materials that a feeding request carries; it is read when the queued command runs.
Material materialBlock;

Hero* ownHero(int heroId)
{
    return GameObjs::GetPlayerInfoMgr().GetHero(heroId);
}

/// The lowest VIP level that may buy equip magic with crystals, or the highest there is.
int lowestVipForCrystals()
{
    // Rows are walked in table order and the walk stops at the first that allows it, so the answer
    // is the lowest level only while the table ascends. If levels 0 to 4 forbid it and 5 allows
    // it, the result is 5; if none allows it, the last row's id is left.
    int level = 0;
    for (const auto& vip : TABLES::VIP::all()) {
        level = vip.id;
        if (vip.allowsCrystalEquipMagic != 0)
            break;
    }
    return level;
}

} // namespace

bool CUIEquipMagic2::openUI(int heroId, int slot)
{
    // Both are set before the opening because makeView reads them through equipmentId. They change
    // even if the opening is refused.
    heroId_ = heroId;
    slot_ = slot;
    return Screen::openUI();
}

// Goes from the hero's step to the table row of that step and takes the piece in the slot, so the
// same slot can name another item once the step changes. The result is -1 for a hero or row that
// is not found and for a slot out of range; callers must test for it.
int CUIEquipMagic2::equipmentId() const
{
    const Hero* hero = ownHero(heroId_);
    const auto* step = hero ? TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId_, hero->GetStepLv())) : nullptr;
    return step && slot_ >= 0 && slot_ < kEquipSlotCount ? int{step->equipment[slot_]} : -1;
}

std::vector<int> CUIEquipMagic2::getItemID()
{
    // Items of these kinds are left out even if the table gives them magic experience.
    constexpr ItemKind kNeverFed[] = {ItemKind::Energy, ItemKind::Crystals, ItemKind::HeroCard, ItemKind::VipExp};
    std::vector<int> ids;
    for (const auto& item : TABLES::Item::all())
        if (GameObjs::player().GetItemCount(item.id) > 0 && item.magicExp != 0 &&
            std::ranges::count(kNeverFed, item.kind) == 0)
            ids.push_back(item.id);
    return ids;
}

engine::Node* CUIEquipMagic2::makeView()
{
    // Without a piece there is nothing to feed, so no view is made.
    const int itemId = equipmentId();
    if (itemId < 0)
        return nullptr;
    return engine::make<UIEquipMagic2>(
        itemId, getItemID(),
        UIEquipMagic2::Handlers{
            .state = [this] { return GetHeroEquipsState(); },
            .exp = [this] { return GetHeroEquipEXP(); },
            .countOf = GetItemCountByID,
            .feed = [this](const UIEquipMagic2::Selection& materials) { return onEquipMagic(materials); },
            .buyRest = [this](int crystals) { return onEquipMagicwithDiamond(crystals); },
            .gameMoney = GetGameMoney,
            .crystals = GetRealMoney,
            .exit = [this] { onGoToExit(); },
        });
}

int CUIEquipMagic2::GetHeroEquipsState() const
{
    const Hero* hero = ownHero(heroId_);
    return hero ? hero->GetEquipState(slot_) : 0;
}

int CUIEquipMagic2::GetHeroEquipEXP() const
{
    const Hero* hero = ownHero(heroId_);
    return hero ? hero->GetEquipEXP(slot_) : 0;
}

int CUIEquipMagic2::GetHeroStar(int heroId)
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetStarLv() : 0;
}

int CUIEquipMagic2::GetHeroStep(int heroId)
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetStepLv() : 0;
}

int CUIEquipMagic2::GetItemCountByID(int itemId)
{
    return GameObjs::player().GetItemCount(itemId);
}

int CUIEquipMagic2::GetGameMoney()
{
    return static_cast<int>(GameObjs::player().GetGameMoney());
}

int CUIEquipMagic2::GetRealMoney()
{
    return static_cast<int>(GameObjs::player().GetRealMoney());
}

void CUIEquipMagic2::UpdateInfo()
{
    if (!view())
        return;
    view()->PlayMagicUp();
    // The id is looked up anew because the view may have been made for an earlier step; with no
    // piece, the old contents stay.
    if (const int itemId = equipmentId(); itemId >= 0) {
        view()->UpdateInfo(itemId);
        view()->UpDateBagList();
    }
}

void CUIEquipMagic2::setRefresh()
{
    // Both versions are taken, whichever has changed.
    const bool heroChanged = takeChange(PlayerDataKind::Hero);
    const bool bagChanged = takeChange(PlayerDataKind::Bag);
    if (heroChanged || bagChanged)
        UpdateInfo();
}

bool CUIEquipMagic2::onEquipMagic(const std::vector<Material::Entry>& materials)
{
    // Cleared first so that entries beyond the chosen materials are blank and nothing is left of
    // the previous feeding. The block lives outside the function because the queued command reads
    // it after this call has returned. At most as many entries are copied as the block holds.
    materialBlock = {};
    std::copy_n(materials.begin(), std::min(materials.size(), materialBlock.entries.size()),
                materialBlock.entries.begin());
    const Hero* hero = ownHero(heroId_);
    // The check runs before anything is sent. A shortage opens its own prompt, while a missing
    // hero or another refusal ends silently.
    switch (hero ? hero->incEquipMagicCheck(materialBlock, slot_) : EquipMagicResult::NoHero) {
    case EquipMagicResult::Ok:
        GameLogic::Instance().SendCommand(
            "RequestEquipMagic", [this] { RequestEquipMagic(materialBlock, slot_, heroId_); }, true, false);
        break;
    case EquipMagicResult::GameMoneyShort: showNotEnoughGameMoneyConfirmWindow(); break;
    case EquipMagicResult::CrystalShort: showNotEnoughGemConfirmWindow(); break;
    default: break;
    }
    return true;
}

bool CUIEquipMagic2::onEquipMagicwithDiamond(int crystals)
{
    const Hero* hero = ownHero(heroId_);
    if (!hero || !TABLES::VIP::find(GameObjs::player().GetVipLv()))
        return false;
    switch (hero->incEquipMagicWithDiamondCheck(slot_)) {
    case EquipMagicResult::Ok:
        // The price only fills the message: neither the check nor the later request receives it.
        // Nothing is sent until the player answers yes.
        cuimessage::CUIMessageBox::getInstance()->show(composeUIWord(Word::BuyTheRest, crystals),
                                                       [this](bool yes) { ConfirmEquipMagicwithDiamond(yes); });
        return true;
    case EquipMagicResult::VipTooLow: showToast(composeUIWord(Word::VipNeeded, lowestVipForCrystals())); break;
    case EquipMagicResult::CrystalShort: showNotEnoughGemConfirmWindow(); break;
    default: break;
    }
    return false;
}

void CUIEquipMagic2::ConfirmEquipMagicwithDiamond(bool yes)
{
    // A no sends nothing. On a yes, slot and hero are read when the command runs, not when it is
    // queued.
    if (yes)
        GameLogic::Instance().SendCommand(
            "RequestEquipMagicWithDiamond", [this] { RequestEquipMagicWithDiamond(slot_, heroId_); }, true, false);
}

} // namespace uicontroler
