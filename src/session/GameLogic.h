// The session controller: states, stages, alerts, the road to the servers and the command queue.
#pragma once

#include "session/SessionProtocols.h"
#include "session/frames/Connection.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

struct LoginServerValidateReply;

/// Screens seldom call `SendCommand` by hand: see "session/Commands.h".
class GameLogic final : public GameLoadingProtocol,
                        public GameStateProtocol,
                        public QEVLoginProtocol,
                        public SystemAlertProtocol {
public:
    /// Encodes a request and hands it to the transport. It runs again for every resend.
    using Encoder = std::function<void()>;

    static GameLogic& Instance();
    static void Release();

    /// Forgets the last log-in, ready for a new one.
    bool Init();
    void EnterGame();
    void Exit() {}

    // States.
    E_GameState GetLastGameState() const override { return lastState_; }
    E_GameState GetState() const override { return state_; }
    bool SetGameState(E_GameState state, const std::string& reason = {}) override;
    void CheckGameState() override;
    /// True from the arrival of the player's data until the next attempt to connect.
    bool isLoggedIn() const { return loggedIn_; }
    /// What the server said of the log-in's data; it is kept, and nothing asks for it.
    void setLoginSyncStatus(std::uint8_t status) { loginSyncStatus_ = status; }

    // Stages.
    /// The only way to replace the running scene.
    void SetGameStage(GameConst::GameStage stage, int parameter, bool preloaded);
    GameConst::GameStage GetGameStage() const { return stage_; }

    // Alerts.
    void ShowAlert(E_AlertType alert, const std::vector<int>& numbers, uicontroler::ReturnBaseCUI*) override;
    void ShowAlert(E_AlertType alert, bool shown) override;
    void CloseAlert() override;
    void OnClickEvent(bool answer) override;
    E_AlertType alert() const { return alert_; }

    // The command queue.
    /// Sends the request when its turn comes. With `wait`, the reply named "Resp" + the name less its first seven
    /// characters ends it; without, it is held until the next awaited request or `FlushNBCommand`.
    void SendCommand(std::string_view name, Encoder encoder, bool wait, bool priority);
    /// Sends the request once nothing else is pending, without the wait overlay.
    void SendBatchCommand(std::string_view name, Encoder encoder);
    void FlushBatchCommand() { batching_ = false; }
    /// Batched commands are on their way, without the wait overlay, until the queue empties or they are flushed.
    bool isBatching() const { return batching_; }
    void FlushNBCommand();
    /// Ends the request in flight if it awaits this reply.
    void RecvCommand(std::string_view replyName, bool priorityReply = false);
    void RequestLastCommand();
    /// Marks a request that must not be repeated until the server has said that it never arrived.
    void KeepLastCommand(std::string_view name, std::uint16_t command);
    void ClearLastCommand() { kept_ = {}; }
    std::size_t pendingCommandCount() const { return pending_.size(); }
    /// A request is queued or in flight that this reply will end.
    bool isAwaiting(std::string_view replyName) const;
    /// The reply that the first pending command awaits; empty when none does.
    std::string firstPendingName() const { return pending_.empty() ? std::string() : pending_.front().name; }

    // The road to the servers.
    bool ConnectLoginSrv(std::uint64_t accountId, Connection connection);
    void ConnectLoginSrvAck(const LoginServerValidateReply& reply);
    void ConnectGameSrv(bool reconnect);
    void ConnectChatSrv();
    EServerCnntState GetConnectStep(Connection connection) const;
    void SetConnectStep(Connection connection, EServerCnntState step);
    void ResetAllSrv() { connectSteps_ = {}; }
    /// Schedules a reconnect for the third one-second tick from now, unless one is scheduled already.
    void SetReconnectGameServer(bool withValue, int value);
    /// Counts a scheduled reconnect down; call once a second, before `CheckGameState`.
    void CheckInitLoginReconnect();
    void ReconnectGameServer() { reconnect(Connection::Game); }
    void ReconnectChatServer() { reconnect(Connection::Chat); }
    void NotifyConnectErr(EConnectErrCode code, int kind = 0, int value = 0);

private:
    struct Command {
        std::string name;
        Encoder encoder;
    };
    struct KeptCommand {
        std::string replyName;
        std::uint16_t command = 0;
    };

    /// False when the entry stops short of the state's callback.
    bool enterState(E_GameState state);
    void startPlatformLogin();
    void enterConnecting();
    void enterSynchronised();
    void enterReplyReceived();
    void pollPlatformLogin();
    void pollAccountBinding();
    void pollAccountSwitch();

    void presentAlert();
    bool isShowing(E_AlertType alert) const { return alert_ == alert && alertShown_; }

    /// Starts a reconnect when the game connection is down.
    bool ensureGameConnection();
    void sendHeldCommands();

    void reconnect(Connection connection);
    void onGameLost();
    void onGameRefused(int kind, int value);
    void onChatLost();

    E_GameState state_ = E_GameState::None;
    E_GameState lastState_ = E_GameState::None;
    GameConst::GameStage stage_ = GameConst::GameStage::None;
    bool loggedIn_ = false;
    int platformLoginTries_ = 0;
    std::uint8_t loginSyncStatus_ = 0;

    E_AlertType alert_ = E_AlertType::None;
    bool alertShown_ = false;
    std::array<int, 3> alertNumbers_{};

    std::deque<Command> pending_; // By reply name; the first is in flight.
    std::vector<Encoder> held_;   // Requests that await no reply.
    std::deque<Command> batch_;   // By request name.
    bool batching_ = false;
    KeptCommand kept_;

    std::array<EServerCnntState, kConnectionCount> connectSteps_{};
    std::uint64_t accountId_ = 0;
    int reconnectCountdown_ = 0;
    int reconnectValue_ = 0;
    int gameReconnectTries_ = 0;
    int chatReconnectTries_ = 0;
};
