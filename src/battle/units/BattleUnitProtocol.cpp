/*
 * Keeps the round account of a seat, turns the super button into a request paid for in SP, and
 * lists the views of the chosen targets.
 */
#include "battle/units/BattleUnitProtocol.h"

#include "data/hero/Hero.h"

void BattleUnitProtocol::ConsumeRound()
{
    if (roundConsumed)
        return;
    --rounds;
    roundConsumed = true;
}

void BattleUnitProtocol::ByPassRound()
{
    if (rounds >= 1)
        ConsumeRound();
}

void BattleUnitProtocol::HandleUserPressEvent()
{
    if (!IsSuperEnabled())
        return;
    const auto* hero = dynamic_cast<const Hero*>(actor);
    // Only a leader whose SP equals kLeaderSuperSp exactly gets the greater super; any other
    // enabled press costs kSuperSp.
    const bool greater = leader && hero && hero->GetNowSp() == kLeaderSuperSp;
    superRequest = greater ? SuperRequest::LeaderSuper : SuperRequest::Super;
    SPEffectedWithValue(greater ? -kLeaderSuperSp : -kSuperSp, false);
    enterSuperRegion(*this);
}

ViewList BattleUnitProtocol::SelectPerfomeTarget() const
{
    ViewList views;
    views.reserve(targets.size());
    for (const BattleUnitProtocol* target : targets)
        views.push_back(target->view);
    return views;
}
