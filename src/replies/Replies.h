// Every reply handler. Each is defined in the file of its area and listed in "ReplyTables.cpp".
//
// By the time a handler runs, its frame has been read whole and, where the table says so, its command has been ended.
// What is left is to look at the result, apply a success to the model, and tell the screen.
#pragma once

#include "session/frames/ArenaFrames.h"
#include "session/frames/BattleFrames.h"
#include "session/frames/ChatFrames.h"
#include "session/frames/CrusadeFrames.h"
#include "session/frames/FriendFrames.h"
#include "session/frames/GuildFrames.h"
#include "session/frames/GuildRaidFrames.h"
#include "session/frames/HeroFrames.h"
#include "session/frames/ItemFrames.h"
#include "session/frames/LoginFrames.h"
#include "session/frames/MailFrames.h"
#include "session/frames/MissionFrames.h"
#include "session/frames/PlayerFrames.h"
#include "session/frames/RankFrames.h"
#include "session/frames/ShopFrames.h"

// The road to the game: LoginReplies.cpp
void RespConnectClose(const ConnectClosePush&);
// Takes the same frame type as RespConnectClose, and so the same command. The two can live side by
// side because this one stands in the chat table and the other in the game table. Listing both in
// one table would fail the static_assert on unique commands.
void RespChatConnectClose(const ConnectClosePush&);
// Stands in both tables, as RespGameServerLoginResp does, so it can run for either connection. A
// change here reaches the game log-in and the chat log-in alike.
void RespLoginServerValidate(const LoginServerValidateReply&);
void RespGameServerLoginResp(const GameServerLoginReply&);
void RespLoginDataSyncStatus(const LoginDataSyncStatusReply&);
void RespGlobalTimeSync(const GlobalTimeSyncPush&);
// Alone in this group in ending a command: its final frame releases the one awaiting
// "RespServerTime". The other log-in handlers are listed as PLAIN.
void RespServerTime(const ServerTimeReply&);
void RespHeartBeat(const HeartBeatFrame&);

// The player model, the turn of the day and the developer panel: SyncReplies.cpp
void RespRoleInfo(const RoleInfoPush&);
void RespPowerDataSync(const PowerDataSyncPush&);
void RespRoleLevelInfo(const RoleLevelInfoPush&);
void RespRoleGameFlagInfo(const RoleGameFlagInfoPush&);
void RespRoleGameCounterInfo(const RoleGameCounterInfoPush&);
void RespRoleGameTimerInfo(const RoleGameTimerInfoPush&);
void RespRoleHeroInfo(const RoleHeroInfoPush&);
// Runs once for each frame of the item list and acts on the bag with the final one, so a single
// call must not be taken for the whole list.
void RespRoleItemInfo(const RoleItemInfoPush&);
// A push by its type, yet listed with ANSWER: a final frame ends the command awaiting
// "RespPayData". RespDungeonData works the same way.
void RespPayData(const PayDataPush&);
void RespActivityData(const ActivityDataPush&);
void RespDungeonData(const DungeonDataPush&);
void RespPlayerOtherData(const PlayerOtherDataReply&);
// This reset and RespBuyGameMoneyReset end a command under their own names. The five resets below
// them are PLAIN and leave every waiting command alone.
void RespHeroSummonBoxReset(const HeroSummonBoxResetPush&);
void RespBuyGameMoneyReset(const BuyGameMoneyResetPush&);
void RespFriendDeleteReset(const FriendDeleteResetPush&);
void RespGiveHeartReset(const GiveHeartResetPush&);
void RespFriendbattleEnergyReset(const FriendBattleEnergyResetPush&);
void RespFriendBattleOpenReset(const FriendBattleOpenResetPush&);
void RespHelpHeroUseReset(const HelpHeroUseResetPush&);
void RespGMCommand(const GMCommandPush&);
// ANSWER turns the handler's own name into the text that RecvCommand gets. Renaming such a
// function therefore changes which command it ends, so the name that the request waits for has to
// change with it.
void RespAddItem(const AddItemReply&);
void RespAddGem(const AddGemReply&);
void RespTestSetVIP(const TestSetVIPReply&);
void RespCheckFlagCounterData(const CheckFlagCounterDataReply&);
void RespCheckBagData(const CheckBagDataReply&);
void RespCheckHeroData(const CheckHeroDataReply&);

// The player's character, name and head: ProfileReplies.cpp
void RespChooseCharacter(const ChooseCharacterReply&);
void RespSetPlayerName(const SetPlayerNameReply&);
void RespSetHeadIcon(const SetHeadIconReply&);
void RespSetHeadFrame(const SetHeadFrameReply&);

// Campaign battles and sweeps: BattleReplies.cpp
void RespBattleBegin(const BattleBeginReply&);
// Listed near the start of the game table, which is searched in order, so that the frames of a
// fight are found after few steps.
void RespBattleEnd(const BattleEndReply&);
void RespResendLastCommand(const ResendLastCommandReply&);
void RespBattlePlayCount(const BattlePlayCountReply&);
void RespGetTodayMostPower(const GetTodayMostPowerReply&);

// Summoning heroes and making them stronger: HeroReplies.cpp
void RespHeroSummon(const HeroSummonReply&);
// The frame type alone decides which command arrives here, through kCommandOf. Changing the
// parameter type moves the handler to another command, even if its name and its table entry stay
// as they are.
void RespHeroBox(const MSG_HEROBOX_GTOC&);
void RespHeroEquipItem(const HeroEquipItemReply&);
void RespHeroStarUp(const HeroStarUpReply&);
void RespHeroStepUp(const HeroStepUpReply&);
void RespHeroSkillLvUp(const HeroSkillLvUpReply&);
void RespHeroWakeUp(const HeroWakeUpReply&);
void RespGetHeroTalent(const GetHeroTalentReply&);
void RespReplaceTalent(const ReplaceTalentReply&);
void RespSetMinorResist(const SetMinorResistReply&);
void RespMinorResistUp(const MinorResistUpReply&);

// The bag, equip magic and rune stones: ItemReplies.cpp
void RespMixItems(const MixItemsReply&);
void RespUseItem(const UseItemReply&);
void RespSellItem(const SellItemReply&);
void RespEquipMagic(const EquipMagicReply&);
void RespEquipMagicWithDiamond(const EquipMagicWithDiamondReply&);
void RespSetHeroRuneStoneData(const SetHeroRuneStoneDataReply&);
void RespComposeRuneStone(const ComposeRuneStoneReply&);

// Shops, the market, energy, game money and mines: ShopReplies.cpp
void RespShopBuyItem(const ShopBuyItemReply&);
// PLAIN in the table because the name to end depends on the frame: a timed refresh ends
// "RespShopRefresh", the other known kinds end "RespShopMoneyRefresh". The handler calls
// RecvCommand itself.
void RespShopRefresh(const ShopRefreshReply&);
// Ends a command awaiting "RespShopOpen" although it takes a push. RespSoulStoneCurrency below it
// is PLAIN.
void RespShopOpen(const ShopOpenPush&);
void RespSoulStoneCurrency(const SoulStoneCurrencyPush&);
void RespMarketBuy(const MarketBuyReply&);
void RespGetMonthCard(const GetMonthCardReply&);
void RespGetInvestGem(const GetInvestGemReply&);
void RespBuyEnergy(const BuyEnergyReply&);
void RespBuyGameMoney(const MSG_BUYGAMEMONEY_GTOC&);
void RespRecoveryMagicMine(const MSG_RECOVERMAGICMINE_GTOC&);

// Missions, daily rewards, codes and the newbie guide's progress: MissionReplies.cpp
void RespMissionDone(const MissionDoneReply&);
void RespGetBonus(const GetBonusReply&);
void RespLoginReward(const LoginRewardReply&);
void RespGetTitleReward(const MSG_TITLEREWARD_GTOC&);
void RespGetTodayVipReward(const GetTodayVipRewardReply&);
// The table ends no command for this one, unlike its neighbours in the group, so a request that
// waits for its name is not released by the delivery.
void RespSetSpecFlag(const SetSpecFlagReply&);
void RespLogCourse(const LogCourseReply&);
void RespTimeActivityTrigger(const TimeActivityTriggerPush&);
void RespGiftCodeInput(const GiftCodeInputReply&);
void RespReferralCodeInput(const ReferralCodeInputReply&);

// The mail boxes: MailReplies.cpp
void RespGetMailInfo(const GetMailInfoReply&);
// Ends "RespMailInfo", as RespGetMailInfo does, and not its own name. A final frame of either kind
// releases a command waiting under that shared name.
void RespExtMailInfo(const ExtMailInfoReply&);
void RespMailNotice(const MailNoticeReply&);
void RespGetAllMail(const GetAllMailReply&);

// Friends, their heroes on loan and their battles: FriendReplies.cpp
void RespFriendInfo(const FriendInfoPush&);
void RespFriendInviter(const FriendInviterPush&);
void RespFriendData(const FriendDataReply&);
void RespInviterData(const InviterDataReply&);
void RespGetFriendRand(const GetFriendRandReply&);
void RespPlayerFriendData(const PlayerFriendDataReply&);
void RespInviteFriend(const InviteFriendReply&);
void RespReplyInvite(const ReplyInviteReply&);
void RespDelFriend(const DelFriendReply&);
// This push and the two after it are listed with ANSWER, so their final frames also go to
// RecvCommand under their own names.
void RespByInviteFriend(const ByInviteFriendPush&);
void RespByAddFriend(const ByAddFriendPush&);
void RespByDelFriend(const ByDelFriendPush&);
void RespGiveHeart(const GiveHeartReply&);
void RespGetFriendHeroData(const GetFriendHeroDataReply&);
void RespSetFriendHero(const SetFriendHeroReply&);
void RespGetFriendBattleData(const GetFriendBattleDataReply&);
// Shares the awaited name "RespGetFriendBattleData" with the handler above it, so whichever final
// frame comes first is the one that reports that name first.
void RespGetFriendBattleMyData(const GetFriendBattleMyDataReply&);

// The chat, gift eggs and reports: ChatReplies.cpp
void RespChatServerActiveResp(const ChatServerActiveReply&);
void RespChatMessage(const ChatMessagePush&);
void RespChangeChatChannel(const MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC&);
// The one entry of the chat table that ends a command. It does so through the same GameLogic
// instance that the game table uses.
void RespPlayerData(const MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC&);
// Listed in the chat table, so the frame is expected on the chat connection, whatever its type
// name suggests.
void RespGuildMessageList(const MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC&);
// From here to the end of the group the handlers belong to the game table, though they share a
// source file with the chat handlers. RespOpenEgg ends its command, the other two are PLAIN.
void RespSendEgg(const MSG_SEND_EGG_STOG_GTOC&);
void RespOpenEgg(const MSG_GET_EGG_STOG_GTOC&);
void RespReportPlayer(const ReportPlayerReply&);

// The crusade: CrusadeReplies.cpp
void RespFarWarBaseData(const FarWarBaseDataReply&);
void RespFarWarHelpHero(const FarWarHelpHeroReply&);
void RespFarWarEnemyHero(const FarWarEnemyHeroReply&);
void RespResetFarWar(const ResetFarWarReply&);
void RespFarWarBattleResult(const FarWarBattleResultReply&);
void RespFarWarBonus(const FarWarBonusReply&);
void RespFarWarAddFriend(const FarWarAddFriendReply&);
void RespFarWarAddOutHelp(const FarWarAddOutHelpReply&);
void RespFarWarWantAddHelp(const FarWarWantAddHelpReply&);
void RespFarWarStopOutHelp(const FarWarStopOutHelpReply&);
void RespFarWarPlayerAdd(const FarWarPlayerAddPush&);

// The arena: ArenaReplies.cpp
void RespGetPVPOwnerData(const GetPVPOwnerDataReply&);
void RespGetPVPEnemyData(const GetPVPEnemyDataReply&);
void RespSetDefHeroData(const SetDefHeroDataReply&);
void RespPVPBattle(const PVPBattleReply&);
void RespPVPBattleEnd(const PVPBattleEndReply&);
void RespPVPRecordList(const PVPRecordListReply&);
void RespPlayPVPRecord(const PlayPVPRecordReply&);
void RespGetPVPReward(const GetPVPRewardReply&);

// The arena rankings and the guild contests: RankReplies.cpp
void RespOpenRank(const OpenRankReply&);
void RespRankList(const RankListReply&);
// Ends "RespGuildRank", which differs from the function's name. Switching the entry to plain
// ANSWER would send "RespGuildRankList" instead, and a command waiting for the shorter name would
// not be matched.
void RespGuildRankList(const GuildRankListReply&);
void RespGetRankReward(const GetRankRewardReply&);
void RespGuildRankInfo(const GuildRankInfoPush&);

// The guild hall: GuildReplies.cpp
void RespGuildServerState(const GuildServerStatePush&);
void RespBaseGuildData(const BaseGuildDataReply&);
// A reply may come in several frames. The handler runs for each, while the command ends with the
// one whose head is final: of three frames, the first two arrive with the command still open.
void RespGuildMemberList(const GuildMemberListReply&);
void RespSetGuildInfo(const SetGuildInfoReply&);
void RespGuildContribute(const GuildContributeReply&);
void RespCreateGuild(const CreateGuildReply&);
void RespSearchGuild(const SearchGuildReply&);
void RespRecommandGuild(const RecommandGuildReply&);
void RespJoinGuild(const JoinGuildReply&);
void RespGuildApplicantList(const GuildApplicantListReply&);
void RespGuildApplicantAccept(const GuildApplicantAcceptReply&);
void RespGuildKickMember(const GuildKickMemberReply&);
void RespBreakupGuild(const BreakupGuildReply&);
void RespLeaveGuild(const LeaveGuildReply&);

// The guild's exploration map and its boss: GuildRaidReplies.cpp
void RespGuildGetExploreData(const GuildGetExploreDataReply&);
void RespGuildExploreAct(const GuildExploreActReply&);
// Ends a command under its own name although it is a push, like RespShopOpen and
// RespFarWarPlayerAdd.
void RespGuildExploreUpdate(const GuildExploreUpdatePush&);
void RespGuildBossData(const GuildBossDataReply&);
void RespBuyGuildBossToken(const BuyGuildBossTokenReply&);
void RespGuildBossBattleBegin(const GuildBossBattleBeginReply&);
void RespGuildBossBattleEnd(const GuildBossBattleEndReply&);
