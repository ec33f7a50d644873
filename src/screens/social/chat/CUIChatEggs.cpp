// Gift eggs: announced on the game connection, shown as rows of the normal page, opened by a tap.
#include "screens/social/chat/CUIChat.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/social/chat/ChatWords.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ChatRequests.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

// Follows a gift egg from its announcement to its end. receiveEgg stores the egg and sends a chat
// message that carries its id; addEgg finds the egg again by that id when the row is shown. A tap
// only asks the server, and receiveOpenEggResult then sets the state and the picture. A single
// timer runs until the last unopened egg has expired and then raises the Action red point event,
// as each new egg does too.
constexpr const char* kEggTimer = "chatEggs";
// The record in TABLES::Event whose value is the wait in minutes after an egg was opened.
constexpr int kEggWaitRecord = 4012;
constexpr int kSecondsPerMinute = 60;

void raiseActionEvent()
{
    if (UIGlobalManager* manager = UIGlobalManager::existing())
        manager->dispatchRedPointEvent(ERedPointEvent::Action);
}

} // namespace

void CUIChat::receiveEgg(const MSG_SEND_EGG_STOG_GTOC& record)
{
    // An egg that has already run out gets neither an entry nor a message.
    if (GetLocalGameTimeT() >= record.expiry)
        return;
    // The egg has to be in the list before the message goes out, because addEgg shows no row for
    // an id it cannot find.
    eggs_.push_back({UIChat::EUIEggStatusType::Unopened, record, -1});
    chechExistOpenEgg(0);

    Record message;
    message.ChatType = EChatType::Egg;
    message.MessageTime = static_cast<std::uint32_t>(GetLocalGameTimeT());
    // The id crosses an unsigned field and addEgg casts it back, so a negative one survives: -1
    // travels as 4294967295 and is read as -1 again.
    message.Param1 = static_cast<std::uint32_t>(static_cast<std::int32_t>(record.eggId));
    message.SenderID = record.senderId;
    // A sender id of 0 means that the egg comes from the system, which then speaks under its own
    // name.
    message.TalkerName = record.senderId == 0 ? FixedText<32>(ToWordString(ChatWord::SystemName)) : record.senderName;
    message.content.ContentText = ToWordString(ChatWord::EggMessage);
    receiveMessage(message, true);
    raiseActionEvent();
}

void CUIChat::chechExistOpenEgg(float)
{
    // Cancelled first, so that each call replaces the timer and does not add a second one.
    timers().cancel(kEggTimer);
    const std::int64_t now = GetLocalGameTimeT();
    float longest = 0;
    // Only the latest expiry counts: with 30 and 90 seconds left the timer is set to 90. Eggs that
    // have run out add 0, so when none is left the event is raised at once.
    for (const EggEntry& egg : eggs_)
        if (egg.state == UIChat::EUIEggStatusType::Unopened)
            longest = std::max(longest, static_cast<float>(std::max<std::int64_t>(egg.record.expiry - now, 0)));
    if (longest > 0)
        timers().once(kEggTimer, longest, [this](float seconds) { chechExistOpenEgg(seconds); });
    else
        raiseActionEvent();
}

bool CUIChat::isExistOpenEgg() const
{
    const std::int64_t now = GetLocalGameTimeT();
    return std::ranges::any_of(eggs_, [&](const EggEntry& egg) {
        // An expired egg keeps the state Unopened until it is tapped, so the clock has to be asked
        // as well.
        return egg.state == UIChat::EUIEggStatusType::Unopened && now < egg.record.expiry;
    });
}

void CUIChat::addEgg(const Record& record)
{
    if (!view() || record.ChatType != EChatType::Egg)
        return;
    const auto egg = std::ranges::find_if(
        eggs_, [&](const EggEntry& entry) { return entry.record.eggId == static_cast<std::int32_t>(record.Param1); });
    if (egg == eggs_.end())
        return;
    // From here on the egg ages with its row. The number is taken before the row is added, while
    // it is still the row's own.
    egg->waterNo = waterNo_[0];
    const bool isMe = record.SenderID == GameObjs::player().GetGID();
    const std::string name = record.TalkerName.str();
    const int nameLink = isMe ? 0 : saveLink(0, EUIChatTextLinkType::Player, record.SenderID, name);
    const int rows =
        view()->addEgg(0, isMe, egg->state, egg->record.eggId, name, nameLink, record.content.ContentText.view());
    increaseNormalChannelCountWaterNo(rows);
}

void CUIChat::onTouchEggImage(int eggId)
{
    const auto egg = std::ranges::find_if(eggs_, [&](const EggEntry& entry) { return entry.record.eggId == eggId; });
    // An egg whose row lies too far back has left the list, and a tap on it is answered as
    // expired.
    if (egg == eggs_.end())
        return showToast(ChatWord::EggExpired);
    switch (egg->state) {
    case UIChat::EUIEggStatusType::Opened: return showToast(ChatWord::EggOpened);
    case UIChat::EUIEggStatusType::Gone: return showToast(ChatWord::EggGone);
    case UIChat::EUIEggStatusType::Unopened: break;
    }
    if (GetLocalGameTimeT() < egg->record.expiry) {
        // The state stays Unopened until the reply arrives.
        SEND_COMMAND(RequestOpenEgg, eggId);
        return;
    }
    showToast(ChatWord::EggExpired);
    egg->state = UIChat::EUIEggStatusType::Gone;
    if (view())
        view()->setEggStatus(eggId, egg->state);
}

void CUIChat::receiveOpenEggResult(const MSG_GET_EGG_STOG_GTOC& reply)
{
    using enum UIChat::EUIEggStatusType;
    static constexpr ChatWord kRefusals[] = {ChatWord::EggRefused1, ChatWord::EggRefused2, ChatWord::EggRefused3,
                                             ChatWord::EggRefused4, ChatWord::EggRefused};
    // 0 opens the egg, and 1 to 5 pick the refusal at result - 1 and end the egg. Any other result
    // shows the general refusal and leaves the egg Unopened, so it can be tapped again.
    const int result = reply.result;
    UIChat::EUIEggStatusType state = Unopened;
    if (result == 0) {
        showToast(ChatWord::EggOpenedNow);
        state = Opened;
        if (const auto* wait = TABLES::Event::find(kEggWaitRecord))
            GameObjs::player().setGetEggTime(GetLocalGameTimeT() + std::int64_t{wait->value} * kSecondsPerMinute,
                                             false);
    } else if (result >= 1 && result <= 5) {
        showToast(kRefusals[result - 1]);
        state = Gone;
    } else {
        showToast(ChatWord::EggRefused);
    }
    const auto egg =
        std::ranges::find_if(eggs_, [&](const EggEntry& entry) { return entry.record.eggId == reply.eggId; });
    // The toast and the waiting time apply even when the egg has already left the list; only its
    // state and picture are skipped.
    if (egg == eggs_.end())
        return;
    egg->state = state;
    if (view())
        view()->setEggStatus(egg->record.eggId, state);
}

} // namespace uicontroler
