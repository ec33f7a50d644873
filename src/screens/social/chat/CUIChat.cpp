/*
 * Runs the chat: it sorts incoming messages by page, sends text and stickers, and looks after
 * channels, whisper targets and the keep-alive to the chat server. receiveMessage filters and
 * words a record, then queues a row if its page is on show or keeps the record in unread_.
 * setChatType switches the page and turns its kept records into rows. The window may be missing or
 * only hidden, so messages, channel and whisper target are held here and the view is checked
 * before use.
 */
#include "screens/social/chat/CUIChat.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/text/TextChecks.h"
#include "engine/scene/Director.h"
#include "screens/social/chat/ChatWords.h"
#include "screens/social/ticker/CUITalkMessage.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/NetMessage.h"
#include "session/requests/ChatRequests.h"
#include "session/requests/FriendRequests.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/Toast.h"

#include <algorithm>

namespace uicontroler {
namespace {

constexpr int kGuildChatAllowed = 533;
constexpr int kOpenZ = 5001;
constexpr int kBattleZ = 1146;
constexpr int kTownZ = 1;
constexpr int kMostContentBytes = 399;
constexpr const char* kHeartBeat = "chatHeartBeat";

bool chatAvailable()
{
    return NetMessage::Instance().IsAvailable(Connection::Chat);
}

void reconnectUnlessAvailable()
{
    if (!chatAvailable())
        GameLogic::Instance().ReconnectChatServer();
}

bool inBattleScene()
{
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene)
        return false;
    switch (static_cast<SceneTag>(scene->getTag())) {
    case SceneTag::CampaignBattle:
    case SceneTag::ArenaBattle:
    case SceneTag::CrusadeBattle:
    case SceneTag::RaidBattle: // the raid keeps the same battle z as the others
    case SceneTag::OpeningBattle: return true;
    default: return false;
    }
}

// The result is also the index into unread_. Kinds not named here go to page 0.
int pageOfKind(EChatType kind)
{
    switch (kind) {
    case EChatType::Guild:
    case EChatType::GuildNotice: return 1;
    case EChatType::Whisper: return 2;
    default: return 0;
    }
}

} // namespace

CUIChat::CUIChat()
{
    // The chat is looked up at each call instead of being captured, because the callback can
    // outlive it.
    GameObjs::player().setCostCrystalCallback([](int amount) {
        if (CUIChat* chat = CUIChat::existing())
            chat->createChatDay8ConsumGemEventMessage(amount);
    });
}

// The crystal callback stays with the player, and does nothing once the chat is gone.
CUIChat::~CUIChat()
{
    timers().cancelAll();
}

// ---- The session

void CUIChat::loadChatSaveDataAfterConnect()
{
    if (saveDataLoaded_)
        return;
    loadLatest5UseChannel();
    // getChannelID falls back on this id; while it is 0, that fallback gives channel 10.
    if (chatUserId_ == 0)
        chatUserId_ = GameObjs::player().GetGID();
    loadBlacklistSaveData();
    saveDataLoaded_ = true;
}

int CUIChat::getChannelID() const
{
    // A channel of 0 means none has been entered yet. Next comes the most recently used channel,
    // then the last digit of the user id: 1234 gives channel 4, and 1230 gives 10.
    if (channel_ != 0)
        return channel_;
    if (!recentChannels_.empty())
        return recentChannels_.front();
    const int rest = static_cast<int>(chatUserId_ % 10);
    return rest == 0 ? 10 : rest;
}

void CUIChat::scheduleChatServerHeartBeat(bool on)
{
    // Seconds of the frames as they pass, whatever the time scale: that is the pace of a fight, of which the chat
    // server knows nothing. In the background no frame runs and the game sends nothing at all; if the server dropped
    // the chat meanwhile, the next keep-alive after the game comes back finds it down and reconnects it.
    if (!on)
        timers().cancel(kHeartBeat);
    else if (!timers().isScheduled(kHeartBeat))
        timers().start(kHeartBeat, {.interval = kHeartBeatSeconds, .realTime = true},
                       [this](float seconds) { sendHeartBeatToChatServer(seconds); });
}

void CUIChat::sendHeartBeatToChatServer(float)
{
    if (chatAvailable())
        RequestChatServerActive();
    else
        GameLogic::Instance().ReconnectChatServer();
}

void CUIChat::onChangeScene()
{
    if (view() && !view()->isVisible())
        view()->saveUIChat();
}

// ---- The window

engine::Node* CUIChat::makeView()
{
    // The handlers capture this, so the view must not be used after the controller is gone.
    return engine::make<UIChat>(UIChat::Handlers{
        .page = [this](int page) { onTouchChannelPageTypeBtn(page); },
        .channelButton = [this] { onTouchOpenSearchChannelWindowBtn(); },
        .channel = [this](int channel) { onChangeNormalChannel(channel); },
        .whisperTargetButton = [this] { onTouchOpenWhisperTargetListBtn(); },
        .whisperCandidate = [this](int index) { onTouchSelectWhisperTargetBtn(index); },
        .text = [this](const std::string& text) { onSendMessage(text); },
        .link = [this](int linkId) { onTouchLink(linkId); },
        .egg = [this](int eggId) { onTouchEggImage(eggId); },
        .stickerButton = [this] { onTouchSwitchStickerWindowVisibleBtn(); },
        .sticker = [this](int stickerId) { onTouchStickerImage(stickerId); },
        .unlockBlacklist = [this](int index) { onTouchUnlockBlacklistBtn(index); },
        .cardGuild = [this] { onTouchCheckGuildInfoBtn(); },
        .cardInviteFriend = [this] { onTouchInviteFriendBtn(); },
        .cardBlacklist = [this] { onTouchAddBlacklistBtn(); },
        .cardWhisper = [this] { onTouchWhisperingBtn(); },
        .cardReport = [this] { onTouchReportBtn(); },
        .cardClose = [this] { onTouchXBtn(); },
    });
}

bool CUIChat::openUI()
{
    StandaloneCUI::openUI();
    // A view that was only hidden comes back on the page it was left on. A new one starts on page
    // 0 and has to be told the channel.
    if (view()) {
        view()->restoreUIChat();
        view()->setVisible(true);
        setChatType(currentPage());
    } else {
        if (!showView())
            return false;
        view()->setNowChannel(channel_);
        setChatType(0);
        view()->setWhisperTargetName("");
    }
    setUnshowMessages();
    // appendUnread updates this count only while a view exists, so whispers kept before that are
    // counted here.
    view()->setChatTypeUnreadMessageCount(2, static_cast<int>(unread_[2].size()));
    lastShowTime_ = GetLocalGameTime();
    UIGlobalManager::getInstance()->setNodeZorder(kOpenZ);
    reconnectUnlessAvailable();
    return true;
}

void CUIChat::hideUI(bool hide)
{
    lastShowTime_ = GetLocalGameTime();
    if (view())
        view()->setVisible(!hide);
    // Showing the window again stops here; only hiding puts the node back to its battle or town
    // depth and refreshes the red points.
    if (!hide)
        return;
    if (UIGlobalManager* manager = UIGlobalManager::existing()) {
        manager->setNodeZorder(inBattleScene() ? kBattleZ : kTownZ);
        manager->dispatchRedPointEvent(ERedPointEvent::Action);
    }
}

bool CUIChat::getIsOpen() const
{
    return view() && view()->isVisible();
}

void CUIChat::closePopups()
{
    if (!view())
        return;
    view()->setSearchChannelWindowVisible(false);
    view()->setWhisperTargetListWindowVisible(false);
    view()->setStickerWindowVisible(false);
}

void CUIChat::setChatType(int page)
{
    if (page < 0 || page > 3)
        return;
    // Set first, because setUnshowMessages works on the current page.
    page_ = static_cast<Page>(page);
    if (view())
        view()->setChannleType(page);
    closePopups();
    // Must run before the whisper case below clears its list, or the kept whispers would be lost
    // without becoming rows.
    setUnshowMessages();
    switch (page_) {
    case Page::Whisper:
        unread_[2].clear();
        if (view())
            view()->setChatTypeUnreadMessageCount(2, 0);
        break;
    case Page::Blacklist: refreshBlacklist(); break;
    case Page::Guild:
        // Without a guild there is no history to ask for, and once it has been loaded it is not
        // requested again.
        if (GameObjs::player().GetOrgID() != 0 && !guildHistoryLoaded_)
            RequestGuildMessageList();
        break;
    case Page::Normal: break;
    }
}

void CUIChat::onTouchChannelPageTypeBtn(int page)
{
    if (page == currentPage())
        return;
    setChatType(page);
    reconnectUnlessAvailable();
}

void CUIChat::setUnshowMessages()
{
    const int page = currentPage();
    // Page 3 is the blacklist, which has no unread list to index.
    if (page > 2)
        return;
    for (const Record& record : unread_[page])
        addMessage(page, record);
    if (page != 2) // the whisper page empties its list when it is switched to
        unread_[page].clear();
}

void CUIChat::addMessage(int page, const Record& record)
{
    if (!view())
        return;
    // The task holds its own copy of the record, since the caller may clear the unread list right
    // after this. The chat is looked up again when the task runs, in case it has gone by then.
    queueTask(view(), [page, record] {
        if (CUIChat* chat = CUIChat::existing())
            chat->rowTask(page, record);
    });
}

// ---- Receiving

void CUIChat::appendUnread(int page, const Record& record)
{
    unread_[page].push_back(record);
    // One record is dropped for each one added beyond the limit. A guild list made longer by
    // stored history is therefore not cut back; it just stops growing.
    if (unread_[page].size() > kUnreadKept) {
        if (page == 0)
            deleteOneNormalChannelUnreadMessage();
        else if (page == 1)
            deleteOneGuildChannelUnreadMessage();
        else
            deleteOneWhisperChannelUnreadMessage();
    }
    if (page == 2 && view())
        view()->setChatTypeUnreadMessageCount(2, static_cast<int>(unread_[2].size()));
}

void CUIChat::deleteOneNormalChannelUnreadMessage()
{
    if (unread_[0].empty())
        return;
    // Copied because the front element is gone after the pop, while its kind and Param1 are still
    // needed.
    const Record oldest = unread_[0].front();
    unread_[0].pop_front();
    // An egg message also has an entry in eggs_, matched by the egg id in Param1. It is removed
    // along with the message, or it would stay behind without one.
    if (oldest.ChatType == EChatType::Egg) {
        const auto egg = std::ranges::find_if(
            eggs_, [&](const EggEntry& entry) { return entry.record.eggId == static_cast<i32>(oldest.Param1); });
        if (egg != eggs_.end())
            eggs_.erase(egg);
    }
}

void CUIChat::deleteOneGuildChannelUnreadMessage()
{
    if (!unread_[1].empty())
        unread_[1].pop_front();
}

void CUIChat::deleteOneWhisperChannelUnreadMessage()
{
    if (!unread_[2].empty())
        unread_[2].pop_front();
}

// Takes the record by value because composeText rewrites it. Result 1 tells the player of the
// refusal; other non-zero results and blacklisted senders are dropped without a word.
void CUIChat::receiveMessage(Record record, bool toTicker)
{
    if (record.result == 1) {
        showToast(ChatWord::MessageRefused);
        return;
    }
    if (record.result != 0 || isInBlacklist(record.SenderID))
        return;
    const EChatType kind = record.ChatType;
    if (kind == EChatType::Whisper && record.Param1 == 0) {
        showToast(ChatWord::WhisperNotDelivered);
        return;
    }
    // Read before the call is worded: its text then takes the place of the numbers.
    const std::int32_t guildId = static_cast<std::int32_t>(GameObjs::player().GetOrgID());
    const std::int32_t callersGuild = record.content.params().ContentParamsNum[1];
    // The test against 0 matters for a player without a guild: their guild id of 0 would otherwise
    // match a caller who has none either.
    const bool forMyGuild = kind == EChatType::CrusadeHelp && callersGuild != 0 && callersGuild == guildId;
    composeText(record);

    const bool shown = isWindowShown();
    // While the window is not shown, everything goes to unread_, whatever the current page, and
    // becomes rows when the window opens or the page is switched to.
    const auto route = [&](int page) {
        if (shown && currentPage() == page)
            addMessage(page, record);
        else
            appendUnread(page, record);
    };
    switch (kind) {
    case EChatType::Guild:
    case EChatType::GuildNotice:
        // A live message arriving before the history is not put on the page; it would otherwise
        // stand ahead of the older stored ones.
        if (guildHistoryLoaded_)
            route(1);
        break;
    case EChatType::Whisper: route(2); break;
    // A call for help goes to page 0 in any case, and to the guild page as well when it comes from
    // the player's own guild.
    case EChatType::CrusadeHelp:
        route(0);
        if (guildHistoryLoaded_ && forMyGuild)
            route(1);
        break;
    default: route(pageOfKind(kind)); break;
    }

    const bool ownWhisper = kind == EChatType::Whisper && record.SenderID == GameObjs::player().GetGID();
    // The ticker does not depend on the routing above: a guild message left out for want of
    // history still runs here. The player's own whispers do not.
    if (toTicker && !ownWhisper) {
        // The content of a sticker holds numbers, not text, so a fixed word stands in for it.
        const std::string content =
            record.isSticker ? ToWordString(ChatWord::Sticker) : record.content.ContentText.str();
        CUITalkMessage::getInstance()->openUI("[" + record.TalkerName.str() + "] " + content, kind);
    }
}

void CUIChat::receiveGuildMessage(const MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC& reply)
{
    if (reply.result != 0)
        return;
    for (const StoredGuildMessage& entry : reply.messages) {
        if (entry.SenderID <= 0)
            continue;
        Record record;
        record.ChatType = EChatType::Guild;
        record.MessageTime = entry.MessageTime;
        record.SenderID = entry.SenderID;
        record.SenderHeadIcon = entry.SenderHeadIcon;
        record.SenderHeadFrame = entry.SenderHeadFrame;
        record.TalkerName = entry.TalkerName;
        // A sticker id of 0 marks a text entry. Otherwise the id goes into the first content
        // number, the same place onTouchStickerImage puts it.
        if (entry.stickerId == 0) {
            record.content.ContentText = entry.text;
        } else {
            ChatContentParams params;
            params.ContentParamsNum[0] = static_cast<std::int32_t>(entry.stickerId);
            record.content = ChatContentUnion::of(params);
            record.isSticker = 1;
        }
        unread_[1].push_back(record); // a stored page is kept whole
    }
    // The history can come in several parts. They gather in unread_[1], and only the final part
    // turns them into rows and opens the guild page to live messages.
    if (!reply.head.isFinal())
        return;
    // On another page the history stays in unread_ until setChatType switches to the guild page.
    if (page_ == Page::Guild) {
        for (const Record& record : unread_[1])
            addMessage(1, record);
        unread_[1].clear();
    }
    guildHistoryLoaded_ = true;
}

// ---- Sending

void CUIChat::sendContent(const ChatContentUnion& content, bool isSticker)
{
    // Only a whisper names a target; the other pages send 0. A refusal returns before closePopups,
    // so an open sticker window stays open.
    std::int64_t target = 0;
    switch (page_) {
    case Page::Normal: break;
    case Page::Guild:
        if (GetCommonValueValueByTableID(kGuildChatAllowed) == 0)
            return showToast(ChatWord::GuildChatClosed);
        if (GameObjs::player().GetOrgID() == 0)
            return showToast(ChatWord::NoGuild);
        break;
    case Page::Whisper:
        if (whisperTarget_ == 0)
            return showToast(ChatWord::NoWhisperTarget);
        target = whisperTarget_;
        break;
    default: return;
    }
    // The page number is cast straight to the message kind, so the values of EChatType for normal,
    // guild and whisper must stay equal to pages 0, 1 and 2.
    if (chatAvailable())
        RequestSendMsg(static_cast<EChatType>(currentPage()), target, content, isSticker);
    else
        createSystemMessage(EChatSystemMessageType::ChatOffline);
    closePopups();
}

void CUIChat::onSendMessage(const std::string& text)
{
    if (page_ == Page::Blacklist)
        return;
    std::string masked = text;
    // Masked before cutting: a cut made first could split a banned word so that it is no longer
    // recognised. Cutting last also holds the final text to the byte limit.
    replaceBanWord_V2_1(masked);
    LimitStringLengthAndCutOffByByte(masked, kMostContentBytes);
    ChatContentUnion content;
    content.ContentText = masked;
    sendContent(content, false);
}

void CUIChat::onTouchStickerImage(int stickerId)
{
    ChatContentParams params;
    params.ContentParamsNum[0] = stickerId;
    sendContent(ChatContentUnion::of(params), true);
}

// ---- Channels

void CUIChat::onChangeNormalChannel(int channel)
{
    // Choosing the current channel sends nothing and only closes the search window.
    if (channel == channel_) {
        if (view())
            view()->setSearchChannelWindowVisible(false);
        return;
    }
    if (channel > kHighestChannel)
        return showToast(ChatWord::ChannelTooHigh);
    // channel_ stays as it is until setChatChannel receives a successful reply.
    RequestChangeChatChannel(channel);
}

void CUIChat::setChatChannel(const MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC& reply)
{
    switch (reply.result) {
    case 0: break;
    case 1: return showToast(ChatWord::ChannelRefused1);
    case 2: return showToast(ChatWord::ChannelRefused2);
    default: return showToast(ChatWord::ChannelRefused);
    }
    channel_ = reply.channel;
    // Erasing first keeps the list free of duplicates, with the latest channel in front: entering
    // 5 with 3, 5, 8 stored gives 5, 3, 8. The resize then drops the oldest.
    std::erase(recentChannels_, channel_);
    recentChannels_.insert(recentChannels_.begin(), channel_);
    if (recentChannels_.size() > kRecentChannels)
        recentChannels_.resize(kRecentChannels);
    saveLatest5UseChannel();
    createSystemMessage(EChatSystemMessageType::ChannelEntered);
    if (view())
        view()->setNowChannel(channel_);
}

void CUIChat::onTouchOpenSearchChannelWindowBtn()
{
    if (!view())
        return;
    view()->setWhisperTargetListWindowVisible(false);
    view()->setStickerWindowVisible(false);
    view()->setSearchChannelWindowVisible(!view()->getSearchChaneelWindowVisible());
    setCommonUseChannelList();
}

void CUIChat::setCommonUseChannelList()
{
    if (!view())
        return;
    // Sorted as a copy, because getChannelID relies on recentChannels_ having the latest channel
    // first.
    std::vector<int> sorted = recentChannels_;
    std::ranges::sort(sorted);
    view()->setCommonUseChannelList(sorted);
}

void CUIChat::onTouchSwitchStickerWindowVisibleBtn()
{
    if (!view())
        return;
    view()->setSearchChannelWindowVisible(false);
    view()->setWhisperTargetListWindowVisible(false);
    view()->setStickerWindowVisible(!view()->getStickerWindowVisible());
}

// ---- Whispers

void CUIChat::onTouchOpenWhisperTargetListBtn()
{
    if (!view())
        return;
    view()->setSearchChannelWindowVisible(false);
    view()->setStickerWindowVisible(false);
    // A second tap only closes the list. Opening it is left to receiveWhisperTargetListData, once
    // the friend data has come.
    if (view()->getWhisperTargetListWindowVisible()) {
        view()->setWhisperTargetListWindowVisible(false);
        return;
    }
    // The flag keeps further taps from sending the request again while one is pending.
    if (!std::exchange(friendListRequested_, true))
        SEND_COMMAND(RequestFriendData);
}

void CUIChat::receiveWhisperTargetListData(std::span<const FriendBaseDataType> friends,
                                           std::span<const FriendInfoType> infos, int count)
{
    // Friend data that the chat did not ask for is ignored, so the list does not open by itself.
    if (!std::exchange(friendListRequested_, false))
        return;
    whisperCandidates_.clear();
    // The count is clamped to the span: -1 gives no entries, and 50 with a span of 20 gives 20.
    const auto known = friends.first(std::min<std::size_t>(std::max(count, 0), friends.size()));
    for (const FriendInfoType& info : infos.first(std::min<std::size_t>(std::max(count, 0), infos.size()))) {
        if (info.playerId <= 0)
            continue;
        // A candidate must appear in both lists: the infos supply the name, the friends confirm
        // the id.
        if (std::ranges::any_of(known,
                                [&](const FriendBaseDataType& entry) { return entry.playerId == info.playerId; }))
            whisperCandidates_.push_back({info.playerId, info.name.str()});
    }
    if (whisperCandidates_.empty())
        return showToast(ChatWord::NoFriendToWhisper);
    if (!view())
        return;
    std::vector<std::string> names;
    for (const WhisperCandidate& candidate : whisperCandidates_)
        names.push_back(candidate.name);
    view()->setWhisperTargetList(names);
    if (!view()->getWhisperTargetListWindowVisible())
        view()->setWhisperTargetListWindowVisible(true);
}

void CUIChat::onTouchSelectWhisperTargetBtn(int index)
{
    // The index counts in whisperCandidates_, whose order is that of the names given to the view.
    if (index < 0 || index >= static_cast<int>(whisperCandidates_.size()))
        return;
    const WhisperCandidate chosen = whisperCandidates_[index];
    setWhisperTarget(chosen.id, chosen.name);
    if (view())
        view()->setWhisperTargetListWindowVisible(false);
}

void CUIChat::setWhisperTarget(std::int64_t id, const std::string& name)
{
    // Opening comes first because a new view starts on page 0 with an empty target name, which
    // would undo the name and page set below.
    if (!view())
        openUI();
    whisperTarget_ = id;
    if (view())
        view()->setWhisperTargetName(name);
    setChatType(2);
}

} // namespace uicontroler
