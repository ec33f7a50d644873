/*
 * Controls the daily page: its opening and refreshing, its red point and the log-in reward. The
 * red point's hint is worked out from the four tabs and kept in step with the model's data
 * versions, with or without a view. A log-in claim runs in two halves: GetReward sends the request
 * and remembers the record and the check's code, and showRewards, called on the answer, turns them
 * into popup rows and forgets them. Both halves share pendingReward_ and pendingState_, so an
 * answer without a remembered claim shows nothing.
 */
#include "screens/missions/daily/CUIDaily.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/time/GameTime.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/missions/daily/UIDaily.h"
#include "screens/shop/vip/CUIVip.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/dialogs/CUITeamLvUp.h"

using TABLES::ItemKind;
using Reward = UIShowReward::RewardDataBase;
using RewardKind = UIShowReward::Kind;

namespace uicontroler {
namespace {

enum class Word { VipPromptTitle = 903, VipPrompt = 904, VipDouble = 910 };
constexpr int kVisitLoggedFlag = 805;
constexpr u16 kVisitCourse = 14;

/// The reward row of a log-in reward's item, by the item's kind; none for kinds the popup cannot show.
std::optional<Reward> loginRewardRow(const TABLES::TItemType& item, int count)
{
    switch (item.kind) {
    case ItemKind::Energy: return Reward{RewardKind::Energy, count};
    case ItemKind::Crystals: return Reward{RewardKind::Crystals, count};
    case ItemKind::HeroCard: return Reward{RewardKind::HeroCard, item.id, count};
    case ItemKind::VipExp:
    case ItemKind::VipPoints: return Reward{RewardKind::VipExp, count * item.value};
    case ItemKind::PlayerExp: return Reward{RewardKind::TeamExp, count};
    case ItemKind::GameMoney: return Reward{RewardKind::GameMoney, count};
    case ItemKind::FriendMoney: return Reward{RewardKind::FriendMoney, count};
    case ItemKind::Equipment:
    case ItemKind::Piece:
    case ItemKind::SoulStone:
    case ItemKind::Sundry:
    case ItemKind::HeroExp:
    case ItemKind::Scroll:
    case ItemKind::ForSale:
    case ItemKind::Consumable: return Reward{RewardKind::Item, item.id, count};
    default: return std::nullopt;
    }
}

} // namespace

CUIDaily::CUIDaily()
{
    settings().enter = UIAnimation::Drop;
    settings().exit = UIAnimation::None;
    settings().maskOpacity = 150;
    settings().backKeyCloses = true;
    // Its red point on the button bar follows the model while another screen covers the page.
    settings().hidesWithItsView = false;
    setRedPointMask(RedPoint::Player | RedPoint::Hero | RedPoint::CounterFlag);
    // The hint is worked out as soon as the instance is made, so the player's data must be in
    // place by then.
    hint_ = isShowRedPt();
    setNeedUpdate(hint_);
}

engine::Node* CUIDaily::makeView()
{
    SEND_COMMAND(RequestServerTime);
    return engine::make<UIDaily>();
}

bool CUIDaily::createUI()
{
    SEND_COMMAND(RequestServerTime);
    // The steps below use the view unchecked, so a failed showView has to end the opening here.
    if (!showView())
        return false;
    guide().checkNewbieStatus(UIControler::getInstance()->getNowOpenUI());
    view()->setOnActive();
    logVisit();
    // A view built again after a scene change starts with its red points out, and setRefresh finds nothing new in
    // the model to light them by.
    view()->updateUI();
    return true;
}

// Does for a view that is already there what createUI does for a new one, and does nothing without
// one.
void CUIDaily::reloadUIData()
{
    if (!view())
        return;
    SEND_COMMAND(RequestServerTime);
    guide().checkNewbieStatus(UIControler::getInstance()->getNowOpenUI());
    view()->updateUI();
    view()->setOnActive();
    logVisit();
}

void CUIDaily::logVisit()
{
    // The visit is not logged while the newbie guide runs, nor once the player's flag 805 is set.
    // The flag is only read here, not set.
    if (!guide().isNewbieGuiding() && !GameObjs::player().GetGameFlag(kVisitLoggedFlag))
        BATCH_COMMAND(RequestLogCourse, kVisitCourse);
}

int CUIDaily::getNowPage() const
{
    return view() ? view()->getNowPage() : -1;
}

void CUIDaily::setRefresh()
{
    const DataVersions& now = GameObjs::GetPlayerInfoMgr().dataVersions();
    // The versions only need comparing for growth: with player kept at 7, a model at 8 refreshes
    // the page and one still at 7 does not. Growth in one of the three is enough.
    if (now.counterFlag <= kept_.counterFlag && now.player <= kept_.player && now.hero <= kept_.hero)
        return;
    // The hint is renewed before the view is tested, because the red point has to follow the model
    // even when the page is not built.
    hint_ = isShowRedPt();
    setNeedUpdate(hint_);
    if (view())
        view()->updateUI();
    // The bag is not watched by this page, so its kept version is carried over unchanged.
    kept_ = {.player = now.player, .hero = now.hero, .bag = kept_.bag, .counterFlag = now.counterFlag};
}

bool CUIDaily::isNeedUpdate()
{
    // Only a hint that is off is worked out again. One that is on stays on until setRefresh sees
    // newer data, which saves asking all four tabs on each call.
    if (!hint_) {
        hint_ = isShowRedPt();
        setNeedUpdate(hint_);
    }
    return hint_;
}

bool CUIDaily::isShowRedPt() const
{
    return isShowDailyMissionRedPt() || isShowRewardRedPt() || isShowTitleRedPt() || isShowNormalMissionRedPt();
}

void CUIDaily::showTeamLvUp(int oldLevel, int newLevel, int oldEnergy, int newEnergy)
{
    CUITeamLvUp::getInstance()->preloadLvUpData({oldLevel, newLevel, oldEnergy, newEnergy});
}

// ---- The log-in calendar.

int CUIDaily::getTeamLv() const
{
    return GameObjs::player().GetLv();
}

int CUIDaily::getVipLv() const
{
    return GameObjs::player().GetVipLv();
}

int CUIDaily::GetMonth()
{
    return GetCurrentMonth();
}

bool CUIDaily::GetRawartstate()
{
    return GameObjs::player().GetRewardState();
}

bool CUIDaily::GetVIPRawartstate()
{
    return GameObjs::player().GetVIPRawartstate();
}

int CUIDaily::GetLoginCount()
{
    return GameObjs::player().GetLoginRewardCount();
}

bool CUIDaily::isShowRewardRedPt()
{
    // The same three codes must count as claimable in GetReward, which tests them by order instead
    // of by name.
    const auto code = GameObjs::player().GetLoginRewardCheck();
    return code == ePLAYERLOGINREWARD_RESULT::Both || code == ePLAYERLOGINREWARD_RESULT::PlainOnly ||
           code == ePLAYERLOGINREWARD_RESULT::VipDoubleOnly;
}

// Returns the check's code as it was before the claim, or NoSetting when the tables have no record
// for the day.
ePLAYERLOGINREWARD_RESULT CUIDaily::GetReward()
{
    const Player& player = GameObjs::player();
    const auto code = player.GetLoginRewardCheck();
    // Relies on the claimable codes being numbered up to and including VipDoubleOnly, with all the
    // others above it.
    const bool due = static_cast<int>(code) <= static_cast<int>(ePLAYERLOGINREWARD_RESULT::VipDoubleOnly);
    if (due)
        SEND_COMMAND(RequestLoginReward);
    const auto* record = todaysLoginReward();
    if (!record)
        return ePLAYERLOGINREWARD_RESULT::NoSetting;
    if (due) {
        // The code is kept from the moment of the claim because the check may answer differently
        // once the reward has been granted. The record is a pointer into the table, not a copy.
        pendingReward_ = record;
        pendingState_ = static_cast<int>(code);
    }
    // Offers the VIP page when the plain share is taken, the VIP share is not, and the day doubles
    // at a level above the player's. With doubling at level 3, a player at level 1 is asked and
    // one at level 3 is not. A doubling level of 0 means that the day has no doubling.
    if (player.GetRewardState() && !player.GetVIPRawartstate() && record->doublingVipLevel != 0 &&
        record->doublingVipLevel > player.GetVipLv()) {
        cuimessage::CUIMessageBox::getInstance()->show(ToWordString(WordId(Word::VipPromptTitle)),
                                                       composeUIWord(WordId(Word::VipPrompt), record->doublingVipLevel),
                                                       [this](bool confirmed) { onGoToVIP(confirmed); });
    }
    return code;
}

const TABLES::TLoginRewardType* CUIDaily::todaysLoginReward()
{
    const Player& player = GameObjs::player();
    const bool countedToday = player.GetRewardState() || player.GetVIPRawartstate();
    // With a count of 4 and nothing taken today, the day is 5. With a count of 5 and today's
    // taken, it is still 5, so the record stays the same after the claim.
    const int day = player.GetLoginRewardCount() + (countedToday ? 0 : 1);
    // The month of the game day, as the model's check reads it: before 05:00 on the 1st it is still last month.
    return TABLES::LoginReward::find(TABLES::TLoginRewardType::idOf(GetCurrentMonth(), day));
}

void CUIDaily::onGoToVIP(bool confirmed)
{
    if (confirmed)
        CUIVip::getInstance()->openUI();
}

void CUIDaily::showRewards()
{
    if (!pendingReward_)
        return;
    // Returns from here to the switch leave the pending claim as it was; it is cleared only after
    // the popup has opened.
    const auto* item = TABLES::Item::find(pendingReward_->reward.item);
    if (!item)
        return;
    const auto row = loginRewardRow(*item, pendingReward_->reward.count);
    if (!row)
        return;
    std::vector<Reward> rows;
    // The code decides the rows. 0 lists the item twice, 2 lists it once, and 1 lists it once with
    // an added line naming the VIP level that doubles it, if the day has one.
    switch (pendingState_) {
    case 1:
        rows = {*row};
        if (pendingReward_->doublingVipLevel != 0)
            rows.push_back(
                {RewardKind::ComposedWord, static_cast<int>(Word::VipDouble), pendingReward_->doublingVipLevel});
        break;
    case 2: rows = {*row}; break;
    case 0: rows = {*row, *row}; break;
    default: return;
    }
    auto* popup = CUIShowReward::getInstance();
    popup->open(rows);
    if (item->kind == ItemKind::HeroCard) {
        // The hero is presented after the popup closes, so the id is copied into the callback. For
        // a hero card it is the item's value, not its id; without a star record nothing opens.
        popup->setCloseEvent([heroId = int(item->value)] {
            if (const auto* star = TABLES::HeroStar::find(heroId))
                CUILotteryGetHero::getInstance()->openUI(heroId, star->initialStar, false, {}, false);
        });
    }
    // Forgetting the claim makes a second answer return at the top instead of showing the same
    // reward again.
    pendingReward_ = nullptr;
    pendingState_ = 3;
    if (view())
        view()->updateUI();
}

} // namespace uicontroler

void registerDailyScreens()
{
    // The instance is fetched when the opener runs, so registering does not itself create the
    // page's controller.
    ScreenRegistry::instance().addOpener(UIIndex::Daily, [] { uicontroler::CUIDaily::getInstance()->openUI(); });
}
