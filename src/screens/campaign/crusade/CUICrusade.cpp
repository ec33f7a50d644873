/*
 * Runs the crusade screen between the player's data, the session's requests and the tower view.
 * The view asks for its numbers through the handlers made in makeView, and touches come back the
 * same way. A reward takes three steps: requestGetRewards remembers the floor, setReward fills the
 * list, and respGetRewards pays it out and opens the box. Floors count from 1, and view() can be
 * null, so it is tested before use.
 */
#include "screens/campaign/crusade/CUICrusade.h"

#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/CrusadeRequests.h"
#include "ui/common/Prompts.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/Toast.h"

#include <fmt/format.h>

namespace uicontroler {
namespace {

enum class Word { NotPassedYet = 45017 };

constexpr int kFloors = 10;
constexpr int kFirstFloorChapter = 320;
constexpr int kCrusadeMoneyBar = 3;

bool isFloor(int floor)
{
    return floor >= 1 && floor <= kFloors;
}

} // namespace

CUICrusade::CUICrusade()
{
    settings().enter = UIAnimation::Fade;
    settings().infoBarKind = kCrusadeMoneyBar;
}

engine::Node* CUICrusade::makeView()
{
    return UICrusade::create({
        .restartTimes = getRestartTimes,
        .nowFloor = getNowFloor,
        .rewardTaken = isGetRewardsDone,
        .floorPower = [this](int floor) { return getTotalPower(floor); },
        .floorHero = [this](int floor) { return getPowerfulHeroID(floor); },
        .getReward = [this](int floor) { requestGetRewards(floor); },
        .restart = requestRestart,
        .enterFloor = enterStage,
    });
}

bool CUICrusade::createUI()
{
    if (!showView())
        return false;
    setShowInfoBar(true);
    SEND_COMMAND(RequestFarWarData);
    return true;
}

// Redraws the tower only if it was closed before. closeUI has put the floors in the None state by
// then, so their animations play anew. A first opening draws nothing here.
void CUICrusade::reloadUIData()
{
    if (view() && closed_) {
        view()->updateCrusade();
        closed_ = false;
    }
    rewardsReceived_ = false;
}

void CUICrusade::closeUI()
{
    closed_ = true;
    if (view())
        view()->setCrusadeComNone();
    FundLayerCUI::closeUI();
}

void CUICrusade::notifyCloseUI()
{
    AudioManager::getInstance()->stopAllEffects();
}

// What the map shows

int CUICrusade::getRestartTimes()
{
    return static_cast<std::int8_t>(GameObjs::player().farWarState().resetCount);
}

int CUICrusade::getNowFloor()
{
    return GameObjs::player().farWarState().battleLevel;
}

bool CUICrusade::isGetRewardsDone(int floor)
{
    return GameObjs::player().getFarWarGetBonus(floor);
}

// Floors below the current one count as 0; the current floor and those above it all give the
// current floor's power.
int CUICrusade::getTotalPower(int floor) const
{
    return floor < getNowFloor() ? 0 : nowPower_;
}

// Floor 1 lies in slot 0. A floor outside 1 to 10 is ignored here and reads as hero 0 in
// getPowerfulHeroID.
void CUICrusade::setPowerfulHeroID(int floor, int heroId)
{
    if (isFloor(floor))
        powerfulHeroes_[floor - 1] = heroId;
}

int CUICrusade::getPowerfulHeroID(int floor) const
{
    return isFloor(floor) ? powerfulHeroes_[floor - 1] : 0;
}

// The first hero found is the fallback, so a floor whose enemies have all fallen still shows a
// figure. A living hero with more power then takes the place, and on a tie the earlier one stays.
// With a fallen A, then B at 500 and C at 700, the choice goes A, B, C and nowPower_ ends at 1200.
void CUICrusade::setNowPowerfulHeroID()
{
    nowPower_ = 0;
    int chosen = 0;
    int best = 0;
    for (const FarWarEnemyTeamData2& wave : GameObjs::player().farWarEnemyTeams()) {
        for (const FarWarEnemyTeamData2::Seat& seat : wave.seats) {
            const int heroId = seat.hero.heroId;
            if (chosen == 0 && heroId != 0)
                chosen = heroId;
            if (seat.hp == 0 || heroId == 0)
                continue;
            const int power = GetHeroBattlePT(seat.hero);
            nowPower_ += power;
            if (power > best) {
                best = power;
                chosen = heroId;
            }
        }
    }
    setPowerfulHeroID(getNowFloor(), chosen);
    if (view())
        view()->updateNowFloor();
}

void CUICrusade::updateCrusade()
{
    if (view())
        view()->updateCrusade();
}

void CUICrusade::resetCrusade()
{
    rewardFloor_ = 0;
    rewards_.clear();
    powerfulHeroes_.fill(0);
    if (view())
        view()->resetCrusade();
}

void CUICrusade::updateCrusadeWaveEnemyData(int wave)
{
    if (wave < 1 || wave > kFarWarTeamCount)
        return;
    const FarWarEnemyTeamData2& team = GameObjs::player().farWarEnemyTeams()[wave - 1];
    int power = 0;
    // Unlike nowPower_, this sum takes in seats with no hp left.
    for (const FarWarEnemyTeamData2::Seat& seat : team.seats)
        power += GetHeroBattlePT(seat.hero);
    // The record is copied, changed and written back, so its other fields keep their values.
    PVPBattlePlayerDataType sides = GameObjs::getPVPBattlePlayerData();
    sides.enemy.name = team.name.str();
    sides.enemy.battlePt = power;
    sides.enemy.level = team.opponentValue;
    GameObjs::setPVPBattlePlayerData(sides);
}

// The boxes

void CUICrusade::requestGetRewards(int floor)
{
    const FarWarBonusResult result = GameObjs::player().checkFarWarGetBonus(floor);
    if (result == FarWarBonusResult::NotCleared)
        return showToast(Word::NotPassedYet);
    if (result != FarWarBonusResult::Ok)
        return;
    // respGetRewards is given no floor, so it is kept here until the answer comes.
    rewardFloor_ = floor;
    SEND_COMMAND(RequestFarWarBonus, rewardFloor_);
}

// Replaces the list. An item's entry holds its id and count; an entry for money holds the amount
// in the place of the id. Entries with item id 0 are left out, and so are sums of 0.
void CUICrusade::setReward(int gameMoney, int crusadeMoney, const FarWarBonusData& items)
{
    using Kind = UIShowReward::Kind;
    rewards_.clear();
    for (const ItemProtocolTypes& entry : items)
        if (entry.itemId != 0)
            rewards_.push_back({Kind::Item, entry.itemId, entry.count});
    if (crusadeMoney != 0)
        rewards_.push_back({Kind::CrusadeMoney, crusadeMoney});
    if (gameMoney != 0)
        rewards_.push_back({Kind::GameMoney, gameMoney});
}

void CUICrusade::respGetRewards()
{
    using Kind = UIShowReward::Kind;
    Player& player = GameObjs::player();
    // Nothing is paid unless the player's record accepts the bonus for the remembered floor.
    if (player.handleFarWarGetBonus(rewardFloor_) != FarWarBonusResult::Ok)
        return;
    CUIShowReward::getInstance()->open(rewards_);
    for (const auto& [kind, a, b] : rewards_) {
        if (kind == Kind::GameMoney)
            player.AddGameMoney(static_cast<std::uint32_t>(a));
        else if (kind == Kind::CrusadeMoney)
            player.AddExpeditionMoney(static_cast<std::uint32_t>(a));
        else
            player.AddItem(a, static_cast<std::uint32_t>(b));
    }
    // Emptied after paying, so a second answer without a new setReward adds nothing.
    rewards_.clear();
    if (view())
        view()->openRewardsBox(rewardFloor_);
    rewardsReceived_ = true;
}

// Restarting and fighting

void CUICrusade::requestRestart()
{
    const FarWarResetResult result = GameObjs::player().checkResetFarWar();
    if (result == FarWarResetResult::CrystalShort)
        return showNotEnoughGemConfirmWindow();
    if (result == FarWarResetResult::Ok)
        SEND_COMMAND(RequestResetFarWar);
}

// Only the current floor can be entered. The chapter is 320 plus the floor, so floor 1 is 321 and
// floor 10 is 330. Without a first step in that stage set nothing happens.
void CUICrusade::enterStage(int floor)
{
    if (floor != getNowFloor())
        return;
    const int chapter = kFirstFloorChapter + floor;
    const auto* stageSet = findStageSet(LevelType::Crusade, chapter);
    const auto* slot = stageSet ? stageSet->step(1) : nullptr;
    if (!slot)
        return;
    const SelectBattleType selection{LevelType::Crusade, chapter, 1, slot->battle, 0};
    GameObjs::setSelectBattleData(selection);
    if (CheckCanIntoBattle(&GameObjs::player(), selection) != BattleEntry::Ok)
        return showToast(fmt::format("the Crusade({}) can't to play", slot->battle.get()));
    AudioManager::getInstance()->stopAllEffects();
    CUIFormation::getInstance()->openUI();
}

} // namespace uicontroler
