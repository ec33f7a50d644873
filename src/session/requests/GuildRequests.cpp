/*
 * Sends the guild's requests on the game connection, adding what callers need not pass: the
 * player's own id, the selected boss and the enrolled lineup. Beginning and ending a boss battle
 * both read the stored boss selection, so it must stay the same from the start of the fight to its
 * report.
 */
#include "session/requests/GuildRequests.h"

#include "data/rules/GuildBossRules.h"
#include "session/GameObjs.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestBaseGuildData()
{
    return send(BaseGuildDataRequest{});
}

bool RequestGuildMemberList()
{
    return send(GuildMemberListRequest{});
}

bool RequestSetGuildInfo(const GuildFullData& guild)
{
    // Passes the whole record, unlike the creation of a guild.
    return send(SetGuildInfoRequest{.guild = guild});
}

bool RequestGuildContribute(int count)
{
    return send(GuildContributeRequest{.playerId = ownId(), .count = count});
}

bool RequestCreateGuild(const GuildFullData& guild)
{
    return send(CreateGuildRequest{.guild = {.name = guild.name.view(), .emblem = guild.emblem}});
}

bool RequestSearchGuild(const GuildView& filter)
{
    return send(SearchGuildRequest{.filter = filter});
}

bool RequestRecommandGuild()
{
    return send(RecommandGuildRequest{});
}

bool RequestJoinGuild(u32 guildId)
{
    // Only the guild's id is filled in; other members of the application, if it has any, keep
    // their defaults.
    return send(JoinGuildRequest{.application = {.guildId = guildId}});
}

bool RequestGuildApplicantList()
{
    return send(GuildApplicantListRequest{});
}

bool RequestGuildApplicantAccept(i64 playerId, bool accept)
{
    return send(GuildApplicantAcceptRequest{.playerId = playerId, .accept = accept});
}

bool RequestGuildKickMember(i64 memberId)
{
    return send(GuildKickMemberRequest{.playerId = memberId});
}

bool RequestBreakupGuild()
{
    return send(BreakupGuildRequest{});
}

bool RequestLeaveGuild()
{
    return send(LeaveGuildRequest{});
}

bool RequestGuildGetExploreData()
{
    return send(GuildGetExploreDataRequest{});
}

bool RequestGuildExploreAct(eGUILD_EXPLORE_OP op, int a, int b, int c, int d, int e, int f, int g)
{
    // The seven values keep the order of the parameters, so `a` lands at index 0 and `g` at index
    // 6.
    return send(GuildExploreActRequest{.op = op, .values = {a, b, c, d, e, f, g}});
}

bool RequestGuildBossData()
{
    return send(GuildBossDataRequest{.playerId = ownId()});
}

bool RequestBuyGuildBossToken()
{
    return send(BuyGuildBossTokenRequest{.playerId = ownId()});
}

bool RequestGuildBossBattleBegin()
{
    // The seats are read at this moment, so the lineup must be set before the call.
    return send(GuildBossBattleBeginRequest{
        .playerId = ownId(), .eventId = GameObjs::getSelectGuildBossData().eventId, .seats = enrolledSeats()});
}

bool RequestGuildBossBattleEnd(i64 hpLeft, u32 damage)
{
    const SelectGuildBossData boss = GameObjs::getSelectGuildBossData();
    // The damage goes twice, as it is and through `XORDamage`; both must come from the same
    // argument to agree.
    return send(GuildBossBattleEndRequest{.playerId = ownId(),
                                          .eventId = boss.eventId,
                                          .npcId = boss.npcId,
                                          .level = boss.level,
                                          .hpLeft = hpLeft,
                                          .damage = damage,
                                          .encodedDamage = XORDamage(GuildBossPlayerInfo{}, damage)});
}
