/*
 * Steps the actions, then the early timers, the others and the posted functions, and only
 * afterwards removes what is over from its lists. Nodes and timers add entries at the end while a
 * frame runs; a stopped action or cancelled timer stays listed, marked as over, until the sweep.
 * Only the posted functions are guarded by a lock.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Erases entries whose destructors may add to the list.
template <class Entry>
void sweep(std::vector<Entry>& list, auto isOver)
{
    std::size_t kept = 0;
    for (Entry& entry : list)
        if (!isOver(entry))
            std::swap(list[kept++], entry);
    // Of A, B and C with A over, the swaps leave B, C, A and kept at 2. What is over moves out
    // here and is destroyed on return, when the list is whole again.
    const std::vector<Entry> over(std::make_move_iterator(list.begin() + kept), std::make_move_iterator(list.end()));
    list.resize(kept);
}

} // namespace

void Scheduler::post(std::function<void()> function)
{
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(function));
}

void Scheduler::advance(float realSeconds)
{
    const float seconds = realSeconds * timeScale_;
    // Entries added during the frame lie beyond these counts and wait; indexes, unlike iterators,
    // survive the growth.
    const std::size_t actionCount = actions_.size();
    const std::size_t earlyCount = earlyTimers_.size();
    const std::size_t timerCount = timers_.size();

    for (std::size_t i = 0; i < actionCount; ++i)
        step(actions_[i], realSeconds);
    const auto advance = [&](Timers::Timer& timer) { timer.advance(timer.timing.realTime ? realSeconds : seconds); };
    for (std::size_t i = 0; i < earlyCount; ++i)
        advance(*earlyTimers_[i]);
    for (std::size_t i = 0; i < timerCount; ++i)
        advance(*timers_[i]);
    runPosted();

    sweep(actions_, std::mem_fn(&ActionRun::isOver));
    for (TimerList* list : {&earlyTimers_, &timers_})
        sweep(*list, std::mem_fn(&Timers::Timer::over));
}

void Scheduler::clear()
{
    std::exchange(actions_, {});
    for (TimerList* list : {&earlyTimers_, &timers_})
        for (const auto& timer : std::exchange(*list, {}))
            timer->over = true;
    timeScale_ = 1;
    const std::scoped_lock lock(postedMutex_);
    posted_.clear();
}

void Scheduler::add(Action* action)
{
    actions_.push_back({action, action->run_ + 1});
}

void Scheduler::add(std::shared_ptr<Timers::Timer> timer)
{
    (timer->timing.early ? earlyTimers_ : timers_).push_back(std::move(timer));
}

// A copy, since running the action may add entries and so move the one that it came from.
void Scheduler::step(ActionRun entry, float realSeconds) // NOLINT(performance-unnecessary-value-param)
{
    Action* action = entry.action;
    if (entry.isOver() || !action->target()->isActive())
        return;

    const Handle<Node> node = action->target();
    action->elapsed_ += action->realTime_ ? realSeconds : realSeconds * timeScale_;
    action->playTo(action->elapsed_);
    // Playing the action may itself have stopped it, or run it again under a new number.
    if (!entry.isOver() && action->isCompleteAt(action->elapsed_))
        node->stopAction(action);

    for (const Removal& removal : std::exchange(removals_, {}))
        removal.node->removeFromParent(Cleanup{removal.cleanup});
}

void Scheduler::runPosted()
{
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postedMutex_);
        // Taken under the lock but called outside it, so that a function may post() another, which
        // waits for the next frame.
        due.swap(posted_);
    }
    for (const auto& function : due)
        function();
}

Scheduler& scheduler()
{
    static auto& instance = *new Scheduler; // outlives every static that holds a node
    return instance;
}

} // namespace engine
