// The replies about missions, daily rewards, codes and the newbie guide's progress.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/NotBuilt.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/missions/character/Opening.h"
#include "screens/missions/codes/CUIEnterEventCode.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/vip/CUIVip.h"
#include "screens/social/friend/CUIFriendSearch.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"

namespace {

constexpr int kFirstItemWornStep = 645, kAllItemsWornStep = 647, kFriendSearchedStep = 674;
constexpr int kFirstStonesSummonedStep = 680, kSecondStonesSummonedStep = 681;

bool isGuideFlag(int flag)
{
    constexpr int kFirst = 641, kLast = 720;
    return flag >= kFirst && flag <= kLast;
}

/// What the guide does once the server has taken one of its steps.
void guideGoesOn(int flag)
{
    using uicontroler::CUINewbieGuide;
    CUINewbieGuide* guide = CUINewbieGuide::getInstance();
    uicontroler::ReturnBaseCUI* top = uicontroler::UIControler::getInstance()->getNowOpenUI();
    switch (flag) {
    case opening::kBattleGuideStep: opening::goOnTo(GameConst::GameStage::TownFlyOver); break;
    case kFirstItemWornStep:
        guide->closeUI(false);
        ScreenRegistry::instance().hooks().guideOnSecondBar();
        break;
    case kAllItemsWornStep:
        guide->closeUI(false);
        guide->checkNewbieStatus(top);
        uicontroler::CUIHeroInfo::getInstance()->updateAllData();
        break;
    case kFriendSearchedStep:
        guide->checkNewbieStatus(top);
        uicontroler::CUIFriendSearch::getInstance()->setOnActive();
        break;
    case kFirstStonesSummonedStep:
    case kSecondStonesSummonedStep: guide->closeUI(false); break;
    default: break;
    }
}

/// Both ends when both are given, else the one that is; 0 stands for none.
template <class Visit>
void forEachInRange(int first, int last, Visit visit)
{
    if (first != 0 && last != 0) {
        for (int id = first; id <= last; ++id)
            visit(id);
    } else if (first != 0 || last != 0) {
        visit(first != 0 ? first : last);
    }
}

} // namespace

void RespMissionDone(const MissionDoneReply&)
{
    NOT_BUILT("RespMissionDone");
}

void RespGetBonus(const GetBonusReply&)
{
    NOT_BUILT("RespGetBonus");
}

void RespLoginReward(const LoginRewardReply&)
{
    NOT_BUILT("RespLoginReward");
}

void RespGetTitleReward(const MSG_TITLEREWARD_GTOC&)
{
    NOT_BUILT("RespGetTitleReward");
}

void RespGetTodayVipReward(const GetTodayVipRewardReply&)
{
    NOT_BUILT("RespGetTodayVipReward");
}

void RespSetSpecFlag(const SetSpecFlagReply& reply)
{
    const bool accepted = reply.result == 0;
    if (accepted)
        GameObjs::player().SetGameFlag(reply.flag, reply.value != 0);
    // A refusal ends the command too; otherwise it would be sent again for ever and block all others.
    if (reply.head.isFinal() && (isGuideFlag(reply.flag) || !accepted))
        GameLogic::Instance().RecvCommand("RespSetSpecFlag");
    if (accepted && isGuideFlag(reply.flag))
        guideGoesOn(reply.flag);
}

void RespLogCourse(const LogCourseReply& reply)
{
    const auto* course = TABLES::NewbieGuideRetained::find(reply.course);
    if (reply.result == 0 && course && !isGuideFlag(course->flag))
        GameObjs::player().SetGameFlag(course->flag, true);
}

void RespTimeActivityTrigger(const TimeActivityTriggerPush& push)
{
    Player& player = GameObjs::player();
    forEachInRange(push.firstFlag, push.lastFlag, [&](int flag) { player.SetGameFlag(flag, push.flagValue != 0); });
    forEachInRange(push.firstCounter, push.lastCounter,
                   [&](int counter) { player.SetGameCounter(counter, push.counterValue); });
    uicontroler::CUIMarket::getInstance()->resetWeekGiftRecord();
    uicontroler::CUIVip::resetPosterFile();
}

void RespGiftCodeInput(const GiftCodeInputReply& reply)
{
    uicontroler::CUIEnterEventCode::getInstance()->receiveEnterEventCodeResult(eGiftCodeResult{+reply.result});
}

void RespReferralCodeInput(const ReferralCodeInputReply& reply)
{
    uicontroler::CUIEnterEventCode::getInstance()->receiveEnterReferralCodeResult(eETITYPE{+reply.result});
}
