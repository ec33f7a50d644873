/*
 * Drives the recipe popup from the trail of item ids: the last id is the recipe on show, and taps
 * on materials or on the trail lengthen it or cut it back. A change of trail ends in reloadUIData,
 * which hands the last id to the view. The mix button asks the player model for a verdict first
 * and sends its command only on Ok. ShowAnimation belongs after the item has been made, and then
 * stays, steps back or closes by the way the popup was opened.
 */
#include "screens/item/mix/CUIItemsMix.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/item/Recipes.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "screens/item/mix/UIItemsMix.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ItemRequests.h"
#include "ui/common/Prompts.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { MaterialsShort = 25, HoldsTheMost = 30, MakeMaterialsFirst = 54032 };

/// This refusal shows the text of its word's own record, without the records that continue it, or nothing.
void showHoldsTheMost()
{
    if (const auto* record = TABLES::UIWord::find(static_cast<int>(Word::HoldsTheMost)))
        showToast(std::string(record->text.view()));
}

void onTouchMixBtn(int itemId)
{
    switch (GameObjs::player().MixItemsCheck(itemId)) {
    case MixResult::Ok: SEND_COMMAND(RequestMixItems, itemId); break;
    case MixResult::BagFull: showHoldsTheMost(); break;
    case MixResult::MaterialShort:
        showToast(CUIHeroList::checkEquipCanMix(itemId, 1, false) ? Word::MakeMaterialsFirst : Word::MaterialsShort);
        break;
    case MixResult::GameMoneyShort: showNotEnoughGameMoneyConfirmWindow(); break;
    default: break;
    }
}

} // namespace

bool CUIItemsMix::openUI(int itemId, EMixUIType type)
{
    type_ = type;
    chain_ = {itemId};
    return Screen::openUI();
}

engine::Node* CUIItemsMix::makeView()
{
    return engine::make<UIItemsMix>(*this, UIItemsMix::Handlers{
                                               .countOf = [](int id) { return GameObjs::player().GetItemCount(id); },
                                               .mix = [this] { onTouchMixBtn(getTopHintItemID()); },
                                               .close = [this] { closeUI(); },
                                               .material = [this](int id) { onTouchMaterialItem(id); },
                                               .trail = [this](int id) { onTouchHintBarMaterialItem(id); },
                                           });
}

void CUIItemsMix::reloadUIData()
{
    view()->readTable(getTopHintItemID());
}

void CUIItemsMix::closeUI()
{
    // The where-to-get search asks for the trail; a closed popup has none.
    chain_.clear();
    Screen::closeUI();
    // Screen::closeUI may leave the view alive with the delayed close of ShowAnimation still
    // waiting; a popup opened again within those 0.8 seconds would then be shut by it.
    if (!isOnTop() && view())
        view()->timers().cancel("close");
}

// The longer trail is built in a copy, so a material without a recipe goes to the search and
// leaves this popup's own trail alone. From {10}, a tap on 7 shows {10, 7} here if 7 has a recipe;
// if not, the search gets {10, 7} and this popup keeps {10}.
void CUIItemsMix::onTouchMaterialItem(int itemId)
{
    const auto* material = TABLES::Item::find(itemId);
    if (!material)
        return;
    std::vector<int> longer = chain_;
    longer.push_back(itemId);
    if (!hasRecipe(*material)) {
        CUIItemSearch::getInstance()->openUI(longer, EUIFROMType::WithTrail);
        return;
    }
    chain_ = longer;
    reloadUIData();
    view()->playFadeInAnimaion();
}

void CUIItemsMix::onTouchHintBarMaterialItem(int itemId)
{
    if (!view() || getTopHintItemID() == itemId)
        return;
    // Cuts off what lies below the tapped item: {10, 7, 3} with a tap on 7 becomes {10, 7}.
    chain_ = chainUpTo(itemId);
    reloadUIData();
}

void CUIItemsMix::ShowAnimation()
{
    if (ishide())
        return;
    // Must come before the reload below: the flight takes its pictures from the material cells,
    // which the reload fills with the next recipe.
    view()->mixItemShow();
    // With a trail of {10, 7}, making 7 leads back to 10, whose counts the reload then renews. A
    // trail of one has nowhere to step back to, so the popup closes once the flight has had time
    // to end.
    if (type_ == EMixUIType::FromItemDetail && chain_.size() > 1)
        chain_.pop_back();
    else if (type_ == EMixUIType::FromItemDetail)
        view()->timers().once("close", 0.8f, [this] { closeUI(); });
    reloadUIData();
}

} // namespace uicontroler
