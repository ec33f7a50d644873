/*
 * Connects the log-in calendar's view with the player's data and sends the claim for a day's
 * reward. The view reads its state through CUIDaily's functions and claims through GetReward,
 * which checks the player, sends the request and may then offer the way to the VIP screen. Changes
 * to the player's data come back through setRefresh and redraw the view if there is one.
 */
#include "screens/missions/daily/CUIRewards.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/daily/UIRewards.h"
#include "screens/shop/vip/CUIVip.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/dialogs/CUIMessageBox.h"

namespace uicontroler {
namespace {

enum class Word { VipPromptTitle = 903, VipPrompt = 904 };

} // namespace

CUIRewards::CUIRewards()
{
    settings().enter = UIAnimation::Drop;
    setRedPointMask(RedPoint::Player);
}

engine::Node* CUIRewards::makeView()
{
    auto* view = engine::make<UIRewards>(UIRewards::Handlers{
        .month = CUIDaily::GetMonth,
        .claimed = CUIDaily::GetRawartstate,
        .doubleClaimed = CUIDaily::GetVIPRawartstate,
        .loginCount = CUIDaily::GetLoginCount,
        .claim = [this] { return GetReward(); },
    });
    view->setExitEvent([this] { onGoToExit(); });
    return view;
}

void CUIRewards::UpdateInfo()
{
    if (view())
        view()->UpdateInfo();
}

void CUIRewards::setRefresh()
{
    if (takeChange(PlayerDataKind::Player))
        UpdateInfo();
}

ePLAYERLOGINREWARD_RESULT CUIRewards::GetReward()
{
    const Player& player = GameObjs::player();
    const auto result = player.GetLoginRewardCheck();
    // Relies on the order of the enum: every result up to and including VipDoubleOnly sends the
    // request, so a new value must be placed with care.
    if (result <= ePLAYERLOGINREWARD_RESULT::VipDoubleOnly)
        SEND_COMMAND(RequestLoginReward);
    // The calendar month, not the game day's, and the days counted so far: once today's reward is claimed, today.
    const auto* record = TABLES::LoginReward::find(
        TABLES::TLoginRewardType::idOf(GetLocalGameTime().month, player.GetLoginRewardCount()));
    // This replaces the result of the check, even when the request has already gone out.
    if (!record)
        return ePLAYERLOGINREWARD_RESULT::NoSetting;
    // The prompt needs all three: the double not yet claimed, today's reward claimed, and a day
    // that has a doubling level.
    if (!player.GetVIPRawartstate() && player.GetRewardState() && record->doublingVipLevel != 0)
        cuimessage::CUIMessageBox::getInstance()->show(ToWordString(WordId(Word::VipPromptTitle)),
                                                       composeUIWord(WordId(Word::VipPrompt), record->doublingVipLevel),
                                                       [this](bool confirmed) { onGoToVIP(confirmed); });
    return result;
}

void CUIRewards::onGoToVIP(bool confirmed)
{
    if (confirmed)
        CUIVip::getInstance()->openUI();
}

} // namespace uicontroler
