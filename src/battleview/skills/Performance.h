// One use of a skill, with the pieces from which the routines of SkillMode put it on the field.
#pragma once

#include "battleview/Field.h"
#include "battleview/effects/Effect.h"
#include "battleview/skills/SkillMode.h"
#include "battleview/units/Script.h"

#include <optional>

/// It lives only while its routine builds the sequences. Their steps pass over a target that has left the field.
class Performance {
public:
    using Tag = Role::RoleActionTag;

    /// Empty unless there is a caster with a skeleton, a skill other than 0 with a record, and a main target.
    static std::optional<Performance> of(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits);

    /// The caster has a skeleton, and there is at least one target.
    Performance(Role& caster, const TABLES::TSkillDataType& skill, const RoleList& targets, bool showHits);

    Role& caster;
    const TABLES::TSkillDataType& skill;
    const RoleList& targets;
    Role* const target; // the main one
    const bool showHits;

    // The record's times, in seconds, by their commonest meanings.
    const float effectDelay = field::thousandths(skill.effectDelay);
    const float approach = field::thousandths(skill.approachTime);
    const float hitTime = field::thousandths(skill.firstHit);
    const float interval = field::thousandths(skill.secondHit);
    const float returnTime = field::thousandths(skill.returnTime);
    const int repeats = skill.firstHit;

    /// What every sequence waits before it begins: the time of a transformation.
    float delay = 0;

    float lengthOf(std::string_view animation) const { return Script::lengthOf(caster, animation); }
    bool has(std::string_view animation) const;
    void blend(std::string_view from, std::string_view to) const;

    /// Sequences for the caster, after so many seconds.
    Script script(float after = 0) const { return Script(caster).wait(delay + after); }
    /// Ends the animations in the idle loop and runs them. The caster is attacking until they are over.
    void animate(Script animations) const { animations.idle().run(Tag::Attack, skill.id); }

    // ---- Movements.

    /// Short of a target by so many points, on the caster's side of it.
    float sideOffset(float distance = 130) const { return caster.getCamp() == ECamp::Player ? -distance : distance; }
    engine::Action* runToTarget(engine::Vec2 offset, bool grounded = false) const;
    /// Ends the movements with the leap back to the idle position, and runs them.
    void moveAndReturn(Script movements) const { movements.hopHome(returnTime, 100).run(Tag::Movement); }
    /// The animations of that leap, as far as the skeleton has them.
    void animateLeapBack(Script& animations, bool withLanding = true) const;
    /// A run that is timed to arrive as the strike lands. Starts the movements; the leap back is not yet animated.
    void charge(Script& animations, float after, float offsetX) const;

    // ---- Steps.

    engine::Action* hit(Role* unit) const;
    engine::Action* attackEffect(Role* unit) const;
    engine::Action* pointEffect(int effectId, Role* unit) const;
    engine::Action* shot(Role* unit) const;
    /// `arrivalMs` is from now; without it the target counts as standing.
    engine::Action* lob(Role* unit, std::optional<int> arrivalMs = {}) const;
    /// Both over the main target's camp.
    engine::Action* rain(int effectId, float seconds) const;
    engine::Action* fan(int effectId) const;

    // ---- Whole streams of effects.

    /// On the main target, or on all at once when the record says so.
    void showAttackEffects(float after) const;
    /// At each target in turn.
    void showLobs(float after) const;

private:
    engine::Action* stepOn(Role* unit, std::function<void(Role& caster, Role& unit)> step) const;
    Effect::ELineMoveResult whereWillBe(const Role& unit, int ms) const;
};
