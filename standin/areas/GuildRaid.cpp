// The guild's boss, shared by the members of a guild: its level and HP, and each member's damage. The guild is the one
// that the player record names, kept by the guild hall. The guild's exploring teams are kept too, and each member
// collects a finished team's reward once.
#include "standin/areas/GuildRaid.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/rules/GuildBossCalendar.h"
#include "data/rules/GuildBossRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/frames/GuildRaidFrames.h"
#include "standin/areas/Guilds.h"
#include "standin/areas/LogIn.h"
#include "standin/core/Area.h"
#include "standin/core/Command.h"

#include <algorithm>

namespace standin {
namespace {

// Compared with the GuildBossUsed counter when a fight begins; the counter itself goes up when a
// fight ends.
constexpr int kFreeAttempts = 3;
constexpr i32 kNotInGuild = 1;
constexpr i32 kNoBossNow = 2;
constexpr i32 kNoTokens = 3;
constexpr u16 kLootItem = 1076; // what the boss leaves on the ground
constexpr u16 kLootPerFight = 2;
// These amounts are announced by beginFight and paid by endFight, so both must keep reading the
// same constants.
constexpr u16 kPlayerExp = 10;
constexpr u16 kGameMoney = 500;
constexpr u16 kHeroExp = 50;
constexpr int kUsualEvent = 3; // told between two runs of the event

// One boss for each guild. Level and HP move on as bosses fall, while damage keeps adding up over
// all levels and is what ranks the guild.
struct Boss {
    u16 level = 1;
    i64 hp = -1; // -1 until the first look: then its full HP
    i64 damage = 0;

    void transfer(Archive& archive) { archive(level, hp, damage); }
};

// Kept by player and not by guild, so the damage stays with a player who changes guilds.
struct Member {
    i64 damage = 0;
    std::array<i32, 5> best{}; // the five strongest blows, strongest first

    void transfer(Archive& archive) { archive(damage, best); }
};

SavedEach<Boss> bosses("guildRaid.boss");                   // by guild
SavedEach<Member> members("guildRaid.member");              // by player
SavedEach<std::vector<int>> fighters("guildRaid.fighters"); // the own heroes of the raid under way, by player

// The way to a boss for code that reads or changes its HP. A guild's first look creates the
// record, and a negative HP is replaced by the full HP of the boss's level in the given event.
// Once HP is set, the event no longer matters here.
Boss& bossOf(u32 guildId, int eventId)
{
    Boss& boss = bosses[guildId];
    if (boss.hp < 0)
        boss.hp = getGuildBossMaxHP(eventId, boss.level);
    return boss;
}

/// The guild's members by damage, from 1.
i32 memberRank(const Account& account)
{
    const i64 own = members[account.id()].damage;
    // Counts the guild mates strictly ahead, so equals share a rank: damages of 500, 300 and 300
    // give 1, 2 and 2. Guild mates are found by the guild id in their player records.
    i32 rank = 1;
    for (Account* other : allAccounts())
        if (other->id() != account.id() && other->player().GetOrgID() == account.player().GetOrgID() &&
            members[other->id()].damage > own)
            ++rank;
    return rank;
}

// Fills the part that the replies of tellBoss and beginFight have in common. The account must be
// in a guild, which both callers check first, because the boss is looked up by guild id.
template <class Reply>
void describe(Account& account, int eventId, Reply& reply)
{
    const u32 guildId = account.player().GetOrgID();
    const Boss& boss = bossOf(guildId, eventId);
    reply.eventId = eventId;
    reply.boss.guildRank = raidRankOfGuild(guildId);
    reply.boss.guildDamage = boss.damage;
    reply.boss.npcId = static_cast<u16>(getGuildBossNPCID(eventId, boss.level));
    reply.boss.level = boss.level;
    reply.boss.hp = boss.hp;
    const Member& own = members[account.id()];
    reply.player.rank = memberRank(account);
    reply.player.totalDamage = own.damage;
    for (std::size_t i = 0; i < own.best.size(); ++i)
        reply.player.bestDamages[i] = own.best[i];
}

GuildBossDataReply tellBoss(Account& account, const GuildBossDataRequest&)
{
    if (account.player().GetOrgID() == 0)
        return {.result = kNotInGuild};
    GuildBossDataReply reply{};
    // The result is 0 when no event runs. The usual event then stands in, so that the boss can
    // still be shown with its HP and the ranks.
    const int running = guildboss::runningEvent(TABLES::GuildEvent::all(), GetLocalGameTimeT());
    describe(account, running != 0 ? running : kUsualEvent, reply);
    return reply;
}

BuyGuildBossTokenReply buyAttempt(Account& account, const BuyGuildBossTokenRequest&)
{
    Player& player = account.player();
    // The purchase is made only if the check allows it, and its own result then replaces that of
    // the check.
    BossAttemptResult result = player.GuildBossBuyTimesCheck();
    if (result == BossAttemptResult::Ok)
        result = player.GuildBossBuyTimesResult();
    return {.result = static_cast<i32>(result)};
}

GuildBossBattleBeginReply beginFight(Account& account, const GuildBossBattleBeginRequest& request)
{
    Player& player = account.player();
    if (player.GetOrgID() == 0)
        return {.result = kNotInGuild};
    // The client must name the event that is running now, so a screen left open from an earlier
    // event cannot start its fight.
    if (request.eventId != guildboss::runningEvent(TABLES::GuildEvent::all(), GetLocalGameTimeT()))
        return {.result = kNoBossNow};
    // Beginning a fight does not use up an attempt; endFight counts it.
    if (player.GetGameCounter(GameCounter::GuildBossUsed) >= kFreeAttempts)
        return {.result = kNoTokens};
    GuildBossBattleBeginReply reply{};
    describe(account, request.eventId, reply);
    // These are the rewards for a fallen boss. They are announced here, but endFight grants them
    // only if the HP reaches zero.
    reply.bossLoot[0] = {kLootItem, kLootPerFight};
    reply.playerExp = kPlayerExp;
    reply.gameMoney = kGameMoney;
    reply.heroExp = kHeroExp;
    std::vector<int>& own = fighters[account.id()];
    // A raid that was begun but never ended may have left its heroes here; the new raid replaces
    // them.
    own.clear();
    for (const BattleSeat& seat : request.seats)
        if (seat.holdsOwnHero())
            own.push_back(seat.heroId);
    return reply;
}

/// The HP that the client reports is taken, but never above what the boss had; a fallen boss comes back a level up.
GuildBossBattleEndReply endFight(Account& account, const GuildBossBattleEndRequest& request)
{
    Player& player = account.player();
    const u32 guildId = player.GetOrgID();
    if (guildId == 0)
        return {.result = kNotInGuild};
    Boss& boss = bossOf(guildId, request.eventId);
    // The boss is shared, so its HP may have fallen since this client began. With 1000 HP left, a
    // report of 300 counts as 700 damage, and a report of 1200 is cut to 1000 and counts as none.
    // The upper bound must not be negative, which bossOf sees to.
    const i64 left = std::clamp<i64>(request.hpLeft, 0, boss.hp);
    const i64 damage = boss.hp - left;
    boss.damage += damage;
    boss.hp = left;
    // A raid is won when the boss falls, and only then pays.
    if (boss.hp == 0) {
        ++boss.level;
        // The next boss starts with the full HP of the new level; no damage is carried over to it.
        boss.hp = getGuildBossMaxHP(request.eventId, boss.level);
        player.AddItem(kLootItem, kLootPerFight);
        player.IncExp(kPlayerExp);
        player.AddGameMoney(kGameMoney);
        // A hero that the player has parted with since the raid began is passed over.
        for (const int heroId : fighters[account.id()])
            if (Hero* hero = account.hero(heroId))
                hero->IncExp(kHeroExp);
    }
    // The list is dropped after a won and a lost raid alike, so it cannot pay a second time.
    fighters.erase(account.id());
    Member& own = members[account.id()];
    own.damage += damage;
    // The weakest of the five makes room for a stronger blow, and the sort restores the order.
    // With 900, 700, 500, 300 and 100, a blow of 600 replaces 100 and gives 900, 700, 600, 500 and
    // 300. A blow below the fifth changes nothing.
    own.best[own.best.size() - 1] = std::max<i32>(own.best.back(), static_cast<i32>(damage));
    std::ranges::sort(own.best, std::greater{});
    // An attempt is used up by each fight that ends, whether the boss fell or not.
    player.SetGameCounter(GameCounter::GuildBossUsed, player.GetGameCounter(GameCounter::GuildBossUsed) + 1);
    return {};
}

// Exploration: the guild's teams, kept by guild. A finished team stays until each of its members has collected.

constexpr i32 kNoTeam = 27;
constexpr i32 kTeamFull = 28;
constexpr i32 kTeamFinished = 29;
constexpr i32 kAlreadyIn = 31;
constexpr i32 kSlotTaken = 5;
// Covers several refusals of Start: an unknown or closed point, a hero that the account does not
// have, and too few crystals.
constexpr u8 kNoHero = 32;
constexpr i32 kNoSuchSlot = 30; // also a price that is not the slot's: the client says nothing of either
// The row of CommonValue whose value is the number of extra slots that a guild may use.
constexpr int kExtraSlotsValue = 554;

// Marks one player's reward from one team as taken. Teams are shared, so this cannot be kept as a
// state of the team.
struct Collected {
    i64 playerId = 0;
    i32 teamId = 0;
    i32 unused = 0;
};

// All exploring of one guild. The counter only goes up, so a team id is not given out twice; a
// repeated id would make collectedBy match an older team's records.
struct Exploration {
    std::vector<GuildExploreData> teams;
    std::vector<Collected> collected;
    i32 lastId = 0;

    void transfer(Archive& archive) { archive(teams, collected, lastId); }
};

SavedEach<Exploration> explorations("guildRaid.explore"); // by guild

/// Teams whose time has run out are finished.
Exploration& explorationOf(u32 guildId)
{
    // No timer ends a team. Its state is brought up to date whenever the record is fetched here,
    // so code that tests a state must come through this function first. A team counts as finished
    // from the very second of its end time.
    Exploration& exploration = explorations[guildId];
    const auto now = static_cast<u32>(GetServerGameTimeT());
    for (GuildExploreData& team : exploration.teams)
        if (team.state == GuildExploreData::State::Exploring && team.endTime <= now)
            team.state = GuildExploreData::State::Finished;
    return exploration;
}

bool collectedBy(const Exploration& exploration, i32 teamId, i64 playerId)
{
    return std::ranges::any_of(exploration.collected,
                               [&](const Collected& c) { return c.teamId == teamId && c.playerId == playerId; });
}

// Shows each member the teams still under way, whoever sits in them, but a finished team only to
// those who took part and have not collected. The same team can thus be gone for one member and
// still shown to another.
void tellExploration(Account& account, const GuildGetExploreDataRequest&)
{
    const u32 guildId = account.player().GetOrgID();
    if (guildId == 0) {
        account.send(GuildGetExploreDataReply{.result = kNotInGuild});
        return;
    }
    const Exploration& exploration = explorationOf(guildId);
    // Must be the same id that seatOf writes into a seat, or the member's own teams would not be
    // recognised.
    const i64 own = account.player().GetGID();
    std::vector<GuildExploreData> shown;
    for (const GuildExploreData& team : exploration.teams) {
        if (team.state != GuildExploreData::State::Finished) {
            shown.push_back(team);
            continue;
        }
        const bool seated =
            std::ranges::any_of(team.seats, [&](const GuildExploreSeat& seat) { return seat.playerId == own; });
        if (seated && !collectedBy(exploration, team.teamId, own))
            shown.push_back(team);
    }
    account.sendPages(GuildGetExploreDataReply{}, &GuildGetExploreDataReply::teams, shown);
}

bool isExtraSlot(int slot)
{
    return slot >= GuildExploreData::kFirstExtraSlot;
}

/// The guild's normal slots count from 0 by its level, its extra ones from the first extra slot.
bool hasSlot(u32 guildId, int slot)
{
    // The guild's level picks the row of normal slots: with teamSlots at 3, slots 0, 1 and 2
    // exist. A guild or level that is not found has no slots at all, extra ones included.
    const std::vector<GuildOnRecord> guilds = everyGuild();
    const auto guild =
        std::ranges::find_if(guilds, [&](const GuildOnRecord& g) { return g.record.guildId == guildId; });
    const auto* teamup = guild == guilds.end() ? nullptr : TABLES::ExploreTeamup::find(guild->record.level & 0xff);
    if (!teamup || slot < 0)
        return false;
    if (!isExtraSlot(slot))
        return slot < teamup->teamSlots;
    // The row is tested before its value is read. A value of 2 allows the first extra slot and the
    // one after it.
    return TABLES::CommonValue::find(kExtraSlotsValue) &&
           slot - GuildExploreData::kFirstExtraSlot < GetCommonValueValueByTableID(kExtraSlotsValue);
}

/// An extra slot costs the price at the position of the number of extra slots that explore now; -1 past the table.
int extraSlotPrice(const Exploration& exploration)
{
    // The price depends on how many extra slots are busy, not on which one is chosen: with none
    // busy the first row applies, with two busy the third. Finished teams no longer count.
    const auto exploring = std::ranges::count_if(exploration.teams, [](const GuildExploreData& team) {
        return isExtraSlot(team.slot) && team.state == GuildExploreData::State::Exploring;
    });
    const auto* row = TABLES::ExploreEX::at(exploring);
    return row ? static_cast<int>(row->crystalPrice.get()) : -1;
}

// Tells every account of the guild, the one that acted included, that the teams have changed. The
// push is sent without any team in it.
void pushExplorationToGuild(u32 guildId)
{
    for (Account* other : allAccounts())
        if (other->player().GetOrgID() == guildId)
            other->send(GuildExploreUpdatePush{});
}

// Copies the hero's star and step as they are now, so later growth does not show in the seat. The
// player id also marks the seat as taken, since Join looks for one with id 0.
GuildExploreSeat seatOf(Account& account, const Hero& hero)
{
    GuildExploreSeat seat{};
    seat.playerId = account.player().GetGID();
    seat.name = FixedText<32>(account.player().GetName());
    seat.heroId = hero.GetID();
    seat.star = hero.GetStarLv();
    seat.step = hero.GetStepLv();
    return seat;
}

GuildExploreActReply exploreAct(Account& account, const GuildExploreActRequest& request)
{
    GuildExploreActReply reply{.op = request.op};
    Player& player = account.player();
    const u32 guildId = player.GetOrgID();
    if (guildId == 0)
        return {.op = request.op, .result = kNotInGuild};
    // Fetched before the switch so that teams whose time is up already count as finished in each
    // operation below.
    Exploration& exploration = explorationOf(guildId);
    const i64 own = player.GetGID();
    // The meaning of the values depends on the operation. Start reads the point, hero, slot and,
    // at index 6, the agreed price; Join reads the team and hero; Collect reads the team.
    const auto& v = request.values;
    const auto findTeam = [&](i32 id) {
        return std::ranges::find_if(exploration.teams, [&](const GuildExploreData& t) { return t.teamId == id; });
    };
    switch (request.op) {
    case eGUILD_EXPLORE_OP::Start: {
        const auto* point = TABLES::ExplorePoint::find(v[0].get());
        const Hero* hero = account.hero(v[1].get());
        if (!point || !hero || point->open == 0)
            return {.op = request.op, .result = kNoHero};
        const int slot = v[2].get();
        if (!hasSlot(guildId, slot))
            return {.op = request.op, .result = kNoSuchSlot};
        // Only an exploring team holds its slot. A finished one stays in the list for its members
        // to collect, but its slot can be used again.
        if (std::ranges::any_of(exploration.teams, [&](const GuildExploreData& t) {
                return t.slot == slot && t.state == GuildExploreData::State::Exploring;
            }))
            return {.op = request.op, .result = kSlotTaken};
        // The price is the table's, and the one that the player agreed to.
        const int price = isExtraSlot(slot) ? extraSlotPrice(exploration) : 0;
        // If another extra team has started or finished since the client showed its price, the two
        // differ and the start is refused instead of charging an amount that the player did not
        // see. The -1 for a missing row is refused here too, before it is cast to unsigned.
        if (price < 0 || price != v[6].get())
            return {.op = request.op, .result = kNoSuchSlot};
        if (player.GetRealMoney() < static_cast<u32>(price))
            return {.op = request.op, .result = kNoHero};
        // All refusals lie above this line, so a failed start neither adds a team nor takes
        // crystals.
        GuildExploreData team{};
        team.teamId = ++exploration.lastId;
        team.pointId = point->id;
        team.exploreListId = point->id;
        team.slot = static_cast<u8>(slot);
        team.state = GuildExploreData::State::Exploring;
        // The table holds minutes and the clock runs in seconds: 120 minutes end the team 7200
        // seconds from now.
        team.endTime = static_cast<u32>(GetServerGameTimeT() + point->minutes.get() * 60);
        team.seats[0] = seatOf(account, *hero);
        // The list takes a copy, so the team must be complete, with its founder in the first seat,
        // before it is added.
        exploration.teams.push_back(team);
        if (point->costItem != 0)
            player.DelItem(point->costItem, 1);
        player.DelRealMoney(static_cast<u32>(price));
        reply.pointId = point->id;
        reply.slot = slot;
        reply.crystals = price;
        pushExplorationToGuild(guildId);
        return reply;
    }
    case eGUILD_EXPLORE_OP::Join: {
        const auto team = findTeam(v[0].get());
        const Hero* hero = account.hero(v[1].get());
        if (team == exploration.teams.end() || !hero)
            return {.op = request.op, .result = kNoTeam};
        if (team->state != GuildExploreData::State::Exploring)
            return {.op = request.op, .result = kTeamFinished};
        // Each player may hold one seat in a team, even with another hero.
        if (std::ranges::any_of(team->seats, [&](const GuildExploreSeat& seat) { return seat.playerId == own; }))
            return {.op = request.op, .result = kAlreadyIn};
        const auto free =
            std::ranges::find_if(team->seats, [](const GuildExploreSeat& seat) { return seat.playerId == 0; });
        if (free == team->seats.end())
            return {.op = request.op, .result = kTeamFull};
        *free = seatOf(account, *hero);
        pushExplorationToGuild(guildId);
        return reply;
    }
    case eGUILD_EXPLORE_OP::Collect: {
        const auto team = findTeam(v[0].get());
        if (team == exploration.teams.end() || team->state != GuildExploreData::State::Finished ||
            collectedBy(exploration, team->teamId, own))
            return {.op = request.op, .result = kNoTeam};
        // Recorded before the items are given, so a repeated request fails the check above. The
        // team itself stays for the other members.
        exploration.collected.push_back({.playerId = own, .teamId = team->teamId});
        if (const auto* point = TABLES::ExplorePoint::find(team->pointId))
            for (const auto& item : point->rewardItems)
                if (item != 0)
                    player.AddItem(item, 1);
        // The reply does not list the items; the updated model is pushed to the client instead.
        pushModel(account);
        return reply;
    }
    }
    // Reached for an operation without a case above.
    return {.op = request.op, .result = kNoTeam};
}

void setBossHp(Command& command)
{
    Account& account = command.account();
    if (account.player().GetOrgID() == 0)
        Command::fail("the account is in no guild");
    Boss& boss = bossOf(account.player().GetOrgID(), kUsualEvent);
    // A negative number brings the boss back to full HP at the next look. With 0 the boss falls at
    // the end of the next fight, whatever that fight reports.
    boss.hp = command.number();
}

} // namespace

i64 raidDamageOfGuild(u32 guildId)
{
    // Looks the record up without creating one, so asking about a guild that has not met its boss
    // leaves nothing behind.
    const Boss* boss = bosses.find(guildId);
    return boss ? boss->damage : 0;
}

i32 raidRankOfGuild(u32 guildId)
{
    // Guilds with equal damage share a rank, as in placeOf of the contests, and a guild without
    // damage comes behind all that have some.
    const i64 own = raidDamageOfGuild(guildId);
    i32 rank = 1;
    for (const GuildOnRecord& other : everyGuild())
        if (other.record.guildId != guildId && raidDamageOfGuild(other.record.guildId) > own)
            ++rank;
    return rank;
}

i64 raidDamageOf(i64 playerId)
{
    const Member* member = members.find(playerId);
    return member ? member->damage : 0;
}

namespace {

// Placed after the public functions, in a second block of the same unnamed namespace, so the
// handlers defined above are still in reach.
const Area area = Area()
                      .answer(tellBoss)
                      .answer(buyAttempt)
                      .answer(beginFight)
                      .answer(endFight)
                      .answer(tellExploration)
                      .answer(exploreAct)
                      .control("guild boss hp", "N: the guild's boss has that much HP left", setBossHp);

} // namespace
} // namespace standin
