/*
 * Shows one player's data on a card and turns its buttons into a friend invitation, a block or a
 * whisper. The controller keeps the data that openUI receives, and updateUI copies it into the
 * view once createUI has built one. Taps return through the view's handlers to the controller,
 * which acts on the kept fields rather than on the texts of the card. Closing destroys the view,
 * while the fields stay in the controller.
 */
#include "screens/social/player/CUIPlayerInfomation.h"

#include "data/player/Player.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/chat/ChatWords.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/FriendRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

// Holds no player data: each setter writes straight into the widgets, so a changed value shows
// only after its setter is called again.
class UIPlayerInfomation final : public View {
    static constexpr int kLayoutZ = 2;

public:
    struct Handlers {
        std::function<void()> exit;
        std::function<void()> invite;
        std::function<void()> blacklist;
        std::function<void()> whisper;
        std::function<void()> guildInfo; // stays empty: the card shows no guild button
    };

    // The handlers are copied, not moved, because exit serves two widgets: the picture UI_000_049
    // and the close button.
    explicit UIPlayerInfomation(const Handlers& handlers) : View("GUI/UI_TalkPage/AddFriend.ExportJson")
    {
        setAnchorPoint({0, 0});
        root()->setLocalZOrder(kLayoutZ);
        root()->setTouchEnabled(false);
        loadPictures({"UI_000_049", "Frame_100", "Frame_037_1"});
        for (const char* name : {"Button_038", "FrameBtn_054_1", "FrameBtn_054_2", "FrameBtn_054_3", "FrameBtn_054_4"})
            button(name);
        manager::MyPicManager::loadFrameWithStatus(find<engine::ImageView>("Frame_050"), 50, 1);
        onTap(image("UI_000_049"), handlers.exit);
        onTap(button("Button_038"), handlers.exit);
        head_ = addAt(find("HeadGrid"), UIHeadCom::create(), {0, 0});
        head_->setProperty(-1);
        setCaptions({{"Word_1", ChatWord::CardTitle},
                     {"Word_5", ChatWord::Guild},
                     {"Word_6", ChatWord::InviteFriend},
                     {"Word_7", ChatWord::Block},
                     {"Word_9", ChatWord::PageWhisper}});
        // Word_5 is hidden although it has just been given a caption, and FrameBtn_054_1 beside it
        // gets no tap handler, in keeping with the empty guildInfo.
        setShown({"FrameBtn_054_1", "Word_5", "FrameBtn_054_5", "Word_10"}, false);
        onTap("FrameBtn_054_2", handlers.invite);
        onTap("FrameBtn_054_3", handlers.blacklist);
        onTap("FrameBtn_054_4", handlers.whisper);
    }

    void setPlayerName(const std::string& name) { setText("Word_2", name); }
    // With no guild the name is empty, and the line shows just the prefix and a space.
    void setGuildName(const std::string& name) { setText("Word_3", ToWordString(ChatWord::GuildPrefix) + " " + name); }
    void setLevel(int level) { setText("Word_4", ToWordString(ChatWord::Level) + " " + std::to_string(level)); }
    // Unlike the guild and the level, the id follows its prefix with no space added here.
    void setGID(std::int64_t id) { setText("Word_8", ToWordString(ChatWord::IdPrefix) + std::to_string(id)); }
    void setHead(int icon, int frame)
    {
        // The frame arrives as a flag id and has to be turned into a picture id before the head
        // can use it.
        head_->setHeadAndStepLv(icon, uicommon::UICommon::FrameFlagIDtoPicID(frame), 0);
    }
    void setIsFriend(bool isFriend) { setOff("FrameBtn_054_2", "Word_6", isFriend); }
    void setIsInBlacklist(bool blocked) { setOff("FrameBtn_054_3", "Word_7", blocked); }

private:
    // Sets button and label together and in both directions: true disables the button and greys
    // the label, false enables it and makes the label white again.
    void setOff(const char* buttonName, const char* label, bool off)
    {
        setAvailable(buttonName, !off);
        text(label)->setColor(off ? engine::Color{150, 150, 150} : engine::Color{255, 255, 255});
    }

    UIHeadCom* head_;
};

namespace uicontroler {

bool CUIPlayerInfomation::openUI(std::int64_t playerId, int level, const std::string& name,
                                 const std::string& guildName, int guildId, int headIcon, int headFrame)
{
    // The fields are filled before the base opens the screen, because updateUI reads them as soon
    // as a view has been built.
    playerId_ = playerId;
    level_ = level;
    name_ = name;
    guildName_ = guildName;
    guildId_ = guildId;
    headIcon_ = headIcon;
    headFrame_ = headFrame;
    return ReturnBaseCUI::openUI();
}

engine::Node* CUIPlayerInfomation::makeView()
{
    return engine::make<UIPlayerInfomation>(UIPlayerInfomation::Handlers{
        .exit = [this] { GoToExit(); },
        .invite = [this] { onTouchInviteFriendBtn(); },
        .blacklist = [this] { onTouchAddBlacklistBtn(); },
        .whisper = [this] { onTouchWisperBtn(); },
    });
}

// A view that exists is just shown again; updateUI is called here only after a new one has been
// built.
bool CUIPlayerInfomation::createUI()
{
    settings().tickerPosition = ScreenSettings::kTickerDefault;
    if (view())
        return showView();
    if (!ReturnBaseCUI::createUI())
        return false;
    updateUI();
    return true;
}

void CUIPlayerInfomation::closeUI()
{
    // Makes a second close harmless: without a view neither the base close nor destroyUI runs.
    if (!view())
        return;
    ReturnBaseCUI::closeUI();
    destroyUI();
}

void CUIPlayerInfomation::updateUI()
{
    UIPlayerInfomation* card = view();
    if (!card)
        return;
    const Player& player = GameObjs::player();
    card->setGuildName(guildName_);
    card->setPlayerName(name_);
    card->setLevel(level_);
    card->setGID(playerId_);
    card->setHead(headIcon_, headFrame_);
    card->setIsInBlacklist(false);
    // The invite button is off for friends and also for the player's own card. The own id need not
    // be in the friend list, so it is compared separately.
    card->setIsFriend(player.getFriendDataIndex(playerId_) >= 0 || playerId_ == player.GetGID());
}

// An id of 0 or less leaves the card open and does nothing. With a real id the card closes whether
// or not the request goes out; the request needs a player who is not yet a friend and a check that
// returns Ok.
void CUIPlayerInfomation::onTouchInviteFriendBtn()
{
    if (playerId_ <= 0)
        return;
    const Player& player = GameObjs::player();
    if (player.getFriendDataIndex(playerId_) < 0 && player.checkCanInviter(playerId_) == BefriendResult::Ok)
        SEND_COMMAND(RequestInviteFriend, playerId_);
    closeUI();
}

void CUIPlayerInfomation::onTouchAddBlacklistBtn()
{
    if (playerId_ <= 0)
        return;
    // The card closes first; the fields passed on afterwards belong to the controller, not to the
    // destroyed view. guildId_ is kept in 64 bits but was filled from an int, so the cast back
    // loses nothing.
    closeUI();
    CUIChat::getInstance()->addBlacklistData(playerId_, headIcon_, headFrame_, name_, level_,
                                             static_cast<int>(guildId_), guildName_);
}

void CUIPlayerInfomation::onTouchWisperBtn()
{
    if (playerId_ <= 0)
        return;
    // The order is card away, chat open, then the whisper target set on the opened chat.
    closeUI();
    CUIChat* chat = CUIChat::getInstance();
    chat->openUI();
    chat->setWhisperTarget(playerId_, name_);
}

} // namespace uicontroler
