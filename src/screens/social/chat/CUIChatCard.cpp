// The card of a player whose name was tapped in the chat, and what its buttons do.
#include "screens/social/chat/CUIChat.h"

#include "data/player/Player.h"
#include "screens/social/chat/ChatWords.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ChatRequests.h"
#include "session/requests/FriendRequests.h"
#include "session/requests/GuildRequests.h"
#include "ui/dialogs/CUIMessageBox.h"

namespace uicontroler {

// Fills the card from the server's reply and keeps that reply in card_, from which the buttons
// take their player. A reply with a result other than 0 changes nothing, so the previous card
// stays. The guild button is on only when the player has no guild and the other one has. Inviting,
// blocking and whispering hide the card but leave card_ filled, while the X also empties it.
void CUIChat::showCheckPlayerInfo(const MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC& record)
{
    if (record.result != 0)
        return;
    Player& player = GameObjs::player();
    cardIsFriend_ = player.getFriendDataIndex(record.playerId) >= 0;
    card_ = record;
    if (!view())
        return;
    view()->setPlayerInfo({
        .headIcon = record.headIcon,
        .headFrame = record.headFrame,
        .level = record.level,
        .name = record.name.str(),
        .guildButtonOn = player.GetOrgID() == 0 && record.guildId != 0,
        .guildText = record.guildId != 0 ? record.guildName.str() : ToWordString(ChatWord::NoGuildName),
        .idText = ToWordString(ChatWord::IdPrefix) + std::to_string(record.playerId),
        .isFriend = cardIsFriend_,
        .isBlocked = isInBlacklist(record.playerId),
    });
    view()->setPlayerInfoVisible(true);
}

void CUIChat::onTouchCheckGuildInfoBtn()
{
    // The search goes by the guild's name, not by its id.
    GuildView filter{};
    filter.name = card_.guildName.view();
    SEND_COMMAND(RequestSearchGuild, filter);
    closeUI();
}

void CUIChat::onTouchInviteFriendBtn()
{
    const std::int64_t id = card_.playerId;
    // The id is 0 once onTouchXBtn has emptied the card. When the invitation is not allowed, the
    // card stays open.
    if (id <= 0 || GameObjs::player().checkCanInviter(id) != BefriendResult::Ok)
        return;
    SEND_COMMAND(RequestInviteFriend, id);
    if (view())
        view()->setPlayerInfoVisible(false);
}

void CUIChat::onTouchAddBlacklistBtn()
{
    // The guild id goes along because addBlacklistData uses the name only when the id is not 0.
    addBlacklistData(card_.playerId, card_.headIcon, card_.headFrame, card_.name.str(), card_.level,
                     static_cast<int>(card_.guildId), card_.guildName.view());
    if (view())
        view()->setPlayerInfoVisible(false);
}

void CUIChat::onTouchWhisperingBtn()
{
    setWhisperTarget(card_.playerId, card_.name.str());
    if (view())
        view()->setPlayerInfoVisible(false);
}

void CUIChat::onTouchReportBtn()
{
    cuimessage::CUIMessageBox::getInstance()->show(composeUIWord(ChatWord::ReportQuestion, card_.name.view()),
                                                   [](bool yes) {
                                                       // The chat is looked up when the answer comes
                                                       // instead of being captured, so the dialog holds no
                                                       // pointer to a chat that may be gone.
                                                       if (CUIChat* chat = CUIChat::existing())
                                                           chat->onClickReportEvent(yes);
                                                   });
}

void CUIChat::onClickReportEvent(bool yes)
{
    // The id is read at the time of the answer, so card_ has to keep its player until then.
    if (yes)
        RequestReportPlayer(GameObjs::player().GetGID(), card_.playerId);
}

void CUIChat::onTouchXBtn()
{
    card_ = {};
    if (view())
        view()->setPlayerInfoVisible(false);
}

} // namespace uicontroler
