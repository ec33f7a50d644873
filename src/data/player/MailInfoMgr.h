// The player's two mail boxes as the mail screen shows them.
#pragma once

#include "data/player/MailRecords.h"

#include <deque>
#include <set>
#include <vector>

struct MailItemInfo {
    int32_t mailIndex = 0;
    FixedText<150> text{};
    uint16_t itemId = 0;
    uint32_t count = 0;
    int32_t expiry = 0; // game seconds
};

struct MailFriendShipInfo {
    int32_t mailIndex = 0;
    FixedText<100> senderText{};
    FixedText<100> text{};
    uint16_t itemId = 0;
    uint32_t count = 0;
    int32_t expiry = 0;
};

bool GoodsMailCompareClient(const MailItemInfo& a, const MailItemInfo& b);
bool FriendShipCompareClient(const MailFriendShipInfo& a, const MailFriendShipInfo& b);

// Mail waits in one of two lists until the screen asks for it, so that rows never move under the player's finger.
template <typename Mail>
struct MailBox {
    std::deque<Mail> shown;
    std::vector<Mail> received;
    std::vector<Mail> fresh; // sent with the new flag
    std::set<int32_t> known; // the mail indexes in all three

    int waitingCount() const { return static_cast<int>(received.size() + fresh.size()); }
};

class MailInfoMgr {
public:
    const MailBox<MailItemInfo>& goodsBox() const { return m_goods; }
    const MailBox<MailFriendShipInfo>& friendShipBox() const { return m_friendShip; }
    int newGoodsMailCount() const { return m_newGoodsMailCount; } // since the box was last filled

    bool CheckSameMailItemInfo(int32_t mailIndex) const { return m_goods.known.contains(mailIndex); }
    bool CheckSameFriendShipItemInfo(int32_t mailIndex) const { return m_friendShip.known.contains(mailIndex); }
    // False for mail that has expired.
    bool AddMailInfo(const MAILINFO_BASICTYPE& record);
    bool AddFriendShipInfo(const MAILINFO_BASICTYPE& record);
    void AddExtMailInfo(const MAILINFO_EXTTYPE& record);

    void OpenMailBox();
    void LoadRemainGoodsMail() { PutMailToGoodsMailBox(true); }
    void LoadRemainFriendShip() { PutMailToFriendShipBox(true); }
    // With `more`, the rows already shown keep their order.
    void PutMailToGoodsMailBox(bool more);
    void PutMailToFriendShipBox(bool more);

    // Null for a position outside the box.
    const MailItemInfo* GetMailInfoByIndex(int position) const;
    const MailFriendShipInfo* GetFriendShipInfoByIndex(int position) const;
    bool GetMailInfoByMailIndex(int32_t mailIndex, MailItemInfo& mail) const;
    bool GetFriendShipInfoByMailIndex(int32_t mailIndex, MailFriendShipInfo& mail) const;
    void DelMailInfo(int32_t mailIndex);
    void DelFriendShipInfo(int32_t mailIndex);

private:
    void addGoods(const MailItemInfo& mail, bool isNew);

    MailBox<MailItemInfo> m_goods;
    MailBox<MailFriendShipInfo> m_friendShip;
    int m_newGoodsMailCount = 0;
};
