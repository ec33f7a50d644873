#include "battleview/units/LineupSwitch.h"

#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kFieldPlaces = 3;
constexpr int kAutoTurnTag = 1;

} // namespace

LineupSwitch* LineupSwitch::createWithType(ETurnTeamType type)
{
    constexpr std::string_view kNames[] = {SWITCH_4TEAMMATE_FINENAME, SWITCH_5TEAMMATE_FINENAME,
                                           SWITCH_6TEAMMATE_FINENAME};
    const int reserves = static_cast<int>(type);
    if (reserves < 1 || reserves > std::ssize(kNames))
        return nullptr;
    const std::string name(kNames[reserves - 1]);
    Source source = load(name + ".json", name + ".atlas", 1, EReplacement::None);
    return source ? keepForFrame(new LineupSwitch(std::move(source), kFieldPlaces + reserves)) : nullptr;
}

LineupSwitch::LineupSwitch(Source source, int places) : CustomSpAnim(std::move(source)), places_(places)
{
    setMuteStateEvents(true);
    updateSwitch(0);
}

// The wheel never turns by itself.
void LineupSwitch::onEnter()
{
    CustomSpAnim::onEnter();
    unscheduleUpdate();
}

void LineupSwitch::updateSwitch(float hudMoveDelta)
{
    constexpr float kSecondsPerPlace = static_cast<float>(SWITCH_SINGLEUNIT_FRAME) / SWITCH_FRAME_PER_SECOND;
    const float delta = getActionByTag(kAutoTurnTag) ? autoTurnDelta_ : followsHud_ ? hudMoveDelta : 0;
    float seconds = -delta * kSecondsPerPlace;
    if (seconds < 0)
        seconds += places_ * kSecondsPerPlace;
    setAnimation(0, "animation", false);
    update(seconds);
}

void LineupSwitch::OnLineupSwitch(int battlePosId, const Roles& roles, int front)
{
    for (Role* role : roles) {
        const int position = role ? static_cast<int>(role->getOrganizePos()) : -1;
        if (position < 0 || position > places_)
            continue;
        const int place = position == 0 ? 0 : placeOf(position, front);
        role->setIdlePos(battlePosId, ELineupPos{place});
        if (place > kFieldPlaces)
            role->doRest();
        else
            role->doBattle();
    }
}

void LineupSwitch::doAutoSwitchByHead(int battlePosId, const Roles& roles, int front)
{
    if (roles.size() < 2 || front < 1 || front > places_)
        return;
    const Role* member = roles[roles[0]->getOrganizePos() == ELineupPos::Leader ? 1 : 0];
    const int position = static_cast<int>(member->getOrganizePos());
    if (position > places_)
        return;

    int turn = static_cast<int>(member->getLineupPos()) - placeOf(position, front);
    if (2 * std::abs(turn) > places_)
        turn += turn > 0 ? -places_ : places_;
    doAutoSwitchByStep(battlePosId, roles, static_cast<float>(turn), front);
}

void LineupSwitch::doAutoSwitchByStep(int battlePosId, const Roles& roles, float places, int front)
{
    if (places == 0)
        return;
    const auto tellAll = [&roles](void (Role::*perform)()) {
        return act::call([roles, perform] {
            for (Role* role : roles)
                (role->*perform)(); // the dead pay no heed
        });
    };

    autoTurnDelta_ = 0;
    Action* turn = act::sequence({
        tellAll(&Role::performBeginSwitch),
        act::delay(Role::SWITCH_BEGIN_TIME),
        AutoSwitch::create(Role::SWITCH_AUTO_TIME, places),
        act::call([=, this] { OnLineupSwitch(battlePosId, roles, front); }),
        tellAll(&Role::performEndSwitch),
    });
    runAction(turn->withTag(kAutoTurnTag));
}

void LineupSwitch::doSwitchImmediate(const Roles& roles)
{
    for (Role* role : roles)
        if (!role->isDead())
            role->setPosition(role->getIdlePos());
}
