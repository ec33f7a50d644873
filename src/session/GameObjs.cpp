/*
 * Builds the one player model on first demand and turns its data changes into red-point events on
 * the presenter. `player` and `getHeroSoulStone` reach the model through `GetPlayerInfoMgr`, so
 * they can create it as well, also after `DelPlayerInfoMgr` has dropped it.
 */
#include "session/GameObjs.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "session/SessionPresenter.h"

#include <memory>

namespace {

constexpr int kValueDrawsPerGuarantee = 78;

std::unique_ptr<PlayerInfoMgr> playerInfoMgr;

} // namespace

PlayerInfoMgr& GameObjs::GetPlayerInfoMgr(int)
{
    if (!playerInfoMgr) {
        playerInfoMgr = std::make_unique<PlayerInfoMgr>();
        playerInfoMgr->makeCurrent();
        // Looks the presenter up at each change, so a presenter bound later still gets the events.
        playerInfoMgr->setDataChangeCallback([](PlayerDataKind kind, std::uint64_t) {
            SessionPresenter::current().dispatchRedPointEvent(static_cast<int>(kind));
        });
        // The hook reaches the UI registry, so the model brings it into being if no stage change has made it yet.
        GetUIGlobalMgr();
    }
    return *playerInfoMgr;
}

void GameObjs::DelPlayerInfoMgr()
{
    playerInfoMgr.reset();
}

Player& GameObjs::player()
{
    return GetPlayerInfoMgr().player();
}

UIGlobalManager* GameObjs::GetUIGlobalMgr()
{
    return SessionPresenter::current().uiRegistry();
}

int GameObjs::getHeroSoulStone(int heroId)
{
    const auto* hero = TABLES::Hero::find(heroId);
    return hero ? player().GetItemCount(hero->soulStoneItem) : 0;
}

void GameObjs::increaseCrystalLotteryCount()
{
    // With a guarantee of 10, a count of 9 goes back to 0. The unknown count, -1, becomes 0.
    if (++_crystalLotteryCount >= GetCommonValueValueByTableID(kValueDrawsPerGuarantee))
        _crystalLotteryCount = 0;
}
