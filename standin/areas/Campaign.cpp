// A stage's round: the loot is promised at its beginning and granted at its end, in the client's own order of steps.
#include "data/hero/Hero.h"
#include "data/rules/RuleChecks.h"
#include "data/rules/StageRules.h"
#include "session/frames/BattleFrames.h"
#include "standin/areas/Loot.h"
#include "standin/core/Area.h"

#include <utility>

namespace standin {
namespace {

constexpr int kSweepTicketItem = 1098;
constexpr int kFullStars = 3;
constexpr int kExtraSweepItem = 1076;        // one for each sweep
// Battle 230 is thus challenge 1.
constexpr int kBattleBeforeChallenges = 229; // the arena's computer challenge n is the nth battle after it

// Swept has to stay 0, because sweep takes any other value as a refusal.
enum SweepResult { Swept = 0, CannotSweep = 3, SweepEnergyShort = 7, TicketsShort = 10 };
enum Mission { AnyStage = 11, HelpHero = 17, ArenaFight = 18, EliteStage = 19, TimeHole = 23, HeroTrial = 25 };

// What has to survive from begin to end: the stage entered, the heroes seated and the loot
// promised.
struct OpenBattle {
    SelectBattleType stage;
    BattleSeats seats;
    Loot loot;
};
// Holds one battle for each account id. begin writes it, replacing one left unfinished, and end
// erases it, so an entry means that no end has been handled yet.
SavedEach<OpenBattle> openBattles("campaign.battle");

int challengeOf(const SelectBattleType& stage)
{
    return stage.battleId - kBattleBeforeChallenges;
}

SelectBattleType stageAt(LevelType type, int chapterId, int step)
{
    // A computer challenge is a chapter of one column, whose steps count from 0.
    const bool isChallenge = type == LevelType::ArenaNpc;
    // Challenges are looked up among the normal chapters, whose steps count from 1, so step 0
    // reads slot 1. The result still carries the type and step as requested. A stage that isn't
    // found gets battle id 0.
    const auto* stages = findStageSet(isChallenge ? LevelType::Normal : type, chapterId);
    const TABLES::StageStep* slot = stages ? stages->step(isChallenge ? step + 1 : step) : nullptr;
    return {type, chapterId, step, slot ? slot->battle.get() : 0};
}

BattleEntry checkEntry(Player& player, const SelectBattleType& stage)
{
    if (stage.levelType != LevelType::ArenaNpc)
        return CheckCanIntoBattle(&player, stage);
    if (!TABLES::BattleData::find(stage.battleId))
        return BattleEntry::NoSetting;
    // The refresh comes before the count is read, so that tokens due by now are included.
    player.RefreshPVPToken();
    return player.GetPvpToken() > 0 ? BattleEntry::Ok : BattleEntry::NoPlaysLeft;
}

void countMissions(Player& player, LevelType type)
{
    // This test stands apart from the chain below, so an elite stage can count for its own mission
    // and for a second one.
    if (type == LevelType::Elite)
        player.countDailyMission(EliteStage);
    // The order matters: the last branch is a plain range that takes whatever the earlier ones
    // have left over.
    if (CheckStoryBattleKind(type) || type == LevelType::FriendBattle)
        player.countDailyMission(AnyStage);
    else if (isHeroTrial(type))
        player.countDailyMission(HeroTrial);
    else if (type <= LevelType::TimeHoleMoreLast)
        player.countDailyMission(TimeHole);
}

void countHelpers(Player& player, const BattleSeats& seats)
{
    // Uses are counted by seat, the mission once for the battle: two helpers make two uses but one
    // mission step.
    bool isHelped = false;
    for (const BattleSeat& seat : seats) {
        if (seat.use == code(eHeroUsedType::Help)) {
            player.addHelpHeroUseCount(seat.ownerId, 1);
            isHelped = true;
        }
    }
    if (isHelped)
        player.countDailyMission(HelpHero);
}

BattleBeginReply begin(Account& account, const BattleBeginRequest& request)
{
    Player& player = account.player();
    SelectBattleType stage = stageAt(request.levelType, request.chapterId, request.step);
    // The owner has to be filled in before the entry check, which receives the whole stage.
    stage.ownerId = request.ownerId;
    // A refusal returns before anything is spent, and a battle already open stays as it was.
    if (const BattleEntry entry = checkEntry(player, stage); entry != BattleEntry::Ok)
        return {.result = code(entry)};

    if (stage.levelType == LevelType::ArenaNpc) {
        player.DelPvpToken(1);
        player.countDailyMission(ArenaFight);
    }
    // One energy is paid on entry and grantWin takes the rest. A stage costing 6 takes 1 here and
    // 5 on a win, so a lost round costs 1.
    player.DelPower(1);
    countHelpers(player, request.seats);
    // An entry into a friend's battle counts against the owner's allowance, whatever the outcome.
    if (stage.levelType == LevelType::FriendBattle)
        player.addFriendBattlePlayCount(stage.ownerId, 1);

    // This must be settled before the win is recorded, as recordWin advances the very progress
    // that is asked about here. Only story stages can be a first clear.
    const bool isFirstClear =
        CheckStoryBattleKind(stage.levelType) &&
        !player.levelInfo().getLevelProgress(stage.levelType).hasReached(stage.chapterId, stage.step);
    // The loot is drawn once, then both stored and sent, so that end can measure the client's
    // report against it.
    const Loot loot = drawLoot(*TABLES::BattleData::find(stage.battleId), isFirstClear);
    openBattles[account.id()] = {stage, request.seats, loot};
    return {.monsterLoot = loot.monsters, .bossLoot = loot.bosses, .rewards = loot.rewards};
}

/// Grants what the client says has fallen, as far as it was promised.
void grantDrops(Player& player, const LootList& fallen, const LootList& promised)
{
    // Promised counts are summed by item, since one item may stand in several entries. With 2 and
    // 1 promised and two drops of 2 reported, the first grants 2 and the second 1. An item that
    // was not promised starts at 0 and grants nothing.
    std::map<int, int> left;
    for (const ItemProtocolTypes& entry : promised)
        left[entry.itemId] += entry.count;
    for (const ItemProtocolTypes& entry : fallen) {
        const int count = std::min<int>(entry.count, left[entry.itemId]);
        left[entry.itemId] -= count;
        if (count > 0)
            player.AddItem(entry.itemId, count);
    }
}

void grantBonus(Player& player, const BattleEndRequest::Bonus& bonus)
{
    switch (bonus.kind) {
    case eBONUS_GAME::None: break;
    case eBONUS_GAME::GameMoney: player.AddGameMoney(bonus.value); break;
    case eBONUS_GAME::Crystals: player.AddRealMoney(bonus.value); break;
    case eBONUS_GAME::BlueCrystals: player.addBlueCrystal(bonus.value); break;
    }
}

void recordWin(Player& player, const SelectBattleType& stage, u8 stars)
{
    // Computer challenges keep no stage progress. They pay from the reward table instead, and a
    // challenge without a row there pays nothing.
    if (stage.levelType != LevelType::ArenaNpc) {
        player.levelInfo().advanceProgress(stage.levelType, stage.chapterId, stage.step);
        player.levelInfo().addLevelResult({code(stage.levelType), stage.chapterId, static_cast<u8>(stage.step), stars});
    } else if (const auto* reward = TABLES::NPCReward::find(challengeOf(stage))) {
        player.AddRealMoney(reward->crystals);
        player.AddPVPMoney(static_cast<u32>(reward->arenaMoney * GetPVPBouns(&player)));
        // Challenges count from 1 and their timers lie in a row, so challenge 1 uses the first
        // timer itself.
        player.SetGameTimer(GameTimer::FirstNpcChallenge + challengeOf(stage) - 1, GetLocalGameTimeT());
    }
}

void grantWin(Account& account, const OpenBattle& battle, const BattleEndRequest& report)
{
    Player& player = account.player();
    const SelectBattleType& stage = battle.stage;
    // Joins and missions are counted on a win, so a lost round leaves both untouched.
    player.AddLevelJoinCount(stage.levelType, stage.battleId);
    countMissions(player, stage.levelType);
    // The condition keeps a stage without an energy cost from asking for -1.
    if (const auto* setting = TABLES::BattleData::find(stage.battleId); setting && setting->energyCost > 0)
        player.DelPower(setting->energyCost - 1);

    // Monsters and bosses are measured against separate promises, so what one list leaves over
    // can't be claimed through the other.
    grantDrops(player, report.monsterLoot, battle.loot.monsters);
    grantDrops(player, report.bossLoot, battle.loot.bosses);
    // Experience and money come from the stored draw, not from the report.
    player.IncExp(battle.loot.rewards.playerExp);
    player.AddGameMoney(battle.loot.rewards.gameMoney);
    for (const auto& bonus : report.bonuses)
        grantBonus(player, bonus);
    for (const BattleSeat& seat : battle.seats) {
        // Borrowed heroes gain nothing here, and an own hero that the account no longer has is
        // skipped.
        if (Hero* hero = seat.holdsOwnHero() ? account.hero(seat.heroId) : nullptr)
            hero->IncExp(battle.loot.rewards.heroExp);
    }
    recordWin(player, stage, std::min<u8>(report.stars, kFullStars));
}

BattleEndReply end(Account& account, const BattleEndRequest& report)
{
    // Without an open battle nothing is granted, so a repeated report gets the same empty reply
    // and no second reward.
    if (const OpenBattle* battle = openBattles.find(account.id()); battle && report.result == eCALL_RESULT::Won)
        grantWin(account, *battle, report);
    // The erasure has to follow grantWin, which still reads the stored battle through a reference.
    // It also closes battles that were not won.
    openBattles.erase(account.id());
    return {};
}

void sayWhetherEndArrived(Account& account, const ResendLastCommandRequest&)
{
    using enum ResendLastCommandReply::Answer;
    // An open battle shows that the end was not handled, so the client is asked to send it again.
    // Otherwise the end reply is repeated after the answer.
    const bool isOpen = openBattles.find(account.id());
    account.send(ResendLastCommandReply{.answer = isOpen ? SendAgain : Arrived});
    if (!isOpen)
        account.send(BattleEndReply{});
}

SweepResult checkSweeps(Player& player, const SelectBattleType& stage, int count)
{
    // Only a lack of energy keeps its own code; the other refusals of the entry check become
    // CannotSweep.
    if (const BattleEntry entry = CheckCanIntoBattle(&player, stage); entry != BattleEntry::Ok)
        return entry == BattleEntry::EnergyShort ? SweepEnergyShort : CannotSweep;
    if (count < 1 || !player.levelInfo().getLevelProgress(stage.levelType).hasReached(stage.chapterId, stage.step))
        return CannotSweep;
    const int limit = player.GetLevelMaxJoinCount(stage.levelType, stage.battleId);
    // A limit of 0 means no limit. With a limit of 3 and 2 joins used, one sweep fits and two are
    // refused.
    if (limit > 0 && player.GetLevelJoinCount(stage.levelType, stage.battleId) + count > limit)
        return CannotSweep;
    // Energy is checked for the whole request, because the batches that follow spend without
    // checking again.
    if (player.GetPower() < static_cast<u32>(TABLES::BattleData::find(stage.battleId)->energyCost * count))
        return SweepEnergyShort;
    return player.GetItemCount(kSweepTicketItem) < count ? TicketsShort : Swept;
}

BattlePlayCountReply sweepBatch(Player& player, const SelectBattleType& stage, u8 count)
{
    const auto& battle = *TABLES::BattleData::find(stage.battleId);
    BattlePlayCountReply reply{.sweepCount = count, .levelType = stage.levelType};
    // A sweep pays the full energy cost at once, unlike a fought battle, and one ticket for each
    // round.
    player.DelPower(battle.energyCost * count);
    player.DelItem(kSweepTicketItem, count);
    for (int i = 0; i < count; ++i) {
        // Only stages already cleared get this far, so no draw counts as a first clear.
        const Loot loot = drawLoot(battle, false);
        reply.monsterLoot[i] = loot.monsters;
        reply.bossLoot[i] = loot.bosses;
        reply.gameMoney[i] = loot.rewards.gameMoney;
        // This stays the amount for a single sweep and is multiplied after the loop: 3 sweeps at
        // 12 give 36.
        reply.playerExp = loot.rewards.playerExp;
        player.AddLevelJoinCount(stage.levelType, stage.battleId);
        countMissions(player, stage.levelType);
        // Passing the same list as fallen and promised grants all of it.
        grantDrops(player, loot.monsters, loot.monsters);
        grantDrops(player, loot.bosses, loot.bosses);
        player.AddGameMoney(loot.rewards.gameMoney);
    }
    player.IncExp(reply.playerExp * count);
    return reply;
}

void sweep(Account& account, const BattlePlayCountRequest& request)
{
    const SelectBattleType stage = stageAt(request.levelType, request.chapterId, request.step);
    if (const int refusal = checkSweeps(account.player(), stage, request.count))
        return account.send(BattlePlayCountReply{.result = refusal, .levelType = stage.levelType});
    // A reply has room for kMaxSweeps rounds, so a larger request is split. If that were 10, 25
    // sweeps would go out as 10, 10 and 5.
    for (int left = request.count; left > 0; left -= BattlePlayCountReply::kMaxSweeps) {
        auto reply = sweepBatch(account.player(), stage, std::min(left, BattlePlayCountReply::kMaxSweeps));
        // The flag marks the last batch and must be set before isFinal is asked.
        reply.head.flag = left <= BattlePlayCountReply::kMaxSweeps;
        if (reply.head.isFinal()) {
            // The extra items cover the whole request and are granted once, with the final reply.
            reply.extraItems[0] = {kExtraSweepItem, request.count};
            account.player().AddItem(kExtraSweepItem, request.count);
        }
        account.send(reply);
    }
}

/// The day's strongest hero of each hero trial: the strongest of that major resist among the computer's players.
GetTodayMostPowerReply tellStrongest(Account&, const GetTodayMostPowerRequest&)
{
    // The position in this list is the slot in the reply, so its order matters.
    constexpr int kTrialResists[] = {3, 2, 1, 6, 8};
    GetTodayMostPowerReply reply;
    for (std::size_t trial = 0; trial < std::size(kTrialResists); ++trial) {
        const Hero* best = nullptr;
        const Account* bestOwner = nullptr;
        for (Account* rival : computerPlayers()) {
            // Asking for as many heroes as the model holds leaves none out.
            for (const Hero* hero : rival->model().strongestHeroes(rival->model().heroes().size())) {
                // The strict comparison keeps the first hero found when two are equally strong.
                if (hero->getMajorResist() == kTrialResists[trial] &&
                    (!best || hero->GetBattlePt() > best->GetBattlePt())) {
                    best = hero;
                    bestOwner = rival;
                }
            }
        }
        // A trial without a matching hero keeps its default entry.
        if (best)
            reply.heroes[trial] = {.ownerId = bestOwner->id(),
                                   .ownerName = FixedText<32>(bestOwner->player().GetName()),
                                   .hero = best->toProtocolRecord()};
    }
    return reply;
}

// sayWhetherEndArrived and sweep return nothing and send for themselves, as they may need more
// than one reply.
const Area area = Area().answer(begin).answer(end).answer(sayWhetherEndArrived).answer(sweep).answer(tellStrongest);

} // namespace
} // namespace standin
