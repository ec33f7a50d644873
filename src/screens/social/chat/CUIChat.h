// The chat: the chat user, channels, the pages of the window and what waits for them, whispers, text links, the
// blacklist and its files, gift eggs and the card of another player. Outside the stack, so it survives every scene.
#pragma once

#include "data/player/FriendRecords.h"
#include "data/time/GameTime.h"
#include "screens/social/chat/UIChat.h"
#include "session/frames/ChatFrames.h"
#include "ui/screen/Screen.h"

#include <deque>

namespace uicontroler {

// Keeps the chat's state between visits to its window and turns messages into rows. A message
// travels as one Record: rowTask picks the kind of row, the view reports how many rows it took,
// and the page's water number grows by that count. Text links and shown eggs remember the water
// number of their row and are forgotten once it lies too far back. setQEVID has to come before the
// two files are loaded or saved, because the chat user's id is part of their names. Dialogs answer
// later, so what they ask about waits in members.
class CUIChat final : public Screen<CUIChat, UIChat, eUIName::Chat, StandaloneCUI> {
public:
    using Record = MSG_CHAT_SEND_MSG_CHATTOC_CHATTOSOCIAL_SOCIALTOCHAT;
    using Page = UIChat::EUIChannelPageType;

    // Decides what onTouchLink does with a tap: ask for the player's card, go to the friend
    // battles, or offer help in the crusade.
    enum class EUIChatTextLinkType { None = 0, Player = 1, Friend = 2, CrusadeHelp = 3 };
    // The first two also go to the ticker. ConsumGemEvent does not, and it needs five numbers to
    // be composed at all.
    enum class EChatSystemMessageType { ChannelEntered = 1, ChatOffline = 2, ConsumGemEvent = 3 };

    // One tappable stretch of text. waterNo is the page's number at the moment of saving, which is
    // the row about to be added, and it decides when the link is dropped.
    struct TextLinkData {
        int linkId = 0;
        EUIChatTextLinkType type = EUIChatTextLinkType::None;
        int waterNo = 0;
        std::int64_t targetId = 0;
        std::string name;
    };

    // An egg and the state of its picture. The server's record stays with it because its expiry is
    // compared with the clock on a tap and by the timer.
    struct EggEntry {
        UIChat::EUIEggStatusType state = UIChat::EUIEggStatusType::Unopened;
        MSG_SEND_EGG_STOG_GTOC record{};
        int waterNo = -1; // until its row is shown
    };

    // A snapshot taken when the player was blocked. Blocking the same player again does not
    // refresh it.
    struct BlacklistEntry {
        std::int64_t playerId = 0;
        int headIcon = 0;
        int headFrame = 0;
        FixedText<32> name{};
        int level = 0;
        FixedText<52> guildName{};
    };

    struct WhisperCandidate {
        std::int64_t id = 0;
        std::string name;
    };

    static constexpr std::size_t kUnreadKept = 20;
    static constexpr std::size_t kRecentChannels = 5;
    // The highest water number and the highest link id; both go on with 1 after it.
    static constexpr int kWaterWrap = 99'999'999;
    // How many rows back a link or a shown egg may lie before it is forgotten: at 20 it is still
    // kept, at 21 it goes.
    static constexpr int kLinkReach = 20;
    static constexpr float kHeartBeatSeconds = 25;
    static constexpr int kHighestChannel = 9999;

    CUIChat();
    ~CUIChat() override;

    // ---- The session.

    void setQEVID(std::int64_t chatUserId) { chatUserId_ = chatUserId; }
    std::int64_t chatUserId() const { return chatUserId_; }
    void loadChatSaveDataAfterConnect();
    int getChannelID() const;
    void scheduleChatServerHeartBeat(bool on);
    void sendHeartBeatToChatServer(float);
    void onChangeScene();
    /// The player left the guild or broke it up.
    void clearGuildHistory() { guildHistoryLoaded_ = false; }

    // ---- The window.

    bool openUI() override;
    void closeUI() override { hideUI(true); }
    void hideUI(bool hide) override;
    bool getIsOpen() const;
    bool ishide() override { return !getIsOpen(); }

    void setChatType(int page);
    void onTouchChannelPageTypeBtn(int page);
    void setUnshowMessages();
    void addMessage(int page, const Record& record);

    // ---- Messages.

    void receiveMessage(Record record, bool toTicker);
    void receiveGuildMessage(const MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC& reply);
    void onSendMessage(const std::string& text);
    void onTouchStickerImage(int stickerId);
    void deleteOneNormalChannelUnreadMessage();
    void deleteOneGuildChannelUnreadMessage();
    void deleteOneWhisperChannelUnreadMessage();

    // ---- Channels.

    void onChangeNormalChannel(int channel);
    void setChatChannel(const MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC& reply);
    void onTouchOpenSearchChannelWindowBtn();
    void setCommonUseChannelList();
    void onTouchSwitchStickerWindowVisibleBtn();
    int currentChannel() const { return channel_; }
    const std::vector<int>& recentChannels() const { return recentChannels_; }

    // ---- Whispers.

    void onTouchOpenWhisperTargetListBtn();
    void receiveWhisperTargetListData(std::span<const FriendBaseDataType> friends,
                                      std::span<const FriendInfoType> infos, int count);
    void onTouchSelectWhisperTargetBtn(int index);
    void setWhisperTarget(std::int64_t id, const std::string& name);
    std::int64_t whisperTarget() const { return whisperTarget_; }

    // ---- Rows, texts and links (CUIChatRows.cpp).

    void createSystemMessage(EChatSystemMessageType type, std::vector<int> numbers = {});
    void createChatDay8ConsumGemEventMessage(int amount);
    void rowTask(int page, const Record& record);
    void addSystemMessage(const Record& record);
    void addGuildSystemMessage(const Record& record);
    // The three save functions return the id that the row carries and that onTouchLink looks up
    // again. 0 stands for "no link".
    int saveNormalChannelTextLinkData(EUIChatTextLinkType type, std::int64_t targetId, const std::string& name);
    int saveGuildChannelTextLinkData(EUIChatTextLinkType type, std::int64_t targetId, const std::string& name);
    int saveWhisperChannelTextLinkData(EUIChatTextLinkType type, std::int64_t targetId, const std::string& name);
    // To be called after the row is in the view, with the number of rows it took. Links saved
    // earlier for that row then keep its own number.
    void increaseNormalChannelCountWaterNo(int rows);
    void increaseGuildChannelCountWaterNo(int rows);
    void increaseWhisperChannelCountWaterNo(int rows);
    void onTouchLink(int linkId);
    void onClickSendFarWarHelpEvent(bool yes);
    void onClickBuyEnergyEvent(bool yes);
    // Indexes without a check, as links() and unread() do, so page must be a talk page.
    int waterNo(int page) const { return waterNo_[page]; }
    const std::deque<TextLinkData>& links(int page) const { return links_[page]; }

    // ---- Files and the blacklist (CUIChatFiles.cpp).

    void loadLatest5UseChannel();
    void saveLatest5UseChannel() const;
    void loadBlacklistSaveData();
    void saveBlacklistSaveData();
    /// The guild name counts only with a guild id; without one the entry says "no guild".
    void addBlacklistData(std::int64_t playerId, int headIcon, int headFrame, const std::string& name, int level,
                          int guildId, std::string_view guildName);
    void onTouchUnlockBlacklistBtn(int index);
    void refreshBlacklist();
    bool isInBlacklist(std::int64_t playerId) const;
    const std::vector<BlacklistEntry>& blacklist() const { return blacklist_; }

    // ---- Gift eggs (CUIChatEggs.cpp).

    void receiveEgg(const MSG_SEND_EGG_STOG_GTOC& record);
    void receiveOpenEggResult(const MSG_GET_EGG_STOG_GTOC& reply);
    void onTouchEggImage(int eggId);
    void addEgg(const Record& record);
    // The argument is what the timer hands over and plays no part in the result; a direct call
    // passes 0.
    void chechExistOpenEgg(float);
    /// Expired eggs do not count, whatever their state says.
    bool isExistOpenEgg() const;
    const std::deque<EggEntry>& eggs() const { return eggs_; }

    // ---- The player card (CUIChatCard.cpp).

    void showCheckPlayerInfo(const MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC& record);
    void onTouchCheckGuildInfoBtn();
    void onTouchInviteFriendBtn();
    void onTouchAddBlacklistBtn();
    void onTouchWhisperingBtn();
    void onTouchReportBtn();
    void onClickReportEvent(bool yes);
    void onTouchXBtn();

    const std::deque<Record>& unread(int page) const { return unread_[page]; }

private:
    engine::Node* makeView() override;
    bool isWindowShown() const { return getIsOpen(); }
    // Pages above 2 have no rows or links, so a caller that indexes the arrays of the talk pages
    // must test the number first.
    int currentPage() const { return static_cast<int>(page_); }
    void appendUnread(int page, const Record& record);
    void closePopups();
    void sendContent(const ChatContentUnion& content, bool isSticker);
    int saveLink(int page, EUIChatTextLinkType type, std::int64_t targetId, const std::string& name);
    void increaseWaterNo(int page, int rows);
    int distance(int page, int waterNo) const;
    // Const for the chat only: the record passed in gets its new text and, for some kinds, a new
    // talker name.
    void composeText(Record& record) const;
    std::string blacklistPath() const;
    std::string channelsPath() const;

    std::int64_t chatUserId_ = 0;
    bool saveDataLoaded_ = false;
    std::vector<int> recentChannels_;
    // Empty until loadLatest5UseChannel has run, and saveLatest5UseChannel writes nothing while it
    // is. A list that was never loaded therefore cannot overwrite the file.
    std::string channelsPath_;
    std::string blacklistPath_;
    std::array<std::deque<Record>, UIChat::kTalkPages> unread_;
    // The number that the next row of each page gets. It runs from 1 to kWaterWrap, so an egg's -1
    // cannot be taken for a row.
    std::array<int, UIChat::kTalkPages> waterNo_{1, 1, 1};
    // Starts at 1 and returns to 1, because 0 means that a text has no link.
    std::array<int, UIChat::kTalkPages> nextLinkId_{1, 1, 1};
    std::array<std::deque<TextLinkData>, UIChat::kTalkPages> links_; // newest first
    // In order of arrival. increaseWaterNo drops from the front and stops at the first egg that
    // has no row yet.
    std::deque<EggEntry> eggs_;
    // The position in this list is the index that the rows of the blacklist page are given.
    std::vector<BlacklistEntry> blacklist_;
    Page page_ = Page::Normal;
    int channel_ = 0;
    std::int64_t whisperTarget_ = 0;
    bool guildHistoryLoaded_ = false;
    bool friendListRequested_ = false;
    std::vector<WhisperCandidate> whisperCandidates_;
    // The player that the card's buttons act on. Hiding the card leaves it filled; onTouchXBtn
    // empties it.
    MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC card_{};
    // Worked out when the card arrives, so a later change of the friend list does not show here.
    bool cardIsFriend_ = false;
    GlobalTime lastShowTime_{};
    // The player to be helped, kept from the tap on the link until the dialog is answered.
    std::int64_t crusadeHelpTarget_ = 0;
};

} // namespace uicontroler

void registerChatScreens();
