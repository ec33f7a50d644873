// The arena: one ladder of every player, the computer's too. A fight won against a better rank takes that rank, and
// every rank earns its bracket's reward each hour. The fights themselves are the client's to work out.
#include "standin/areas/Arena.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "session/frames/ArenaFrames.h"
#include "standin/areas/LogIn.h"
#include "standin/core/Area.h"
#include "standin/people/People.h"

#include <algorithm>

namespace standin {
namespace {

enum Result { Ok = 0, NoSuchOpponent = 1, NoTokens = 2, NoSuchRecord = 3, NoLeader = 4 };

constexpr int kOpponentCount = 3;
constexpr int kReachAbove = 10; // how far up the ladder opponents are drawn from
constexpr std::size_t kRecordsKept = 10;
constexpr int kArenaMission = 18;
constexpr i64 kMostHoursOwed = 24;

// One player's view of a fight. Both sides get an entry with the same recordId, and the opponent
// and the outcome are each seen from their own side.
struct Record {
    i64 recordId = 0;
    i64 opponentId = 0;
    i64 time = 0;
    // Places climbed: positive for a rise, negative for a fall, 0 when the ladder did not change.
    i32 rankChange = 0;
    bool won = false;
};

// What the arena keeps for a player. Zero stands for an empty defence seat, an unfilled opponent
// slot, a count of hours not yet begun and a best rank not yet known.
struct ArenaState {
    std::array<int, kArenaSeatCount> defence{};
    // The account ids offered last, by slot. A challenge names a slot, not a player, and is looked
    // up here.
    std::array<i64, kOpponentCount> opponents{};
    // Gathered by payHours and kept until collect pays them out.
    ArenaGains gains{};
    i64 paidUpToHour = 0;
    i32 bestRank = 0;
    std::vector<Record> records;

    void transfer(Archive& archive) { archive(defence, opponents, gains, paidUpToHour, bestRank, records); }
};

/// Both sides as they began, the challenger's first, so that the fight can be shown again.
struct Fight {
    PVPBattleResult own = PVPBattleResult::blank();
    PVPBattleResult enemy = PVPBattleResult::blank();
    i64 challengerId = 0;
    i64 defenderId = 0;
    bool ownReported = false;
    bool won = false;
};

// Holds each player's id once; the id at index i has rank i + 1.
Saved<std::vector<i64>> ladder("arena.ladder");
SavedEach<ArenaState> states("arena.state");
SavedEach<Fight> fights("arena.fight"); // by challenger, until the end is reported
// By record id, which both players' records share, so that either can show the same fight.
Saved<std::map<i64, Fight>> replays("arena.replays");
Saved<i64> lastRecordId("arena.lastRecord");

/// From 1; a player who has never come is put at the bottom.
int rankOf(i64 playerId)
{
    std::vector<i64>& order = *ladder;
    auto found = std::ranges::find(order, playerId);
    if (found == order.end()) {
        order.push_back(playerId);
        // The iterator is taken anew, since push_back may have moved the elements.
        found = order.end() - 1;
    }
    return static_cast<int>(found - order.begin()) + 1;
}

// Brings the ranks kept on the player into line with the ladder, so it has to run before anything
// that reads GetPVPRank.
ArenaState& stateOf(Account& account)
{
    ArenaState& state = states[account.id()];
    const int rank = rankOf(account.id());
    // A smaller number is the better rank: going from 12 to 8 makes 8 the best, and falling back
    // to 20 leaves it.
    if (state.bestRank == 0 || rank < state.bestRank)
        state.bestRank = rank;
    Player& player = account.player();
    player.SetPVPRank(rank);
    player.SetPVPTopRank(state.bestRank);
    return state;
}

/// The chosen defence, or the strongest heroes while none is chosen.
std::vector<Hero*> defenceOf(Account& account)
{
    std::vector<Hero*> team(kArenaSeatCount, nullptr);
    const ArenaState& state = states[account.id()];
    bool chosen = false;
    for (int seat = 0; seat < kArenaSeatCount; ++seat) {
        // A chosen hero that the account no longer has leaves the seat empty.
        team[seat] = state.defence[seat] != 0 ? account.hero(state.defence[seat]) : nullptr;
        chosen |= team[seat] != nullptr;
    }
    // The strongest stand in only when no chosen hero is left. One that remains is enough to keep
    // the chosen team, gaps included.
    if (!chosen) {
        const std::vector<Hero*> strongest = account.model().strongestHeroes(kArenaSeatCount);
        // With fewer heroes than seats the rest stay null, so callers check each seat.
        std::ranges::copy(strongest, team.begin());
    }
    return team;
}

} // namespace

PVPProtocolType cardOf(Account& account)
{
    // Called for its effect on the player as well, whose rank is read for the card below.
    ArenaState& state = stateOf(account);
    const Player& player = account.player();
    PVPProtocolType card{.name = player.GetName(), .playerId = account.id(), .arenaId = kArenaId};
    int total = 0;
    const std::vector<Hero*> team = defenceOf(account);
    for (int seat = 0; seat < kArenaSeatCount; ++seat) {
        const Hero* hero = team[seat];
        if (!hero)
            continue;
        const int points = GetActorBattlePt(hero);
        // The card has 16 bits for a hero's points, so 70000 is sent as 65535, while the total
        // below still counts the full 70000.
        card.heroes[seat] = {.heroId = static_cast<i32>(hero->GetID()),
                             .star = hero->GetStarLv(),
                             .step = hero->GetStepLv(),
                             .battlePt = static_cast<u16>(std::min(points, 0xFFFF))};
        total += points;
    }
    card.rank = player.GetPVPRank();
    card.bestRank = state.bestRank;
    card.battlePt = total;
    card.level = static_cast<u16>(player.GetLv());
    card.titleRank = player.titleRank();
    card.headIcon = player.GetHeadIcon();
    card.headFrame = player.GetHeadFrame();
    return card;
}

const std::vector<i64>& arenaLadder()
{
    return *ladder;
}

namespace {

/// The rewards of the hours that have passed since the last count, at the rank held now.
void payHours(Account& account, ArenaState& state)
{
    const i64 hour = GetLocalGameTimeT() / kSecondsPerHour;
    // Last counted at hour 100 and now at hour 130, 30 hours have passed and 24 are paid. The
    // count still moves to 130, so the other 6 are gone.
    const i64 owed = std::min(hour - state.paidUpToHour, kMostHoursOwed);
    // Has to be read before the next line overwrites the count. A first visit only starts the
    // clock, or it would be paid for the hours since hour 0.
    const bool firstVisit = state.paidUpToHour == 0;
    state.paidUpToHour = hour;
    const TABLES::TPVPRewardType* bracket = nullptr;
    const int rank = account.player().GetPVPRank();
    // The first bracket that holds the rank wins. The bounds are widened to signed 64 bits, so
    // that comparing them with the signed rank changes no value.
    for (const auto& each : TABLES::PVPReward::all())
        if (std::int64_t{each.firstRank} <= rank && rank <= std::int64_t{each.lastRank}) {
            bracket = &each;
            break;
        }
    // A second visit within the hour owes 0, and a clock that went back owes less than 0. The
    // count has already moved, so hours at a rank without a bracket are not made up later.
    if (firstVisit || owed <= 0 || !bracket)
        return;
    const float bonus = GetPVPBouns(&account.player());
    const auto times = static_cast<u32>(owed);
    state.gains.crystals = state.gains.crystals + bracket->crystalsPerHour * times;
    // The bonus is applied to one hour and cut to a whole number before the hours are multiplied
    // in: 15 an hour at a bonus of 1.1 is 16, and 48 for three hours, not 49. The crystals above
    // get no bonus.
    state.gains.pvpMoney = state.gains.pvpMoney + static_cast<u32>(bracket->arenaMoneyPerHour * bonus) * times;
    state.gains.gameMoney = state.gains.gameMoney + static_cast<u32>(bracket->gameMoneyPerHour * bonus) * times;
}

GetPVPOwnerDataReply ownerData(Account& account, const GetPVPOwnerDataRequest&)
{
    Player& player = account.player();
    ArenaState& state = stateOf(account);
    // Follows stateOf, which has just set the rank that these hours are paid at.
    payHours(account, state);
    // Done before the timer and the token count are read for the reply.
    player.RefreshPVPToken();
    return {.owner = cardOf(account),
            .gains = state.gains,
            .tokenTimer = player.GetGameTimer(GameTimer::PvpTokenRefill),
            .tokens = static_cast<u8>(player.GetPvpToken())};
}

/// Three players from just above on the ladder, the best first; the best three meet each other.
GetPVPEnemyDataReply enemies(Account& account, const GetPVPEnemyDataRequest&)
{
    ArenaState& state = stateOf(account);
    const int rank = account.player().GetPVPRank();
    std::vector<int> above;
    // Rank 50 gathers 40 to 49, and rank 4 gathers 1 to 3.
    for (int other = std::max(1, rank - kReachAbove); other < rank; ++other)
        above.push_back(other);
    // Fills up from below when fewer than three stand above: rank 2 has only 1 there and also gets
    // 3 and 4. A short ladder may leave fewer than three.
    for (int other = rank + 1; std::ssize(above) < kOpponentCount && other <= std::ssize(*ladder); ++other)
        above.push_back(other);
    // Random ones are struck out until three remain. Erasing keeps the order, so the best still
    // comes first.
    while (std::ssize(above) > kOpponentCount)
        above.erase(above.begin() + engine::random().below(static_cast<int>(above.size())));

    GetPVPEnemyDataReply reply;
    // The old offer is cleared first, so that a slot left unfilled below does not keep an earlier
    // opponent.
    state.opponents = {};
    for (int slot = 0; slot < std::ssize(above); ++slot) {
        // Ranks count from 1 and the ladder's indexes from 0.
        Account* other = findAccount((*ladder)[above[slot] - 1]);
        if (!other)
            continue;
        reply.enemies[slot] = cardOf(*other);
        state.opponents[slot] = other->id();
    }
    return reply;
}

SetDefHeroDataReply setDefence(Account& account, const SetDefHeroDataRequest& request)
{
    std::array<int, kArenaSeatCount> team{};
    for (int seat = 0; seat < kArenaSeatCount; ++seat) {
        const int heroId = static_cast<u16>(request.heroes[seat].heroId);
        // A hero the account lacks, or one already seated, leaves the seat empty: the ids 5, 5 in
        // the first two seats become 5, 0.
        if (heroId != 0 && account.hero(heroId) && std::ranges::count(team, heroId) == 0)
            team[seat] = heroId;
    }
    // The first seat is the leader's. Without one the request is refused before anything is
    // stored, so the former defence stays.
    if (team[0] == 0)
        return {.result = NoLeader};
    states[account.id()].defence = team;
    return {};
}

// Takes a picture of one side at this moment. Empty seats, and seats beyond a shorter team, stay
// as blank() made them.
PVPBattleResult sideOf(Account& account, const std::vector<Hero*>& team, bool isOwn)
{
    PVPBattleResult side = PVPBattleResult::blank();
    side.playerId = account.id();
    side.won = 1; // the client then asks for new opponents
    side.isOwnSide = isOwn;
    side.level = static_cast<i32>(account.player().GetLv());
    side.buffKind = account.player().titleRank();
    side.name = account.player().GetName();
    int total = 0;
    for (int seat = 0; seat < kArenaSeatCount && seat < std::ssize(team); ++seat) {
        if (!team[seat])
            continue;
        side.heroes[seat] = team[seat]->toProtocolRecord();
        total += GetActorBattlePt(team[seat]);
    }
    side.battlePt = total;
    return side;
}

// Sends a fight as two frames, the challenger's side first. It serves both the live reply and the
// replay, which differ in frame type and in whether replayValue goes out.
template <class SideFrame>
void sendSides(Account& account, const Fight& fight, bool replay)
{
    for (const PVPBattleResult* side : {&fight.own, &fight.enemy}) {
        SideFrame frame{.playerId = account.id(), .side = *side};
        // Own means the challenger's side here, even when it is the defender who asks for the
        // replay.
        frame.side.isOwnSide = side == &fight.own;
        if (!replay)
            frame.side.replayValue = 0;
        // Set on the second of the two frames, after which no more follow.
        frame.head.flag = side == &fight.enemy;
        account.send(frame);
    }
}

void challenge(Account& account, const PVPBattleRequest& request)
{
    Player& player = account.player();
    ArenaState& state = stateOf(account);
    // Refreshed before the check, so that tokens due by now count.
    player.RefreshPVPToken();
    Account* rival =
        request.opponentIndex < kOpponentCount ? findAccount(state.opponents[request.opponentIndex]) : nullptr;
    std::vector<Hero*> team;
    // A hero that the account lacks becomes null and is not skipped, so that the others keep their
    // seats.
    for (const HeroProtocolTypes& record : request.heroes)
        team.push_back(record.heroId != 0 ? account.hero(static_cast<u16>(record.heroId)) : nullptr);
    // The first reason that applies is the one reported, and all are checked before the token is
    // spent, so a refused challenge costs nothing.
    const int refusal = !rival ? NoSuchOpponent : player.GetPvpToken() == 0 ? NoTokens : !team[0] ? NoLeader : Ok;
    if (refusal != Ok)
        return account.send(PVPBattleReply{.result = refusal});

    // The token and the daily mission count when the fight starts, whatever its end.
    player.DelPvpToken(1);
    player.countDailyMission(kArenaMission);
    Fight fight{.own = sideOf(account, team, true),
                .enemy = sideOf(*rival, defenceOf(*rival), false),
                .challengerId = account.id(),
                .defenderId = rival->id()};
    const auto seed0 = static_cast<u16>(engine::random().below(0xFFFF));
    const auto seed1 = static_cast<u16>(engine::random().below(0xFFFF));
    // Both sides carry the same two seeds, which are stored with the fight and sent again for a
    // replay.
    for (PVPBattleResult* side : {&fight.own, &fight.enemy}) {
        side->seed0 = seed0;
        side->seed1 = seed1;
    }
    // One open fight for each challenger: a new challenge replaces one whose end was not reported,
    // and that one is never settled.
    fights[account.id()] = fight;
    sendSides<PVPBattleReply>(account, fight, false);
}

void record(i64 playerId, const Record& entry)
{
    std::vector<Record>& records = states[playerId].records;
    records.push_back(entry);
    // The oldest entry is at the front, so the eleventh pushes out the first.
    if (records.size() > kRecordsKept)
        records.erase(records.begin());
}

/// The winner of a better rank than the loser's keeps it; else the two change places.
void settle(Account& account, Fight& fight)
{
    // The ranks are looked up now and not taken from the start of the fight, as other fights may
    // have moved either player since.
    const int ownRank = rankOf(fight.challengerId);
    const int rivalRank = rankOf(fight.defenderId);
    int change = 0;
    // Rank 8 beating rank 5 swaps the two entries and gives a change of 3, recorded as 3 for the
    // challenger and -3 for the defender. Beating a worse rank, or losing, moves nobody.
    if (fight.won && rivalRank < ownRank) {
        std::swap((*ladder)[ownRank - 1], (*ladder)[rivalRank - 1]);
        change = ownRank - rivalRank;
    }
    const i64 recordId = ++*lastRecordId;
    // Both sides get the challenger's count, the one that fightEnded takes from the report. This
    // has to precede the copy into replays.
    fight.own.replayValue = fight.own.randCount;
    fight.enemy.replayValue = fight.own.randCount;
    (*replays)[recordId] = fight;
    const i64 now = GetLocalGameTimeT();
    record(fight.challengerId, {recordId, fight.defenderId, now, change, fight.won});
    record(fight.defenderId, {recordId, fight.challengerId, now, -change, !fight.won});
    // Run again for both after the swap, so that their current and best ranks follow the ladder.
    // fightEnded reads the new rank right afterwards.
    stateOf(account);
    if (Account* rival = findAccount(fight.defenderId))
        stateOf(*rival);
}

// Takes the reports on the open fight. One about the own side sets the outcome, and the final one
// settles the fight and pays for it.
void fightEnded(Account& account, const MSG_PROCEEDPVPRESULT_GTOP& report)
{
    Fight* fight = fights.find(account.id());
    if (!fight) {
        // Without an open fight only the final report is answered, so that a series of reports
        // gets a single refusal.
        if (report.head.isFinal())
            account.send(PVPBattleEndReply{.result = NoSuchOpponent});
        return;
    }
    if (report.side.isOwnSide) {
        fight->won = report.side.won != 0;
        fight->own.randCount = report.side.randCount;
        fight->ownReported = true;
    }
    if (!report.head.isFinal())
        return;
    // Comes before the bracket is chosen, so that a winner is paid at the rank just taken.
    settle(account, *fight);
    Player& player = account.player();
    // Takes the first bracket whose last rank reaches the player's, which relies on the table
    // running from best to worst. Anyone below them all gets the last one: with brackets ending at
    // 10 and 50, both rank 30 and rank 80 take the second. Here payHours differs and pays nothing
    // to a rank outside the table.
    const auto* bracket = TABLES::PVPReward::all().empty() ? nullptr : &TABLES::PVPReward::all().back();
    for (const auto& each : TABLES::PVPReward::all())
        if (std::int64_t{each.lastRank} >= player.GetPVPRank()) {
            bracket = &each;
            break;
        }
    const int money = bracket ? (fight->won ? bracket->winArenaMoney : bracket->lossArenaMoney) : 0;
    // Cut to a whole number after the bonus, and a loser is paid by the same path with the
    // bracket's loss money.
    const auto won = static_cast<u16>(static_cast<float>(money) * GetPVPBouns(&player));
    player.AddPVPMoney(won);
    // The fight pointer leads into this store, so the entry is erased only after its last use. A
    // repeated final report then finds no fight and pays nothing.
    fights.erase(account.id());
    account.send(PVPBattleEndReply{.pvpMoney = won});
}

PVPRecordListReply recordList(Account& account, const PVPRecordListRequest&)
{
    PVPRecordListReply reply;
    const std::vector<Record>& records = stateOf(account).records;
    // The oldest record comes first, and the reply's fixed number of rows sets the limit.
    for (std::size_t i = 0; i < records.size() && i < reply.records.size(); ++i) {
        const Record& entry = records[i];
        PVPRecordView& row = reply.records[i];
        row = {.recordId = entry.recordId,
               .outcome = entry.won ? 1 : 0,
               .time = entry.time,
               .rankChange = entry.rankChange,
               .canReplay = replays->contains(entry.recordId)};
        // The name, level and head are the opponent's present ones. If the account is not found,
        // they stay as the row was made.
        if (Account* other = findAccount(entry.opponentId)) {
            row.name = other->player().GetName();
            row.level = static_cast<u16>(other->player().GetLv());
            row.headIcon = other->player().GetHeadIcon();
            row.headFrame = other->player().GetHeadFrame();
        }
    }
    return reply;
}

void playRecord(Account& account, const PlayPVPRecordRequest& request)
{
    const std::vector<Record>& records = stateOf(account).records;
    // The record must still be in the player's own list, so a fight between others, or one pushed
    // out by newer records, is refused even while its replay is stored.
    const bool listed = std::ranges::any_of(records, [&](const Record& r) { return r.recordId == request.recordId; });
    const auto found = replays->find(request.recordId);
    if (!listed || found == replays->end())
        return account.send(PlayPVPRecordReply{.result = NoSuchRecord});
    sendSides<PlayPVPRecordReply>(account, found->second, true);
}

GetPVPRewardReply collect(Account& account, const GetPVPRewardRequest&)
{
    ArenaState& state = stateOf(account);
    Player& player = account.player();
    // The gains are emptied as they are taken, so a second request pays nothing. Hours not yet
    // counted by ownerData are not included.
    const ArenaGains gains = std::exchange(state.gains, {});
    player.AddGameMoney(gains.gameMoney);
    player.AddPVPMoney(gains.pvpMoney);
    player.AddRealMoney(gains.crystals);
    return {.gains = gains};
}

void fillLadder()
{
    // An existing ladder is kept, so that a restart does not undo the ranks that were won.
    if (!ladder->empty())
        return;
    for (Account* player : computerPlayers())
        ladder->push_back(player->id());
    // The first order is by account id: the lowest id starts at rank 1.
    std::ranges::sort(*ladder);
}

// challenge, fightEnded and playRecord send their own frames, since they may send two or none; the
// other handlers return exactly one reply.
const Area area = Area()
                      .answer(ownerData)
                      .answer(enemies)
                      .answer(setDefence)
                      .answer(challenge)
                      .answer(fightEnded)
                      .answer(recordList)
                      .answer(playRecord)
                      .answer(collect)
                      .onStart(fillLadder);

} // namespace
} // namespace standin
