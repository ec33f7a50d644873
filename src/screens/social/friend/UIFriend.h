// The friend screen: four page buttons over the friend battles, the friend list, the help heroes and the way to the
// friend shop, with the counters, the marks and the countdown of the add-battle buff.
#pragma once

#include "data/player/FriendRecords.h"
#include "data/player/PlayerTypes.h"
#include "session/frames/FriendFrames.h"
#include "ui/screen/RowList.h"
#include "ui/screen/View.h"

#include <span>
#include <vector>

class UIFriend final : public View {
public:
    struct Handlers {
        std::function<void(i64 playerId)> giveHeart;
        std::function<void(i64 playerId)> deleteFriend;
        std::function<void(int slot, bool dispatch)> dispatch;
        std::function<int(const GlobalTime& since, int heroId)> income;
        std::function<void(i64 ownerId, int stageId)> enterBattle;
        /// Sets one of the controller's three marks: 0 battles, 1 hearts, 2 invitations.
        std::function<void(int kind, bool need)> hint;
        std::function<void()> openInvites;
        std::function<void()> openSearch;
        /// Puts the guide's sample player on top of the suggestions.
        std::function<void(const FriendInfoType& sample)> searchGuideSample;
    };
    enum EMercenaryIconType { Occupied = 0, Empty = 1 };

    static constexpr int kPages = 4;
    static constexpr float kPitch = 160;

    explicit UIFriend(Handlers handlers);
    ~UIFriend() override;

    void setOnActive();
    void setFrame(int page);
    int page() const { return page_; }
    void setVisible(bool visible) override;
    void startUpdate();
    void update(float seconds) override;
    void setVipLv(int vipLevel);
    void setFriendMedalCount(int points);
    void setBattleHint(bool shown) { setShown("UI_000_045_2", shown); }
    void setInviteHint(bool shown) { setShown("UI_000_045_1", shown); }
    void setGiveHeartHint(bool shown) { setShown("UI_000_045_3", shown); }
    void setBufferTime();

    // ---- The friend list page.

    void cleanupFriendVec();
    void addFriend(std::span<const FriendBaseDataType> bases, std::span<const FriendInfoType> infos, int count);
    void delFriend(i64 playerId);
    void delFriendByIndex(int index);
    const std::vector<FriendInfoType>& friendsShown() const { return friendInfos_; }

    // ---- The friend battle page.

    void cleanupBattleVec();
    void addBattle(std::span<const FriendBattleMsgType> records, int count);
    void delBattle(i64 ownerId);
    void delBattleByIndex(int index);
    bool setBattleTime(int index);
    void setBattleMaxChallengeCount(int index);
    int getFriendBuffBonusCount() const;
    const std::vector<FriendBattleMsgType>& battlesShown() const { return battles_; }

    // ---- The help hero page.

    void setMercenaryInfo(const MercenaryDataType& record, int slot);
    int helpHeroSlots() const { return static_cast<int>(helpers_.size()); }

private:
    void standBetweenTheBars();
    void touchPageBtn(int page);
    void setEditMode(bool on);
    void setFriendData(engine::Node* node, int index);
    void touchGiveBtn(i64 playerId);
    void touchGiveEveryOneBtn();
    void touchToolBtn();
    void touchDeleteBtn(i64 playerId);
    void touchInviteBtn();
    void touchSearchBtn();
    void touchBufferPic();
    void updateFriendCount();
    /// The battle and the friend list say so while they are empty.
    void showEmptyNotes();
    bool someHeartLeft() const;

    engine::Node* makeBattleRowNode(int index);
    void setBattleData(engine::Node* node, int index);
    void touchBattleBtn(i64 ownerId);
    /// The answer to the entry question: yes starts the battle of each battle shown of that owner.
    void enterBattle(bool yes, i64 ownerId);
    void updateBattleIcon();

    engine::Node* makeMercenaryIcon(int slot);
    static float helperPitch();
    Panel helperIcon(int slot) const;
    void changeMercenaryIconType(int slot, EMercenaryIconType kind);
    void showMercenary(int slot);
    void updateMercenayIcon();
    void touchDispatchBtn(int slot);
    void touchRejoinBtn(int slot);
    std::string guardedTimeText(const GlobalTime& since) const;

    Handlers handlers_;
    int page_ = 0;
    bool editMode_ = false;
    int friendLimit_ = 20;
    std::vector<FriendBaseDataType> friendBases_;
    std::vector<FriendInfoType> friendInfos_;
    std::vector<FriendBattleMsgType> battles_;
    std::vector<MercenaryDataType> helpers_;
    RowList friendRows_;
    RowList battleRows_;
    RowList helperRows_;
    engine::Text* buffLabel_;
    engine::Text* buffCountdown_;
};
