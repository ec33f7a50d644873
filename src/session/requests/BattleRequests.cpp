/*
 * Turns the campaign's battle actions into frames for the game connection. Beginning a battle
 * reads the stored selection and the player's lineup, ending it sends the outcome with the drops
 * packed into runs, and a sweep looks its stage up in the tables first. The guild boss encoder
 * takes its lineup from `enrolledSeats` too. A true return means that the frame was queued, not
 * that the server agreed.
 */
#include "session/requests/BattleRequests.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/Encoding.h"

#include <utility>

using namespace encoding;

namespace {

/// One entry for each run of equal ids. Runs that find no place are left out.
LootList countRuns(const std::vector<u16>& drops)
{
    LootList runs{};
    std::size_t used = 0;
    // No run can begin with 0, so this start makes the first real id open an entry before `used -
    // 1` is read below.
    u16 previous = 0;
    for (const u16 itemId : drops) {
        // The exchange records zeros as well, so a zero splits a run: 5, 5, 0, 5, 7 gives three
        // entries, 5 twice, 5 once and 7 once.
        const bool beginsRun = std::exchange(previous, itemId) != itemId;
        if (itemId == 0)
            continue;
        if (beginsRun) {
            // The list has a fixed size; once it is full, the next new run ends the count.
            if (used == runs.size())
                break;
            runs[used++].itemId = itemId;
        }
        ++runs[used - 1].count;
    }
    return runs;
}

// Null when the kind cannot be swept, the chapter has no stage set, or the set yields no such
// step.
const TABLES::StageStep* sweepableSlot(LevelType levelType, int chapterId, int step)
{
    if (!CheckStoryBattleKind(levelType) && !isHeroTrial(levelType))
        return nullptr;
    const auto* stageSet = findStageSet(levelType, chapterId);
    return stageSet ? stageSet->step(step) : nullptr;
}

} // namespace

bool RequestBattleBegin()
{
    const SelectBattleType battle = GameObjs::getSelectBattleData();
    return send(BattleBeginRequest{.levelType = battle.levelType,
                                   .chapterId = battle.chapterId,
                                   .step = static_cast<u8>(battle.step),
                                   .seats = enrolledSeats(),
                                   .ownerId = battle.ownerId});
}

bool RequestBattleEnd(eCALL_RESULT result, u8 stars, eBONUS_GAME kind1, u32 value1, eBONUS_GAME kind2, u32 value2,
                      const BattleEarnings& earnings)
{
    GameLogic::Instance().KeepLastCommand("RequestBattleEnd", kCommandOf<BattleEndRequest>);
    return send(BattleEndRequest{.result = result,
                                 .stars = stars,
                                 .bonuses = {{{kind1, value1}, {kind2, value2}}},
                                 .monsterLoot = countRuns(earnings.monsterDrops),
                                 .bossLoot = countRuns(earnings.bossDrops),
                                 .rewards = earnings.rewards});
}

bool RequestBattlePlayCount(LevelType levelType, int chapterId, int step, int count)
{
    const TABLES::StageStep* slot = sweepableSlot(levelType, chapterId, step);
    if (!slot) {
        // No reply will come, and the queue must not wait for one.
        GameLogic::Instance().RecvCommand("RespBattlePlayCount");
        return false;
    }
    // Reached only with a slot that was found, since the selection's battle comes from the table
    // row.
    GameObjs::setSelectRaidData({levelType, chapterId, step, slot->battle});
    return send(BattlePlayCountRequest{.levelType = levelType,
                                       .chapterId = chapterId,
                                       .step = static_cast<u8>(step),
                                       .count = static_cast<u8>(count)});
}

bool RequsetGetTodayMostPower()
{
    return send(GetTodayMostPowerRequest{});
}

BattleSeats enrolledSeats()
{
    const Player& player = GameObjs::player();
    // Seats without a hero stay value-initialised and keep their index, so heroes in seats 0 and 2
    // leave seat 1 blank between them.
    BattleSeats seats{};
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (const Hero* hero = player.GetEnrollHero(seat)) {
            // The server tells the player's own heroes, whose owner is 0, from borrowed ones by this owner.
            seats[seat] = {.ownerId = player.enrollHeroOwner(seat),
                           .heroId = hero->GetID(),
                           .use = static_cast<u8>(player.enrollHeroUse(seat)),
                           .battlePt = GetHeroBattlePT(hero->transferToHeroBaseDataType())};
        }
    }
    return seats;
}
