// The rules of the daily missions, achievements and titles pages.
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/LevelInfo.h"
#include "screens/campaign/crusade/CUICrusade.h"
#include "screens/campaign/map/CUIStagePage.h"
#include "screens/campaign/special/CUISpecialChapters.h"
#include "screens/guild/arena/CUIPVP.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/hero/summon/CUIHeroSummon.h"
#include "screens/item/magic/CUIEquipMagic1.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/daily/UIDaily.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/social/friend/CUIFriend.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/platform/PlatformImpl.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/screen/Toast.h"

#include "screens/guild/explore/CUIGuild_Explore.h"

using Reward = UIShowReward::RewardDataBase;
using RewardKind = UIShowReward::Kind;

namespace uicontroler {
namespace {

enum class Word { AlreadyTaken = 171, NotYet = 168, TitleTaken = 40021 };

// The VIP reward is judged by the VIP level and by a check of its own, so the functions for
// counting, claiming and showing a daily mission branch on this id before they fall back on the
// record's counter and flag.
constexpr int kVipRewardMission = 27;
constexpr int kFirstBox = 1;
constexpr int kLastDaily = 29;
constexpr int kFirstAchievement = 51;
// The achievements' red point looks no further than this id: an achievement with a higher one
// never lights it, even when its reward can be taken.
constexpr int kLastLitAchievement = 379;
constexpr int kStagesPerChapter = 20;
constexpr int kFullStars = 3;
constexpr int kLevelTypes = 20;

using Kind = TABLES::MissionCondition;

// Null when the table has no row for the player's level, so the caller has to test the result.
const TABLES::TVIPType* vipOfPlayer()
{
    return TABLES::VIP::find(GameObjs::player().GetVipLv());
}

// The test receives the hero itself, not the pointer that the list holds, and an empty list gives
// 0.
int countHeroes(auto test)
{
    return static_cast<int>(
        std::ranges::count_if(GameObjs::GetPlayerInfoMgr().heroes(), [&](const auto& hero) { return test(*hero); }));
}

// Walks each chapter up to the one reached and counts the stages with three stars. With chapter 3,
// step 5 reached, it goes through all 20 stages of chapters 1 and 2, then through chapter 3 up to
// stage 5 if that stage has a result.
int fullStarStages(int type)
{
    // The type comes from the mission table as a plain number, so it is checked before the cast: 0
    // or 21 counts no stages instead of becoming a level type outside the range.
    if (type < 1 || type > kLevelTypes)
        return 0;
    const LevelInfo& levels = GameObjs::player().levelInfo();
    const auto levelType = static_cast<LevelType>(type);
    const LevelProgress reached = levels.getLevelProgress(levelType);
    int count = 0;
    for (int chapter = 1; chapter <= reached.chapterId; ++chapter) {
        for (int stage = 1; stage <= kStagesPerChapter; ++stage) {
            const LevelResult* result = levels.getLevelResult(levelType, chapter, stage);
            if (result && result->stars == kFullStars)
                ++count;
            // This test comes after the count, so the last stage reached is still counted before
            // the walk ends. Without a result for that stage the loop runs on, and stages that
            // have no result add nothing.
            if (chapter == reached.chapterId && stage == reached.step && result)
                break;
        }
    }
    return count;
}

} // namespace

// ---- Daily missions.

int CUIDaily::getMissionCounter(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return 0;
    const Player& player = GameObjs::player();
    // Progress is all or nothing here: 1 from the needed VIP level upwards, otherwise 0.
    if (mission == kVipRewardMission)
        return player.GetVipLv() >= record->vipLevelNeeded ? 1 : 0;
    return player.GetGameCounter(record->counter);
}

bool CUIDaily::whetherMissionGot(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return false;
    const Player& player = GameObjs::player();
    if (mission == kVipRewardMission)
        return player.GetGameCounter(GameCounter::VipRewardTaken) > 0;
    // The flag reads the other way round from what one may expect: while it is set, the reward is
    // still waiting. A mission counts as got once the counter has reached the target and the flag
    // is clear; below the target the flag does not matter.
    return player.GetGameCounter(record->counter) >= record->target && !player.GetGameFlag(record->flag);
}

void CUIDaily::getDailyMissionBonus(int mission)
{
    const Player& player = GameObjs::player();
    if (mission == kVipRewardMission) {
        switch (player.GetTodayVipRewardCheck()) {
        case eVIPREWARD_RESULT::Ok: SEND_COMMAND(RequestGetTodayVipReward); break;
        case eVIPREWARD_RESULT::Taken: showToast(WordId(Word::AlreadyTaken)); break;
        // Nothing is sent and no toast is shown here, unlike the other missions, which answer any
        // result but Ok and Taken with the "not yet" text.
        case eVIPREWARD_RESULT::Unavailable: break;
        }
        return;
    }
    switch (player.GetMissionBonusCheck(mission)) {
    case eGETBONUS_RESULT::Ok:
        if (player.GetGameFlag(mission))
            SEND_COMMAND(RequestGetBonus, mission);
        break;
    case eGETBONUS_RESULT::Taken: showToast(WordId(Word::AlreadyTaken)); break;
    default: showToast(WordId(Word::NotYet)); break;
    }
}

void CUIDaily::goMission(int mission)
{
    // Ids without a case, such as the boxes 1 to 4 or the missions 21 and 22, lead nowhere and
    // leave the current screen as it is.
    switch (mission) {
    case 11:
        // The level type is changed only after openUI has returned true, so a refused opening does
        // not touch the page's state.
        if (CUIStagePage::getInstance()->openUI())
            CUIStagePage::getInstance()->changeLevleType(LevelType::Normal);
        break;
    case 12: CUIHeroSummon::getInstance()->openUI(); break;
    case 13:
    case 14: CUIHeroList::getInstance()->openUI(); break;
    case 15:
    case 16:
    case 17: {
        // The order of the pages follows the mission ids: 15 takes the first, 16 gives index 1 and
        // so the helper page, 17 the last. A new id in this case group needs an entry here.
        constexpr CUIFriend::FriendFrameType kPages[] = {CUIFriend::FriendPage, CUIFriend::HelperPage,
                                                         CUIFriend::BattlePage};
        if (CUIFriend::getInstance()->openUI())
            CUIFriend::getInstance()->setFrame(kPages[mission - 15]);
        break;
    }
    case 18: CUIPVP::getInstance()->openUI(); break;
    case 19:
        if (CUIStagePage::getInstance()->openUI())
            CUIStagePage::getInstance()->changeLevleType(LevelType::Elite);
        break;
    case 20: CUIBuyGameMoney::getInstance()->openUI(); break;
    case 23: CUITimeHole::getInstance()->openUI(); break;
    case 24: CUIEquipMagic1::getInstance()->openUI(); break;
    case 25: CUIHeroTrial::getInstance()->openUI(); break;
    case 26: CUICrusade::getInstance()->openUI(); break;
    case 27:
    case 28: CUIMarket::getInstance()->openUI(UIMarketPage::Crystal); break;
    case 29: uicontroler::CUIGuild_Explore::getInstance()->openUI(); break;
    default: break;
    }
}

// Collects the mission's rewards into one popup and then refreshes the page. A mission without a
// record returns at once and skips the refresh too.
void CUIDaily::showGetDailyBonus(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return;
    std::vector<Reward> rows;
    bool lastIsEmptyVipAmount = false;
    bool stopped = false;
    for (const TABLES::MissionReward& entry : record->rewards) {
        if (entry.kind == 0)
            continue;
        const auto kind = static_cast<RewardKind>(entry.kind);
        // These two kinds need the id of the card or item beside the amount; the other kinds are
        // told apart by the kind alone.
        if (kind == RewardKind::HeroCard || kind == RewardKind::Item) {
            rows.push_back({kind, entry.value, entry.amount});
            lastIsEmptyVipAmount = false;
            continue;
        }
        int amount = entry.amount;
        if (mission == kVipRewardMission) {
            // The VIP gift is given by the VIP level: without that level's record nothing is listed.
            const auto* vip = vipOfPlayer();
            if (!vip) {
                // The break leaves only the loop, so this flag is what keeps rows gathered before
                // it from opening the popup.
                stopped = true;
                break;
            }
            // The sweep tickets come from the VIP level's record, not from the mission's: with 10
            // in the mission table and 25 in the VIP record, the row shows 25.
            if (kind == RewardKind::SweepTickets)
                amount = vip->dailySweepTickets;
        }
        rows.push_back({kind, amount});
        // Only the last row listed decides. For the VIP reward a final amount of 0 holds back the
        // whole popup, while a zero followed by a nonzero amount does not.
        lastIsEmptyVipAmount = mission == kVipRewardMission && amount == 0;
    }
    if (!stopped && !rows.empty() && !lastIsEmptyVipAmount)
        CUIShowReward::getInstance()->open(rows);
    // Runs whether or not the popup was opened, so the counts and red points also follow when
    // there was nothing to show.
    if (view())
        view()->updateUI();
}

bool CUIDaily::isShowDailyMissionRedPt()
{
    // The range takes in the boxes as well as the missions, and ids without a record are passed
    // over. The search ends at the first reward that can be taken.
    for (int mission = kFirstBox; mission <= kLastDaily; ++mission) {
        const auto* record = TABLES::Mission::find(mission);
        if (!record)
            continue;
        if (getMissionCounter(mission) >= record->target && !whetherMissionGot(mission))
            return true;
        // The VIP reward gets a second chance: if the counter test above fails, the player's own
        // check for today can still light the point.
        if (mission == kVipRewardMission && GameObjs::player().GetTodayVipRewardCheck() == eVIPREWARD_RESULT::Ok)
            return true;
    }
    return false;
}

// ---- Achievements.

bool CUIDaily::returnMissionIsDone(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return false;
    const Player& player = GameObjs::player();
    switch (static_cast<Kind>(record->conditionKind)) {
    // These two kinds do not read the flag. They compare the player's sex with a fixed number, so
    // for any player at least one of the two counts as done.
    case Kind::ProgressOfSex1: return player.GetSex() != 1;
    case Kind::ProgressOfSex0: return player.GetSex() != 0;
    default: return player.GetGameFlag(record->flag);
    }
}

int CUIDaily::returnSpecialMissionCounter(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return 0;
    // Gift missions pass Unavailable on purpose: an Ok or Taken would make getMissionDoneCount
    // return the full target, whereas this value sends it on to the kind, where the account
    // binding decides.
    if (static_cast<Kind>(record->conditionKind) == Kind::Gift)
        return getMissionDoneCount(mission, eGETBONUS_RESULT::Unavailable);
    return getMissionDoneCount(mission, GameObjs::player().GetNormalMissionBonusCheck(mission));
}

// Turns a mission's state into the progress to show. The counts are made afresh from the player's
// data at each call, and nothing is stored.
int CUIDaily::getMissionDoneCount(int mission, eGETBONUS_RESULT check)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return 0;
    // Once the condition has been met, the progress is the target itself, so it cannot drop again
    // when the live count does: a mission for 10 heroes stays at 10 even if the player later has
    // 8.
    if (check == eGETBONUS_RESULT::Ok || check == eGETBONUS_RESULT::Taken)
        return record->target;
    const Player& player = GameObjs::player();
    const int parameter = record->parameter;
    switch (static_cast<Kind>(record->conditionKind)) {
    case Kind::PlayerLevel: return player.GetLv();
    case Kind::WokenHeroes: return countHeroes([](const Hero& hero) { return hero.GetWakeupLv() > 0; });
    case Kind::HeroCount: return countHeroes([](const Hero&) { return true; });
    // The parameter is a lower bound: with 3, heroes at step 3, 4 and above all count.
    case Kind::HeroesAtStep:
        return countHeroes([parameter](const Hero& hero) { return hero.GetStepLv() >= parameter; });
    case Kind::OwnsHero: return countHeroes([parameter](const Hero& hero) { return hero.GetID() == parameter; });
    case Kind::FullStarStages: return fullStarStages(parameter);
    // Binding is a yes or no matter, shown as the full target or 0, never a part of it.
    case Kind::Gift: return PlatformImpl::getInstance().isHasBind() ? record->target : 0;
    // Kinds without a live count show 0 until the check reports Ok or Taken, and then jump to the
    // target.
    default: return 0;
    }
}

void CUIDaily::getMissionBonus(int mission)
{
    switch (GameObjs::player().GetNormalMissionBonusCheck(mission)) {
    case eGETBONUS_RESULT::Ok: SEND_COMMAND(RequestGetBonus, mission); break;
    case eGETBONUS_RESULT::NotYet: showToast("CONDITION FAIL !"); break;
    case eGETBONUS_RESULT::Unavailable: showToast("MISSION ID ERROR !"); break;
    // A reward already taken ends here, with neither a request nor a toast.
    default: break;
    }
}

void CUIDaily::showGetBonus(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return;
    std::vector<Reward> rows;
    for (const TABLES::MissionReward& entry : record->rewards) {
        if (entry.kind == 0)
            continue;
        const auto kind = static_cast<RewardKind>(entry.kind);
        if (kind == RewardKind::HeroCard || kind == RewardKind::Item)
            rows.push_back({kind, entry.value, entry.amount});
        else
            rows.push_back({kind, entry.amount});
    }
    auto* popup = CUIShowReward::getInstance();
    popup->open(rows);
    // The guide is told when the popup is closed, not when it opens, so its next step does not
    // start while the rewards are on the screen.
    popup->setCloseEvent([] { ScreenRegistry::instance().hooks().guideOnSecondBar(); });
}

bool CUIDaily::isShowNormalMissionRedPt()
{
    const Player& player = GameObjs::player();
    for (int mission = kFirstAchievement; mission <= kLastLitAchievement; ++mission) {
        const auto* record = TABLES::Mission::find(mission);
        if (!record || player.GetNormalMissionBonusCheck(mission) != eGETBONUS_RESULT::Ok)
            continue;
        // For a gift mission an Ok from the check is not enough: the account has to be bound as
        // well, or the search goes on to the next id.
        if (static_cast<Kind>(record->conditionKind) != Kind::Gift || PlatformImpl::getInstance().isHasBind())
            return true;
    }
    return false;
}

// ---- Titles.

int CUIDaily::getTitleRank()
{
    Player& player = GameObjs::player();
    // The rank has to be set before it is read below. This getter therefore changes the player,
    // which is why the reference is not const.
    player.BattlePtSetTitleRank();
    return player.titleRank();
}

bool CUIDaily::getDayGetFlag()
{
    return GameObjs::player().GetGameFlag(GameFlag::TitleRewardTaken);
}

int CUIDaily::getTotalPower()
{
    return GameObjs::player().GetAllHeroBattlePt();
}

void CUIDaily::getBonus()
{
    // The server alone decides; a repeated take is answered with its refusal.
    SEND_COMMAND(RequestGetTitleReward);
}

// Each amount is tested by itself, so a title that gives only crystals gets one row and no rows
// reading 0.
void CUIDaily::showTitleRewardUI(int titleId)
{
    const auto* title = TABLES::Title::find(titleId);
    if (!title)
        return;
    std::vector<Reward> rows;
    if (title->dailyCrystals != 0)
        rows.push_back({RewardKind::Crystals, title->dailyCrystals});
    // The row takes an int, so the amount is converted by hand and has to fit into one.
    if (title->dailyGameMoney != 0)
        rows.push_back({RewardKind::GameMoney, static_cast<int>(title->dailyGameMoney)});
    if (title->dailyVipExp != 0)
        rows.push_back({RewardKind::VipExp, title->dailyVipExp});
    CUIShowReward::getInstance()->open(rows);
}

void CUIDaily::showTitleResult(eTITLE_REWARD_RESULT result)
{
    // Only a repeated take is reported here; any other result passes without a toast.
    if (result == eTITLE_REWARD_RESULT::Taken)
        showToast(WordId(Word::TitleTaken));
}

bool CUIDaily::isShowTitleRedPt()
{
    // The point depends on the flag alone, not on the player's rank or power.
    return !getDayGetFlag();
}

} // namespace uicontroler
