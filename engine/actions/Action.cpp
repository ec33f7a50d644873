/*
 * Carries an action through its life: start() binds it to a node, playTo() turns elapsed seconds
 * into progress for update(), and stop() lets go of the node. The run number changes at both ends,
 * so a driver can notice that a callback restarted or stopped the action.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Frame times do not add up exactly; an action of one second should take 45 frames, not 46.
constexpr double kTolerance = 1e-5;

bool isBeingDestroyed(const Node* node)
{
    return node && (node->isDying() || isBeingDestroyed(node->getParent()));
}

} // namespace

Action::Action(float duration) : duration_(duration > 0 ? duration : 0) {}

Action* Action::withTag(int tag)
{
    tag_ = tag;
    return this;
}

Action* Action::inRealTime()
{
    realTime_ = true;
    return this;
}

Action* Action::withHooks(std::function<void()> started, std::function<void()> ended)
{
    started_ = std::move(started);
    ended_ = std::move(ended);
    return this;
}

void Action::start(Node* target)
{
    target_ = target;
    elapsed_ = 0;
    ++run_;
    onStart();
    if (started_)
        started_();
}

void Action::playTo(double seconds)
{
    // Delivers exactly 1 at the end, and keeps a duration of 0 from being divided by.
    update(isCompleteAt(seconds) ? 1 : static_cast<float>(seconds / duration_));
}

bool Action::isCompleteAt(double seconds) const
{
    return seconds + kTolerance >= duration_;
}

void Action::stop()
{
    if (!target_)
        return;
    // Settled before onStop(), whose code might change the node's state. The target is cleared
    // before the hook runs, so a stop() from inside the hook does nothing.
    const bool orphaned = isBeingDestroyed(target_);
    ++run_;
    onStop();
    target_ = nullptr;
    if (ended_ && !orphaned)
        ended_();
}

} // namespace engine
