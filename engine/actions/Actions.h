// The ready-made actions: node->runAction(act::sequence({act::delay(1), act::fadeOut(0.5f), act::removeSelf()})).
#pragma once

#include "engine/scene/Node.h"

namespace engine::act {

/// Null entries are left out. A long frame runs every step that it skips, once and in order.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, for as long as the longest takes.
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);

/// Zero or less waits for nothing.
Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* show();
Action* hide();
/// The node leaves once the action's step of this frame is over, so the calls that follow in a sequence still run.
Action* removeSelf(Cleanup cleanup = Cleanup::Yes);

// Moves and jumps add to whatever else moves the node meanwhile.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 distance);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
Action* jumpBy(float seconds, Vec2 distance, float height, int jumps);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// The short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

// Fades start from the opacity that the node has.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color to);

/// Hands the progress, 0 to 1, to a function in every frame.
Action* tween(float seconds, std::function<void(float)> apply);

/// Plays an action along a curve from (0, 0) to (1, 1).
Action* ease(Action* action, std::function<float(float)> curve);
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeElasticOut(Action* action, float period = 0.3f);

} // namespace engine::act
