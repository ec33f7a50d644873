// The friend screen's controller: friends and their battles as the server sends them, hearts, help heroes, and the
// three marks on the town's friend button.
#pragma once

#include "data/player/FriendRecords.h"
#include "data/player/PlayerTypes.h"
#include "session/frames/FriendFrames.h"
#include "ui/screen/Screen.h"

#include <array>
#include <span>

class UIFriend;

namespace uicontroler {

class CUIFriend final : public Screen<CUIFriend, UIFriend, eUIName::Friend, FundLayerCUI> {
public:
    enum FriendHintType { Battle = 0, GiveHeart = 1, Invite = 2 };
    enum FriendFrameType { BattlePage = 0, FriendPage = 1, HelperPage = 2 };

    static constexpr int kCacheSize = 50;
    static constexpr int kSlots = 4;

    CUIFriend();

    bool createUI() override;
    void reloadUIData() override;

    /// Asks anew for friends, friend battles and invitations.
    void checkFunc();
    void setFrame(FriendFrameType page);
    void setIsNeed(FriendHintType kind, bool need);
    bool hint(FriendHintType kind) const { return hints_[kind]; }

    // ---- Called by the replies.

    void addFriend(const FriendBaseDataType& base, const FriendInfoType& info);
    void delFriend(i64 playerId);
    void setMercenaryByIndex(int slot);
    void loadFriendInfo(bool last, std::span<const FriendInfoType> page);
    void loadFriendBattleData(bool last, std::span<const FriendBattleMsgType> records);
    void loadExploreTeamData(bool last, std::span<const int> heroIds);
    void updateFriendMedalCount();
    bool checkCanGiveHeart() const;

    // ---- What the view asks for.

    void giveHeartEvent(i64 playerId);
    void deleteFriendEvent(i64 playerId);
    void dispatchEvent(int slot, bool dispatch);
    int getIncome(const GlobalTime& since, int heroId) const;
    void enterBattle(i64 ownerId, int stageId);
    bool CheckIsSelected(int heroId) const;
    void getHeroID(int heroId, int slot);

    // ---- For tests.

    std::span<const FriendInfoType> friendCache() const { return friends_; }

private:
    engine::Node* makeView() override;
    void fillView();
    void openHeroPicker();
    static int bonusEntries(std::span<const FriendInfoType> friends);

    std::array<bool, 3> hints_{};
    std::array<FriendInfoType, kCacheSize> friends_{};
    std::array<FriendBattleMsgType, kCacheSize> battles_{};
    std::vector<int> busyHeroes_;
    int slotBeingFilled_ = -1;
};

/// The extra friend-battle entries that one active add-battle buff gives.
int friendBattleBonusPerBuff();
/// Whether a buff that ends then is still on; one that ends this second still counts.
bool buffActive(i64 end);
/// The entries allowed for a battle of this VIP level, bonus included; 3 and the bonus without a VIP record.
int friendBattleAllowance(int vipLevel, int bonus);

} // namespace uicontroler

void registerFriendScreens();
