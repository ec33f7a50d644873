/*
 * Turns the action's progress into an index into its frames and touches the sprite only when that
 * index moves to another frame.
 */
#include "engine/render/Animate.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

Animate::Animate(std::vector<SpriteFrame> frames, float secondsPerFrame)
    : Action(static_cast<float>(frames.size()) * secondsPerFrame), frames_(std::move(frames)),
      secondsPerFrame_(secondsPerFrame)
{}

Action* Animate::clone() const
{
    return act::animate(frames_, secondsPerFrame_);
}

Action* Animate::reverse() const
{
    return act::animate({frames_.rbegin(), frames_.rend()}, secondsPerFrame_);
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite || frames_.empty())
        return;

    const int count = static_cast<int>(frames_.size());
    // With four frames, progress 0.5 gives index 2. Progress 1 gives 4, which the clamp brings
    // back to the last frame, 3.
    const SpriteFrame& due = frames_[std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1)];
    // Compares addresses within frames_, so that list must stay as it is while the action runs.
    // onStart clears the pointer, so a second run sets its first frame again.
    if (std::exchange(shown_, &due) != &due)
        sprite->setFrame(due);
}

} // namespace engine
