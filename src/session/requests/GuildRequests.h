// The encoders of the guild: its hall, its exploration map and its boss.
#pragma once

#include "session/frames/GuildRaidFrames.h"

bool RequestBaseGuildData();
bool RequestGuildMemberList();
bool RequestSetGuildInfo(const GuildFullData& guild);
bool RequestGuildContribute(int count);

/// Sends only the name and the emblem.
bool RequestCreateGuild(const GuildFullData& guild);
bool RequestSearchGuild(const GuildView& filter);
bool RequestRecommandGuild();
bool RequestJoinGuild(u32 guildId);
bool RequestGuildApplicantList();
bool RequestGuildApplicantAccept(i64 playerId, bool accept);
bool RequestGuildKickMember(i64 memberId);
bool RequestBreakupGuild();
bool RequestLeaveGuild();

bool RequestGuildGetExploreData();
/// `GuildExploreActRequest` says what the values mean to each operation.
bool RequestGuildExploreAct(eGUILD_EXPLORE_OP op, int a, int b, int c, int d, int e, int f, int g);

bool RequestGuildBossData();
bool RequestBuyGuildBossToken();
/// Fights the selected boss with the enrolled heroes.
bool RequestGuildBossBattleBegin();
bool RequestGuildBossBattleEnd(i64 hpLeft, u32 damage);
