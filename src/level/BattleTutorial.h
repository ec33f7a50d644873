// Which events of one of the first five battles the newbie guide is still waiting for.
#pragma once

#include "level/LevelTypes.h"

class BattleTutorial {
public:
    BattleTutorial() = default;
    BattleTutorial(int battleId, int wave);

    bool isActive() const { return !awaited_.empty() || !reached_.empty(); }
    /// Ignores an event that is not awaited, and so any repeat.
    void reach(ENewbieBattleEvent event);
    /// The reached events, one at a time; then `None`.
    ENewbieBattleEvent takeReached();

    /// The battle clock stands still while the player learns to turn the wheel.
    bool holdsBattle = false;

private:
    std::vector<ENewbieBattleEvent> awaited_;
    std::vector<ENewbieBattleEvent> reached_;
};
