// The mail box's page: a tab of goods mails and one of friendship mails, each a list built fifteen rows at a time.
#pragma once

#include "data/player/MailInfoMgr.h"
#include "screens/social/mail/UIMailCom.h"
#include "ui/screen/View.h"

class UIMail final : public View {
public:
    struct Handlers {
        std::function<MailItemInfo(int position)> goodsAt;
        std::function<MailFriendShipInfo(int position)> friendShipAt;
        std::function<int()> goodsTotal;
        std::function<int()> friendShipTotal;
        std::function<int()> goodsInBox;
        std::function<int()> friendShipInBox;
        std::function<void(int mailIndex)> takeGoods;
        std::function<void(int mailIndex)> takeFriendShip;
        std::function<void(bool hint)> goodsHint;
        std::function<void(bool hint)> friendShipHint;
        std::function<void(eMAILSEND_TYPE kind)> loadMore;
        std::function<void()> takeAllGoods;
        std::function<void()> takeAllFriendShip;
    };

    explicit UIMail(Handlers handlers);

    void setGoodsHint(bool shown) { setShown(goodsDot_, shown); }
    void setFriendShipHint(bool shown) { setShown(friendShipDot_, shown); }
    /// Builds up to fifteen more rows of what the box holds.
    void updateGoodsMail() { loadRows(goods_); }
    void updateFriendShip() { loadRows(friendShip_); }
    void checkMailUI();
    void startCreateGoodsMailCom();
    void startCreateFriendShipCom();
    void clearGoodsMailCom();
    void deleteGoodsMail(int mailIndex) { deleteRow(goods_, mailIndex); }
    void deleteFriendShip(int mailIndex) { deleteRow(friendShip_, mailIndex); }
    /// The busy circle, and the mask over the list. While they are on, mail that arrives is listed under the mask.
    void setYellowCircleOnOff(bool on);

    static constexpr int kGoodsTab = 0;
    static constexpr int kFriendShipTab = 1;

private:
    void standBetweenTheBars();
    /// What the two tabs have each of.
    struct MailList {
        eMAILSEND_TYPE kind;
        engine::ScrollView* list;
        float rowPitch;
        std::vector<engine::Handle<engine::Node>> rows; // each a MailRow
        int built = 0;
        int target = 0;
        float nextY = 0;
        float innerHeight = 0;
        float removedHeight = 0;
    };

    void touchGoodsBoxBtn() { chooseTab(kGoodsTab); }
    void touchFriendShipBoxBtn() { chooseTab(kFriendShipTab); }
    void chooseTab(int tab);
    void touchClaimBtn();
    bool checkClaimBtnOn() const;
    void setClaimBtn(bool shown);
    void updateTotalCount();

    /// The row's look by the kind of the item it carries.
    static UIMailCom::MailComType getMailItemType(int itemId);
    MailList& listOf(int tab) { return tab == kGoodsTab ? goods_ : friendShip_; }
    int totalOf(const MailList& list) const;
    int inBoxOf(const MailList& list) const;
    void setHint(const MailList& list, bool hint);
    void loadRows(MailList& list);
    void createMailCom(MailList& list);
    void addRow(MailList& list);
    void touchRecvGoodsBtn(int mailIndex, int itemId, UIMailCom::MailComType type);
    void touchRecvFriendShipBtn(int mailIndex);
    void setComPositoin(MailList& list, bool sliding);
    void deleteRow(MailList& list, int mailIndex);
    void closeMaskLayout();
    void onScrolled(MailList& list, engine::ScrollView::Event event);
    void checkMailDelTime();
    /// Whether the last row looked at was removed.
    bool expire(MailList& list);
    void setMask(bool on);

    static MailRow* rowOf(const engine::Handle<engine::Node>& row) { return dynamic_cast<MailRow*>(row.get()); }

    Handlers handlers_;
    MailList goods_;
    MailList friendShip_;
    int tab_ = kGoodsTab;
    bool loadMore_ = true;
    bool claimingAll_ = false;
    engine::Widget* mask_;
    engine::Node* goodsDot_;
    engine::Node* friendShipDot_;
    Panel busy_;
};
