// The chat window: four pages, the input bars, three small windows, the blacklist and the card of another player.
// It keeps no chat state: it draws what its controller hands it and reports every touch back.
#pragma once

#include "ui/screen/View.h"

class RichTextUI;
class UIHeadCom;
class UINormalInput;

class UIChat final : public View {
public:
    // The first three values are indexes into memos_. Blacklist equals kTalkPages, so the row
    // methods turn it away and return 0.
    enum class EUIChannelPageType { Normal = 0, Guild = 1, Whisper = 2, Blacklist = 3 };
    // The values index the row colour and bubble tables in UIChatRows.cpp, so a new colour needs
    // an entry at the same place in both tables and a higher upper limit in the clamps there.
    enum class EUIChatColorType { White = 0, Blue = 1, Yellow = 2, Red = 3 };
    // The values index the table of egg pictures, so their order has to match it.
    enum class EUIEggStatusType { Unopened = 0, Opened = 1, Gone = 2 };

    // Sizes memos_ and is the bound that the row methods check a page against before they index
    // it.
    static constexpr int kTalkPages = 3;
    static constexpr std::size_t kRowsKept = 20;

    struct Handlers {
        std::function<void(int page)> page;
        std::function<void()> channelButton;
        std::function<void(int channel)> channel;
        std::function<void()> whisperTargetButton;
        std::function<void(int index)> whisperCandidate;
        std::function<void(const std::string& text)> text;
        std::function<void(int linkId)> link;
        std::function<void(int eggId)> egg;
        std::function<void()> stickerButton;
        std::function<void(int stickerId)> sticker;
        std::function<void(int index)> unlockBlacklist;
        std::function<void()> cardGuild;
        std::function<void()> cardInviteFriend;
        std::function<void()> cardBlacklist;
        std::function<void()> cardWhisper;
        std::function<void()> cardReport;
        std::function<void()> cardClose;
    };

    /// What the header and the head of a talk row show.
    struct Sender {
        // Puts the row on the right-hand side and keeps the name in the header from being tapped.
        bool isMe = false;
        // In the player's own whisper this is the name of the one whispered to. In the player's
        // own rows on other pages it is not shown, because the header says ChatWord::Me instead.
        std::string name;
        // Handed to the link handler on a tap. With 0 or less, neither the name nor the head can
        // be tapped.
        int nameLink = 0;
        // Goes into the header as a hidden text and takes no part in the header's width.
        std::string idText;
        int headIcon = 0;
        int headFrame = 0;
    };

    struct Card {
        int headIcon = 0;
        int headFrame = 0;
        int level = 0;
        std::string name;
        bool guildButtonOn = false;
        std::string guildText;
        std::string idText;
        bool isFriend = false;
        bool isBlocked = false;
    };

    struct BlacklistRow {
        std::int64_t playerId = 0;
        int headIcon = 0;
        int headFrame = 0;
        std::string name;
        int level = 0;
        std::string guildName;
    };

    explicit UIChat(Handlers handlers);
    ~UIChat() override;

    void setChannleType(int page);

    // Rows. Each returns the rows that it added: 1, or 0 for a page above 2.
    int addMessage(int page, EUIChatColorType colour, const Sender& sender, std::string_view text, int textLink,
                   std::string_view timeText);
    int addStickerMessage(int page, EUIChatColorType colour, const Sender& sender, int stickerId,
                          std::string_view timeText);
    // The colour makes no difference here: a system row is drawn in yellow on the left, without a
    // head.
    int addSystemMessage(int page, EUIChatColorType colour, std::string_view name, std::string_view text,
                         std::string_view timeText);
    // An egg row has neither head nor time. The id becomes the picture's tag, by which
    // setEggStatus finds it again.
    int addEgg(int page, bool isMe, EUIEggStatusType state, int eggId, std::string_view name, int nameLink,
               std::string_view text);
    // Changes each held picture with this id, so an egg shown in several rows changes in all of
    // them. An id that is not held changes nothing.
    void setEggStatus(int eggId, EUIEggStatusType state);

    void setChatTypeUnreadMessageCount(int page, int count);
    void setNowChannel(int channel);
    void setCommonUseChannelList(const std::vector<int>& channels);

    void setSearchChannelWindowVisible(bool visible) { setShown(searchWindow_.root(), visible); }
    bool getSearchChaneelWindowVisible() const { return searchWindow_.root()->isVisible(); }
    void setWhisperTargetListWindowVisible(bool visible) { setShown(whisperWindow_.root(), visible); }
    bool getWhisperTargetListWindowVisible() const { return whisperWindow_.root()->isVisible(); }
    void setStickerWindowVisible(bool visible) { setShown(stickerWindow_.root(), visible); }
    bool getStickerWindowVisible() const { return stickerWindow_.root()->isVisible(); }

    void setWhisperTargetName(std::string_view name);
    void setWhisperTargetList(const std::vector<std::string>& names);

    void setBlacklistCount(int count);
    void addBlacklist(int index, const BlacklistRow& entry);

    void setPlayerInfo(const Card& card);
    void setPlayerInfoVisible(bool visible);

    /// Before a scene change, a hidden window lets go of its layout until `restoreUIChat`.
    void saveUIChat();
    void restoreUIChat();

private:
    void standBelowTheTop();
    void initTopBar();
    void initSearchWindow();
    void initBars();
    void initWhisperWindow();
    /// A candidate's name in the chat's own letters, shaped after the layout's model.
    engine::Text* whisperName(engine::ScrollView* list, const engine::Text* model);
    void initStickerList(engine::ScrollView* list, engine::ImageView* model);
    void initTalkMemo();
    void initBlacklist();
    void initCard();
    void openChatKeyboard();
    void openChannelKeyboard();
    void onChatInput(const std::string& text);
    void onSearchInput(const std::string& text);

    // Adds the header to the row itself, so the caller only places it. The height is only ever
    // raised to the tallest part, so the caller must start it at 0.
    engine::Node* rowHeader(engine::Node* row, const Sender& sender, int page, engine::Color colour, float& height);
    engine::Node* headOf(const Sender& sender);
    engine::Text* messageText(std::string_view text, float width);
    // Indexes memos_ without a check of its own, so the caller must have tested the page. It
    // returns 1, which the row methods pass on as their count.
    int insertRow(int page, bool isMe, engine::Node* row);

    Handlers handlers_;
    engine::Handle<engine::Node> keptLayout_;
    // Null at first. insertRow uses an entry as it stands, so a page's memo must be set before its
    // first row is added.
    std::array<RichTextUI*, kTalkPages> memos_{};
    // Kept so that a status can change after its row was added. Pictures that have lost their row
    // stay here until the next setEggStatus.
    std::vector<engine::Handle<engine::ImageView>> eggPictures_;
    // These lookups run as member initialisers, after the View base is built and before the
    // constructor's body, so the layout has to be there by the end of the base's constructor.
    Panel searchWindow_ = panel("List_1");
    Panel whisperWindow_ = panel("List_2");
    Panel stickerWindow_ = panel("List_3");
    std::vector<std::pair<engine::Button*, engine::Text*>> channelButtons_;
    std::vector<std::pair<engine::Button*, engine::Text*>> whisperButtons_;
    float searchFrameHeight_ = 0;
    float whisperFrameHeight_ = 0;
    engine::ScrollView* blacklist_ = find<engine::ScrollView>("ScrollView");
    engine::Widget* blacklistModel_ = nullptr;
    std::vector<Panel> blacklistRows_;
    Panel card_;
    UIHeadCom* cardHead_ = nullptr;
    UINormalInput* keyboard_ = nullptr;
};
