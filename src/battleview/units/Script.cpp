/*
 * Collects engine actions in steps_ and hands them to the unit as one sequence. The step methods
 * return the script so that calls chain, and nothing plays until one of the run methods is called.
 */
#include "battleview/units/Script.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/RoleActions.h"
#include "engine/actions/Actions.h"

using namespace engine;

float Script::lengthOf(const Role& role, std::string_view animation)
{
    const CustomSpAnim* skeleton = role.getSpineAnim();
    return skeleton ? skeleton->getDuration(animation) : 0;
}

Script& Script::then(Action* step)
{
    steps_.push_back(step);
    return *this;
}

Script& Script::call(std::function<void()> function)
{
    return then(act::call(std::move(function)));
}

Script& Script::wait(float seconds)
{
    return seconds > 0 ? then(act::delay(seconds)) : *this;
}

Script& Script::start(std::string_view animation, bool loops, int track)
{
    // The name is copied because the viewed text may be gone when the step runs. The unit is held
    // by reference and must outlive the sequence.
    return call([&role = role_, name = std::string(animation), loops, track] { role.playAnim(track, name, loops); });
}

Script& Script::hopHome(float seconds, float height)
{
    return then(RoleJumpTo::create(seconds, role_.getIdlePos(), height, 0, 1));
}

void Script::run(Role::RoleActionTag tag, int skillId)
{
    role_.runRoleAction(act::sequence(steps_), tag, skillId);
}

void Script::run()
{
    role_.runAction(act::sequence(steps_));
}
