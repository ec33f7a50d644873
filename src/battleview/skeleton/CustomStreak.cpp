/*
 * Each frame moves the trail to its target, or to a chosen bone of it, before the base class does
 * its own update. The counted handle keeps the target alive, so the streak finds out from the
 * count that it is the last owner and then removes itself.
 */
#include "battleview/skeleton/CustomStreak.h"

#include "battleview/effects/EffectKinds.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"

using namespace engine;

CustomStreak* CustomStreak::createCustomStreak(float fadeSeconds, float minimumSegment, float width, Color color,
                                               std::string_view picture)
{
    auto* streak = keepForFrame(new CustomStreak());
    return streak->initialize(fadeSeconds, minimumSegment, width, color, picture) ? streak : nullptr;
}

CustomSpAnim* CustomStreak::targetSkeleton() const
{
    if (auto* effect = dynamic_cast<SpineEffect*>(target_.get()))
        return effect->getSkeleton();
    auto* unit = dynamic_cast<Role*>(target_.get());
    return unit ? unit->getSpineAnim() : nullptr;
}

void CustomStreak::setAttackBone(std::string_view bone)
{
    // The name is checked against the present target, so the target must be set first. An unknown
    // bone leaves the earlier choice in force.
    if (const CustomSpAnim* skeleton = targetSkeleton(); skeleton && skeleton->findBone(bone))
        attackBone_ = bone;
}

void CustomStreak::update(float seconds)
{
    // Held by this streak alone, the target is gone; the trail still fades for this frame.
    if (!target_ || target_->referenceCount() == 1)
        runAction(act::removeSelf());
    if (!target_)
        return;
    // A target that has left the field has no place to be followed to.
    if (target_->getParent() && getParent()) {
        const CustomSpAnim* skeleton = attackBone_.empty() ? nullptr : targetSkeleton();
        const Vec2 head = skeleton ? skeleton->getBonePosition(attackBone_) : Vec2(0);
        setPosition(getParent()->worldToLocal(target_->localToWorld(head)));
        setLocalZOrder(target_->getLocalZOrder() - 1);
    }
    // Runs even when the target has no parent, with the trail left at its last position.
    MotionStreak::update(seconds);
}
