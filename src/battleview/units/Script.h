// A sequence of animations, waits and movements for one unit, written in the order in which it happens.
#pragma once

#include "battleview/units/Role.h"

class Script {
public:
    explicit Script(Role& role) : role_(role) {}

    /// Of an animation of the unit's active skeleton; 0 when it has none of that name.
    static float lengthOf(const Role& role, std::string_view animation);

    /// Null adds nothing.
    Script& then(engine::Action* step);
    Script& call(std::function<void()> function);
    /// Zero or less waits for nothing.
    Script& wait(float seconds);

    // On the body's track.
    Script& loop(std::string_view animation) { return start(animation, true); }
    /// Goes on at once.
    Script& start(std::string_view animation, bool loops = false, int track = Role::BodyTrack);
    /// Goes on when it has played.
    Script& play(std::string_view animation) { return start(animation).wait(lengthOf(role_, animation)); }
    Script& idle() { return loop(Role::ANIM_IDLE); }

    /// One hop to the unit's idle position.
    Script& hopHome(float seconds, float height);

    void run(Role::RoleActionTag tag, int skillId = 0);
    /// Without a tag, so the unit's state stays as it is.
    void run();

private:
    Role& role_;
    std::vector<engine::Action*> steps_;
};
