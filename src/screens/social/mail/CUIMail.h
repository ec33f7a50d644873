// The mail box: the goods and friendship mails that the server keeps for the player, and taking what they carry.
#pragma once

#include "data/player/MailInfoMgr.h"
#include "data/player/PlayerResults.h"
#include "ui/screen/Screen.h"

#include <deque>

class UIMail;

namespace uicontroler {

class CUIMail final : public Screen<CUIMail, UIMail, eUIName::Mail, FundLayerCUI> {
public:
    CUIMail() { setShowInfoBar(true); }

    // ---- Called by the replies.

    /// Either one also sets the home town's red point to the same value.
    void setGoodsHint(bool hint);
    void setFriendHint(bool hint);
    /// Moves the kind's waiting mails into its box and lists them. Only while there is a view.
    void updateMailUI(eMAILSEND_TYPE kind);
    void showErroeMessage(eTEST_ADD_ITEM_RESULT result);
    void delGoodsMailByIndex(int mailIndex, eTEST_ADD_ITEM_RESULT result);
    void delFriendShipByIndex(int mailIndex, eTEST_ADD_ITEM_RESULT result);
    void delGoodsMailForRecvAll(int mailIndex, eTEST_ADD_ITEM_RESULT result);
    void continueRecvAllGoodsMail();
    void delFriendShipForRecvAll(int mailIndex, eTEST_ADD_ITEM_RESULT result);
    /// Whether the answers of goods takes belong to a run over the whole box.
    bool isRecvAllRunning() const { return recvAllRunning_; }

    // ---- What the view reads.

    MailItemInfo getGoodsMailInfoByIndex(int position) const;
    MailFriendShipInfo getFriendShipInfoByIndex(int position) const;
    int nowGoodsMailCount() const;
    int nowFriendShipCount() const;
    int totalGoodsMailCount() const;
    int totalFriendShipCount() const;

    // ---- What the player does.

    void getMailInfo();
    void recvGoodsMail(int mailIndex);
    void recvFriendShip(int mailIndex);
    void startRecvAllGoodsMail();
    void recvAllFriendShip();

    void setAllHint();
    void closeAllHint();
    static bool checkIsHeroItem(int itemId);
    static bool checkHaveHero(int itemId);

    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;

private:
    struct Standing {
        int level = 0;
        int power = 0;
        int vipPoints = 0;
    };

    engine::Node* makeView() override;
    void logCourse();
    /// The local check, then the request; nothing goes out for a refusal.
    void askToTake(bool held, int itemId, uint32_t count, int mailIndex);
    static Standing standing();
    /// The level-up and VIP popups for what has risen since `before`.
    static void showRises(const Standing& before);
    void checkItemSummonHero(int itemId, bool hadHero);
    void darknessLightReelSummon(bool yes);
    bool checkDoneRecvAllGoodsMail() const { return recvAllQueue_.empty(); }
    void doneRecvAllGoodsMail();
    /// Whether the take was credited to the player.
    bool credit(int itemId, int count);

    bool goodsHint_ = false;
    bool friendHint_ = false;
    bool recvAllRunning_ = false;
    std::deque<MailItemInfo> recvAllQueue_;
    Standing recvAllStart_;
};

} // namespace uicontroler

void registerMailScreens();
