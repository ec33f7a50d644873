/*
 * Runs the page on which a team is sent out: it adds a point for each row of the explore point
 * table, answers a touched point with the heroes who may go there, and sends the start request for
 * the chosen pair. The slot and price come in through openUI and wait in members until touchBtn
 * sends them. The view hands back only a point index and a hero id, so both touch methods look up
 * the rows again and give up quietly if one is gone.
 */
#include "screens/guild/explore/CUIGuild_ExploreMap.h"

#include "data/hero/Hero.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "screens/guild/explore/CUIGuild_Explore.h"
#include "screens/guild/explore/UIGuild_ExploreMap.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/GuildRequests.h"

namespace uicontroler {

CUIGuild_ExploreMap::CUIGuild_ExploreMap()
{
    setShowInfoBar(true);
}

bool CUIGuild_ExploreMap::openUI(int slot, int price)
{
    slot_ = slot;
    price_ = price;
    return Screen::openUI();
}

engine::Node* CUIGuild_ExploreMap::makeView()
{
    auto* view = engine::make<UIGuild_ExploreMap>(UIGuild_ExploreMap::Handlers{
        .point = [this](int index) { touchPoint(index); },
        .start = [this](int index, int heroId) { touchBtn(index, heroId); },
    });
    view->setHeroFrameVisible(false);
    view->setInfoPanelVisible(false);
    firstShow_ = true;
    setData(*view);
    return view;
}

void CUIGuild_ExploreMap::setData(UIGuild_ExploreMap& view)
{
    // Points go in by table order, because the index that touchPoint and touchBtn get back is used
    // directly as the table row.
    for (int i = 0; i < TABLES::ExplorePoint::count(); ++i) {
        const auto* point = TABLES::ExplorePoint::at(i);
        view.addPoint({static_cast<float>(point->place.x.get()), static_cast<float>(point->place.y.get())});
    }
}

void CUIGuild_ExploreMap::reloadUIData()
{
    if (!view())
        return;
    view()->setHeroFrameVisible(false);
    view()->setInfoPanelVisible(false);
}

void CUIGuild_ExploreMap::setIsPlayingAction(bool playing)
{
    FullMiddleLayerCUI::setIsPlayingAction(playing);
    // The map comes in at its bottom once the page has finished coming in.
    if (!playing && firstShow_ && view()) {
        view()->moveToButton(UIGuild_ExploreMap::EGuildExploreMapIndex::Large);
        firstShow_ = false;
    }
}

void CUIGuild_ExploreMap::closeUI()
{
    CUIGuild_Explore::getInstance()->closePage();
    Screen::closeUI();
}

void CUIGuild_ExploreMap::touchPoint(int pointIndex)
{
    const auto* point = TABLES::ExplorePoint::at(pointIndex);
    if (!point || !view())
        return;
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    std::vector<UIGuild_ExploreMap::Choice> choices;
    for (int i = 0; i < heroes.GetAllHeroSize(); ++i) {
        const Hero* hero = heroes.GetHeroByIndex(i);
        // A hero whose step equals stepNeeded may go; only lower ones are left out.
        if (!hero || hero->GetStepLv() < point->stepNeeded)
            continue;
        const int id = static_cast<int>(hero->GetID());
        choices.push_back(
            {id, hero->GetStepLv(), hero->GetStarLv(), CUIGuild_Explore::getInstance()->checkIsSelected(id)});
    }
    view()->setHeroHeadCom(choices);
}

void CUIGuild_ExploreMap::touchBtn(int pointIndex, int heroId)
{
    // Stops a start with no point or hero before the id is cast to unsigned, where -1 would turn
    // into a huge number.
    if (pointIndex < 0 || heroId <= 0)
        return;
    const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(static_cast<u32>(heroId));
    const auto* point = TABLES::ExplorePoint::at(pointIndex);
    if (!hero || !point)
        return;
    SEND_COMMAND(RequestGuildExploreAct, eGUILD_EXPLORE_OP::Start, static_cast<int>(point->id.get()), heroId, slot_, 0,
                 hero->GetStarLv(), hero->GetStepLv(), price_);
}

} // namespace uicontroler
