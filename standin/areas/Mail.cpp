// The post office. Other areas send mail through the model: player.addMail(item, count, word) and its kin.
#include "session/frames/MailFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

constexpr int kKeptSeconds = 30 * kSecondsPerDay;

// Plain and worded mail draw from this one counter, so an id belongs to a single mail across both
// stores. discard and takeAttachment, which are given nothing but an id, rely on that.
Saved<i64> lastMailId("mail.lastId");

template <class Mail>
void deliver(Account& account, Mail mail, eMAILSEND_TYPE box)
{
    // The mail is a copy, completed here: it gets the next id, the mark of a new mail and, if its
    // expiry is 0, one that lies 30 days ahead. It is stored before the client hears of it.
    mail.mailId = ++*lastMailId;
    mail.isNew = 1;
    if (mail.expiry == 0)
        mail.expiry = static_cast<i32>(GetLocalGameTimeT() + kKeptSeconds);
    account.player().AddOneMail(mail);
    account.send(MailNoticeReply{.kind = MailNoticeReply::Kind::NewMail, .box = box, .mailIndex = mail.mailIndex()});
}

// The box is a template argument, so that each instance takes the mail alone, as the model's
// handles need. Mail for a player without an account is dropped silently.
template <eMAILSEND_TYPE Box>
void post(const PlayerMail& mail)
{
    if (Account* account = findAccount(mail.playerId))
        deliver(*account,
                MAILINFO_BASICTYPE{.boxKind = code(Box),
                                   .parameter = mail.sender,
                                   .itemId = mail.itemId,
                                   .count = mail.count,
                                   .expiry = static_cast<i32>(mail.expiry),
                                   .textWord = mail.textWord},
                Box);
}

void openPostOffice()
{
    Player::AddMailHandle = post<eMAILSEND_TYPE::Goods>;
    Player::AddMailTimeHandle = post<eMAILSEND_TYPE::Goods>;
    Player::AddMailFriendHandle = post<eMAILSEND_TYPE::FriendShip>;
}

// The id is deleted from both stores, so callers need not know which one holds it.
void discard(Player& player, i64 mailId)
{
    player.DelOneMail(mailId);
    player.DelOneExMail(mailId);
}

/// The mail that has not expired. From then on it no longer counts as new.
template <class Mail>
std::vector<Mail> handOut(Player& player, std::map<i64, Mail> stored)
{
    // The map came by value, so the loop walks a copy while discard and AddOneMail change the
    // player's own store.
    std::vector<Mail> live;
    for (auto& [mailId, mail] : stored) {
        // A mail whose expiry equals the present second has already expired.
        if (mail.expiry <= GetLocalGameTimeT()) {
            discard(player, mailId);
            continue;
        }
        // Copied before the mark is cleared: the client still sees the mail as new this once,
        // while the stored one no longer is. takeAll depends on the cleared mark.
        live.push_back(mail);
        mail.isNew = 0;
        player.AddOneMail(mail);
    }
    return live;
}

void listMail(Account& account, const MailInfoRequest&)
{
    Player& player = account.player();
    // The worded mail is gathered first because the plain mail's pages, which go out before it,
    // must say whether anything follows.
    const auto worded = handOut(player, player.GetAllExtMail());
    account.sendPages({}, &GetMailInfoReply::mails, handOut(player, player.GetAllMail()), Connection::Game,
                      worded.empty());
    if (!worded.empty())
        account.sendPages({}, &ExtMailInfoReply::mails, worded);
}

template <class Mail>
int take(Player& player, const Mail* mail)
{
    if (!mail || mail->expiry <= GetLocalGameTimeT())
        return code(eTEST_ADD_ITEM_RESULT::MailGone);
    // Any code but 0 is a refusal, and the mail then stays where it is for another try.
    if (const int refusal = code(player.mailRecvItemCheck(mail->itemId, mail->count)))
        return refusal;
    player.mailRecvItemResult(mail->itemId, mail->count);
    // Comes last, since it deletes the record that the pointer refers to.
    discard(player, mail->mailId);
    return 0;
}

int takeAttachment(Player& player, i64 mailId)
{
    const auto* mail = player.GetOneMail(mailId);
    // Plain mail is searched first, then worded. An id found in neither reaches take as null and
    // is answered with MailGone.
    return mail ? take(player, mail) : take(player, player.GetOneExtMail(mailId));
}

eMAILSEND_TYPE boxOf(const Player& player, i64 mailId)
{
    const auto* mail = player.GetOneMail(mailId);
    // Only plain mail is asked for its box; worded mail and unknown ids count as Goods.
    return mail ? mail->box() : eMAILSEND_TYPE::Goods;
}

MailNoticeReply takeOne(Account& account, const RecvMailItemRequest& request)
{
    // Read before the attachment is taken. Afterwards the mail is gone, and a friend's gift would
    // be reported under Goods.
    const eMAILSEND_TYPE box = boxOf(account.player(), request.mailId);
    return {.kind = MailNoticeReply::Kind::AttachmentTaken,
            .result = takeAttachment(account.player(), request.mailId),
            .box = box,
            .mailIndex = static_cast<i32>(request.mailId)};
}

GetAllMailReply takeAll(Account& account, const GetAllMailRequest& request)
{
    Player& player = account.player();
    // The ids are collected before anything is taken, because taking deletes mail from the stores
    // that gather walks through.
    std::vector<i64> mailIds;
    // The client cannot credit a mail that it has not been shown.
    const auto gather = [&](const auto& stored) {
        for (const auto& [mailId, mail] : stored) {
            if (!mail.isNew && boxOf(player, mailId) == request.box)
                mailIds.push_back(mailId);
        }
    };
    gather(player.GetAllMail());
    gather(player.GetAllExtMail());

    GetAllMailReply reply{.box = request.box};
    // The reply has a fixed number of places. Mail beyond them stays stored for the next request,
    // and a refused mail keeps its own result without stopping the rest.
    for (std::size_t i = 0; i < std::min(mailIds.size(), reply.mailIds.size()); ++i) {
        reply.mailIds[i] = mailIds[i];
        reply.results[i] = takeAttachment(player, mailIds[i]);
    }
    return reply;
}

void sendLetter(Command& command)
{
    // Values in a braced initializer are evaluated from left to right, so the first number is the
    // item, the second the count, and the rest the text. Reordering the fields would change the
    // command.
    deliver(command.account(),
            MAILINFO_EXTTYPE{.itemId = command.number(), .count = command.number(), .text = command.rest()},
            eMAILSEND_TYPE::Goods);
}

constexpr int kFriendShipWord = 565;

void sendFriendShip(Command& command)
{
    // The words are read in separate statements because C++ does not fix the order in which call
    // arguments are evaluated.
    const std::string sender = command.word();
    const auto itemId = static_cast<int>(command.number());
    const auto count = static_cast<int>(command.number());
    command.account().player().addMailFriend(sender, itemId, count, kFriendShipWord);
}

const Area area = Area()
                      .onStart(openPostOffice)
                      .answer(listMail)
                      .answer(takeOne)
                      .answer(takeAll)
                      .control("mail", "ITEM COUNT TEXT: sends the player a letter", sendLetter)
                      .control("friendship", "SENDER ITEM COUNT: a friend sends the player a gift", sendFriendShip);

} // namespace
} // namespace standin
