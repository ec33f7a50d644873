/*
 * Stores received mails by id and builds outgoing ones for handlers that are set elsewhere. The
 * addMail variants differ in whether they fill in a sender or an expiry, and each ends in
 * sendMail, which posts and then logs. Crystal amounts are first split into item mails, each of
 * which is posted and logged separately.
 */
#include "data/player/Player.h"

namespace {

constexpr uint32_t kMostPerMail = 65535;

struct CrystalItem {
    int itemId;
    uint32_t crystals;
};
// Must stay sorted by value, smallest first, because splitCrystals takes the first entry that
// fits.
constexpr CrystalItem kCrystalItems[] = {{1087, 1}, {1088, 10}, {1089, 100}, {1090, 1000}};

// Pays the amount out in the smallest items whose count still fits a mail.
template <class Send>
void splitCrystals(uint32_t amount, Send send)
{
    while (amount > 0) {
        // The last entry is left out of the search and so becomes the fallback when nothing fits.
        // For 655357, item 1088 covers at most 655350, so 6553 of item 1089 go out; the remaining
        // 57 follow as item 1087.
        const auto* item =
            std::find_if(std::begin(kCrystalItems), std::end(kCrystalItems) - 1,
                         [amount](CrystalItem entry) { return amount <= kMostPerMail * entry.crystals; });
        const uint32_t count = std::min(amount / item->crystals, kMostPerMail);
        send(item->itemId, static_cast<int>(count));
        amount -= count * item->crystals;
    }
}

template <class Mail>
const Mail* findMail(const std::map<int64_t, Mail>& mails, int64_t mailId)
{
    const auto found = mails.find(mailId);
    return found == mails.end() ? nullptr : &found->second;
}

} // namespace

void Player::AddOneMail(const MAILINFO_BASICTYPE& mail)
{
    // A mail with a known id replaces the stored one; ids of 0 or below are dropped.
    if (mail.mailId > 0)
        m_mails[mail.mailId] = mail;
}

void Player::AddOneMail(const MAILINFO_EXTTYPE& mail)
{
    if (mail.mailId > 0)
        m_extMails[mail.mailId] = mail;
}

const MAILINFO_BASICTYPE* Player::GetOneMail(int64_t mailId) const
{
    return findMail(m_mails, mailId);
}

const MAILINFO_EXTTYPE* Player::GetOneExtMail(int64_t mailId) const
{
    return findMail(m_extMails, mailId);
}

void Player::sendMail(void (*post)(const PlayerMail&), const PlayerMail& mail) const
{
    // Without a handler or a valid player id nothing is posted, and nothing is logged either.
    if (!post || GetGID() <= 0)
        return;
    post(mail);
    if (AddPlayerLogHandler)
        AddPlayerLogHandler(PointLogEventId::Mail, mail);
}

void Player::addMail(int itemId, int count, int textWord, const PointLog& log) const
{
    sendMail(AddMailHandle, {GetGID(), itemId, count, textWord, 0, {}, log});
}

void Player::addMailFriend(std::string_view sender, int itemId, int count, int textWord, const PointLog& log) const
{
    sendMail(AddMailFriendHandle, {GetGID(), itemId, count, textWord, 0, sender, log});
}

void Player::addMailTime(int itemId, int count, int textWord, int64_t expiry, const PointLog& log) const
{
    sendMail(AddMailTimeHandle, {GetGID(), itemId, count, textWord, expiry, {}, log});
}

void Player::addCrystalMail(uint32_t amount, int textWord, const PointLog& log) const
{
    splitCrystals(amount, [&](int itemId, int count) { addMail(itemId, count, textWord, log); });
}

void Player::addCrystalMailTime(uint32_t amount, int textWord, int64_t expiry, const PointLog& log) const
{
    splitCrystals(amount, [&](int itemId, int count) { addMailTime(itemId, count, textWord, expiry, log); });
}
