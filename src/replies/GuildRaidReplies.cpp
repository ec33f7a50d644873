// The replies about the guild's exploration map and its boss.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/rules/GuildBossRules.h"
#include "data/tables/Tables.h"
#include "level/LevelManager.h"
#include "level/StageRewards.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/boss/CUIGuildBoss.h"
#include "screens/guild/explore/CUIGuild_Explore.h"
#include "screens/guild/explore/CUIGuild_ExploreMap.h"
#include "screens/social/friend/CUIFriend.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

#include <algorithm>
#include <vector>

using uicontroler::CUIGuildBoss;

namespace {

// Handles the guild's exploration teams and the battles against its boss. Exploration answers pay
// the costs, count the mission and make a visible screen ask for fresh data. Boss data goes to
// CUIGuildBoss, and a battle start also sets the selected battle, the boss's state and the bounded
// rewards before the game enters play. The battle end counts the used attempt and lets the
// LevelManager's own result choose between win and loss.
enum class Word { BossDataFailed = 55078 };

constexpr int kExploreMission = 29;
constexpr int kNoBossBattle = 1;      // selected when no battle stands behind the boss's level
constexpr int kRaidLootCapacity = 10; // item ids in each of the raid's two loot arrays

// Codes 5 and 27 share one word.
constexpr Refusal kExploreRefusals[] = {
    {5, WordId{60984}}, {27, WordId{60984}}, {28, WordId{60981}}, {29, WordId{60982}}, {31, WordId{60983}},
};

bool bossScreenOnTop()
{
    return CUIGuildBoss::getInstance()->isOnTop();
}

// A template because the data reply and the battle-begin reply are different types that carry the
// same boss, player and event fields.
template <class Reply>
void giveBossData(const Reply& reply)
{
    CUIGuildBoss& screen = *CUIGuildBoss::getInstance();
    screen.setGuildBossInfo(reply.boss);
    screen.setGuildBossPlayerInfo(reply.player);
    screen.setEventID(reply.eventId);
}

/// The raid keeps ten item ids for each kind of enemy, whatever counts the server names: the rest does not fall.
LootList boundRaidLoot(const LootList& loot)
{
    LootList bounded{};
    int room = kRaidLootCapacity;
    // The room is shared by all entries in order. Counts of 4, 5 and 3 leave room for 6, then 1,
    // then 0, so they become 4, 5 and 1; entries after that stay empty.
    for (std::size_t i = 0; i < loot.size() && room > 0; ++i) {
        const int count = std::min<int>(loot[i].count, room);
        bounded[i] = {loot[i].itemId, static_cast<u16>(count)};
        room -= count;
    }
    return bounded;
}

} // namespace

void RespGuildGetExploreData(const GuildGetExploreDataReply& reply)
{
    if (reply.result != 0)
        return;
    // Two screens may want this reply: the exploration screen takes all teams, the friend screen
    // only the player's own heroes. Each is served only while it is showing.
    auto* explore = uicontroler::CUIGuild_Explore::getInstance();
    if (!explore->ishide())
        explore->setData(reply.teams.data(), static_cast<int>(reply.teams.size()), reply.head.isFinal());

    auto* friends = uicontroler::CUIFriend::getInstance();
    if (friends->ishide())
        return;
    // The seats of all teams are searched by player id, so the list holds just the heroes this
    // player has sent out. It may be empty and is passed on even then, together with the final
    // flag.
    const i64 own = GameObjs::player().GetGID();
    std::vector<int> heroIds;
    for (const GuildExploreData& team : reply.teams)
        for (const GuildExploreSeat& seat : team.seats)
            if (seat.playerId == own)
                heroIds.push_back(seat.heroId);
    friends->loadExploreTeamData(reply.head.isFinal(), heroIds);
}

void RespGuildExploreAct(const GuildExploreActReply& reply)
{
    if (reply.result != 0) {
        refused(reply.result.get(), kExploreRefusals, std::nullopt);
        return;
    }
    Player& player = GameObjs::player();
    if (reply.op == eGUILD_EXPLORE_OP::Start) {
        // A start closes the map and asks for the teams anew, since this reply does not carry
        // them.
        uicontroler::CUIGuild_ExploreMap::getInstance()->closeUI();
        uicontroler::CUIGuild_Explore::getInstance()->requestData();
        // The cost item comes from the point's table row; without a row no item is taken.
        if (const auto* point = TABLES::ExplorePoint::find(reply.pointId))
            player.DelItem(point->costItem, 1);
        // Only the slots from kFirstExtraSlot on cost crystals, and the amount is the one the
        // server names.
        if (reply.slot >= GuildExploreData::kFirstExtraSlot)
            player.DelRealMoney(static_cast<u32>(reply.crystals.get()));
    } else if (reply.op == eGUILD_EXPLORE_OP::Collect) {
        uicontroler::CUIGuild_Explore::getInstance()->showStory();
        player.countDailyMission(kExploreMission);
    }
}

void RespGuildExploreUpdate(const GuildExploreUpdatePush&)
{
    // The push brings no data to use; it only tells a visible screen to ask again, and a hidden
    // one is left alone.
    auto* explore = uicontroler::CUIGuild_Explore::getInstance();
    if (!explore->ishide())
        explore->requestData();
}

void RespGuildBossData(const GuildBossDataReply& reply)
{
    if (reply.result != 0) {
        // The failure is shown only to a player who is looking at the boss screen; otherwise it
        // passes without a message.
        if (bossScreenOnTop()) {
            showToast(Word::BossDataFailed);
            CUIGuildBoss::getInstance()->closeUI();
        }
        return;
    }
    giveBossData(reply);
    CUIGuildBoss::getInstance()->updateUI();
}

void RespBuyGuildBossToken(const BuyGuildBossTokenReply& reply)
{
    if (reply.result != 0)
        return;
    // The purchase is recorded even when the boss screen is no longer on top; only the redraw
    // depends on that.
    GameObjs::player().GuildBossBuyTimesResult();
    if (bossScreenOnTop())
        CUIGuildBoss::getInstance()->updateUI();
}

void RespGuildBossBattleBegin(const GuildBossBattleBeginReply& reply)
{
    if (reply.result != 0) {
        if (auto* formation = uicontroler::CUIFormation::getInstance(); formation->isOnTop())
            formation->closeUI();
        return;
    }
    giveBossData(reply);

    // The event and level the server answers with decide the battle, rather than an earlier
    // selection on the client.
    const int eventId = reply.eventId;
    const int level = reply.boss.level;
    const auto* battle = getGuildBossBattleData(eventId, level);
    // A level without a battle row falls back to kNoBossBattle, so the selection always holds an
    // id.
    GameObjs::setSelectBattleData(
        {.levelType = LevelType::GuildBoss, .battleId = battle ? battle->id.get() : kNoBossBattle});
    // The boss enters with the hit points from this reply.
    GameObjs::setSelectGuildBossData({.eventId = eventId,
                                      .npcId = static_cast<std::uint16_t>(getGuildBossNPCID(eventId, level)),
                                      .level = static_cast<std::uint16_t>(level),
                                      .hp = reply.boss.hp});

    const BattleRewards rewards{
        .playerExp = reply.playerExp, .heroExp = u32{reply.heroExp}, .gameMoney = reply.gameMoney};
    // Both loot lists are cut to the raid's capacity separately, so each may hold up to ten items.
    LevelManager::getInstance()->expectRewards(rewards, boundRaidLoot(reply.monsterLoot),
                                               boundRaidLoot(reply.bossLoot));

    Player& player = GameObjs::player();
    countHelpHeroMission(player);
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    uicontroler::CUIFormation::getInstance()->checkCompleteAnimationAndChangeScene();
}

void RespGuildBossBattleEnd(const GuildBossBattleEndReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    // The attempt is counted here at the end, for a win and a loss alike: a counter of 2 becomes
    // 3.
    player.SetGameCounter(GameCounter::GuildBossUsed, player.GetGameCounter(GameCounter::GuildBossUsed) + 1);
    LevelManager& level = *LevelManager::getInstance();
    if (level.result().won)
        level.RaidLevelWinServerResp();
    else
        level.LevelLoseServerResp();
}
