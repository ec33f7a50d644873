// The replies about the guild hall.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"
#include "screens/social/chat/CUIChat.h"
#include "session/GameObjs.h"

void RespGuildServerState(const GuildServerStatePush& push)
{
    GameObjs::setIsGuildOpen(push.isOpen != 0);
}

void RespBaseGuildData(const BaseGuildDataReply&)
{
    NOT_BUILT("RespBaseGuildData");
}

void RespGuildMemberList(const GuildMemberListReply&)
{
    NOT_BUILT("RespGuildMemberList");
}

void RespSetGuildInfo(const SetGuildInfoReply&)
{
    NOT_BUILT("RespSetGuildInfo");
}

void RespGuildContribute(const GuildContributeReply&)
{
    NOT_BUILT("RespGuildContribute");
}

void RespCreateGuild(const CreateGuildReply&)
{
    NOT_BUILT("RespCreateGuild");
}

void RespSearchGuild(const SearchGuildReply&)
{
    NOT_BUILT("RespSearchGuild");
}

void RespRecommandGuild(const RecommandGuildReply&)
{
    NOT_BUILT("RespRecommandGuild");
}

void RespJoinGuild(const JoinGuildReply&)
{
    NOT_BUILT("RespJoinGuild");
}

void RespGuildApplicantList(const GuildApplicantListReply&)
{
    NOT_BUILT("RespGuildApplicantList");
}

void RespGuildApplicantAccept(const GuildApplicantAcceptReply&)
{
    NOT_BUILT("RespGuildApplicantAccept");
}

void RespGuildKickMember(const GuildKickMemberReply&)
{
    NOT_BUILT("RespGuildKickMember");
}

void RespBreakupGuild(const BreakupGuildReply& reply)
{
    if (reply.result == 0) // the next guild's talk is asked for afresh
        uicontroler::CUIChat::getInstance()->clearGuildHistory();
    NOT_BUILT("RespBreakupGuild");
}

void RespLeaveGuild(const LeaveGuildReply& reply)
{
    if (reply.result == 0)
        uicontroler::CUIChat::getInstance()->clearGuildHistory();
    NOT_BUILT("RespLeaveGuild");
}
