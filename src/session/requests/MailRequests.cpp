/*
 * Sends the mail requests on the game connection; `RequestRecvMailItem` passes its index on as the
 * frame's `mailId`, unconverted.
 */
#include "session/requests/MailRequests.h"

#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestMailInfo()
{
    return send(MailInfoRequest{});
}

bool RequestRecvMailItem(int mailIndex)
{
    return send(RecvMailItemRequest{.mailId = mailIndex});
}

bool RequestGetAllMail(eMAILSEND_TYPE box)
{
    return send(GetAllMailRequest{.box = box});
}
