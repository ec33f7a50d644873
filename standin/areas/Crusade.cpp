// The crusade's tower: each floor's three teams are the computer's players, stronger as the floors rise. The run,
// its teams and what they have left are kept with the account.
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/PlayerInfoMgr.h"
#include "session/frames/CrusadeFrames.h"
#include "standin/core/Area.h"
#include "standin/core/Command.h"

#include <algorithm>

namespace standin {
namespace {

// Runs a climb in which each floor's enemies are copied from the computer's players into the
// player's own data. The first look at the tower or a restart raises floor 1, and a fight that
// moves the run on raises the next floor. Replies read the teams back from the player, so
// raiseFloor has to come before any sending of them. Boxes are checked and paid separately from
// the fights.
constexpr int kPlayersPerFloor = 5;
constexpr int kBoxItem = 1076;         // every box holds these
constexpr int kBigBoxItem = 1098;      // the big boxes add sweep tickets
constexpr int kMoneyPerFloor = 20;     // crusade money
constexpr int kGoldPerBigFloor = 5000; // game money in a big box

bool isBigBox(int floor)
{
    return floor == 3 || floor == 6 || floor == 9 || floor == 10;
}

// Takes a snapshot of the rival with every hero at full health. A rival with fewer heroes than
// seats leaves the rest with hero id 0, which raiseFloor skips.
FarWarEnemyTeamData2 teamOf(Account& rival)
{
    FarWarEnemyTeamData2 team{};
    team.playerId = rival.id();
    team.name = FixedText<32>(rival.player().GetName());
    team.opponentValue = static_cast<u16>(rival.player().GetLv());
    const std::vector<Hero*> heroes = rival.model().strongestHeroes(kFarWarTeamSize);
    for (std::size_t seat = 0; seat < heroes.size(); ++seat) {
        team.seats[seat].hero = heroes[seat]->transferToHeroBaseDataType();
        team.seats[seat].hp = static_cast<i32>(heroes[seat]->GetMaxHp());
    }
    return team;
}

/// The weakest players guard the first floor; the strongest guard it instead when asked.
void raiseFloor(Account& account, int floor, bool strongest = false)
{
    Player& player = account.player();
    std::vector<Account*> rivals = computerPlayers();
    // Keeps just the front of the list, where the strongest stand; the minimum guards against a
    // list shorter than the number of teams.
    if (strongest)
        rivals.erase(rivals.begin() + std::min<std::ptrdiff_t>(kFarWarTeamCount, std::ssize(rivals)), rivals.end());
    // Teams of the previous floor must go first, since a wave without a rival is skipped below and
    // would otherwise keep its old team.
    player.clearFarWarEnemyData();
    u16 guard = 0;
    int best = -1;
    for (int wave = 0; wave < kFarWarTeamCount; ++wave) {
        // Counts back from the weak end, five players a floor, of whom three are used. With 100
        // players floor 1 gets 99, 98 and 97, floor 2 gets 94, 93 and 92, and floor 10 gets 54, 53
        // and 52.
        const std::ptrdiff_t index = strongest ? wave : std::ssize(rivals) - 1 - (floor - 1) * kPlayersPerFloor - wave;
        // With too few computer players the higher floors run off the front of the list, and those
        // waves stay empty.
        if (index < 0 || index >= std::ssize(rivals))
            continue;
        const FarWarEnemyTeamData2 team = teamOf(*rivals[index]);
        player.setFarWarEnemyData(wave, team);
        for (const auto& seat : team.seats) {
            // Finds the floor's most powerful hero over all its teams. Starting from -1 lets even
            // a hero of power 0 be chosen, and on a tie the earlier one stays.
            if (seat.hero.heroId != 0 && GetHeroBattlePT(seat.hero) > best) {
                best = GetHeroBattlePT(seat.hero);
                guard = seat.hero.heroId;
            }
        }
    }
    // Recorded under the floor's number; 0 if no team could be raised.
    player.setFarWarPowerHeroID(floor, guard);
}

void sendTeams(Account& account, int floor)
{
    const auto& teams = account.player().farWarEnemyTeams();
    for (int wave = 0; wave < kFarWarTeamCount; ++wave) {
        FarWarEnemyHeroReply reply{
            .battleLevel = static_cast<u8>(floor), .position = static_cast<u8>(wave), .team = teams[wave]};
        // Raised on the last team only, so the client knows the set is complete. Empty teams are
        // sent too.
        reply.head.flag = wave == kFarWarTeamCount - 1;
        account.send(reply);
    }
}

/// The first look at the tower begins the run.
void tellCrusade(Account& account, const FarWarDataRequest&)
{
    Player& player = account.player();
    bool began = false;
    // Level 0 means no run yet. The check for floor 1's box is borrowed here to learn whether the
    // player's level and the settings allow a crusade; its other refusals do not matter.
    if (player.farWarState().battleLevel == 0 && player.checkFarWarGetBonus(1) != FarWarBonusResult::LevelTooLow &&
        player.checkFarWarGetBonus(1) != FarWarBonusResult::NoSetting) {
        player.setFarWarBattleLV(1);
        account.model().farWarReset(false);
        raiseFloor(account, 1);
        began = true;
    }
    // Sent after the start above, so a new run already shows floor 1.
    account.send(FarWarBaseDataReply{.state = player.farWarState(), .wasReset = began});

    std::vector<FarWarHelpHeroReply::Unit> helpers;
    for (const FarWarHelpHeroDataType& helper : player.farWarHelpHeroes())
        if (helper.used())
            helpers.push_back({.helper = helper});
    account.sendPages(FarWarHelpHeroReply{}, &FarWarHelpHeroReply::units, helpers);
    sendTeams(account, player.farWarState().battleLevel);
}

FarWarBattleResultReply fightFloor(Account& account, const FarWarBattleResultRequest& request)
{
    Player& player = account.player();
    const FarWarSonsumeData left{
        .ownHeroes = request.ownHeroes, .helpHeroes = request.helpHeroes, .enemies = request.enemies};
    // A refused report changes nothing, and the reply repeats the floor where the run stands.
    if (const FarWarConsumeResult result = player.checkFarWarHeroConsume(left); result != FarWarConsumeResult::Ok)
        return {.result = code(result), .battleLevel = player.farWarState().battleLevel};
    // The player's own handling decides whether the floor is won, so a change of level is the sign
    // to raise new teams. Beyond the last floor the new level is still reported, but there is
    // nobody to raise.
    const int before = player.farWarState().battleLevel;
    player.handleFarWarHeroConsume(left);
    const int after = player.farWarState().battleLevel;
    if (after != before && after <= kFarWarStageCount)
        raiseFloor(account, after);
    return {.battleLevel = static_cast<u8>(after)};
}

void restart(Account& account, const ResetFarWarRequest&)
{
    Player& player = account.player();
    // A refusal is a single frame without teams; a success is one frame for each team.
    if (const FarWarResetResult result = player.checkResetFarWar(); result != FarWarResetResult::Ok)
        return account.send(ResetFarWarReply{.result = code(result)});
    player.handleResetFarWar();
    raiseFloor(account, 1);
    const auto& teams = player.farWarEnemyTeams();
    for (int wave = 0; wave < kFarWarTeamCount; ++wave) {
        ResetFarWarReply reply{.position = static_cast<u8>(wave), .team = teams[wave]};
        reply.head.flag = wave == kFarWarTeamCount - 1;
        account.send(reply);
    }
}

FarWarBonusReply openBox(Account& account, const FarWarBonusRequest& request)
{
    Player& player = account.player();
    const int floor = request.floor;
    if (const FarWarBonusResult result = player.checkFarWarGetBonus(floor); result != FarWarBonusResult::Ok)
        return {.result = code(result)};
    // The box is marked as taken before it is paid out.
    player.handleFarWarGetBonus(floor);
    FarWarBonusReply reply{.crusadeMoney = kMoneyPerFloor * floor};
    // One more for every three floors: 1 on floor 2, 2 on floor 3, 4 on floor 10.
    reply.items[0] = {kBoxItem, static_cast<u16>(1 + floor / 3)};
    if (isBigBox(floor)) {
        reply.items[1] = {kBigBoxItem, 2};
        reply.gameMoney = kGoldPerBigFloor;
    }
    // The reply itself is the list of what gets paid, so the client is shown just what the player
    // receives. Unused places have item id 0.
    for (const ItemProtocolTypes& entry : reply.items)
        if (entry.itemId != 0)
            player.AddItem(entry.itemId, entry.count);
    player.AddExpeditionMoney(static_cast<u32>(reply.crusadeMoney.get()));
    player.AddGameMoney(static_cast<u32>(reply.gameMoney.get()));
    return reply;
}

/// For a journey: the run stands at that floor, its teams fresh, and the boxes below it not yet taken.
void moveToFloor(Command& command)
{
    Account& account = command.account();
    const int floor = static_cast<int>(command.number());
    if (floor < 1 || floor > kFarWarStageCount)
        Command::fail("a floor is 1 to {}", kFarWarStageCount);
    const bool strongest = command.accept("strongest");
    account.player().setFarWarBattleLV(static_cast<u8>(floor));
    account.player().clearFarWarGetBonus();
    // Each pass replaces the teams but leaves its floor's strongest hero on record, so the lower
    // floors look climbed. The wanted floor must come last for its teams to remain.
    for (int below = 1; below < floor; ++below)
        raiseFloor(account, below);
    raiseFloor(account, floor, strongest);
}

const Area area = Area()
                      .answer(tellCrusade)
                      .answer(fightFloor)
                      .answer(restart)
                      .answer(openBox)
                      .control("crusade floor",
                               "N [strongest]: the run stands at floor N, guarded as usual or by the "
                               "three strongest players",
                               moveToFloor);

} // namespace
} // namespace standin
