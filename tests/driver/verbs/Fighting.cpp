// The verbs that begin a battle without its screens, as the formation screen and the replies would.

#include "battle/BattleManager.h"
#include "battle/BattleRand.h"
#include "battleview/units/Role.h"
#include "data/hero/Hero.h"
#include "data/hero/LineupBuffs.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "level/LevelManager.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/BattleRequests.h"
#include "tests/driver/Verb.h"

namespace drive {
namespace {

using GameConst::GameStage;

// Puts a battle together straight in the game's data and enters its stage without the screens
// before it. Each fight verb reads its own numbers, enrolls the player's strongest heroes, adds
// rivals where the battle needs them, and then seeds the random numbers and switches the stage.
// The optional "with COUNT" is read while enrolling, so a verb must have taken its other arguments
// by then. The expecting verbs poll the running battle.
constexpr int kRivalSeats = 5;

/// The strongest heroes, as many as there are seats unless the line goes on "with COUNT".
void enroll(const SelectBattleType& battle, int seats, Step& step)
{
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    Player& player = model.player();
    GameObjs::setSelectBattleData(battle);
    LevelManager::getInstance()->ResetLevel();
    player.ClearEnrollHeros();
    player.SetMaxEnrollHeroCounts(seats);
    // The count is taken from the line only if "with" stands next; the heroes fill the seats from
    // 0 in the order given.
    for (int seat = 0; Hero * hero : model.strongestHeroes(step.take("with") ? step.integer() : seats))
        player.InsertEnrollHeros(hero, seat++);
    // Comes after the seating, because the aura is worked out from the heroes who are enrolled.
    ComputeAura(player.enrollHeroes(), seats);
    model.InitEnrollHeroStatus();
}

Hero* newHero(int index, int level)
{
    // Goes round the first twenty records, so index 23 gives the same hero as index 3.
    const auto& record = TABLES::Hero::all()[index % 20];
    // A new hero is made only to get a full record for its id; the level is set in that record,
    // and the rival is then built from it.
    HeroProtocolTypes hero = Hero::CreateNewHero(record.id, nullptr)->toProtocolRecord();
    hero.level = level;
    Hero* rival = GameObjs::GetPlayerInfoMgr().AddTemporaryHero(Hero::CreateExistedHero(hero, nullptr));
    rival->initFarWarHP();
    return rival;
}

void enrollRivals(int teams, int level)
{
    Player& player = GameObjs::player();
    player.ClearEnrollEnemyHeros();
    player.SetMaxEnrollEnemyHeroCounts(kRivalSeats);
    player.clearFarWarEnemyData();
    // Starts out empty, so seats that no rival fills hold blank data.
    std::array<FarWarEnemyTeamData2, kFarWarTeamCount> crusadeTeams{};
    for (int index = 0; index < teams * kRivalSeats; ++index) {
        Hero* rival = newHero(index, level);
        // Teams are filled one after another: with five seats, index 7 is seat 2 of team 1.
        player.InsertEnrollEnemyHeros(rival, index % kRivalSeats, index / kRivalSeats);
        // The crusade's HUD names each wave after the team that the crusade holds.
        if (index / kRivalSeats < kFarWarTeamCount) {
            FarWarEnemyTeamData2& team = crusadeTeams[index / kRivalSeats];
            team.name = "Rival";
            team.opponentValue = static_cast<u16>(level);
            team.seats[index % kRivalSeats].hero = rival->transferToHeroBaseDataType();
            team.seats[index % kRivalSeats].hp = static_cast<i32>(rival->GetMaxHp());
        }
    }
    // Only as many teams are handed over as there are both rivals and places in the crusade.
    for (int wave = 0; wave < std::min(teams, kFarWarTeamCount); ++wave)
        player.setFarWarEnemyData(wave, crusadeTeams[wave]);
    GameObjs::setPVPBattlePlayerData({{player.GetName(), 1, player.GetLv()}, {"Rival", 1, level}});
}

// The last step of every fight verb; the heroes and the chosen battle must be in place before it.
void enter(Client& client, GameStage stage)
{
    // The same seed each time, set before the stage, lets a journey meet the same random numbers
    // on each run.
    BattleRandSeed(0, 1);
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    GameLogic::Instance().SetGameStage(stage, 0, false);
    client.waitFor(Client::busyWith);
}

void fightStage(Client& client, Step& step)
{
    // Values in braces are read from left to right, so the line gives type, chapter and step in
    // that order.
    SelectBattleType stage{LevelType{step.integer()}, step.integer(), step.integer()};
    // Each lookup may find nothing, and the null is carried down to the single check below.
    const auto* steps = findStageSet(stage.levelType, stage.chapterId);
    const auto* slot = steps ? steps->step(stage.step) : nullptr;
    const auto* battle = slot ? TABLES::BattleData::find(slot->battle) : nullptr;
    if (!battle)
        fail("there is no such stage");
    stage.battleId = battle->id;
    enroll(stage, battle->seatCount, step);
    SEND_COMMAND(RequestBattleBegin);
    // The request must be answered before the stage changes.
    client.waitFor(Client::busyWith);
    enter(client, GameStage::CampaignBattle);
}

void fightReplay(Client& client, Step& step)
{
    const int battleId = step.integer();
    // Level is read here, before enrolling looks for "with".
    enrollRivals(1, step.integer());
    enroll({.levelType = LevelType::ArenaReplay, .battleId = battleId}, kRivalSeats, step);
    enter(client, GameStage::ArenaBattle);
}

void fightCrusade(Client& client, Step& step)
{
    const int battleId = step.integer();
    const int level = step.integer();
    enrollRivals(kEnemyWaveCount, level);
    GameObjs::GetPlayerInfoMgr().farWarReset(false);
    // This index is one past the last rival's, so the mercenary comes from the next record in the
    // round.
    GameObjs::player().InsertEnrollMercenaryHeros(newHero(kEnemyWaveCount * kRivalSeats, level), 0);
    enroll({.levelType = LevelType::Crusade, .battleId = battleId}, kEnrollSeatCount, step);
    enter(client, GameStage::CrusadeBattle);
}

void fightRaid(Client& client, Step& step)
{
    const int battleId = step.integer();
    GameObjs::setSelectGuildBossData({.hp = step.integer()});
    enroll({.levelType = LevelType::GuildBoss, .battleId = battleId}, kEnrollSeatCount, step);
    enter(client, GameStage::RaidBattle);
}

void expectFight(Client& client, Step& step)
{
    const int wave = step.integer();
    client.waitFor([wave] {
        const BattleManager& fight = *BattleManager::GetInstance();
        // A battle whose units are still entering does not count as begun.
        const bool on = fight.IsRunning() && !fight.IsEnterPhase();
        const int now = LevelManager::getInstance()->wave();
        return on && now == wave ? "" : fmt::format("wave {} is {}being fought", now, on ? "" : "not ");
    });
}

void expectFront(Client& client, Step& step)
{
    const int member = step.integer();
    client.waitFor([member] {
        const int front = BattleManager::GetInstance()->GetRotationStart(BattleCamp::Team1);
        return front == member ? "" : fmt::format("member {} is in front", front);
    });
}

/// Where the mercenaries that have joined the fight stand on the battle layer.
void expectMercenaryAt(Client& client, Step& step)
{
    // Braces fix the order of reading, x before y; as arguments of a plain call the two could be
    // swapped.
    const engine::Vec2 place{static_cast<float>(step.integer()), static_cast<float>(step.integer())};
    client.waitFor([place]() -> std::string {
        const UnitList& mercenaries = BattleManager::GetInstance()->GetMercenaries();
        // Without this, an empty list would pass the loop below as if each mercenary stood in
        // place.
        if (mercenaries.empty())
            return "no mercenary fights";
        for (const auto& unit : mercenaries) {
            const auto* view = dynamic_cast<const Role*>(unit->view);
            // Up to two points off is accepted: 1 and 1 make about 1.4 and pass, 2 and 1 make
            // about 2.2 and do not. The first mercenary that fails is the one reported.
            if (!view || engine::length(view->getPosition() - place) > 2)
                return view ? fmt::format("a mercenary stands at {:.0f},{:.0f}", view->getPositionX(),
                                          view->getPositionY())
                            : "a mercenary has no view";
        }
        return "";
    });
}

void fillSp(Client&, Step&)
{
    for (Hero* hero : GameObjs::player().enrollHeroes())
        if (hero)
            hero->SetNowSp(hero->GetMaxSp());
}

const Verbs verbs{
    {"fight stage", "TYPE CHAPTER STEP [with COUNT]", "begins it with the strongest heroes", fightStage},
    {"fight replay", "BATTLE LEVEL [with COUNT]", "an arena replay against heroes of that level", fightReplay},
    {"fight crusade", "BATTLE LEVEL [with COUNT]", "three such teams, and one mercenary", fightCrusade},
    {"fight raid", "BATTLE HP [with COUNT]", "a boss with that much left", fightRaid},
    {"expect fight", "WAVE", "it has begun and is not yet decided", expectFight},
    {"expect front", "MEMBER", "the first of the three on the field, from 0", expectFront},
    {"expect mercenary at", "X Y", "every mercenary in the fight stands there on the battle layer", expectMercenaryAt},
    {"fill sp", "", "makes every super skill ready", fillSp},
};

} // namespace
} // namespace drive
