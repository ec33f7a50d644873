/*
 * Controls the arena screen: it keeps the defence team, the opponents, the records and the
 * uncollected rewards that the replies deliver, and passes them to the view through handlers.
 * Player actions come back through the same handlers and either send a command or store a selected
 * battle and open the formation screen. Every battle goes through GameObjs::setSelectBattleData
 * before the next screen or request, since that selection is shared state. A timer asks for fresh
 * owner data when the hour changes, and the page last shown outlives the view in pageState_.
 */
#include "screens/guild/arena/CUIPVP.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/arena/CUIPVPRewardDetail.h"
#include "screens/guild/arena/UIPVP.h"
#include "screens/guild/rank/CUIRank.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/social/rename/CUIRename.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ArenaRequests.h"
#include "ui/common/Prompts.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"
#include "ui/screen/Toast.h"

#include <algorithm>

namespace uicontroler {
namespace {

enum class Word { NoTokens = 44550 };

constexpr int kNameChosenFlag = 719;
constexpr int kWeekGiftScreen = 60; // the weekly gift tied to the arena
constexpr int kTokenTimer = 1;
constexpr int kSecondsPerToken = 1800;
constexpr int kFormationSeats = 7;

// The stage records that name the arena's battles.
constexpr int kOpponentStage = 221;
constexpr int kDefenceStage = 222;
constexpr int kBattleBeforeChallenges = 229; // challenge n is stage and battle n after it
constexpr int kDifficultyColumns = 10;       // one for each ten levels of the player

/// The stage set of a stage record: the one of its first column.
const TABLES::TStageDifficultyLayoutType* stageSetOf(int stageId)
{
    // The result is null when either record is missing; callers then leave the selected battle as
    // it is.
    const auto* stage = TABLES::StageLayout::find(stageId);
    return stage ? TABLES::StageDifficultyLayout::find(stage->columns[0].stageSet) : nullptr;
}

// The index counts from 0 and the set's steps from 1, so index 0 reads step 1; a missing step
// gives battle 0.
int battleAt(const TABLES::TStageDifficultyLayoutType& set, int index)
{
    const auto* slot = set.step(index + 1);
    return slot ? slot->battle.get() : 0;
}

Player& player()
{
    return GameObjs::player();
}

} // namespace

CUIPVP::CUIPVP()
{
    settings().showInfoBar = true;
    settings().infoBarKind = 2;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

bool CUIPVP::openUI()
{
    // A refused level is told before anything is pushed, so that no screen without a view covers the town.
    if (!CheckCommonValueCondition(&player(), FeatureValue::Arena)) {
        showToast("Level Limit");
        return false;
    }
    if (!Screen::openUI())
        return false;
    // Until the name flag is set, the rename screen opens over the arena.
    if (!player().GetGameFlag(kNameChosenFlag))
        CUIRename::getInstance()->openUI();
    // The timer may still be running from an earlier opening, so it is started only when absent;
    // notifyCloseUI cancels it.
    if (!timers().isScheduled("hourly"))
        timers().every("hourly", 1, [this] { updatePVPReward(); });
    return true;
}

bool CUIPVP::createUI()
{
    // The level is tested here too, so that a build which does not come through openUI is refused
    // as well.
    if (!CheckCommonValueCondition(&player(), FeatureValue::Arena)) {
        showToast("Level Limit");
        return false;
    }
    if (!showView())
        return false;
    // CleanUp hides the popups, so it has to run before setPageStatus, which may open the record
    // popup again.
    view()->CleanUp();
    updateData();
    view()->setPageStatus(pageState_);
    // Marks the current hour as asked, so the timer next sends when the hour changes.
    hourAsked_ = GetLocalGameTime().hour;
    view()->setOnActive();
    return true;
}

engine::Node* CUIPVP::makeView()
{
    // The lambdas capture this, so the screen has to outlive its view.
    return engine::make<UIPVP>(UIPVP::Handlers{
        .vipLevel = [this] { return GetVIPLevel(); },
        .playerLevel = [this] { return GetPlayerLevel(); },
        .battlePower = [this] { return GetBattlePower(); },
        .rank = [this] { return GetRank(); },
        .topRank = [this] { return GetTopRank(); },
        .tokens = [this] { return GetPVPToken(); },
        .bonusRate = [this] { return GetBonusRate(); },
        .nextPointTime = [this] { return GetNextPointTime(); },
        .now = [this] { return GetGlobleTime(); },
        .enemy = [this](int index) { return GetEnemyInfo(index); },
        .gains = [this] { return GetGainReward(); },
        .npcLimitTime = [this](int index) { return GetNPCLimitTime(index); },
        .records = [this] { return GetRecordInfo(); },
        .deployDefence = [this] { goToDeployDefend(); },
        .newOpponents = [this] { resetEnemyData(); },
        .collect = [this] { onGotoGainReward(); },
        .fightPlayer = [this](int n) { goToBattleWithPlayer(n); },
        .fightChallenge = [this](int id) { goToBattleWithNPC(id); },
        .replay = [this](int index) { onGotoReplayBattle(index); },
        .shop = [this] { onGotoPVPStore(); },
        .ranking = [this] { onGotoPVPRanking(); },
        .wantCircle = [this] { UpdateCircleNode(); },
        .pvpMoneyDetail = [this] { onGotoPVPMoneyRewardDetail(); },
        .gameMoneyDetail = [this] { onGotoMoneyRewardDetail(); },
    });
}

void CUIPVP::destroyUI()
{
    // The page is read before the base class destroys the view; without a view the last known page
    // stays.
    if (view())
        pageState_ = view()->getNowPageStatus();
    Screen::destroyUI();
}

void CUIPVP::closeUI()
{
    // The view answers false when it has only hidden a popup, so the first close takes the popup
    // away and the next one the screen.
    if (view() && !view()->closeUI())
        return;
    Screen::closeUI();
}

void CUIPVP::notifyCloseUI()
{
    timers().cancel("hourly");
    ScreenRegistry::instance().hooks().showWeekGift(kWeekGiftScreen);
}

void CUIPVP::reloadUIData()
{
    if (!view())
        return;
    updateData();
    view()->setOnActive();
}

int CUIPVP::getUINewbieState()
{
    // The number is that of EPVP_PAGE_STATE, so 2 means the challenges; 0 stands for the record
    // popup and also for having no view.
    return view() ? static_cast<int>(view()->getNowPageStatus()) : 0;
}

// ---- The replies' hooks

void CUIPVP::setEnemyData(std::vector<PVPProtocolType> enemies)
{
    // The first page is refreshed even while another one shows, so it is up to date when its tab
    // is chosen.
    enemies_ = std::move(enemies);
    if (view())
        view()->updatePage1();
}

void CUIPVP::insertDefendHeros(std::vector<Hero*> heroes)
{
    // The new list replaces the whole team. It may hold null seats, which the readers here skip or
    // count as 0.
    defence_ = std::move(heroes);
}

void CUIPVP::setArenaID(std::uint32_t id)
{
    arenaId_ = id;
    if (view())
        view()->setArena(id);
}

void CUIPVP::checkBattlePower(int serverSum)
{
    if (GetBattlePower() == serverSum)
        return;
    Player& model = player();
    // The enrolled heroes are cleared first, so that none from another formation stay among the
    // defenders.
    model.ClearEnrollHeros();
    // The seat number rises only for a hero that exists, so the team closes up: hero, empty, hero
    // takes seats 0 and 1.
    for (int seat = 0; Hero * hero : defence_)
        if (hero)
            model.InsertEnrollHeros(hero, seat++);
    SEND_COMMAND(RequestSetDefHeroData);
}

void CUIPVP::updateEnemyData()
{
    if (enemies_.empty())
        resetEnemyData();
}

bool CUIPVP::isShownOnTop() const
{
    // The cast only lets this const method call ishide.
    return UIControler::getInstance()->getNowOpenUI() == this && !const_cast<CUIPVP*>(this)->ishide();
}

void CUIPVP::updateData()
{
    if (!isShownOnTop())
        return;
    SEND_COMMAND(RequestGetPVPOwnerData);
    SEND_COMMAND(RequestPVPRecordList);
}

void CUIPVP::updatePVPReward()
{
    const int hour = GetLocalGameTime().hour;
    // The timer calls this far more often than the hour changes, so the hour is remembered before
    // sending: at the turn from 13 to 14 one request goes out, and later ticks find 14 already
    // stored.
    if (hour == hourAsked_)
        return;
    hourAsked_ = hour;
    SEND_COMMAND(RequestGetPVPOwnerData);
}

// ---- What the view reads

std::vector<Hero*> CUIPVP::GetDefendHeros() const
{
    std::vector<Hero*> seats = defence_;
    // A list of five gets two empty seats at its end; the max keeps a list longer than seven from
    // being cut.
    seats.resize(std::max<std::size_t>(seats.size(), kFormationSeats), nullptr);
    return seats;
}

int CUIPVP::GetVIPLevel() const
{
    return static_cast<int>(player().GetVipLv());
}

int CUIPVP::GetPlayerLevel() const
{
    return static_cast<int>(player().GetLv());
}

int CUIPVP::GetRank() const
{
    return player().GetPVPRank();
}

int CUIPVP::GetTopRank() const
{
    return player().GetPVPTopRank();
}

int CUIPVP::GetPVPToken() const
{
    return static_cast<int>(player().GetPvpToken());
}

int CUIPVP::GetBattlePower() const
{
    // This sum is also what checkBattlePower compares with the server's, so a change in how it
    // counts makes the two differ and sends the team again.
    int sum = 0;
    for (const Hero* hero : defence_)
        sum += hero ? GetActorBattlePt(hero) : 0;
    return sum;
}

float CUIPVP::GetBonusRate() const
{
    return GetPVPBouns(&player());
}

GlobalTime CUIPVP::GetNextPointTime() const
{
    // The tokens are refreshed before the timer is read, so this getter can change the player. A
    // timer at 10:00:00 gives 10:30:00.
    player().RefreshPVPToken();
    return ConvertTimeTToGlobalTime(std::int64_t{player().GetGameTimer(kTokenTimer)} + kSecondsPerToken);
}

GlobalTime CUIPVP::GetGlobleTime() const
{
    return GetLocalGameTime();
}

std::int64_t CUIPVP::GetNPCLimitTime(int index) const
{
    return player().GetNPCLimitTime(index);
}

PVPProtocolType CUIPVP::GetEnemyInfo(int index) const
{
    // The view fills its three rows whether or not opponents have arrived, so an index outside the
    // list gets a record read from empty input.
    if (index < 0 || index >= std::ssize(enemies_))
        return readRecord<PVPProtocolType>({});
    return enemies_[index];
}

engine::Node* CUIPVP::GetCircleNode()
{
    // The defence battle is selected before the formation builds its seats; this replaces whatever
    // battle was selected before.
    goToDeployDefendSelection();
    return CUIFormation::getInstance()->GetDefenseCircleNode(defence_);
}

// ---- What the view does

void CUIPVP::resetEnemyData()
{
    SEND_COMMAND(RequestGetPVPEnemyData);
}

void CUIPVP::onGotoGainReward()
{
    if (gains_.crystals != 0 || gains_.pvpMoney != 0 || gains_.gameMoney != 0)
        SEND_COMMAND(RequestGetPVPReward);
}

void CUIPVP::goToBattleWithPlayer(int n)
{
    // The number counts from 1. With no opponents loaded every number is refused, and so is a row
    // whose player id is 0.
    if (n <= 0 || n > std::ssize(enemies_) || enemies_[n - 1].playerId == 0)
        return;
    if (player().GetPvpToken() == 0)
        return showToast(Word::NoTokens);
    const auto* set = stageSetOf(kOpponentStage);
    if (!set)
        return;
    // Opponent 2 is stored as index 1, and battleAt turns that into step 2 of the set.
    GameObjs::setSelectBattleData({LevelType::Arena, kOpponentStage, n - 1, battleAt(*set, n - 1)});
    CUIFormation::getInstance()->openUI();
}

void CUIPVP::goToBattleWithNPC(int challengeId)
{
    // Tokens are tested before power, so a player who lacks both sees the token message and not
    // the offer to buy energy.
    if (player().GetPvpToken() == 0)
        return showToast(Word::NoTokens);
    if (player().GetPower() == 0)
        return checkAndShowBuyEnergyConfirmWindow();
    const int stageId = challengeId + kBattleBeforeChallenges;
    const auto* challenge = TABLES::NPCReward::find(challengeId);
    const auto* set = stageSetOf(stageId);
    // Each ten levels move one column on: level 37 reads column 3. Level 100 would give column 10,
    // which the test below refuses before the column is used as an index.
    const int column = static_cast<int>(player().GetLv()) / 10;
    if (!TABLES::StageLayout::find(stageId) || !challenge || column >= kDifficultyColumns || !set)
        return;
    const int index = challenge->difficulties[column];
    GameObjs::setSelectBattleData({LevelType::ArenaNpc, stageId, index, battleAt(*set, index)});
    CUIFormation::getInstance()->openUI();
}

void CUIPVP::goToDeployDefendSelection()
{
    if (const auto* set = stageSetOf(kDefenceStage))
        GameObjs::setSelectBattleData({LevelType::ArenaDefence, kDefenceStage, 0, battleAt(*set, 0)});
}

void CUIPVP::goToDeployDefend()
{
    goToDeployDefendSelection();
    CUIFormation::getInstance()->openUI();
}

void CUIPVP::onGotoReplayBattle(int index)
{
    if (index < 0 || index >= std::ssize(records_))
        return;
    const i64 recordId = records_[index].recordId;
    const auto* set = stageSetOf(kOpponentStage);
    if (!set)
        return;
    const int battleId = battleAt(*set, 0);
    GameObjs::setSelectBattleData({LevelType::ArenaReplay, kOpponentStage, 0, battleId});
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle)
        return;
    // Both sides get the seat count of the same battle, set before the record is requested.
    player().SetMaxEnrollHeroCounts(battle->seatCount);
    player().SetMaxEnrollEnemyHeroCounts(battle->seatCount);
    SEND_COMMAND(RequestPlayPVPRecord, recordId);
}

void CUIPVP::UpdateCircleNode()
{
    // GetCircleNode overwrites the selected battle. The view asks from its timer, so without this
    // test it could replace the choice made for a screen that now lies on top.
    if (!isShownOnTop() || !view())
        return;
    if (engine::Node* circle = GetCircleNode())
        view()->updateCircleNode(circle);
}

void CUIPVP::onGotoPVPStore()
{
    CUIShopSystem::getInstance()->openUI(eSHOP_TYPE_ENUM::Arena);
}

void CUIPVP::onGotoPVPRanking()
{
    CUIRank::getInstance()->openUI();
}

void CUIPVP::onGotoMoneyRewardDetail()
{
    CUIPVPRewardDetail::getInstance()->openUI(CUIPVPRewardDetail::EPVPRewardDetailType::GameMoney);
}

void CUIPVP::onGotoPVPMoneyRewardDetail()
{
    CUIPVPRewardDetail::getInstance()->openUI(CUIPVPRewardDetail::EPVPRewardDetailType::PvpMoney);
}

} // namespace uicontroler
