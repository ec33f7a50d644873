// The four roles that the session controller plays for the rest of the game.
#pragma once

#include "session/GameState.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct MSG_CLIENT_LOGINTOLRESP;

namespace uicontroler {
class ReturnBaseCUI;
}

/// Hooks around loading. Scenes load what they need themselves, so none has work to do.
class GameLoadingProtocol {
public:
    virtual ~GameLoadingProtocol() = default;

    virtual void ReloadGame() {}
    virtual void LangChange() {}
    virtual void LoadGame() {}
    virtual void LoadCompelete() {}
    virtual void PreloadResources() {}
    virtual void PreloadGameUI() {}
    virtual void PreloadStaticData() {}
};

/// A state machine with a clock and one listener for each state.
class GameStateProtocol {
public:
    virtual ~GameStateProtocol() = default;

    virtual E_GameState GetLastGameState() const = 0;
    virtual E_GameState GetState() const = 0;
    /// False when the change is refused. `reason` only documents the call.
    virtual bool SetGameState(E_GameState state, const std::string& reason = {}) = 0;
    /// The time-outs and polls of the current state; call once a second.
    virtual void CheckGameState() = 0;

    void SetStateCallback(E_GameState state, std::function<void()> callback);
    void ClearStateCallback(E_GameState state);

    /// Call once a frame with the frame's time.
    void advanceStateClock(int milliseconds) { stateClockMs_ += milliseconds; }

protected:
    void runStateCallback(E_GameState state);

    std::int64_t stateClockMs_ = 0;

private:
    std::unordered_map<E_GameState, std::function<void()>> stateCallbacks_;
};

/// Ways of obtaining an account id. The platform does this by itself, so none has work to do.
class QEVLoginProtocol {
public:
    virtual ~QEVLoginProtocol() = default;

    virtual void RespClientLogin(MSG_CLIENT_LOGINTOLRESP*) {}
    virtual void RequestQevIDByGuest() {}
    virtual void RequestQevIDByIOS() {}
    virtual void RequestQevIDByThird() {}
    virtual void DirectLogin(const char*, const char*, bool) {}
    virtual void SetGameCenterId(const char*) {}
};

/// One alert at a time, and what its button does.
class SystemAlertProtocol {
public:
    virtual ~SystemAlertProtocol() = default;

    virtual void ShowAlert(E_AlertType alert, const std::vector<int>& numbers, uicontroler::ReturnBaseCUI*) = 0;
    virtual void ShowAlert(E_AlertType alert, bool shown) = 0;
    virtual void CloseAlert() = 0;
    virtual void OnClickEvent(bool answer) = 0;
};
