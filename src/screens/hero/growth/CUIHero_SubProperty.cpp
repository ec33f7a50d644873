/*
 * Runs the screen where a hero learns, replaces or raises a sub-property in one of two slots, paid
 * with materials or crystals. The chosen type decides the slot, and what that slot holds decides
 * the action: the same type is raised, while another type or an empty slot is set. Both payments
 * meet in ask, which gets the model's verdict, builds the question and shows either a refusal or
 * the message box. A yes leads through the ask method of that payment to send. The view fetches
 * its numbers through the static getters handed over in makeView.
 */
#include "screens/hero/growth/CUIHero_SubProperty.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/growth/UIHero_SubProperty.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum Word {
    kLevelFull = 228,
    kMaterialsShort = 25,
    kVipTooLow = 621,
    kLearnWithMaterials = 298,
    kRaiseWithMaterials = 299,
    kReplaceWithMaterials = 381,
    kPayCrystals = 390,
    kReplaceForCrystals = 391,
    kRuleTitle = 377,
    kRule = 378,
    kOk = 116,
    kFirstSlotClosed = 16991,
    kSecondSlotClosed = 16994,
};

// The refusals that need just a fixed text. A shortage of crystals and a step that is too low are
// handled apart, as one opens a window and the other words its toast by slot.
constexpr Refusal kRefusals[] = {{eMinorResistResult::FullLevel, kLevelFull},
                                 {eMinorResistResult::MaterialShort, kMaterialsShort},
                                 {eMinorResistResult::VipTooLow, kVipTooLow}};

using SlotHeld = std::pair<int, int>;

// Returns type and level, in that order. A type of 0 is read by ask as an empty slot, and a hero
// that is not owned gives the same pair. Any slot other than First is treated as the second.
SlotHeld heldIn(int heroId, int slot)
{
    const Hero* hero = ownedHero(heroId);
    if (!hero)
        return {0, 0};
    return slot == ResistSlot::First ? SlotHeld{hero->getMinorResist(), hero->getMinorResistLv()}
                                     : SlotHeld{hero->getMinorResist2(), hero->getMinorResist2Lv()};
}

// A type has one fixed slot, so choosing it never leaves a choice of slot to the player.
int slotOf(int type)
{
    return UIHero_SubProperty::takesTheFirstSlot(type) ? ResistSlot::First : ResistSlot::Second;
}

} // namespace

bool CUIHero_SubProperty::openUI(int heroId)
{
    setShowInfoBar(true);
    heroId_ = heroId;
    return Screen::openUI();
}

// The getters are static and can be passed as they are; the actions need this screen for heroId_
// and so capture it.
engine::Node* CUIHero_SubProperty::makeView()
{
    return engine::make<UIHero_SubProperty>(UIHero_SubProperty::Handlers{
        .crystals = getCrystalCount,
        .vipLevel = getVIPLv,
        .slot1 = getHeroSubProp1Event,
        .slot2 = getHeroSubProp2Event,
        .itemCount = getItemCountEvent,
        .material = [this](int itemId) { touchPressItem(itemId); },
        .replace = [this](UIHero_SubProperty::subProp chosen) { replaceHeroSubProp(chosen); },
        .oneClick = [this](UIHero_SubProperty::subProp chosen) { oneClickHeroSubProp(chosen); },
        .rule = [this] { pressRule(); },
    });
}

int CUIHero_SubProperty::getCrystalCount()
{
    return static_cast<int>(GameObjs::player().GetRealMoney());
}

int CUIHero_SubProperty::getVIPLv()
{
    return int{GameObjs::player().GetVipLv()};
}

std::pair<int, int> CUIHero_SubProperty::getHeroSubProp1Event(int heroId)
{
    return heldIn(heroId, ResistSlot::First);
}

std::pair<int, int> CUIHero_SubProperty::getHeroSubProp2Event(int heroId)
{
    return heldIn(heroId, ResistSlot::Second);
}

int CUIHero_SubProperty::getItemCountEvent(int itemId)
{
    return static_cast<int>(GameObjs::player().GetItemCount(itemId));
}

// Handing over the id is enough, because the view reads the hero's slots, crystals and items
// through its handlers.
void CUIHero_SubProperty::updateData()
{
    if (view())
        view()->resetHeroID(heroId_);
}

void CUIHero_SubProperty::touchPressItem(int itemId)
{
    // Ids below 1 name no item, so a press on such a place opens nothing.
    if (itemId >= 1)
        CUIItemDetail::getInstance()->openUI(itemId, uicontroler::EUIItemDetilType::StarItem);
}

void CUIHero_SubProperty::pressRule()
{
    auto* box = cuimessage::CUIMessageBox::getInstance();
    box->show(ToWordString(kRuleTitle), ToWordString(kRule));
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(kOk), "");
}

void CUIHero_SubProperty::replaceHeroSubProp(UIHero_SubProperty::subProp chosen)
{
    ask(chosen, ResistPayment::Materials);
}

void CUIHero_SubProperty::oneClickHeroSubProp(UIHero_SubProperty::subProp chosen)
{
    ask(chosen, ResistPayment::Crystals);
}

void CUIHero_SubProperty::ask(UIHero_SubProperty::subProp chosen, std::uint8_t payment)
{
    const UIHero_SubProperty::ESubPropertyType type = chosen.type;
    Player& player = GameObjs::player();
    const int slot = slotOf(type);
    const int held = heldIn(heroId_, slot).first;
    // If the slot holds type 3, choosing 3 is a raise and choosing 5 is a replacement; with 0 in
    // the slot, the choice is a first learning.
    const bool raise = held == type;
    const auto u8Type = static_cast<u8>(type), u8Slot = static_cast<u8>(slot);
    const auto heroId = static_cast<u16>(heroId_);
    // Raising and setting have separate checks, and send picks its command by the same flag, so
    // the command matches the check that passed.
    const eMinorResistResult check = raise ? player.minorResistUpCheck(heroId, u8Type, payment, u8Slot)
                                           : player.minorResistSetCheck(heroId, u8Type, payment, u8Slot);

    std::string message;
    if (payment == ResistPayment::Crystals) {
        // The record shown: a type at its highest level shows that level's, which the check then refuses.
        const auto* price = TABLES::SubProperty::find(view() ? view()->getSubPropertyIndex(type)
                                                             : player.getMinorResistIndex(heroId, u8Type, u8Slot));
        // Without a price record no question can be worded, so the press ends here, before any
        // refusal is shown.
        if (!price)
            return;
        // Raising a type or filling an empty slot loses nothing and asks just for the price. The
        // other text is for a purchase that overwrites a held type.
        message = composeUIWord(raise || held == 0 ? kPayCrystals : kReplaceForCrystals, int{price->crystalPrice});
    } else if (raise) {
        message = ToWordString(kRaiseWithMaterials);
    } else if (held != 0) {
        // Names the type that would be lost first and the new one second.
        message = composeUIWord(kReplaceWithMaterials, ToWordString(UIHero_SubProperty::getPropertyUIWord(held)),
                                ToWordString(UIHero_SubProperty::getPropertyUIWord(type)));
    } else {
        message = ToWordString(kLearnWithMaterials);
    }

    // The verdict is acted on after the wording, so a refused choice gets its reason and no
    // question. This refusal has a text for each slot, which kRefusals cannot express.
    if (check == eMinorResistResult::StepTooLow)
        return showToast(slot == ResistSlot::First ? kFirstSlotClosed : kSecondSlotClosed);
    if (check != eMinorResistResult::Ok)
        return showSubPropertyError(check);
    // Slot, action and payment are captured as they were when the question was worded, so a yes
    // carries out what the player read.
    cuimessage::CUIMessageBox::getInstance()->show(message, [this, chosen, slot, raise, payment](bool yes) {
        if (payment == ResistPayment::Crystals)
            askOneClickSubProp(yes, chosen, slot, raise);
        else
            askReplaceSubProp(yes, chosen, slot, raise);
    });
}

void CUIHero_SubProperty::askReplaceSubProp(bool yes, UIHero_SubProperty::subProp chosen, int slot, bool raise)
{
    if (yes)
        send(chosen.type, slot, raise, ResistPayment::Materials);
}

void CUIHero_SubProperty::askOneClickSubProp(bool yes, UIHero_SubProperty::subProp chosen, int slot, bool raise)
{
    if (yes)
        send(chosen.type, slot, raise, ResistPayment::Crystals);
}

// Both commands take hero, type, payment and slot in this order. The last three are bytes, so
// swapped arguments would still compile.
void CUIHero_SubProperty::send(int type, int slot, bool raise, std::uint8_t payment)
{
    const auto heroId = static_cast<u16>(heroId_);
    const auto u8Type = static_cast<u8>(type), u8Slot = static_cast<u8>(slot);
    if (raise)
        SEND_COMMAND(RequestMinorResistUp, heroId, u8Type, payment, u8Slot);
    else
        SEND_COMMAND(RequestSetMinorResist, heroId, u8Type, payment, u8Slot);
}

// A lack of crystals leads to the shared gem window instead of a toast; the other results go to
// the table of texts.
void CUIHero_SubProperty::showSubPropertyError(eMinorResistResult result)
{
    if (result == eMinorResistResult::CrystalShort)
        return showNotEnoughGemConfirmWindow();
    refused(result, kRefusals);
}

// Does nothing when the view is gone by the time the animation is asked for.
void CUIHero_SubProperty::playUpAnimation()
{
    if (view())
        view()->showUpAnimation();
}

} // namespace uicontroler
