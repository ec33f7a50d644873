/*
 * Keeps at most one listener for each state, so setting another replaces it. Running a state whose
 * listener is absent or empty does nothing.
 */
#include "session/SessionProtocols.h"

void GameStateProtocol::SetStateCallback(E_GameState state, std::function<void()> callback)
{
    stateCallbacks_[state] = std::move(callback);
}

void GameStateProtocol::ClearStateCallback(E_GameState state)
{
    stateCallbacks_.erase(state);
}

void GameStateProtocol::runStateCallback(E_GameState state)
{
    const auto found = stateCallbacks_.find(state);
    if (found == stateCallbacks_.end() || !found->second)
        return;
    const std::function<void()> callback = found->second; // It may clear or replace itself.
    callback();
}
