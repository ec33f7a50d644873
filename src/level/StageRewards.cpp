/*
 * Carries the outcome of a battle over to the player's model: mission counts, progress, stars and
 * arena pay, and takes the temporary boosts off the heroes. For a win, recordStageWin either pays
 * for a computer opponent through getPVPReward or moves the stage progress on. getPVPReward and
 * stageBonuses work out amounts without changing the player, so their caller has to credit or
 * report the result.
 */
#include "level/StageRewards.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "level/LevelTypes.h"
#include "session/GameObjs.h"

namespace {

namespace Mission {
enum : int { AnyStage = 11, HelpHero = 17, EliteStage = 19, TimeHole = 23, HeroTrial = 25 };
}

/// The arena's computer opponents, counted from 1, have consecutive battles.
int npcOpponentOf(const SelectBattleType& battle)
{
    // Battle 230 is opponent 1 and battle 234 is opponent 5; a lower id gives zero or less.
    constexpr int kFirstBattle = 230;
    return battle.battleId - kFirstBattle + 1;
}

} // namespace

std::array<StageBonus, 2> stageBonuses(const LootPurse& purse)
{
    using enum eBONUS_GAME;
    // With 5 crystals and 30 blue ones the slot reports the 5 alone; with neither it reports 0
    // crystals.
    const bool blue = purse.crystals == 0 && purse.blueCrystals > 0;
    return {{{GameMoney, static_cast<u32>(purse.gameMoney)},
             {blue ? BlueCrystals : Crystals, static_cast<u32>(blue ? purse.blueCrystals : purse.crystals)}}};
}

void countStageMissions(Player& player, LevelType kind)
{
    if (CheckStoryBattleKind(kind) || kind == LevelType::FriendBattle)
        player.countDailyMission(Mission::AnyStage);
    else if (keepsProgress(kind))
        player.countDailyMission(isHeroTrial(kind) ? Mission::HeroTrial : Mission::TimeHole);
    // Stands apart from the chain above, so an elite win counts here besides whatever that chain
    // counted.
    if (kind == LevelType::Elite)
        player.countDailyMission(Mission::EliteStage);
}

void countHelpHeroMission(Player& player)
{
    for (int seat = 0; seat < kEnrollSeatCount; ++seat)
        if (player.enrollHeroUse(seat) == eHeroUsedType::Help)
            return player.countDailyMission(Mission::HelpHero);
}

void recordStageWin(Player& player, const SelectBattleType& stage, int stars)
{
    // An opponent without a table row is not paid, and the battle is then tested like any other
    // stage.
    if (stage.levelType == LevelType::ArenaNpc && TABLES::NPCReward::find(npcOpponentOf(stage))) {
        std::map<int, int> reward = getPVPReward(player, stage, true);
        player.AddRealMoney(static_cast<u32>(reward[RewardItem::Crystals]));
        player.AddPVPMoney(static_cast<u32>(reward[RewardItem::ArenaMoney]));
        // Each opponent has a timer of its own: opponent 5 uses the one 4 places after the first.
        player.SetGameTimer(GameTimer::FirstNpcChallenge + npcOpponentOf(stage) - 1,
                            static_cast<u32>(GetServerGameTimeT()));
    } else if (keepsProgress(stage.levelType)) {
        player.levelInfo().advanceProgress(stage.levelType, stage.chapterId, stage.step);
        player.levelInfo().addLevelResult({static_cast<std::int32_t>(stage.levelType),
                                           static_cast<u16>(stage.chapterId), static_cast<u8>(stage.step),
                                           static_cast<u8>(stars)});
    }
}

std::map<int, int> getPVPReward(const Player& player, const SelectBattleType& battle, bool won)
{
    const auto withBonus = [&](int money) {
        // The fraction is cut off: 25 coins at a factor of 1.5 pay 37.
        return static_cast<int>(static_cast<float>(money) * GetPVPBouns(&player));
    };

    if (battle.levelType == LevelType::Arena) {
        // The first bracket that reaches the rank is taken, so the table has to run upwards: with
        // brackets ending at 10 and 50, rank 11 takes the second. A rank past the last bracket
        // pays nothing.
        for (const auto& bracket : TABLES::PVPReward::all())
            if (std::int64_t{bracket.lastRank} >= player.GetPVPRank())
                return {{RewardItem::ArenaMoney, withBonus(won ? bracket.winArenaMoney : bracket.lossArenaMoney)}};
    } else if (battle.levelType == LevelType::ArenaNpc) {
        if (const auto* reward = TABLES::NPCReward::find(npcOpponentOf(battle)))
            return {{RewardItem::Crystals, reward->crystals}, {RewardItem::ArenaMoney, withBonus(reward->arenaMoney)}};
    }
    return {};
}

void clearLineupEffects()
{
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    // First, or the recalculations below would take a buff for the hero's own strength.
    for (const auto* heroes : {&model.heroes(), &model.temporaryHeroes()})
        for (const auto& hero : *heroes)
            hero->ClearRtBattleChangeProps();
    model.ClearRtPassive2();
    model.ClearBattlefieldBuff();
    model.ClearIncPercentHP();
}
