/*
 * Shakes a node by replacing its last offset at each update.
 */
#include "ui/nodes/Wiggle.h"

Wiggle* Wiggle::create(float duration, float amplitude, float secondWave, float frequency)
{
    return engine::keepForFrame(new Wiggle(duration, amplitude, secondWave, frequency));
}

void Wiggle::update(float progress)
{
    constexpr float kWholeTurn = 2 * 3.14f;
    const float angle = progress * kWholeTurn;
    const engine::Vec2 direction(-std::sin(angle), std::cos(angle));
    // Removing the last offset first keeps shakes from adding up and preserves moves made by
    // others.
    const engine::Vec2 base = target()->getPosition() - offset_;
    offset_ = direction * (std::sin(angle * frequency_) * amplitude_);
    target()->setPosition(base + offset_);
}
