// The replies about the mail boxes.
#include "replies/Replies.h"

#include "data/player/MailInfoMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "screens/social/mail/CUIMail.h"
#include "session/Commands.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/MailRequests.h"

using uicontroler::CUIMail;
using Result = eTEST_ADD_ITEM_RESULT;

namespace {

// Keeps the mail model and the mail page in step with the server. List replies add the records
// that the model lacks and raise a hint for new ones, a notice either prompts a new request for
// the list or reports one attachment taken, and a bulk reply reports many at once. Mail lives in
// two boxes, goods and friendship, each with its own calls. An answer may span several frames:
// records are taken from each, and the lists are redrawn at the final one.
MailInfoMgr& mails()
{
    return GameObjs::GetPlayerInfoMgr().mail();
}

/// A record counts only with an id above 0, read as signed.
bool holdsMail(i64 mailId)
{
    return mailId > 0;
}

/// The page asks for the list as it opens, so what arrives is shown at once rather than after the next opening.
void showArrivals(const MsgHead& head)
{
    if (!head.isFinal())
        return;
    CUIMail::getInstance()->updateMailUI(eMAILSEND_TYPE::Goods);
    CUIMail::getInstance()->updateMailUI(eMAILSEND_TYPE::FriendShip);
}

// Only these three results have a message shown. MailGone is not among them because the callers
// treat it as a mail to be removed.
bool isShownFailure(Result result)
{
    return result == Result::BadItem || result == Result::BagFull || result == Result::BadCount;
}

} // namespace

void RespGetMailInfo(const GetMailInfoReply& reply)
{
    for (const MAILINFO_BASICTYPE& mail : reply.mails) {
        if (!holdsMail(mail.mailId))
            continue;
        if (mail.box() == eMAILSEND_TYPE::Goods) {
            // The order of the tests matters: a mail already held is not added again, and the hint
            // needs both a successful add and the new mark. A list that is sent twice therefore
            // raises no second hint.
            if (!mails().CheckSameMailItemInfo(mail.mailIndex()) && mails().AddMailInfo(mail) && mail.isNew)
                CUIMail::getInstance()->setGoodsHint(true);
        } else if (mail.box() == eMAILSEND_TYPE::FriendShip) {
            if (!mails().CheckSameFriendShipItemInfo(mail.mailIndex()) && mails().AddFriendShipInfo(mail) && mail.isNew)
                CUIMail::getInstance()->setFriendHint(true);
        }
    }
    showArrivals(reply.head);
}

void RespExtMailInfo(const ExtMailInfoReply& reply)
{
    // No box is tested here: these mails are checked against the goods box and raise its hint.
    for (const MAILINFO_EXTTYPE& mail : reply.mails) {
        if (!holdsMail(mail.mailId) || mails().CheckSameMailItemInfo(mail.mailIndex()))
            continue;
        if (mail.isNew)
            CUIMail::getInstance()->setGoodsHint(true);
        mails().AddExtMailInfo(mail);
    }
    showArrivals(reply.head);
}

void RespMailNotice(const MailNoticeReply& reply)
{
    // The notice's other fields are not read for a new mail; it only prompts a request for the
    // list.
    if (reply.kind == MailNoticeReply::Kind::NewMail) {
        SEND_COMMAND(RequestMailInfo);
        return;
    }
    if (reply.kind != MailNoticeReply::Kind::AttachmentTaken)
        return;
    // A taken attachment answers the request that took it as well as the notice's own name.
    if (reply.head.isFinal())
        GameLogic::Instance().RecvCommand("RespRecvMailItem");

    CUIMail* mail = CUIMail::getInstance();
    const auto result = static_cast<Result>(static_cast<int32_t>(reply.result));
    // MailGone counts as taken, so that the page drops a mail that is no longer there just as it
    // does after a success.
    const bool taken = result == Result::Ok || result == Result::MailGone;
    // A friendship mail is not part of the run, even while one is going on, and takes the single
    // path below.
    const bool inRun = reply.box == eMAILSEND_TYPE::Goods && mail->isRecvAllRunning();
    if (isShownFailure(result))
        mail->showErroeMessage(result);
    if (inRun) {
        if (taken)
            mail->delGoodsMailForRecvAll(reply.mailIndex, result);
        // A refusal ends only this mail's step: the run goes on, so that the page is not left masked.
        mail->continueRecvAllGoodsMail();
        return;
    }
    if (!taken)
        return;
    if (reply.box == eMAILSEND_TYPE::Goods)
        mail->delGoodsMailByIndex(reply.mailIndex, result);
    else if (reply.box == eMAILSEND_TYPE::FriendShip)
        mail->delFriendShipByIndex(reply.mailIndex, result);
}

void RespGetAllMail(const GetAllMailReply& reply)
{
    CUIMail* mail = CUIMail::getInstance();
    const eMAILSEND_TYPE box = reply.box;
    const bool known = box == eMAILSEND_TYPE::Goods || box == eMAILSEND_TYPE::FriendShip;
    // Ids and results run in parallel, entry i of one belonging to entry i of the other. An id of
    // 0 ends the list and a negative one is skipped, so 7, -1, 9, 0, 4 handles only 7 and 9. An
    // unknown box handles nothing.
    for (std::size_t i = 0; known && i < reply.mailIds.size(); ++i) {
        const i64 mailId = reply.mailIds[i];
        if (mailId == 0)
            break;
        if (mailId < 0)
            continue;
        // The page and the model look a mail up by the low 32 bits of its id.
        const auto mailIndex = static_cast<int32_t>(mailId);
        const auto result = static_cast<Result>(static_cast<int32_t>(reply.results[i]));
        const auto forget = [&] {
            if (box == eMAILSEND_TYPE::Goods)
                mails().DelMailInfo(mailIndex);
            else
                mails().DelFriendShipInfo(mailIndex);
        };
        if (result == Result::Ok) {
            if (box == eMAILSEND_TYPE::Goods)
                mail->delGoodsMailForRecvAll(mailIndex, result);
            else
                mail->delFriendShipForRecvAll(mailIndex, result);
            forget();
        } else if (result == Result::MailGone) {
            // The model alone forgets the mail; the page's removal call is made only for a
            // success.
            forget();
        } else if (isShownFailure(result)) {
            mail->showErroeMessage(result);
        }
    }
    if (reply.head.isFinal() && known)
        mail->updateMailUI(eMAILSEND_TYPE::Goods);
}
