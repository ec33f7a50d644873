// The outcome of a fight: what the server is told, and what its answer grants.
#include "battle/BattleManager.h"
#include "battleview/units/Role.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "level/LevelManager.h"
#include "level/StageRewards.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ArenaRequests.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/CrusadeRequests.h"
#include "session/requests/GuildRequests.h"

#include <algorithm>

namespace {

// Seconds.
constexpr float kBeforeEnding = 2;
constexpr float kBeforeNextStage = 1;
constexpr float kBeforeNextTeam = 5;
constexpr float kBeforeNextPhase = 10;

void keepOwnHeroes(FarWarSonsumeData& left)
{
    // An empty seat is skipped but still counted, so a report entry always stands at its hero's
    // seat number.
    for (std::size_t seat = 0; seat < left.ownHeroes.size(); ++seat) {
        Hero* hero = GameObjs::player().GetEnrollHero(static_cast<int>(seat));
        if (!hero)
            continue;
        hero->SetNowHp(std::min(hero->GetNowHp(), hero->GetMaxHp()));
        const auto sp = static_cast<u16>(hero->GetNowSp());
        left.ownHeroes[seat] = {hero->GetID(), static_cast<std::int32_t>(hero->GetNowHp()), sp};
        hero->setFarWarHP(hero->GetNowHp(), false);
        hero->setFarWarMP(sp, false);
    }
}

// After a win every enemy is put down with 0 health and 0 sp, whatever the hero still holds. After
// a loss the current numbers are kept, also for waves that never came out.
void keepEnemies(FarWarSonsumeData& left, bool won)
{
    for (int wave = 0; wave < kFarWarTeamCount; ++wave) {
        for (int seat = 0; seat < kFarWarTeamSize; ++seat) {
            Hero* hero = GameObjs::player().GetEnrollEnemyHeros(seat, wave);
            if (!hero)
                continue;
            const u32 hp = won ? 0 : hero->GetNowHp();
            const auto sp = static_cast<u16>(won ? 0 : hero->GetNowSp());
            left.enemies[wave][seat] = {static_cast<std::int32_t>(hp), sp};
            hero->setFarWarHP(hp, false);
            hero->setFarWarMP(sp, false);
        }
    }
}

void spendHelpHeroes(FarWarSonsumeData& left, std::size_t count)
{
    Player& player = GameObjs::player();
    // A list of its own to walk, since the loop removes entries from the player's.
    const Player::FarWarHelpHeroList helpers = player.farWarHelpHeroes();
    // `spent` is both the tally and the next free slot, so the report has no gaps. With three used
    // helpers and a `count` of 2, the first two fill slots 0 and 1 and leave the player; the third
    // stays.
    for (std::size_t spent = 0; const FarWarHelpHeroDataType& helper : helpers) {
        if (!helper.used() || spent == count)
            continue;
        left.helpHeroes[spent++] = {helper.lenderId, helper.hero.heroId};
        player.removeFarWarHelpHeroByUserID(helper.lenderId);
    }
}

} // namespace

// What the fight reports

void LevelManager::PVELevelWin()
{
    Team2LeaveAnimation();
    checkMaxStage();
    // At wave 2 with a target of 3 the fight goes on; at wave 3 it is reported. It is also
    // reported as won before the target when team 1 has nobody left to go on.
    if (progress_.wave >= progress_.targetWave || BattleManager::GetInstance()->GetIsTeam1AllDead())
        return sendStageResult(true);
    restoreSpeed();
    after(kBeforeNextStage, &LevelManager::StageEndAnimation);
}

void LevelManager::PVPLevelWin()
{
    resetSpeed();
    takeSnapshot();
    sendArenaResult(true);
    // The ending is timed from here and does not wait for an answer, unlike that of a stage or
    // raid win, which starts in the answer's handler.
    after(kBeforeEnding, &LevelManager::RunWinActions);
}

void LevelManager::CrusadeLevelWin()
{
    restoreSpeed();
    if (progress_.wave < progress_.waveCount)
        return after(kBeforeNextTeam, &LevelManager::ComingNextWave);
    resetSpeed();
    SendCrusadeResult(true);
    after(kBeforeEnding, &LevelManager::RunWinActions);
}

void LevelManager::RaidLevelWin()
{
    restoreSpeed();
    if (progress_.raid.phase < progress_.raid.count) {
        for (Role* view : team2_.views)
            if (const Npc* npc = npcOf(*view); npc && npc->GetNpcKind() == ENpcKind::Boss)
                view->performNextPhase(progress_.raid.recordId);
        return after(kBeforeNextPhase, &LevelManager::StartingNextPhase);
    }
    resetSpeed();
    // SendRaidResult takes no outcome, so the caller has to set the flag first, as LevelLose does
    // too.
    result_.won = true;
    SendRaidResult();
}

void LevelManager::LevelLose()
{
    result_.won = false;
    // A stage or raid loss is just reported here, and its ending waits for a call to
    // LevelLoseServerResp. Crusade and arena make that call themselves, so their ending does not
    // depend on an answer.
    switch (type_) {
    case BattleLevelType::PVE: return sendStageResult(false);
    case BattleLevelType::Raid: return SendRaidResult();
    case BattleLevelType::Crusade: SendCrusadeResult(false); return LevelLoseServerResp();
    case BattleLevelType::PVP:
        takeSnapshot();
        LevelLoseServerResp();
        return sendArenaResult(false);
    case BattleLevelType::None: return;
    }
}

// What the server is told

void LevelManager::sendStageResult(bool won)
{
    using enum eBONUS_GAME;
    result_.won = won;
    const BattleEarnings earnings{drops_.collected(ENpcKind::Normal), drops_.collected(ENpcKind::Boss),
                                  result_.rewards};
    if (!won)
        return SEND_COMMAND(RequestBattleEnd, eCALL_RESULT::Lost, 0, None, 0, None, 0, earnings);

    // Coins that still lie on the ground are lost.
    result_.purse = progress_.purse;
    // The bonuses are worked out from the purse just copied, and grantRewards pays from the same
    // copy, so coins picked up after this report change neither.
    const auto [coins, crystals] = stageBonuses(result_.purse);
    SEND_COMMAND(RequestBattleEnd, eCALL_RESULT::Won, static_cast<u8>(BattleManager::GetInstance()->GetStars()),
                 coins.kind, coins.value, crystals.kind, crystals.value, earnings);
}

void LevelManager::sendArenaResult(bool won)
{
    result_.won = won;
    if (GameObjs::getSelectBattleData().levelType != LevelType::ArenaReplay)
        SEND_COMMAND(RequestPVPBattleEnd, won, arenaResult(ECamp::Player), arenaResult(ECamp::Enemy));
}

void LevelManager::SendCrusadeResult(bool won)
{
    result_.won = won;
    // Has to come before keepOwnHeroes, which caps health at the maximum it finds.
    clearLineupEffects();
    FarWarSonsumeData left;
    keepOwnHeroes(left);
    keepEnemies(left, won);
    spendHelpHeroes(left, nextMercenary_);
    SEND_COMMAND(RequestFarWarBattleResult, left);
}

void LevelManager::SendRaidResult()
{
    result_.purse = progress_.purse;
    const std::int64_t hpBefore = GameObjs::getSelectGuildBossData().hp;
    const Npc* boss = raidBoss();
    // Without a boss the health counts as unchanged and the damage is 0. From 900,000 down to
    // 650,000 the damage is 250,000; a negative difference is sent as 0.
    const std::int64_t hpLeft = boss ? boss->GetNowHp() : hpBefore;
    SEND_COMMAND(RequestGuildBossBattleEnd, hpLeft,
                 static_cast<u32>(std::clamp<std::int64_t>(hpBefore - hpLeft, 0, UINT32_MAX)));
}

// What its answer grants. After a reconnection an answer may come twice.

void LevelManager::PVELevelWinServerResp()
{
    // `exchange` sets the mark and returns its former value, so a second call leaves before
    // anything is granted again. The loss handler shares the mark.
    if (std::exchange(result_.answered, true))
        return;
    resetSpeed();
    setDemoEvent(ENewbieBattleEvent::LevelWon);

    Player& player = GameObjs::player();
    const SelectBattleType selected = GameObjs::getSelectBattleData();
    player.AddLevelJoinCount(selected.levelType, static_cast<u16>(selected.battleId));
    countStageMissions(player, selected.levelType);
    takeSnapshot();
    // Just the part above kEnergyToBegin is taken: a cost of kEnergyToBegin + 5 takes 5. The test
    // also keeps the subtraction from going below zero.
    if (const auto* battle = battleData(); battle && battle->energyCost > kEnergyToBegin)
        player.DelPower(battle->energyCost - kEnergyToBegin);
    // Replaces the energy that takeSnapshot stored, so it must follow that call. A power of 12 is
    // kept as 11, and 0 stays 0.
    result_.energy = std::max(static_cast<int>(player.GetPower()) - 1, 0);
    grantRewards();
    recordStageWin(player, selected, BattleManager::GetInstance()->GetStars());
    after(kBeforeEnding, &LevelManager::RunWinActions);
}

void LevelManager::RaidLevelWinServerResp()
{
    if (std::exchange(result_.answered, true))
        return;
    takeSnapshot(); // the victory's heads, and the level that a level-up is measured from
    grantRewards();
    after(kBeforeEnding, &LevelManager::RunWinActions);
}

void LevelManager::LevelLoseServerResp()
{
    // The layer is tested first, so a call without one does not use up the mark.
    if (!layer_ || std::exchange(result_.answered, true))
        return;
    resetSpeed();
    after(kBeforeEnding, &LevelManager::RunLoseActions);
}

void LevelManager::takeSnapshot()
{
    result_.members.clear();
    // Empty seats and heroes whose level has no row in the experience table are left out, so an
    // index into `result_.members` is not a seat number.
    for (const Actor* member : team1_.members) {
        const auto* hero = static_cast<const Hero*>(member);
        if (const auto* level = hero ? TABLES::Exp::find(hero->GetLv()) : nullptr)
            result_.members.push_back({hero->GetID(), hero->GetStepLv(), hero->GetStarLv(), hero->GetLv(),
                                       level->heroExp, static_cast<int>(hero->GetExp())});
    }
    result_.playerLevel = GameObjs::player().GetLv();
    result_.energy = static_cast<int>(GameObjs::player().GetPower());
}

// Needs takeSnapshot to have run, or the result screen would fill its bars from the levels after
// the reward. A fallen hero gains experience too, as the last loop asks only whether the seat is
// filled.
void LevelManager::grantRewards()
{
    Player& player = GameObjs::player();
    for (const auto& [itemId, count] : drops_.collectedCounts())
        player.AddItem(itemId, static_cast<u32>(count));
    player.IncExp(result_.rewards.playerExp);
    player.AddGameMoney(static_cast<u32>(result_.purse.gameMoney) + result_.rewards.gameMoney);
    player.AddRealMoney(static_cast<u32>(result_.purse.crystals));
    player.addBlueCrystal(static_cast<u32>(result_.purse.blueCrystals));
    for (Actor* member : team1_.members)
        if (member)
            static_cast<Hero*>(member)->IncExp(result_.rewards.heroExp);
}
