// A trail behind a projectile or a weapon, which ends with what it follows.
#pragma once

#include "engine/particles/MotionStreak.h"

class CustomSpAnim;

class CustomStreak : public engine::MotionStreak {
public:
    /// Null when the picture is missing.
    static CustomStreak* createCustomStreak(float fadeSeconds, float minimumSegment, float width, engine::Color color,
                                            std::string_view picture);

    void setTarget(engine::Node* target) { target_ = target; }
    /// Follows that bone of the target, a unit or a skeleton effect, if it has one of that name.
    void setAttackBone(std::string_view bone);

    void update(float seconds) override;

private:
    CustomStreak() = default;

    CustomSpAnim* targetSkeleton() const;

    engine::Handle<engine::Node> target_;
    std::string attackBone_; // empty for the target's origin
};
