/*
 * Moves events from an awaited list, chosen by battle and wave, to a queue that the guide empties
 * in the order of arrival. Awaited events may come in any order.
 */
#include "level/BattleTutorial.h"

BattleTutorial::BattleTutorial(int battleId, int wave)
{
    using enum ENewbieBattleEvent;
    constexpr int kLastWave = 3;

    if (battleId == 1)
        awaited_ = {LeaderSkillReady, LeaderSkillUsed, MemberSkillReady, MemberSkillUsed,
                    wave == kLastWave ? LevelWon : NextWave};
    else if (battleId == 2 && wave == kLastWave)
        awaited_ = {LevelWon};
    else if (battleId == 3 && wave == kLastWave)
        awaited_ = {BossSuper, WheelTurned};
    else if ((battleId == 4 || battleId == 5) && wave == 1)
        awaited_ = {HudShown, NextWave};
}

void BattleTutorial::reach(ENewbieBattleEvent event)
{
    if (std::erase(awaited_, event) == 0)
        return;
    reached_.push_back(event);
    // A win drops whatever is still awaited, so the tutorial becomes inactive once the queue has
    // been taken.
    if (event == ENewbieBattleEvent::LevelWon)
        awaited_.clear();
}

ENewbieBattleEvent BattleTutorial::takeReached()
{
    if (reached_.empty())
        return ENewbieBattleEvent::None;
    const ENewbieBattleEvent event = reached_.front();
    reached_.erase(reached_.begin());
    return event;
}
