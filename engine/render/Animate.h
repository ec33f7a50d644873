// The action that shows a row of pictures on a sprite, one after the other.
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Leaves the last frame showing, and does nothing to a node that is not a sprite.
class Animate final : public Action {
public:
    Animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

    Action* clone() const override;
    Action* reverse() const override;
    void update(float progress) override;

private:
    void onStart() override { shown_ = nullptr; }

    std::vector<SpriteFrame> frames_;
    float secondsPerFrame_;
    const SpriteFrame* shown_ = nullptr;
};

namespace act {

inline Action* animate(std::vector<SpriteFrame> frames, float secondsPerFrame)
{
    return make<Animate>(std::move(frames), secondsPerFrame);
}

} // namespace act
} // namespace engine
