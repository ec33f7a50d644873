// The replies on the road to the game, and those that keep the client in step with its servers.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "screens/social/chat/CUIChat.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/NetMessage.h"
#include "session/SessionPresenter.h"
#include "session/frames/ChatFrames.h"
#include "session/platform/PlatformImpl.h"
#include "session/requests/PlayerRequests.h"

#include <algorithm>

namespace {

constexpr int kWordDefaultTitle = 46;

void onGameServerAnswer(int result, int value)
{
    GameLogic& logic = GameLogic::Instance();
    const int refused = static_cast<int>(EConnectErrCode::GameRefused);
    switch (result) {
    case LoginResult::Accepted:
        // A bag that was half sent when the last connection broke must not be added to the one that comes now.
        GameObjs::player().clearAddItemStack();
        logic.SetGameState(E_GameState::GameServerEntered);
        logic.SendCommand("RequestPlayerInfo", RequestPlayerInfo, true, true);
        break;
    case LoginResult::Barred: logic.ShowAlert(E_AlertType::LoginBarred, {refused, result}, nullptr); break;
    case LoginResult::LoginAgain: logic.ShowAlert(E_AlertType::LoginAgain, {refused, result, value}, nullptr); break;
    default: logic.ShowAlert(E_AlertType::LoginRefused, {refused, result, value}, nullptr); break;
    }
}

void enterChatChannel()
{
    uicontroler::CUIChat* chat = uicontroler::CUIChat::getInstance();
    chat->loadChatSaveDataAfterConnect();
    const int channel = chat->getChannelID();
    NetMessage::Instance().SendNetMessage(EnterChatChannelRequest{.channel = static_cast<u32>(channel)},
                                          Connection::Chat);
    chat->scheduleChatServerHeartBeat(true);
}

void onChatServerAnswer(int result, int value)
{
    if (result == LoginResult::Accepted)
        enterChatChannel();
    else if (result != LoginResult::Barred && result != LoginResult::LoginAgain)
        GameLogic::Instance().NotifyConnectErr(EConnectErrCode::ChatLost, result, value);
}

void showSessionExpired()
{
    SessionPresenter::current().showMessageBox(ToWordString(kWordDefaultTitle),
                                               "The session is expired, please restart game", "OK",
                                               [](bool answer) { PlatformImpl::getInstance().resetSession(answer); });
}

void setServerClock(int timeZone, std::int64_t time)
{
    // Far beyond any date, and small enough that no sum of game times can overflow.
    constexpr std::int64_t kTimeLimit = std::int64_t{1} << 40;
    SetServerTimeZone(timeZone);
    SetServerTimeDt(engine::clock::seconds() - std::clamp(time, -kTimeLimit, kTimeLimit));
}

} // namespace

void RespConnectClose(const ConnectClosePush&)
{
    NetMessage::Instance().NetClientFree(Connection::Game);
    GameLogic::Instance().NotifyConnectErr(EConnectErrCode::GameLost);
}

void RespChatConnectClose(const ConnectClosePush&)
{
    NetMessage::Instance().NetClientFree(Connection::Chat);
    GameLogic::Instance().NotifyConnectErr(EConnectErrCode::ChatLost);
}

void RespLoginServerValidate(const LoginServerValidateReply& reply)
{
    GameLogic::Instance().ConnectLoginSrvAck(reply);
}

void RespGameServerLoginResp(const GameServerLoginReply& reply)
{
    switch (reply.result) {
    case LoginResult::SessionExpired: showSessionExpired(); break;
    case LoginResult::Wait: break;
    case LoginResult::CheckConfig: GameLogic::Instance().SetGameState(E_GameState::FetchServerConfig); break;
    default:
        if (reply.server == ServerKind::Game)
            onGameServerAnswer(reply.result, reply.value);
        else if (reply.server == ServerKind::Chat)
            onChatServerAnswer(reply.result, reply.value);
    }
}

void RespLoginDataSyncStatus(const LoginDataSyncStatusReply& reply)
{
    // A finished synchronisation answers the request for the player, whatever the frame's flag, as a priority reply:
    // the session becomes synchronised and the request kept for a resend stays.
    if (reply.status == 0)
        GameLogic::Instance().RecvCommand("RespPlayerInfo", true);
    GameLogic::Instance().setLoginSyncStatus(reply.status);
}

void RespGlobalTimeSync(const GlobalTimeSyncPush& push)
{
    setServerClock(push.timeZone, push.time);
}

void RespServerTime(const ServerTimeReply& reply)
{
    setServerClock(reply.timeZone, reply.time);
}

void RespHeartBeat(const HeartBeatFrame&)
{
    RequestHeartBeat();
}
