/*
 * Finds the hourly base for the player's rank and the two bonus fractions, and hands them to the
 * popup's view. openUI picks the reward, makeView wires the exit, and updateUI computes everything
 * afresh from the player.
 */
#include "screens/guild/arena/CUIPVPRewardDetail.h"

#include "data/player/Player.h"
#include "screens/guild/arena/ArenaRules.h"
#include "screens/guild/arena/UIPVPRewardDetail.h"
#include "session/GameObjs.h"

namespace uicontroler {

CUIPVPRewardDetail::CUIPVPRewardDetail()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUIPVPRewardDetail::openUI(EPVPRewardDetailType kind)
{
    // The kind is stored before the base class opens the screen, so the first update already reads
    // the right reward.
    kind_ = kind;
    return Screen::openUI();
}

void CUIPVPRewardDetail::closeUI()
{
    destroyUI();
    Screen::closeUI();
}

engine::Node* CUIPVPRewardDetail::makeView()
{
    return engine::make<UIPVPRewardDetail>([this] { GoToExit(); });
}

void CUIPVPRewardDetail::updateUI()
{
    if (!view())
        return;
    const Player& player = GameObjs::player();
    // The base stays 0 when no bracket holds the rank; the bonuses are still shown.
    std::uint32_t base = 0;
    if (const auto* bracket = arena::bracketOf(player.GetPVPRank())) {
        if (kind_ == EPVPRewardDetailType::PvpMoney)
            base = bracket->arenaMoneyPerHour;
        else if (kind_ == EPVPRewardDetailType::GameMoney)
            base = bracket->gameMoneyPerHour;
    }
    const arena::BonusParts bonus = arena::bonusParts(player);
    view()->setInfomation(base, bonus.pack, bonus.vip);
}

} // namespace uicontroler
