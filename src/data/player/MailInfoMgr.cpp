/*
 * Takes server mail records into two boxes, goods and friendship, and hands their rows to a mail
 * screen. A delivered mail first waits in its box's `received` or `fresh` list; a fill moves
 * waiting mail into `shown`, and the look-ups read `shown` alone. The templates here do the work
 * for both boxes, so the methods below mostly choose the box and the comparison. The `known` set
 * must stay in step with the three lists, so each path that drops a mail also erases its index.
 */
#include "data/player/MailInfoMgr.h"

#include "data/player/Bounds.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"

#include <utility>

namespace {

constexpr int kSenderWord = 564;

// The last second counts as expired: an expiry of 1000 is already past when the clock reads 1000.
bool hasExpired(int32_t expiry)
{
    return expiry <= GetLocalGameTimeT();
}

// Nothing here rejects a repeated index: a second copy would become a second row while `known`
// holds the index once. Ask CheckSameMailItemInfo or CheckSameFriendShipItemInfo first.
template <class Mail>
void deliver(MailBox<Mail>& box, const Mail& mail, bool isNew)
{
    (isNew ? box.fresh : box.received).push_back(mail);
    box.known.insert(mail.mailIndex);
}

// Fresh mail goes in after the sort and stays last, in order of arrival. With received expiries 50
// and 20 and a fresh one of 10, a first fill shows 20, 50, 10; the next fill without `more` sorts
// them to 10, 20, 50.
template <class Mail>
void fill(MailBox<Mail>& box, bool more, bool (*expiresSooner)(const Mail&, const Mail&))
{
    // The exchange empties the waiting list before the loop, so no mail can be shown twice. Mail
    // that expired while waiting loses its index too, but rows already shown are not tested again.
    const auto show = [&box](std::vector<Mail>& waiting) {
        for (const Mail& mail : std::exchange(waiting, {})) {
            if (hasExpired(mail.expiry))
                box.known.erase(mail.mailIndex);
            else
                box.shown.push_back(mail);
        }
    };
    // Rows already shown stay where they are when more are asked for; a new fill sorts the whole box afresh.
    if (more)
        std::ranges::stable_sort(box.received, expiresSooner);
    show(box.received);
    if (!more)
        std::ranges::stable_sort(box.shown, expiresSooner);
    show(box.fresh);
}

// The pointer leads into the deque, so use it before the next fill or deletion.
template <class Mail>
const Mail* shownAt(const MailBox<Mail>& box, int position)
{
    return holdsIndex(box.shown, position) ? &box.shown[position] : nullptr;
}

// Mail still waiting is not found, even though its index is known. On false, `mail` is left as it
// was.
template <class Mail>
bool copyShown(const MailBox<Mail>& box, int32_t mailIndex, Mail& mail)
{
    const auto found = std::ranges::find(box.shown, mailIndex, &Mail::mailIndex);
    if (found == box.shown.end())
        return false;
    mail = *found;
    return true;
}

// Removes the first match from one list at most, trying the shown rows first; an unknown index
// changes nothing.
template <class Mail>
void forget(MailBox<Mail>& box, int32_t mailIndex)
{
    const auto eraseFrom = [mailIndex](auto& list) {
        const auto found = std::ranges::find(list, mailIndex, &Mail::mailIndex);
        if (found == list.end())
            return false;
        list.erase(found);
        return true;
    };
    box.known.erase(mailIndex);
    if (!eraseFrom(box.shown) && !eraseFrom(box.received))
        eraseFrom(box.fresh);
}

} // namespace

// Equal expiries compare as equivalent, so the stable sort keeps them in their earlier order.
bool GoodsMailCompareClient(const MailItemInfo& a, const MailItemInfo& b)
{
    return a.expiry < b.expiry;
}

bool FriendShipCompareClient(const MailFriendShipInfo& a, const MailFriendShipInfo& b)
{
    return a.expiry < b.expiry;
}

// The box goes by mailIndex(), the low 32 bits of the server's id: 4294967301 becomes 5.
bool MailInfoMgr::AddMailInfo(const MAILINFO_BASICTYPE& record)
{
    if (hasExpired(record.expiry))
        return false;
    const std::string text = record.parameter.empty() ? ToWordString(record.textWord)
                                                      : composeUIWord(record.textWord, record.parameter.view());
    addGoods({record.mailIndex(), text, record.itemId, record.count, record.expiry}, record.isNew != 0);
    return true;
}

// Expiry is not tested on arrival here; an expired mail waits like the others until a fill drops
// it.
void MailInfoMgr::AddExtMailInfo(const MAILINFO_EXTTYPE& record)
{
    addGoods({record.mailIndex(), record.text.view(), record.itemId, record.count, record.expiry}, record.isNew != 0);
}

void MailInfoMgr::addGoods(const MailItemInfo& mail, bool isNew)
{
    deliver(m_goods, mail, isNew);
    if (isNew)
        ++m_newGoodsMailCount;
}

bool MailInfoMgr::AddFriendShipInfo(const MAILINFO_BASICTYPE& record)
{
    if (hasExpired(record.expiry))
        return false;
    const MailFriendShipInfo mail{
        .mailIndex = record.mailIndex(),
        .senderText = composeUIWord(kSenderWord, record.parameter.view()),
        .text = ToWordString(record.textWord),
        .itemId = record.itemId,
        .count = record.count,
        .expiry = record.expiry,
    };
    deliver(m_friendShip, mail, record.isNew != 0);
    return true;
}

void MailInfoMgr::OpenMailBox()
{
    PutMailToGoodsMailBox(false);
    PutMailToFriendShipBox(false);
}

// The new count goes back to 0 with either value of `more`, since both move the fresh list out.
void MailInfoMgr::PutMailToGoodsMailBox(bool more)
{
    fill(m_goods, more, GoodsMailCompareClient);
    m_newGoodsMailCount = 0;
}

void MailInfoMgr::PutMailToFriendShipBox(bool more)
{
    fill(m_friendShip, more, FriendShipCompareClient);
}

const MailItemInfo* MailInfoMgr::GetMailInfoByIndex(int position) const
{
    return shownAt(m_goods, position);
}

const MailFriendShipInfo* MailInfoMgr::GetFriendShipInfoByIndex(int position) const
{
    return shownAt(m_friendShip, position);
}

bool MailInfoMgr::GetMailInfoByMailIndex(int32_t mailIndex, MailItemInfo& mail) const
{
    return copyShown(m_goods, mailIndex, mail);
}

bool MailInfoMgr::GetFriendShipInfoByMailIndex(int32_t mailIndex, MailFriendShipInfo& mail) const
{
    return copyShown(m_friendShip, mailIndex, mail);
}

void MailInfoMgr::DelMailInfo(int32_t mailIndex)
{
    forget(m_goods, mailIndex);
}

void MailInfoMgr::DelFriendShipInfo(int32_t mailIndex)
{
    forget(m_friendShip, mailIndex);
}
