// The replies about missions, daily rewards, codes and the newbie guide's progress.
#include "replies/Replies.h"

#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/missions/character/Opening.h"
#include "screens/missions/codes/CUIEnterEventCode.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/vip/CUIVip.h"
#include "screens/social/friend/CUIFriendSearch.h"
#include "session/Commands.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"

namespace {

// Takes in the answers about missions, rewards, codes and flags, and moves the newbie guide along
// with them. The guide's path runs through its flags: RespGetBonus may ask the server to set one,
// RespSetSpecFlag stores what the server accepted, and guideGoesOn then updates the screens. Guide
// flags lie between First and Last, both included, and RespLogCourse leaves them alone. Rewards
// are booked in the player model before the daily page shows them.
bool isGuideFlag(int flag)
{
    return flag >= GuideFlag::First && flag <= GuideFlag::Last;
}

/// What the guide does once the server has taken one of its steps.
void guideGoesOn(int flag)
{
    using uicontroler::CUINewbieGuide;
    CUINewbieGuide* guide = CUINewbieGuide::getInstance();
    // Taken before a case below closes the guide's page, so the status check gets the screen that
    // was open when the reply came.
    uicontroler::ReturnBaseCUI* top = uicontroler::UIControler::getInstance()->getNowOpenUI();
    switch (flag) {
    case opening::kBattleGuideStep: opening::goOnTo(GameConst::GameStage::TownFlyOver); break;
    case GuideFlag::FirstItemWorn:
        guide->closeUI(false);
        ScreenRegistry::instance().hooks().guideOnSecondBar();
        break;
    case GuideFlag::AllItemsWorn:
        guide->closeUI(false);
        guide->checkNewbieStatus(top);
        uicontroler::CUIHeroInfo::getInstance()->updateAllData();
        break;
    case GuideFlag::FriendLesson:
        guide->checkNewbieStatus(top);
        uicontroler::CUIFriendSearch::getInstance()->setOnActive();
        break;
    case GuideFlag::LeadHeroStones:
    case GuideFlag::WhiteHeroStones: guide->closeUI(false); break;
    default: break;
    }
}

/// Both ends when both are given, else the one that is; 0 stands for none.
template <class Visit>
void forEachInRange(int first, int last, Visit visit)
{
    // 10 and 12 visit 10, 11 and 12; 10 and 0, or 0 and 10, visit 10 alone. Two zeros visit
    // nothing, and neither does a range whose first id lies above its last.
    if (first != 0 && last != 0) {
        for (int id = first; id <= last; ++id)
            visit(id);
    } else if (first != 0 || last != 0) {
        visit(first != 0 ? first : last);
    }
}

} // namespace

void RespMissionDone(const MissionDoneReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().missionDoneResult(reply.missionId);
}

namespace {

constexpr int kDailyCategory = 1;
constexpr int kAchievementCategory = 2;

// RespGetBonus tells the outcomes apart by size: above 0 is a flag to set, 0 closes the guide and
// below 0 leaves it as it is. A guide flag must therefore be above 0.
constexpr int kNotAGuideFeat = -1, kStopTheGuide = 0;

/// The guide's flag that taking one of its feats sets; kStopTheGuide when the hero it leads to is missing.
int guideFlagAfter(const Player& player, int mission)
{
    // Without an owner object no hero counts as held, so a guide feat then gives kStopTheGuide.
    const auto holds = [&player](int hero) { return player.getOnwer() && player.getOnwer()->GetHero(hero); };
    // One of the listed heroes is enough for the first feat, while the later feats each ask for a
    // certain hero.
    if (mission == GuideFeat::First.mission)
        return std::ranges::any_of(GuideHero::FirstStones, holds) ? int{GuideFlag::FirstStones} : kStopTheGuide;
    for (const GuideStoneFeat& feat : GuideFeat::OfLeader)
        if (mission == feat.mission) {
            // A leader's feat taken while another hero leads is no part of the guide, which is
            // then neither moved on nor stopped. Only with the right leader does a missing hero
            // stop it.
            if (player.leadHeroId() != feat.hero)
                return kNotAGuideFeat;
            return holds(feat.hero) ? int{GuideFlag::LeadHeroStones} : kStopTheGuide;
        }
    if (mission == GuideFeat::White.mission)
        return holds(GuideFeat::White.hero) ? int{GuideFlag::WhiteHeroStones} : kStopTheGuide;
    return kNotAGuideFeat;
}

} // namespace

void RespGetBonus(const GetBonusReply& reply)
{
    if (reply.result != 0)
        return;
    const auto* record = TABLES::Mission::find(reply.missionId);
    if (!record)
        return;
    Player& player = GameObjs::player();
    // Level and energy are read before the bonus is booked, since booking may change them and the
    // level-up display needs the old values. Going from level 9 to 10 shows 9 and 10; an unchanged
    // level shows nothing.
    const int oldLevel = player.GetLv();
    const int oldEnergy = player.GetPower();
    auto* daily = uicontroler::CUIDaily::getInstance();
    if (record->category == kDailyCategory) {
        player.GetMissionBonusResult(reply.missionId);
        daily->showGetDailyBonus(reply.missionId);
    } else if (record->category == kAchievementCategory) {
        // The guide is touched only if the model accepted the bonus, whereas the bonus is shown
        // either way.
        if (player.GetNormalMissionBonusResult(reply.missionId) == eGETBONUS_RESULT::Ok) {
            const int flag = guideFlagAfter(player, reply.missionId);
            if (flag > kStopTheGuide)
                BATCH_COMMAND(RequestSetSpecFlag, static_cast<u16>(flag), true);
            else if (flag == kStopTheGuide)
                uicontroler::guide().closeGuide();
        }
        daily->showGetBonus(reply.missionId);
    }
    if (player.GetLv() > oldLevel)
        daily->showTeamLvUp(oldLevel, player.GetLv(), oldEnergy, player.GetPower());
}

void RespLoginReward(const LoginRewardReply& reply)
{
    // Results 0, 1 and 2 are all booked as granted, and their difference is not used further.
    constexpr u32 kLastGranting = 2;
    if (reply.result > kLastGranting)
        return;
    GameObjs::player().GetLoginRewardResult();
    auto* daily = uicontroler::CUIDaily::getInstance();
    daily->reloadUIData();
    daily->showRewards();
}

void RespGetTitleReward(const MSG_TITLEREWARD_GTOC& reply)
{
    auto* daily = uicontroler::CUIDaily::getInstance();
    if (reply.result == 0) {
        GameObjs::player().TitleRewardResult(reply.reward);
        daily->showTitleRewardUI(reply.reward.titleRank);
    }
    // Reached for each result, so on success the outcome is reported after the reward display.
    daily->showTitleResult(eTITLE_REWARD_RESULT{+reply.result});
}

void RespGetTodayVipReward(const GetTodayVipRewardReply& reply)
{
    if (reply.result != 0)
        return;
    GameObjs::player().GetTodayVipRewardResult(eVIPREWARD_RESULT::Ok);
    // The daily page shows a bonus by its mission, so the VIP gift appears there as that of
    // mission 27.
    constexpr int kVipGiftMission = 27;
    uicontroler::CUIDaily::getInstance()->showGetDailyBonus(kVipGiftMission);
}

void RespSetSpecFlag(const SetSpecFlagReply& reply)
{
    const bool accepted = reply.result == 0;
    // Stored before anything else, so that the guide's status check further down already sees the
    // new value.
    if (accepted)
        GameObjs::player().SetGameFlag(reply.flag, reply.value != 0);
    // A refusal ends the command too; otherwise it would be sent again for ever and block all others.
    if (reply.head.isFinal() && (isGuideFlag(reply.flag) || !accepted))
        GameLogic::Instance().RecvCommand("RespSetSpecFlag");
    // Last, so that on a final frame the command has already ended when the guide takes its next
    // step. An accepted guide flag moves the guide on whichever value it was given.
    if (accepted && isGuideFlag(reply.flag))
        guideGoesOn(reply.flag);
}

void RespLogCourse(const LogCourseReply& reply)
{
    const auto* course = TABLES::NewbieGuideRetained::find(reply.course);
    // The course counts through the flag in its table row. A guide flag is left out because it has
    // to come through RespSetSpecFlag, which also moves the guide on.
    if (reply.result == 0 && course && !isGuideFlag(course->flag))
        GameObjs::player().SetGameFlag(course->flag, true);
}

void RespTimeActivityTrigger(const TimeActivityTriggerPush& push)
{
    Player& player = GameObjs::player();
    // The whole range gets one value: flags 5 to 7 with a value of 1 turn on all three. The
    // counters below work the same way with their own value.
    forEachInRange(push.firstFlag, push.lastFlag, [&](int flag) { player.SetGameFlag(flag, push.flagValue != 0); });
    forEachInRange(push.firstCounter, push.lastCounter,
                   [&](int counter) { player.SetGameCounter(counter, push.counterValue); });
    uicontroler::CUIMarket::getInstance()->resetWeekGiftRecord();
    uicontroler::CUIVip::resetPosterFile();
}

// Both code handlers pass success and failure on alike and leave it to the screen to tell them
// apart.
void RespGiftCodeInput(const GiftCodeInputReply& reply)
{
    uicontroler::CUIEnterEventCode::getInstance()->receiveEnterEventCodeResult(eGiftCodeResult{+reply.result});
}

void RespReferralCodeInput(const ReferralCodeInputReply& reply)
{
    uicontroler::CUIEnterEventCode::getInstance()->receiveEnterReferralCodeResult(eETITYPE{+reply.result});
}
