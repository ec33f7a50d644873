// The replies about the arena.
#include "replies/Replies.h"

#include "battle/BattleRand.h"
#include "data/hero/Hero.h"
#include "data/hero/LineupBuffs.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "level/LevelManager.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/arena/CUIPVP.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ArenaRequests.h"
#include "ui/screen/Toast.h"

using uicontroler::CUIFormation;
using uicontroler::CUIPVP;

namespace {

enum class Word { FightRefused = 44553 };

constexpr int kFirstPlaceFlag = 329;
constexpr int kArenaTokenTimer = 1;
constexpr int kArenaMission = 18;
constexpr unsigned kAuraSeats = 5;

void closeFormation()
{
    auto* formation = CUIFormation::getInstance();
    // The refusal is passed on even when the formation screen is covered; only closing depends on
    // its being on top.
    formation->onLineupRefused();
    if (formation->isOnTop())
        formation->closeUI();
}

/// A fight that the server refused, or whose end it did not accept: the opponents have changed.
void refuseFight()
{
    showToast(Word::FightRefused);
    closeFormation();
    SEND_COMMAND(RequestGetPVPEnemyData);
}

// Copies the pointers, null ones included, so later changes to the seats do not alter the copy.
std::vector<Hero*> lineupOf(std::span<Hero* const> seats)
{
    return {seats.begin(), seats.end()};
}

enum class Fight { Live, Replay };

/// One frame per side sets up a fight, in either order, and the final one begins it.
template <std::uint16_t Command>
void takeSide(const ArenaSideFrame<Command>& frame, Fight fight)
{
    Player& player = GameObjs::player();
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    const PVPBattleResult& side = frame.side;
    // Starts from the stored pair, since a frame fills only one half. With the own side first, the
    // pair is stored as new own and old enemy, and the enemy's frame then completes it.
    PVPBattlePlayerDataType sides = GameObjs::getPVPBattlePlayerData();
    LevelManager& level = *LevelManager::getInstance();

    if (side.isOwnSide != 0) {
        // Clearing first leaves seats without a record empty. Seat numbers are kept, not closed
        // up: hero ids 7, 0, 9 fill seats 0 and 2.
        player.ClearEnrollHeros();
        for (int seat = 0; seat < kArenaSeatCount; ++seat) {
            const HeroProtocolTypes& record = side.heroes[seat];
            if (record.heroId == 0)
                continue;
            // A replay shows the heroes as they were then.
            Hero* hero = fight == Fight::Replay ? model.AddTemporaryHero(Hero::CreateExistedHero(record, nullptr))
                                                : model.GetHero(record.heroId);
            // The player's own heroes sit without an owner, live or replayed.
            if (hero)
                player.InsertEnrollHeros(hero, seat);
        }
        // A live hero is the model's own object and is used again from fight to fight, so this
        // state is cleared before the new buff is computed.
        for (Hero* hero : player.enrollHeroes())
            if (hero)
                hero->ClearRtPassive2();
        ComputePVPBuff(player.enrollHeroes(), side.buffKind);
        sides.own = {.name = std::string(side.name.view()), .battlePt = side.battlePt, .level = side.level};
        level.arenaResult(ECamp::Player) = side;
    } else {
        player.ClearEnrollEnemyHeros();
        for (int seat = 0; seat < kArenaSeatCount; ++seat) {
            const HeroProtocolTypes& record = side.heroes[seat];
            if (record.heroId == 0)
                continue;
            // Opponents are built from the record in both modes; only the player's own live heroes
            // are looked up by id.
            if (Hero* hero = model.AddTemporaryHero(Hero::CreateExistedHero(record, nullptr)))
                player.InsertEnrollEnemyHeros(hero, seat, 0);
        }
        for (Hero* hero : player.enrollEnemyHeroes(0))
            if (hero)
                hero->ClearRtPassive2();
        ComputePVPBuff(player.enrollEnemyHeroes(0), side.buffKind);
        sides.enemy = {.name = std::string(side.name.view()), .battlePt = side.battlePt, .level = side.level};
        level.arenaResult(ECamp::Enemy) = side;
    }
    GameObjs::setPVPBattlePlayerData(sides);
    if (!frame.head.isFinal())
        return;

    level.drops().Clear();
    level.result().Clear();
    const int battleId = GameObjs::getSelectBattleData().battleId;
    // Waits for the final frame, when both sides are seated; on the first one, the other list
    // could still hold an earlier fight's heroes.
    ComputeAura(player.enrollHeroes(), kAuraSeats);
    ComputeAura(player.enrollEnemyHeroes(0), kAuraSeats);
    ComputeBuff(player.enrollHeroes(), battleId);
    ComputeBuff(player.enrollEnemyHeroes(0), battleId);
    // Own seat 0 must hold a hero. Without one, the fight is dropped before the seeds and the game
    // state change.
    if (!player.GetEnrollHero(0)) {
        closeFormation();
        return;
    }
    // Both seeds come from the final frame, whichever side it carries, and are set before the game
    // state turns to InPlay.
    BattleRandSeed(0, side.seed0);
    BattleRandSeed(1, side.seed1);
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    GameLogic::Instance().SetGameStage(GameConst::GameStage::ArenaBattle, 0, false);
    // A replay stops here: it neither asks for new opponents nor counts towards the daily mission.
    if (fight == Fight::Replay)
        return;
    if (side.won == 1)
        SEND_COMMAND(RequestGetPVPEnemyData);
    player.countDailyMission(kArenaMission);
}

} // namespace

void RespGetPVPOwnerData(const GetPVPOwnerDataReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    CUIPVP& arena = *CUIPVP::getInstance();
    const PVPProtocolType& owner = reply.owner;

    std::vector<Hero*> defence;
    int serverSum = 0;
    for (const ArenaHeroEntry& seat : owner.heroes) {
        // An empty seat goes in as null so that list positions still match seats: ids 12, 0, 31
        // with points 400, 0, 350 give hero, null, hero and a sum of 750.
        defence.push_back(seat.heroId != 0 ? GameObjs::GetPlayerInfoMgr().GetHero(seat.heroId) : nullptr);
        serverSum += seat.battlePt;
    }
    arena.insertDefendHeros(std::move(defence));
    arena.setArenaID(static_cast<std::uint32_t>(owner.arenaId.get()));
    arena.setGainCrystal(reply.gains.crystals);
    arena.setGainMoney(reply.gains.gameMoney);
    arena.setGainPVPMoney(reply.gains.pvpMoney);

    player.SetPVPTopRank(owner.bestRank);
    player.SetPVPRank(owner.rank);
    player.SetPvpToken(reply.tokens);
    player.SetGameTimer(kArenaTokenTimer, reply.tokenTimer);
    if (owner.bestRank == 1 && !player.GetGameFlag(kFirstPlaceFlag))
        player.SetGameFlag(kFirstPlaceFlag, true);

    arena.checkBattlePower(serverSum);
    arena.updateEnemyData();
}

void RespGetPVPEnemyData(const GetPVPEnemyDataReply& reply)
{
    if (reply.result != 0)
        return;
    CUIPVP::getInstance()->setEnemyData({reply.enemies.begin(), reply.enemies.end()});
}

void RespSetDefHeroData(const SetDefHeroDataReply& reply)
{
    auto* formation = CUIFormation::getInstance();
    // On refusal the arena keeps its former defence, and the screen is not closed here.
    if (reply.result != 0)
        return formation->onLineupRefused();
    CUIPVP::getInstance()->insertDefendHeros(lineupOf(GameObjs::player().enrollHeroes()));
    if (formation->isOnTop())
        formation->closeUI();
}

void RespPVPBattle(const PVPBattleReply& reply)
{
    if (reply.result != 0)
        return refuseFight();
    takeSide(reply, Fight::Live);
}

void RespPVPBattleEnd(const PVPBattleEndReply& reply)
{
    if (reply.result != 0)
        return refuseFight();
    // Paying on the final frame alone credits the money once: three frames with 30 each would add
    // 30, not 90.
    if (reply.head.isFinal())
        GameObjs::player().AddPVPMoney(reply.pvpMoney);
}

void RespPVPRecordList(const PVPRecordListReply& reply)
{
    if (reply.result != 0)
        return;
    std::vector<PVPRecordView> records;
    // Entries without a positive id are left out: ids 5, 0, 8 give a list of two.
    for (const PVPRecordView& record : reply.records)
        if (record.recordId > 0)
            records.push_back(record);
    CUIPVP::getInstance()->SetRecordInfo(std::move(records));
}

void RespPlayPVPRecord(const PlayPVPRecordReply& reply)
{
    // Unlike a refused fight, a failed replay leaves the formation as it is and requests no
    // opponents.
    if (reply.result == 0)
        takeSide(reply, Fight::Replay);
}

void RespGetPVPReward(const GetPVPRewardReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    player.AddGameMoney(reply.gains.gameMoney);
    player.AddPVPMoney(reply.gains.pvpMoney);
    player.AddRealMoney(reply.gains.crystals);
    CUIPVP& arena = *CUIPVP::getInstance();
    // The gains are now in the player's balance, so the arena's waiting amounts go to zero, and do
    // so before updateData.
    arena.setGainCrystal(0);
    arena.setGainMoney(0);
    arena.setGainPVPMoney(0);
    arena.updateData();
}
