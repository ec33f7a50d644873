/*
 * Feeds experience items to one hero and gathers the taps, so that uses of the same item go out
 * together. A tap runs through touchUseBtnEvent, which tests the level limit, the stock and the
 * model before the use joins those waiting. The view shows a level and experience predicted from
 * the hero's present values plus the counted uses. The waiting uses are sent when a different item
 * is tapped or when the popup closes.
 */
#include "screens/hero/growth/CUIHeroExpLvUp.h"

#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/growth/ItemUses.h"
#include "screens/hero/growth/UIHeroExpLvUp.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

constexpr WordId kItemsShortWord = 117;
constexpr int kWeekGiftTrigger = 63;

} // namespace

bool CUIHeroExpLvUp::openUI(int heroId)
{
    heroId_ = heroId;
    // Whatever the last opening gathered went out when it closed.
    countedUses_ = pendingUses_ = 0;
    return Screen::openUI();
}

engine::Node* CUIHeroExpLvUp::makeView()
{
    return engine::make<UIHeroExpLvUp>(UIHeroExpLvUp::Handlers{
        .close = [this] { closeUI(); },
        .use = [this](int itemId) { return touchUseBtnEvent(itemId); },
    });
}

// The prediction starts from the hero's present experience, so countedUses_ has to return to 0
// once its uses are sent, or they would be added again to what the hero has gained.
int CUIHeroExpLvUp::GetHeroLevelByID(int jobHeroId) const
{
    const Hero* hero = ownedHero(heroId_);
    if (!hero)
        return 0;
    return calculateNewLV(&GameObjs::player(), jobHeroId, static_cast<int>(hero->GetExp()), hero->GetLv(), itemId_,
                          countedUses_);
}

int CUIHeroExpLvUp::GetHeroEXPByID(int jobHeroId) const
{
    const Hero* hero = ownedHero(heroId_);
    if (!hero)
        return 0;
    return calculateNewExp(&GameObjs::player(), jobHeroId, static_cast<int>(hero->GetExp()), hero->GetLv(), itemId_,
                           countedUses_);
}

bool CUIHeroExpLvUp::EXPUseCheck(int heroId)
{
    const Hero* hero = ownedHero(heroId_);
    if (!hero || !isCanExpUp(&GameObjs::player(), heroId, static_cast<int>(hero->GetExp()), hero->GetLv(), itemId_,
                             countedUses_))
        return false;
    ++countedUses_;
    return true;
}

bool CUIHeroExpLvUp::sendPending()
{
    return itemuses::sendChecked(itemId_, heroId_, pendingUses_);
}

bool CUIHeroExpLvUp::touchUseBtnEvent(int itemId)
{
    bool refresh = true;
    if (itemId != itemId_) {
        // All waiting uses belong to itemId_, so they go out before it changes. After a successful
        // send the redraw is left to the use reply, which calls updateData.
        if (pendingUses_ > 0) {
            // Refused uses must not stay counted, or they would be spent from the next item.
            refresh = !sendPending();
            pendingUses_ = countedUses_ = 0;
        }
        countedUses_ = 0;
    }
    itemId_ = itemId;

    Player& player = GameObjs::player();
    // A predicted level equal to the maximum still passes: with a maximum of 60, 60 goes on to
    // EXPUseCheck and 61 stops here.
    if (player.GetMaxHeroLv() < GetHeroLevelByID(heroId_))
        return false;
    // Waiting uses are still part of the player's count, so 5 held with 5 counted leaves nothing
    // to spend.
    if (player.GetItemCount(itemId) - countedUses_ <= 0) {
        showToast(kItemsShortWord);
        return false;
    }
    if (!EXPUseCheck(heroId_))
        return false;
    if (refused(player.UseItemCheck(itemId, heroId_), {{ItemUseResult::ItemShort, kItemsShortWord}}))
        return false;

    ++pendingUses_;
    if (refresh)
        updateData();
    return true;
}

void CUIHeroExpLvUp::notifyCloseUI()
{
    // The gift hook follows a successful send alone; after a refusal the counters stay until
    // openUI clears them.
    if (pendingUses_ <= 0 || !sendPending())
        return;
    pendingUses_ = countedUses_ = 0;
    ScreenRegistry::instance().hooks().showWeekGift(kWeekGiftTrigger);
}

void CUIHeroExpLvUp::updateData()
{
    const Hero* hero = ownedHero(heroId_);
    if (!view() || !hero)
        return;
    UIHeroExpLvUp::Counts counts{};
    for (int row = 0; row < std::ssize(counts); ++row) {
        const int itemId = UIHeroExpLvUp::kFirstItem + row;
        // Unsent uses exist for the current item alone: 10 held with 3 waiting shows 7.
        counts[row] = GameObjs::player().GetItemCount(itemId) - (itemId == itemId_ ? pendingUses_ : 0);
    }
    view()->setData(heroId_, hero->GetStepLv(), hero->GetStarLv(), GetHeroLevelByID(heroId_), GetHeroEXPByID(heroId_),
                    counts);
}

} // namespace uicontroler
