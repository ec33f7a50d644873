// The frames of the two mail boxes.
#pragma once

#include "data/player/MailRecords.h"
#include "session/frames/Frame.h"

/// Answered by pages of both kinds below; the one with the final flag ends it.
using MailInfoRequest = SequenceRequest<1753>;
struct GetMailInfoReply {
    Head<1754, 901> head{};
    std::array<MAILINFO_BASICTYPE, 14> mails{};
};
struct ExtMailInfoReply {
    Head<1759, 885> head{};
    std::array<MAILINFO_EXTTYPE, 5> mails{};
};

struct RecvMailItemRequest {
    Head<1755, 17> head{};
    Le32 sequence{};
    LeI64 mailId{};
};

/// Both the push that announces new mail and the answer to `RecvMailItemRequest`.
struct MailNoticeReply {
    enum class Kind : std::int32_t { NewMail = 0, AttachmentTaken = 1 };
    Head<1757, 21> head{};
    Le<Kind> kind{};
    LeI32 result{};
    Le<eMAILSEND_TYPE> box{};
    LeI32 mailIndex{};
};

struct GetAllMailRequest {
    Head<1756, 13> head{};
    Le32 sequence{};
    Le<eMAILSEND_TYPE> box{};
};
struct GetAllMailReply {
    Head<1758, 969> head{};
    Le<eMAILSEND_TYPE> box{};
    std::array<LeI32, 80> results{};
    std::array<LeI64, 80> mailIds{}; // 0 ends the list
};
static_assert(offsetof(GetAllMailReply, mailIds) == 329);
