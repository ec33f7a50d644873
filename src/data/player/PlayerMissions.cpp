/*
 * Runs the daily missions, the one-time missions and the daily VIP reward on top of game counters
 * and flags. The flag has opposite meanings in the first two: for a daily mission it is up while
 * the reward waits to be taken, for a one-time mission it is up once the reward has been taken.
 * The Check methods only read, and the Result methods pay without calling them, so the check has
 * to come first. Taking daily rewards advances a shared counter, which in turn makes the milestone
 * missions 1 to 10 ready.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"

using TABLES::TMissionType;

namespace {

constexpr int kFirstMilestone = 1; // the missions that count the daily rewards taken
constexpr int kLastMilestone = 10;
constexpr int kLastActivityMission = 30; // taking the reward of one after the milestones is such a step
constexpr int kLastCountedMission = 240;
constexpr int kVipRewardMission = 27;
constexpr int kSweepTicketItem = 1098;
constexpr int kFullStars = 3;

// The values are matched against the reward kinds in the mission table, so they must not be
// renumbered. A kind without a name here, such as 8, pays nothing.
enum class RewardKind : uint8_t {
    HeroCard = 1,
    Item = 2,
    GameMoney = 3,
    Crystals = 4,
    Power = 5,
    CrusadeMoney = 6,
    PvpMoney = 7,
    PlayerExp = 9,
    Activity = 10,
    VipExp = 11,
    FriendMoney = 12,
};

using TABLES::MissionCondition;
using Condition = MissionCondition;

int fullStarStages(const LevelInfo& levels, LevelType type)
{
    // A stage counts if it has the asked type and full stars, its step passes CheckChaperStep, and
    // the player's progress has reached it.
    return countWhere(levels.results(), [&](const LevelResult& result) {
        return result.type() == type && result.stars >= kFullStars && CheckChaperStep(result.step) &&
               levels.getLevelProgress(type).hasReached(result.chapterId, result.step);
    });
}

bool meetsCondition(const Player& player, const TMissionType& mission)
{
    const auto reached = [&](LevelType type) {
        return player.levelInfo().getLevelProgress(type).hasReached(mission.parameter, mission.secondParameter);
    };
    const auto heroesWhere = [&](auto test) {
        const PlayerInfoMgr* model = player.getOnwer();
        // Counts the player's own heroes and leaves temporary ones out. A player without a model
        // has none, so hero conditions with a positive target fail.
        return model ? countWhere(model->heroes(), [&](const auto& hero) { return test(*hero); }) : 0;
    };

    // parameter changes its meaning with the kind: a chapter for progress, a step level, a hero id
    // or a level type for the others. target is the level or count to reach, and the progress
    // kinds do not use it.
    switch (Condition{mission.conditionKind}) {
    case Condition::PlayerLevel: return player.GetLv() >= mission.target;
    case Condition::NormalProgress: return reached(LevelType::Normal);
    case Condition::EliteProgress: return reached(LevelType::Elite);
    case Condition::HellProgress: return reached(LevelType::Hell);
    case Condition::ProgressOfSex1: return player.GetSex() == 1 && reached(LevelType::Normal);
    case Condition::ProgressOfSex0: return player.GetSex() == 0 && reached(LevelType::Normal);
    case Condition::HeroCount: return heroesWhere([](const Hero&) { return true; }) >= mission.target;
    case Condition::WokenHeroes:
        return heroesWhere([](const Hero& hero) { return hero.GetWakeupLv() > 0; }) >= mission.target;
    case Condition::HeroesAtStep:
        return heroesWhere([&](const Hero& hero) { return hero.GetStepLv() >= mission.parameter; }) >= mission.target;
    case Condition::OwnsHero:
        return heroesWhere([&](const Hero& hero) { return hero.GetID() == mission.parameter; }) > 0;
    case Condition::FullStarStages:
        return fullStarStages(player.levelInfo(), LevelType{mission.parameter.get()}) >= mission.target;
    case Condition::Gift:
    // Gifts have no condition of their own; the flag and the preceding mission still decide
    // whether they can be taken.
    case Condition::SecondGift: return true;
    }
    return false;
}

} // namespace

void Player::grantMissionRewards(const TMissionType& mission, PointLogEventId reason)
{
    const PointLog log{reason, mission.id};
    for (const auto& reward : mission.rewards) {
        switch (RewardKind{reward.kind}) {
        case RewardKind::HeroCard:
        case RewardKind::Item: AddItem(reward.value, reward.amount, log); break;
        case RewardKind::GameMoney: AddGameMoney(reward.amount, log); break;
        case RewardKind::Crystals: AddRealMoney(reward.amount, log); break;
        case RewardKind::Power: AddPower(reward.amount, log); break;
        case RewardKind::CrusadeMoney: AddExpeditionMoney(reward.amount, log); break;
        case RewardKind::PvpMoney: AddPVPMoney(reward.amount, log); break;
        case RewardKind::PlayerExp: IncExp(reward.amount); break;
        // Moves the milestone counter on by one step and ignores the reward's amount.
        case RewardKind::Activity: SetBonusCounter(); break;
        case RewardKind::VipExp:
        case RewardKind::FriendMoney:
            // The daily VIP reward skips both of these kinds, so it raises neither VIP exp nor
            // friendship points. Elsewhere a VipExp reward of 10 gives 10 of each, and a
            // FriendMoney reward of 10 gives friendship points alone.
            if (reason == PointLogEventId::VipDailyReward)
                break;
            // The server pays friendship points along with VIP exp.
            if (RewardKind{reward.kind} == RewardKind::VipExp)
                IncVipExp(reward.amount);
            AddFriendMoney(reward.amount, log);
            break;
        }
    }
}

bool Player::IncDailyMissionCounter(int mission, bool notify)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return false;
    // The counter stops at the target. GetMissionBonusCheck relies on this, because it recognises
    // a taken reward by a count equal to the target with the flag down.
    if (GetGameCounter(record->counter) < record->target) {
        IncGameCounter(record->counter, notify);
        UpdateDailyMissionFlags(mission);
    }
    countersChanged();
    return true;
}

void Player::countDailyMission(int mission)
{
    if (const auto* record = TABLES::Mission::find(mission))
        IncDailyMissionCounter(record->counter);
}

void Player::UpdateDailyMissionFlags(int mission, bool)
{
    // Recomputed from the counter, so calling this after the reward was taken would raise the flag
    // again. The callers therefore do so only when they have just advanced the counter.
    if (const auto* record = TABLES::Mission::find(mission))
        SetGameFlag(record->flag, GetGameCounter(record->counter) >= record->target, true);
}

MissionDoneResult Player::missionDoneCheck(int mission) const
{
    if (!TABLES::Mission::find(mission))
        return MissionDoneResult::NoSetting;
    return GetGameFlag(mission) ? MissionDoneResult::AlreadyDone : MissionDoneResult::Ok;
}

MissionDoneResult Player::missionDoneResult(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return MissionDoneResult::NoSetting;
    if (GetGameCounter(record->counter) < record->target) {
        IncGameCounter(record->counter);
        UpdateDailyMissionFlags(record->flag);
    }
    return MissionDoneResult::Ok;
}

eGETBONUS_RESULT Player::GetMissionBonusCheck(int mission) const
{
    using enum eGETBONUS_RESULT;
    const auto* record = TABLES::Mission::find(mission);
    // Ids outside 1 to 240 have no reward of this kind, even if the table contains them.
    if (!record || mission < 1 || mission > kLastCountedMission)
        return Unavailable;
    const int count = GetGameCounter(record->counter);
    // With a target of 1, count 0 is NotYet, count 1 with the flag up is Ok, and count 1 with the
    // flag down is Taken.
    if (count < record->target)
        return NotYet;
    // A milestone that the count has passed reads as ready even when taken; the daily page tests its flag too.
    return count == record->target && !GetGameFlag(record->flag) ? Taken : Ok;
}

eGETBONUS_RESULT Player::GetMissionBonusResult(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return eGETBONUS_RESULT::Unavailable;
    grantMissionRewards(*record, PointLogEventId::DailyMissionReward);
    // Lowering the flag marks the reward as taken; the counter stays at its target.
    SetGameFlag(record->flag, false);
    // Missions 11 to 30 count as a step. The milestones themselves do not, or taking one would
    // advance the counter that they measure.
    if (mission > kLastMilestone && mission <= kLastActivityMission)
        SetBonusCounter();
    return eGETBONUS_RESULT::Ok;
}

bool Player::SetBonusCounter(bool notify)
{
    const auto* first = TABLES::Mission::find(kFirstMilestone);
    if (!first)
        return false;
    IncGameCounter(first->counter);
    // Read after the increment and compared with each milestone, so the milestones are all
    // measured by the first one's counter.
    const int steps = GetGameCounter(first->counter);

    for (int mission = kFirstMilestone; mission <= kLastMilestone; ++mission) {
        const auto* milestone = TABLES::Mission::find(mission);
        if (!milestone)
            return false;
        // Milestones that the count has passed are left alone, so a reward that waits there stays
        // ready. With targets 5 and 10, step 5 raises the first flag, and step 6 keeps it as it is
        // and holds the second down.
        if (steps <= milestone->target)
            SetGameFlag(milestone->flag, steps == milestone->target, notify);
    }
    countersChanged();
    return true;
}

eGETBONUS_RESULT Player::GetNormalMissionBonusCheck(int mission) const
{
    using enum eGETBONUS_RESULT;
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return Unavailable;
    // Here a raised flag means taken, the reverse of the daily missions.
    if (GetGameFlag(record->flag))
        return Taken;
    // Missions form chains: the one before must have been taken, not merely completed. With no
    // predecessor, or one the table lacks, nothing blocks.
    const auto* preceding = record->precedingMission != 0 ? TABLES::Mission::find(record->precedingMission) : nullptr;
    if (preceding && !GetGameFlag(preceding->flag))
        return NotYet;
    return meetsCondition(*this, *record) ? Ok : Unavailable;
}

eGETBONUS_RESULT Player::GetNormalMissionBonusResult(int mission)
{
    const auto* record = TABLES::Mission::find(mission);
    if (!record)
        return eGETBONUS_RESULT::Unavailable;
    grantMissionRewards(*record, PointLogEventId::MissionReward);
    // Closes this mission and also opens those that name it as their predecessor.
    SetGameFlag(record->flag, true);
    return eGETBONUS_RESULT::Ok;
}

eVIPREWARD_RESULT Player::GetTodayVipRewardCheck() const
{
    using enum eVIPREWARD_RESULT;
    // A counter above 0 marks the reward as taken, whatever the VIP level is.
    if (GetGameCounter(GameCounter::VipRewardTaken) > 0)
        return Taken;
    const auto* mission = TABLES::Mission::find(kVipRewardMission);
    return mission && GetVipLv() >= mission->vipLevelNeeded ? Ok : Unavailable;
}

eVIPREWARD_RESULT Player::GetTodayVipRewardResult(eVIPREWARD_RESULT serverResult)
{
    using enum eVIPREWARD_RESULT;
    // The server has already decided, so its refusal is passed on and nothing is paid.
    if (serverResult != Ok)
        return serverResult;
    const auto* vip = vipRecord();
    if (!vip)
        return Unavailable;
    // The tickets depend on the VIP level and come from its record, while the other rewards are
    // the same mission's for every level.
    AddItem(kSweepTicketItem, vip->dailySweepTickets, PointLogEventId::VipDailyReward);

    const auto* mission = TABLES::Mission::find(kVipRewardMission);
    if (!mission)
        return Unavailable;
    grantMissionRewards(*mission, PointLogEventId::VipDailyReward);
    IncGameCounter(GameCounter::VipRewardTaken);
    // This reward bypasses GetMissionBonusResult, so its step towards the milestones has to be
    // counted here.
    SetBonusCounter();
    return Ok;
}
