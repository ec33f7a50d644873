// The two hops of each connection, and what happens when one is lost or refused.
#include "session/GameLogic.h"

#include "session/NetMessage.h"
#include "session/ServerAddresses.h"
#include "session/SessionPresenter.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"

#include <algorithm>

namespace {

constexpr int kReconnectTicks = 3;
constexpr int kReconnectAttempts = 3;

/// The login server expects the key, one zero byte, and then the digit '0' up to the field's end.
AccessKey padAccessKey(const std::string& key)
{
    // A key "abc" gives a, b, c, a zero byte, then '0' to the end. A longer key is cut one short
    // of the field, so that the zero byte still fits.
    AccessKey field;
    field.fill('0');
    *std::copy_n(key.begin(), std::min(key.size(), field.size() - 1), field.begin()) = '\0';
    return field;
}

// True says only that the connection was made and the log-in request handed over; the result of
// the send is not passed on. The account is the one given to SetUserID, so ConnectLoginSrv has to
// come first.
bool enterServer(Connection connection, const std::string& host, int port, const CheckOutText& checkOutText,
                 bool reconnect)
{
    NetMessage& net = NetMessage::Instance();
    if (!net.Connect(host, port, connection))
        return false;
    net.SendNetMessage(GameServerLoginRequest{.accountId = net.GetUserID(),
                                              .checkOutText = checkOutText,
                                              .language = AuthManager::getInstance().getI18N(),
                                              .isReconnect = reconnect},
                       connection);
    return true;
}

} // namespace

bool GameLogic::ConnectLoginSrv(std::uint64_t accountId, Connection connection)
{
    NetMessage& net = NetMessage::Instance();
    SetConnectStep(connection, EServerCnntState::AskingLoginServer);
    accountId_ = accountId;
    net.SetUserID(accountId);
    if (!net.Connect(g_strLoginSrvIP, g_nLoginSrvPort, connection)) {
        // Also for the chat connection: without a login server the game cannot be reached either.
        NotifyConnectErr(EConnectErrCode::GameLost);
        return false;
    }
    // Reached only once connected, so a countdown that a failed attempt schedules above survives,
    // while one left from earlier cannot start a second attempt.
    reconnectCountdown_ = 0;
    return net.SendNetMessage(
        LoginServerValidateRequest{.accountId = accountId,
                                   .accessKey = padAccessKey(PlatformImpl::getInstance().getAccessKey()),
                                   .version = AuthManager::getInstance().getCurVersion(),
                                   .connection = connection,
                                   .hasReconnectValue = reconnectValue_ != 0,
                                   .reconnectValue = reconnectValue_},
        connection);
}

void GameLogic::ConnectLoginSrvAck(const LoginServerValidateReply& reply)
{
    // The step admits one reply per round: ConnectGameSrv or ConnectChatSrv moves it on to
    // AtServer, after which a repeated reply is dropped.
    if (GetConnectStep(reply.connection) != EServerCnntState::AskingLoginServer)
        return;
    if (reply.connection == Connection::Game) {
        g_strGameSrvIP = reply.gameHost.str();
        g_nGameSrvPort = reply.gamePort;
        g_szCheckOutTextGame = reply.checkOutText;
        ConnectGameSrv(reconnectValue_ != 0);
    } else {
        g_strChatSrvIP = reply.chatHost.str();
        g_nChatSrvPort = reply.chatPort;
        g_szCheckOutTextChat = reply.checkOutText;
        ConnectChatSrv();
        SessionPresenter::current().setChatUserId(reply.chatUserId);
    }
}

void GameLogic::ConnectGameSrv(bool reconnect)
{
    if (GetConnectStep(Connection::Game) != EServerCnntState::AskingLoginServer)
        return;
    SetConnectStep(Connection::Game, EServerCnntState::AtServer);
    if (enterServer(Connection::Game, g_strGameSrvIP, g_nGameSrvPort, g_szCheckOutTextGame, reconnect))
        return;
    SetConnectStep(Connection::Game, EServerCnntState::None);
    NotifyConnectErr(EConnectErrCode::GameRefused);
}

void GameLogic::ConnectChatSrv()
{
    if (GetConnectStep(Connection::Chat) != EServerCnntState::AskingLoginServer)
        return;
    SetConnectStep(Connection::Chat, EServerCnntState::AtServer);
    if (enterServer(Connection::Chat, g_strChatSrvIP, g_nChatSrvPort, g_szCheckOutTextChat, false))
        return;
    // Reset before the report, because onChatLost may start a new round at once, which sets
    // AskingLoginServer. Resetting afterwards would wipe that, and ConnectLoginSrvAck would drop
    // the reply.
    SetConnectStep(Connection::Chat, EServerCnntState::None);
    NotifyConnectErr(EConnectErrCode::ChatLost);
}

EServerCnntState GameLogic::GetConnectStep(Connection connection) const
{
    // CheckSocketType guards the array index; a connection that it rejects reads as None.
    return NetMessage::CheckSocketType(connection) ? connectSteps_[indexOf(connection)] : EServerCnntState::None;
}

void GameLogic::SetConnectStep(Connection connection, EServerCnntState step)
{
    if (NetMessage::CheckSocketType(connection))
        connectSteps_[indexOf(connection)] = step;
}

// A countdown already running is not restarted, yet the value is replaced: with 2 ticks left,
// (true, 7) still reconnects in 2 and sends 7. A value of 0 counts as none.
void GameLogic::SetReconnectGameServer(bool withValue, int value)
{
    reconnectValue_ = withValue ? value : 0;
    if (reconnectCountdown_ == 0)
        reconnectCountdown_ = kReconnectTicks;
}

void GameLogic::CheckInitLoginReconnect()
{
    // The count goes from 3 to 2, to 1, then to 0, which reconnects; at rest it stays 0.
    if (reconnectCountdown_ > 0 && --reconnectCountdown_ == 0)
        ReconnectGameServer();
}

// A connection that still counts as up is left alone, so callers that want a fresh one close it
// first. The account is the one last given to ConnectLoginSrv.
void GameLogic::reconnect(Connection connection)
{
    if (NetMessage::Instance().GetConnectState(connection))
        return;
    NetMessage::Instance().ResetSeqId(connection);
    ConnectLoginSrv(accountId_, connection);
}

void GameLogic::NotifyConnectErr(EConnectErrCode code, int kind, int value)
{
    switch (code) {
    case EConnectErrCode::GameLost: onGameLost(); break;
    case EConnectErrCode::GameRefused: onGameRefused(kind, value); break;
    case EConnectErrCode::ChatLost: onChatLost(); break;
    }
}

// From a count of 0, the first three losses in Connecting each schedule a reconnect and the fourth
// raises the alert. Asking for Connecting at each loss does not clear the count, because that
// state cannot follow itself. While the alert is up, further losses are ignored.
void GameLogic::onGameLost()
{
    if (isShowing(E_AlertType::ConnectionLost))
        return;
    // An idle session stays quiet: its next command finds the connection gone and reconnects then.
    if (!pending_.empty())
        SetGameState(E_GameState::Connecting);
    if (state_ != E_GameState::Connecting)
        return;

    if (gameReconnectTries_ >= kReconnectAttempts) {
        SetGameState(E_GameState::ConnectionGivenUp);
        ShowAlert(E_AlertType::ConnectionLost, true);
        gameReconnectTries_ = 0;
        return;
    }
    SessionPresenter::current().showToast("Try Connecting...");
    ++gameReconnectTries_;
    ReloadGame();
    SetReconnectGameServer(false, 0);
}

void GameLogic::onGameRefused(int kind, int value)
{
    // Closed first, or the scheduled reconnect would find the connection up and do nothing. Barred
    // schedules none, LoginAgain carries the value along, and other kinds reconnect without one.
    if (kind == LoginResult::Barred || kind == LoginResult::LoginAgain)
        NetMessage::Instance().CloseConnect(Connection::Game);
    if (kind == LoginResult::Barred) {
        SetGameState(E_GameState::ConnectionGivenUp);
        return;
    }
    SetReconnectGameServer(kind == LoginResult::LoginAgain, value);
    SessionPresenter::current().showToast("Reconnect Game Server...");
}

void GameLogic::onChatLost()
{
    NetMessage::Instance().CloseConnect(Connection::Chat);
    // Losses one to three reconnect at once, with no countdown; the fourth clears the count, so
    // that a later connection gets three tries anew.
    if (chatReconnectTries_ >= kReconnectAttempts) {
        chatReconnectTries_ = 0; // The chat stays down until the chat screen asks for it.
        return;
    }
    ++chatReconnectTries_;
    ReconnectChatServer();
}
