/*
 * Runs the page that leads to equipment feeding. It hands the view its data lookups and tap
 * handlers, and keeps the chosen hero's id, where 0 means none. The hero button opens the picker,
 * whose callback comes back through UpdateInfo, and the feed button passes hero and slot on to
 * CUIEquipMagic2. Reloads and data changes redraw the page from the stored id.
 */
#include "screens/item/magic/CUIEquipMagic1.h"

#include "data/hero/Hero.h"
#include "screens/item/magic/CUIEquipMagic2.h"
#include "screens/item/magic/CUIEquipMagicSelectHero.h"
#include "screens/item/magic/UIEquipMagic1.h"
#include "session/GameObjs.h"

namespace uicontroler {
namespace {

const Hero* ownHero(int heroId)
{
    return GameObjs::GetPlayerInfoMgr().GetHero(heroId);
}

int getHeroStep(int heroId)
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetStepLv() : 0;
}

int getHeroStar(int heroId)
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetStarLv() : 0;
}

// Gives 0 both for an empty slot and for a hero that is not found, otherwise 1 + the level, so the
// view needs no null check of its own.
int getHeroEquipsState(int heroId, int slot)
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetEquipState(slot) : 0;
}

} // namespace

bool CUIEquipMagic1::openUI()
{
    // A refused opening (the page is already on top, or a guide step runs) keeps the hero that the page shows.
    const bool opened = Screen::openUI();
    if (opened && view()) {
        view()->CleanInfo();
        heroId_ = 0;
    }
    return opened;
}

bool CUIEquipMagic1::createUI()
{
    // The stack builds the view once and then only reloads it; a direct call starts the page afresh.
    UIEquipMagic1* built = view();
    if (!built)
        return Screen::createUI();
    heroId_ = 0;
    built->CleanInfo();
    built->setVisible(true);
    return true;
}

engine::Node* CUIEquipMagic1::makeView()
{
    return engine::make<UIEquipMagic1>(UIEquipMagic1::Handlers{
        .stateOf = getHeroEquipsState,
        .stepOf = getHeroStep,
        .starOf = getHeroStar,
        .feed = [this](int heroId, int slot) { onGoToEquipMagic2(heroId, slot); },
        .pickHero = [this] { onGoToSelectHero(); },
        .exit = [this] { onGoToExit(); },
    });
}

void CUIEquipMagic1::onGoToEquipMagic2(int heroId, int slot)
{
    CUIEquipMagic2::getInstance()->openUI(heroId, slot);
}

void CUIEquipMagic1::onGoToSelectHero()
{
    auto* picker = CUIEquipMagicSelectHero::getInstance();
    picker->openUI(CUIEquipMagicSelectHero::ESelectUIType::All, 0);
    // The picker calls this before it closes, so UpdateInfo fills the page while the picker is
    // still open.
    picker->SetHeroSelectedCallBack(UIEquipMagicSelectHero::ECallbackUIType::EquipMagic,
                                    [this](int heroId) { UpdateInfo(heroId); });
}

void CUIEquipMagic1::UpdateInfo(int heroId)
{
    // Stored even when there is no view, so that a later reloadUIData has a hero to show.
    heroId_ = heroId;
    if (view())
        view()->UpdateInfo(heroId);
}

void CUIEquipMagic1::reloadUIData()
{
    if (!view())
        return;
    if (heroId_ != 0)
        UpdateInfo(heroId_);
    else
        view()->CleanInfo();
}

void CUIEquipMagic1::setRefresh()
{
    // Both versions are taken, whichever has changed.
    const bool heroChanged = takeChange(PlayerDataKind::Hero);
    const bool bagChanged = takeChange(PlayerDataKind::Bag);
    if (heroChanged || bagChanged)
        reloadUIData();
}

} // namespace uicontroler
