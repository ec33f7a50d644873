#include "replies/ReplyTables.h"

#include "replies/Replies.h"
#include "session/GameLogic.h"

#include <algorithm>

namespace {

template <Frame T>
constexpr std::uint16_t commandOf(void (*)(const T&))
{
    return kCommandOf<T>;
}

/// The one place where received bytes become a frame: whatever a short one lacks reads as zero. The command ends
/// before the body is looked at, so that a refusal too releases the next one.
template <Frame T>
void deliver(void (*handler)(const T&), std::string_view endedReply, FrameBytes bytes)
{
    const T frame = readRecord<T>(bytes);
    if (!endedReply.empty() && frame.head.isFinal())
        GameLogic::Instance().RecvCommand(endedReply);
    handler(frame);
}

// The handler's final frame ends the command that awaits the given name, or its own. A PLAIN handler ends nothing,
// or decides for itself.
#define ANSWER_AS(handler, name)                                                                                       \
    MsgHandlerEntry                                                                                                    \
    {                                                                                                                  \
        commandOf(handler), [](FrameBytes bytes) { deliver(handler, name, bytes); }                                    \
    }
#define ANSWER(handler) ANSWER_AS(handler, #handler)
#define PLAIN(handler) ANSWER_AS(handler, "")

constexpr MsgHandlerEntry kGameEntries[] = {
    // The table is searched from its start, so it opens with the frames of every log-in and every fight.
    PLAIN(RespConnectClose),
    PLAIN(RespGameServerLoginResp),
    PLAIN(RespLoginServerValidate),
    PLAIN(RespRoleInfo),
    PLAIN(RespHeartBeat),
    PLAIN(RespRoleItemInfo),
    PLAIN(RespRoleHeroInfo),
    ANSWER(RespChooseCharacter),
    ANSWER(RespBattleBegin),
    ANSWER(RespBattleEnd),

    // The road to the game.
    PLAIN(RespLoginDataSyncStatus),
    PLAIN(RespGlobalTimeSync),
    ANSWER(RespServerTime),

    // The player model, the turn of the day and the developer panel.
    PLAIN(RespPowerDataSync),
    PLAIN(RespRoleLevelInfo),
    PLAIN(RespRoleGameFlagInfo),
    PLAIN(RespRoleGameCounterInfo),
    PLAIN(RespRoleGameTimerInfo),
    ANSWER(RespPayData),
    PLAIN(RespActivityData),
    ANSWER(RespDungeonData),
    ANSWER(RespPlayerOtherData),
    ANSWER(RespHeroSummonBoxReset),
    ANSWER(RespBuyGameMoneyReset),
    PLAIN(RespFriendDeleteReset),
    PLAIN(RespGiveHeartReset),
    PLAIN(RespFriendbattleEnergyReset),
    PLAIN(RespFriendBattleOpenReset),
    PLAIN(RespHelpHeroUseReset),
    PLAIN(RespGMCommand),
    ANSWER(RespAddItem),
    ANSWER(RespAddGem),
    ANSWER(RespTestSetVIP),
    PLAIN(RespCheckFlagCounterData),
    PLAIN(RespCheckBagData),
    PLAIN(RespCheckHeroData),

    // The player's character, name and head.
    ANSWER(RespSetPlayerName),
    ANSWER(RespSetHeadIcon),
    ANSWER(RespSetHeadFrame),

    // Campaign battles and sweeps.
    ANSWER(RespResendLastCommand),
    ANSWER(RespBattlePlayCount),
    ANSWER(RespGetTodayMostPower),

    // Summoning heroes and making them stronger.
    ANSWER(RespHeroSummon),
    ANSWER(RespHeroBox),
    ANSWER(RespHeroEquipItem),
    ANSWER(RespHeroStarUp),
    ANSWER(RespHeroStepUp),
    ANSWER(RespHeroSkillLvUp),
    ANSWER(RespHeroWakeUp),
    ANSWER(RespGetHeroTalent),
    ANSWER(RespReplaceTalent),
    ANSWER(RespSetMinorResist),
    ANSWER(RespMinorResistUp),

    // The bag, equip magic and rune stones.
    ANSWER(RespMixItems),
    ANSWER(RespUseItem),
    ANSWER(RespSellItem),
    ANSWER(RespEquipMagic),
    ANSWER(RespEquipMagicWithDiamond),
    ANSWER(RespSetHeroRuneStoneData),
    ANSWER(RespComposeRuneStone),

    // Shops, the market, energy, game money and mines.
    ANSWER(RespShopBuyItem),
    PLAIN(RespShopRefresh),
    ANSWER(RespShopOpen),
    PLAIN(RespSoulStoneCurrency),
    ANSWER(RespMarketBuy),
    ANSWER(RespGetMonthCard),
    ANSWER(RespGetInvestGem),
    ANSWER(RespBuyEnergy),
    ANSWER(RespBuyGameMoney),
    ANSWER(RespRecoveryMagicMine),

    // Missions, daily rewards, codes and the newbie guide's progress.
    ANSWER(RespMissionDone),
    ANSWER(RespGetBonus),
    ANSWER(RespLoginReward),
    ANSWER(RespGetTitleReward),
    ANSWER(RespGetTodayVipReward),
    PLAIN(RespSetSpecFlag),
    ANSWER(RespLogCourse),
    ANSWER(RespTimeActivityTrigger),
    ANSWER(RespGiftCodeInput),
    ANSWER(RespReferralCodeInput),

    // The mail boxes.
    ANSWER_AS(RespGetMailInfo, "RespMailInfo"),
    ANSWER_AS(RespExtMailInfo, "RespMailInfo"),
    ANSWER(RespMailNotice),
    ANSWER(RespGetAllMail),

    // Friends, their heroes on loan and their battles.
    ANSWER(RespFriendInfo),
    ANSWER(RespFriendInviter),
    ANSWER(RespFriendData),
    ANSWER(RespInviterData),
    ANSWER(RespGetFriendRand),
    ANSWER(RespPlayerFriendData),
    ANSWER(RespInviteFriend),
    ANSWER(RespReplyInvite),
    ANSWER(RespDelFriend),
    ANSWER(RespByInviteFriend),
    ANSWER(RespByAddFriend),
    ANSWER(RespByDelFriend),
    ANSWER(RespGiveHeart),
    ANSWER(RespGetFriendHeroData),
    ANSWER(RespSetFriendHero),
    ANSWER(RespGetFriendBattleData),
    ANSWER_AS(RespGetFriendBattleMyData, "RespGetFriendBattleData"),

    // The chat, gift eggs and reports.
    PLAIN(RespSendEgg),
    ANSWER(RespOpenEgg),
    PLAIN(RespReportPlayer),

    // The crusade.
    ANSWER(RespFarWarBaseData),
    ANSWER(RespFarWarHelpHero),
    ANSWER(RespFarWarEnemyHero),
    ANSWER(RespResetFarWar),
    ANSWER(RespFarWarBattleResult),
    ANSWER(RespFarWarBonus),
    ANSWER(RespFarWarAddFriend),
    ANSWER(RespFarWarAddOutHelp),
    ANSWER(RespFarWarWantAddHelp),
    ANSWER(RespFarWarStopOutHelp),
    ANSWER(RespFarWarPlayerAdd),

    // The arena.
    ANSWER(RespGetPVPOwnerData),
    ANSWER(RespGetPVPEnemyData),
    ANSWER(RespSetDefHeroData),
    ANSWER(RespPVPBattle),
    ANSWER(RespPVPBattleEnd),
    ANSWER(RespPVPRecordList),
    ANSWER(RespPlayPVPRecord),
    ANSWER(RespGetPVPReward),

    // The arena rankings and the guild contests.
    ANSWER(RespOpenRank),
    ANSWER(RespRankList),
    ANSWER_AS(RespGuildRankList, "RespGuildRank"),
    ANSWER(RespGetRankReward),
    PLAIN(RespGuildRankInfo),

    // The guild hall.
    PLAIN(RespGuildServerState),
    ANSWER(RespBaseGuildData),
    ANSWER(RespGuildMemberList),
    ANSWER(RespSetGuildInfo),
    ANSWER(RespGuildContribute),
    ANSWER(RespCreateGuild),
    ANSWER(RespSearchGuild),
    ANSWER(RespRecommandGuild),
    ANSWER(RespJoinGuild),
    ANSWER(RespGuildApplicantList),
    ANSWER(RespGuildApplicantAccept),
    ANSWER(RespGuildKickMember),
    ANSWER(RespBreakupGuild),
    ANSWER(RespLeaveGuild),

    // The guild's exploration map and its boss.
    ANSWER(RespGuildGetExploreData),
    ANSWER(RespGuildExploreAct),
    ANSWER(RespGuildExploreUpdate),
    ANSWER(RespGuildBossData),
    ANSWER(RespBuyGuildBossToken),
    ANSWER(RespGuildBossBattleBegin),
    ANSWER(RespGuildBossBattleEnd),
};

constexpr MsgHandlerEntry kChatEntries[] = {
    PLAIN(RespChatConnectClose),     PLAIN(RespGameServerLoginResp), PLAIN(RespLoginServerValidate),
    PLAIN(RespChatServerActiveResp), PLAIN(RespChatMessage),         PLAIN(RespChangeChatChannel),
    ANSWER(RespPlayerData),          PLAIN(RespGuildMessageList),
};

constexpr bool hasUniqueCommands(MsgHandlerTable table)
{
    return std::ranges::all_of(table, [table](const MsgHandlerEntry& entry) {
        return std::ranges::count(table, entry.command, &MsgHandlerEntry::command) == 1;
    });
}
static_assert(hasUniqueCommands(kGameEntries) && hasUniqueCommands(kChatEntries));

} // namespace

const MsgHandlerTable GameMsgHandlerTable = kGameEntries;
const MsgHandlerTable ChatMsgHandlerTable = kChatEntries;

void bindReplyTables()
{
    NetMessage::bindHandlerTables(GameMsgHandlerTable, ChatMsgHandlerTable);
}
