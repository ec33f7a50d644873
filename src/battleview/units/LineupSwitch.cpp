#include "battleview/units/LineupSwitch.h"

#include "battleview/hud/UIGamePlay.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kFieldPlaces = 3;
constexpr int kAutoTurnTag = 1;
constexpr int kUnplaced = 255; // a role that a turn gives no place
/// How far round the wheel the member in front is looked for.
constexpr int kMostSteps = 6;

// The kinds of level whose wheel the player turns by hand; the arena's turns only by itself.
constexpr int kCampaign = 1;
constexpr int kCrusade = 3;
constexpr int kRaid = 4;

/// Of the wheel's skeleton; empty for a type without a wheel. Each type adds one place to the field's three.
std::string_view skeletonOf(ETurnTeamType type)
{
    constexpr std::string_view kNames[] = {LineupSwitch::SWITCH_4TEAMMATE_FINENAME,
                                           LineupSwitch::SWITCH_5TEAMMATE_FINENAME,
                                           LineupSwitch::SWITCH_6TEAMMATE_FINENAME};
    const int reserves = static_cast<int>(type);
    return reserves >= 1 && reserves <= std::ssize(kNames) ? kNames[reserves - 1] : std::string_view();
}

} // namespace

LineupSwitch* LineupSwitch::createWithType(ETurnTeamType type)
{
    const std::string name(skeletonOf(type));
    if (name.empty())
        return nullptr;
    Source source = load(name + ".json", name + ".atlas", 1, EReplacement::None);
    if (!source)
        return nullptr;
    std::unique_ptr<LineupSwitch> wheel(new LineupSwitch(std::move(source)));
    if (!wheel->initialize(type))
        return nullptr;
    wheel->setMuteStateEvents(true);
    return keepForFrame(wheel.release());
}

LineupSwitch::LineupSwitch(Source source) : CustomSpAnim(std::move(source)) {}

bool LineupSwitch::initialize(ETurnTeamType type)
{
    if (skeletonOf(type).empty())
        return false;
    // One place is so many frames of the wheel's animation, which is one whole turn.
    constexpr float kSecondsPerPlace = static_cast<float>(SWITCH_SINGLEUNIT_FRAME) / SWITCH_FRAME_PER_SECOND;
    const int places = kFieldPlaces + static_cast<int>(type);
    period_ = static_cast<float>(places) * kSecondsPerPlace;
    slotModulus_ = places + 1;
    unscheduleUpdate();
    return true;
}

// The wheel never turns by itself.
void LineupSwitch::onEnter()
{
    CustomSpAnim::onEnter();
    unscheduleUpdate();
}

void LineupSwitch::updateSwitch(const UIGamePlay* hud)
{
    if (!hud)
        return;
    const bool byHand = levelKind_ == kCampaign || levelKind_ == kCrusade || levelKind_ == kRaid;
    if (getActionByTag(kAutoTurnTag))
        showTurnedBy(autoTurnDelta_);
    else
        showTurnedBy(byHand ? hud->getMemberMoveDelta() : 0);
}

void LineupSwitch::showTurnedBy(float places)
{
    float seconds = -(places * SWITCH_SINGLEUNIT_FRAME) / SWITCH_FRAME_PER_SECOND;
    if (seconds < 0)
        seconds += period_;
    setAnimation(0, "animation", false);
    update(seconds);
}

void LineupSwitch::OnLineupSwitch(int battlePosId, const Roles& roles, int front)
{
    // The first of the list is the leader; the others take the places from the member in front on, round the wheel.
    std::vector<int> places(roles.size(), kUnplaced);
    if (!places.empty())
        places[0] = static_cast<int>(ELineupPos::Leader);
    for (int place = 1, wanted = front; place < slotBound(); ++place) {
        const auto holder = std::ranges::find_if(
            roles, [wanted](const Role* role) { return role && static_cast<int>(role->getOrganizePos()) == wanted; });
        if (holder != roles.end())
            places[static_cast<std::size_t>(holder - roles.begin())] = place;
        if (++wanted == slotBound())
            wanted = 1;
    }

    for (std::size_t i = 0; i < roles.size(); ++i) {
        Role* role = roles[i];
        if (!role || places[i] == kUnplaced)
            continue;
        role->setIdlePos(battlePosId, ELineupPos{places[i]});
        if (static_cast<int>(role->getLineupPos()) > kFieldPlaces)
            role->doRest();
        else
            role->doBattle();
    }
}

void LineupSwitch::doAutoSwitchByHead(int battlePosId, const Roles& roles, int front)
{
    if (roles.size() < 2 || front < 1 || front >= slotBound())
        return;
    const Role* member = roles[roles[0]->getOrganizePos() != ELineupPos::Leader ? 0 : 1];
    const int position = static_cast<int>(member->getOrganizePos());

    // The place that the member is to take, counted from the front member on.
    int wanted = 1;
    for (int at = front, steps = 0; at != position; ++steps) {
        if (steps == kMostSteps)
            return;
        at = next(at);
        wanted = next(wanted);
    }

    const int turn = static_cast<int>(member->getLineupPos()) - wanted;
    const int otherWay = slotModulus_ - 1 - std::abs(turn);
    const int shorter = std::abs(turn) <= otherWay ? turn : turn > 0 ? -otherWay : otherWay;
    doAutoSwitchByStep(battlePosId, roles, static_cast<float>(shorter), front);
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
