// An action that shakes its node along a direction which turns once while it runs.
#pragma once

#include "engine/scene/Node.h"

/// An instance runs once; clone it to shake again.
class Wiggle : public engine::Action {
public:
    /// `secondWave` is carried along and has no effect on the motion.
    static Wiggle* create(float duration, float amplitude, float secondWave, float frequency);

    Wiggle* clone() const override { return create(duration(), amplitude_, secondWave_, frequency_); }
    Wiggle* reverse() const override { return clone(); }
    void update(float progress) override;

private:
    Wiggle(float duration, float amplitude, float secondWave, float frequency)
        : Action(duration), amplitude_(amplitude), secondWave_(secondWave), frequency_(frequency)
    {}

    float amplitude_;
    float secondWave_;
    float frequency_;
    engine::Vec2 offset_{0, 0};
};
