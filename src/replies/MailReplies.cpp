// The replies about the mail boxes.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"
#include "session/GameLogic.h"

void RespGetMailInfo(const GetMailInfoReply&)
{
    NOT_BUILT("RespGetMailInfo");
}

void RespExtMailInfo(const ExtMailInfoReply&)
{
    NOT_BUILT("RespExtMailInfo");
}

void RespMailNotice(const MailNoticeReply& reply)
{
    if (reply.head.isFinal() && reply.kind == MailNoticeReply::Kind::AttachmentTaken)
        GameLogic::Instance().RecvCommand("RespRecvMailItem");
    NOT_BUILT("RespMailNotice");
}

void RespGetAllMail(const GetAllMailReply&)
{
    NOT_BUILT("RespGetAllMail");
}
