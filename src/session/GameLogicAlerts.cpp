// How each alert looks and what its button does.
#include "session/GameLogic.h"

#include "data/text/Words.h"
#include "session/SessionPresenter.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using enum E_AlertType;
using Notice = SessionPresenter::Notice;

constexpr int kWordConfirm = 1;
constexpr int kWordDefaultTitle = 46;
constexpr int kWordConnectionTitle = 40017;
constexpr int kWordCheckConnection = 40018;
constexpr int kWordBarred = 40019;

// Reaches the controller through Instance() at the press, so a box holds no pointer to one that
// Release has destroyed. Which alert is answered is read from alert_ then, not bound when the box
// opens.
void pressButton(bool answer)
{
    GameLogic::Instance().OnClickEvent(answer);
}

void showBox(int titleWord, const std::string& text)
{
    SessionPresenter::current().showMessageBox(ToWordString(titleWord), text, ToWordString(kWordConfirm), pressButton);
}

void openUpdatePage()
{
    PlatformImpl::getInstance().openURL(AuthManager::getInstance().getServerConfig().url);
}

void answerMaintenance(bool tryAgain)
{
    if (!tryAgain) {
        PlatformImpl::getInstance().openURL(PlatformImpl::getInstance().getFacebookURL());
        return;
    }
    SessionPresenter::current().closeNotice();
    SessionPresenter::current().showToast("Reload Service Config...");
    AuthManager::verifyVersionSoon();
}

} // namespace

// Missing numbers count as 0 and those past the third are dropped: {5, 2} becomes code 5, kind 2,
// value 0.
void GameLogic::ShowAlert(E_AlertType alert, const std::vector<int>& numbers, uicontroler::ReturnBaseCUI*)
{
    alertNumbers_ = {};
    std::copy_n(numbers.begin(), std::min(numbers.size(), alertNumbers_.size()), alertNumbers_.begin());
    const auto [code, kind, value] = alertNumbers_;
    // Reported before this alert is recorded, so that this one ends up in alert_ even if the
    // report raises ConnectionLost on the way.
    if (!numbers.empty() && (alert == LoginAgain || alert == LoginBarred))
        NotifyConnectErr(EConnectErrCode{code}, kind, alert == LoginAgain ? value : 0);
    ShowAlert(alert, true);
}

// The alert is presented whatever `shown` says; the flag decides what isShowing answers.
void GameLogic::ShowAlert(E_AlertType alert, bool shown)
{
    alert_ = alert;
    alertShown_ = shown;
    presentAlert();
}

void GameLogic::presentAlert()
{
    SessionPresenter& presenter = SessionPresenter::current();
    switch (alert_) {
    case PlatformLoginFailed:
        showBox(kWordConnectionTitle, "Get Qev ID Failed \n" + ToWordString(kWordCheckConnection));
        break;
    case ServerConfigUnavailable:
        showBox(kWordConnectionTitle, "Get Server Config Data Error \n" + ToWordString(kWordCheckConnection));
        break;
    case ConnectionLost: showBox(kWordConnectionTitle, ToWordString(kWordCheckConnection)); break;
    case LoginRefused:
        showBox(kWordConnectionTitle, fmt::format("ErrorCode: {}", fmt::join(alertNumbers_, ", ")));
        break;
    case Maintenance: presenter.openNotice(Notice::Maintenance, pressButton); break;
    case UpdateRequired: presenter.openNotice(Notice::UpdateRequired, pressButton); break;
    case UpdateOffered: presenter.openNotice(Notice::UpdateOffered, pressButton); break;
    case LoginBarred: showBox(kWordDefaultTitle, ToWordString(kWordBarred)); break;
    case DownloadFailed:
        presenter.showMessageBox("Download Error", "Please make sure your connection is stable.", "OK", pressButton);
        break;
    default: break;
    }
}

// Drops the record alone and takes nothing off the screen.
void GameLogic::CloseAlert()
{
    alert_ = None;
    alertShown_ = false;
}

void GameLogic::OnClickEvent(bool answer)
{
    switch (alert_) {
    case PlatformLoginFailed:
        // Cleared before the state is entered, since that already starts try 1. With the old count
        // of 3, the next failure would raise the alert again at once.
        platformLoginTries_ = 0;
        SetGameState(E_GameState::PlatformLogin);
        break;
    case ServerConfigUnavailable: SetGameState(E_GameState::FetchServerConfig); break;
    case ConnectionLost:
        // The alert must still be recorded here: enterConnecting sees it showing, frees the old
        // client and leaves the reconnect to the countdown set below. A false answer sets no
        // countdown, so the state's time-out has to bring the reconnect.
        SetGameState(E_GameState::Connecting);
        if (answer) {
            ReloadGame();
            SetReconnectGameServer(false, 0);
        }
        break;
    case LoginBarred: SessionPresenter::current().endApplication(); break;
    // The state has not changed, so SetGameState would refuse it; its callback is run again
    // directly.
    case DownloadFailed: runStateCallback(state_); break;

    // A notice page stays up behind the browser and can be answered again, so its alert stays recorded.
    case Maintenance: answerMaintenance(answer); return;
    case UpdateRequired:
        if (!answer)
            openUpdatePage();
        return;
    case UpdateOffered:
        // True goes on without the update; false opens the update page and leaves the notice up.
        if (answer) {
            SessionPresenter::current().closeNotice();
            SetGameState(E_GameState::Connecting);
        } else {
            openUpdatePage();
        }
        return;
    default: break;
    }
    CloseAlert();
}
