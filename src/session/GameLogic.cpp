// The session's states: which may follow which, what entering one does, and their time-outs.
#include "session/GameLogic.h"

#include "data/text/Words.h"
#include "session/NetMessage.h"
#include "session/SessionPresenter.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"
#include "session/requests/PlayerRequests.h"

#include <memory>

namespace {

using enum E_GameState;
using Wait = SessionPresenter::Wait;

constexpr int kTimeoutMs = 10'000;
constexpr int kPlatformLoginAttempts = 3;

constexpr int kWordBound = 44089;
constexpr int kWordNotBound = 44090;
constexpr int kWordSwitched = 44091;
constexpr int kWordNotSwitched = 44092;

std::unique_ptr<GameLogic> instance;

/// While the session waits for a server, only that server's answer or a lost connection moves it on.
bool mayFollow(E_GameState current, E_GameState next)
{
    // A refused transition is an ordinary answer, not an error: a second WaitReply during the
    // first is turned down, and SendCommand then leaves the new request queued. Since no state may
    // follow itself, a new round in the same state has to restart the clock by hand.
    switch (current) {
    case Connecting: return next == FetchServerConfig || next == ConnectionGivenUp || next == GameServerEntered;
    case ConnectionGivenUp: return next == Connecting;
    case GameServerEntered: return next == Connecting || next == WaitPriorityReply;
    case WaitPriorityReply: return next == Connecting || next == Synchronised;
    case WaitReply: return next == Connecting || next == ReplyReceived;
    default: return next != None && next != current;
    }
}

} // namespace

GameLogic& GameLogic::Instance()
{
    if (!instance)
        instance = std::make_unique<GameLogic>();
    return *instance;
}

// The next Instance() call builds a new controller with an empty queue and state None; references
// taken earlier dangle.
void GameLogic::Release()
{
    instance.reset();
}

bool GameLogic::Init()
{
    NetMessage::Instance().Init(Connection::Game);
    loginSyncStatus_ = 0;
    accountId_ = 0;
    reconnectCountdown_ = 0;
    return true;
}

// False means either that the transition was refused and nothing changed, or that the state was
// entered but its callback was held back. Entering may itself move on: with an empty queue,
// ReplyReceived after WaitReply enters Ready inside enterState, so Ready's callback runs before
// ReplyReceived's.
bool GameLogic::SetGameState(E_GameState state, const std::string&)
{
    if (!mayFollow(state_, state))
        return false;
    // Set before enterState, because the entries read lastState_ and may call SetGameState again.
    stateClockMs_ = 0;
    lastState_ = state_;
    state_ = state;
    if (!enterState(state))
        return false;
    runStateCallback(state);
    return true;
}

bool GameLogic::enterState(E_GameState state)
{
    SessionPresenter& presenter = SessionPresenter::current();
    switch (state) {
    case PlatformLogin: startPlatformLogin(); break;
    case PlatformLoginFailed: ShowAlert(E_AlertType::PlatformLoginFailed, true); break;
    case FetchServerConfig: AuthManager::verifyVersionSoon(); break;
    case ServerConfigUnavailable: ShowAlert(E_AlertType::ServerConfigUnavailable, true); break;
    case Connecting: enterConnecting(); break;
    // With the connection alert already up, the callback is skipped; onGameLost therefore enters
    // this state before it shows the alert.
    case ConnectionGivenUp: presenter.CancelLoading(Wait::Connection); return !isShowing(E_AlertType::ConnectionLost);
    case Synchronised: enterSynchronised(); break;
    case Ready: presenter.CancelLoading(Wait::Connection); break;
    case WaitReply:
        if (!batching_)
            presenter.ShowLoading(Wait::Reply);
        break;
    case ReplyReceived: enterReplyReceived(); break;
    case AccountBinding:
    case AccountSwitching: presenter.ShowLoading(Wait::Connection); break;
    default: break;
    }
    return true;
}

void GameLogic::startPlatformLogin()
{
    PlatformImpl::getInstance().login();
    ++platformLoginTries_;
}

void GameLogic::enterConnecting()
{
    SessionPresenter::current().showToast("Connecting...");
    gameReconnectTries_ = 0;
    // loggedIn_ is read here and cleared only at the end. A session that had been logged in, or
    // whose lost-connection alert is being answered, drops its old client and waits for a
    // reconnect; otherwise AuthManager starts the game with its GUID.
    if (loggedIn_ || isShowing(E_AlertType::ConnectionLost)) {
        // The reconnect itself comes from the caller's countdown, or from this state's time-out.
        SessionPresenter::current().ShowLoading(Wait::Connection);
        NetMessage::Instance().NetClientFree(Connection::Game);
    } else {
        AuthManager& auth = AuthManager::getInstance();
        auth.readyToStartGame(auth.getMyGUID());
    }
    loggedIn_ = false;
}

void GameLogic::enterSynchronised()
{
    SessionPresenter& presenter = SessionPresenter::current();
    loggedIn_ = true;
    // In the Update stage the menu is opened and no queued request is sent from here. Elsewhere a
    // non-empty queue holds requests still without a reply, and the first of them is asked for
    // again.
    if (stage_ == GameConst::GameStage::Update) {
        presenter.CancelLoading(Wait::Connection);
        presenter.gotoMenu();
        return;
    }
    presenter.ChangeLoading(Wait::Reply);
    if (pending_.empty())
        SetGameState(Ready);
    else
        RequestLastCommand();
}

void GameLogic::enterReplyReceived()
{
    if (lastState_ != WaitReply)
        return;
    if (pending_.empty())
        SetGameState(Ready);
    else if (loggedIn_)
        RequestLastCommand();
}

void GameLogic::CheckGameState()
{
    const bool timedOut = stateClockMs_ >= kTimeoutMs;
    switch (state_) {
    case PlatformLogin: pollPlatformLogin(); break;
    case Connecting:
        // CloseConnect comes first, since a reconnect does nothing while the connection still
        // counts as up. The clock restarts by hand to give the next attempt its own ten seconds.
        if (timedOut) {
            NetMessage::Instance().CloseConnect(Connection::Game);
            SetReconnectGameServer(false, 0);
            stateClockMs_ = 0;
        }
        break;
    // From GameServerEntered the first request moves the state on and restarts the clock. In
    // WaitPriorityReply that transition is refused, and SendCommand finds the request queued and
    // encodes it again without adding a second.
    case GameServerEntered:
    case WaitPriorityReply:
        // The clock runs on, so from now on the player's data is asked for every second.
        if (timedOut)
            SendCommand("RequestPlayerInfo", RequestPlayerInfo, true, true);
        break;
    case WaitReply:
        if (timedOut && !pending_.empty()) {
            stateClockMs_ = 0;
            RequestLastCommand();
        }
        break;
    case AccountBinding: pollAccountBinding(); break;
    case AccountSwitching: pollAccountSwitch(); break;
    default: break;
    }
}

// From a count of 0, entering PlatformLogin makes try 1; two failures start tries 2 and 3, and the
// third failure ends in PlatformLoginFailed.
void GameLogic::pollPlatformLogin()
{
    PlatformImpl& platform = PlatformImpl::getInstance();
    if (!platform.isLoginFinish())
        return;
    if (platform.isLoginSuccess())
        SetGameState(FetchServerConfig);
    else if (platformLoginTries_ >= kPlatformLoginAttempts)
        SetGameState(PlatformLoginFailed);
    else
        startPlatformLogin();
}

void GameLogic::pollAccountBinding()
{
    PlatformImpl& platform = PlatformImpl::getInstance();
    if (!platform.isBindFinish())
        return;
    SessionPresenter::current().showToast(ToWordString(platform.isBindSuccess() ? kWordBound : kWordNotBound));
    SessionPresenter::current().refreshSettings();
    SetGameState(Ready);
}

void GameLogic::pollAccountSwitch()
{
    PlatformImpl& platform = PlatformImpl::getInstance();
    if (!platform.isSwitchFinish())
        return;
    if (!platform.isSwitchSuccess()) {
        SessionPresenter::current().showToast(ToWordString(kWordNotSwitched));
        SetGameState(Ready);
        return;
    }
    SessionPresenter::current().showToast(ToWordString(kWordSwitched));
    // Stored before the restart, as enterConnecting passes getMyGUID() on to start the game.
    AuthManager::getInstance().setMyGUID(platform.accountId());
    platform.restart();
}
