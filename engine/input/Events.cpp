/*
 * Delivers each posted event to its subscribers before post returns. Subscriptions are shared
 * pointers: post works on its own copy of the matching ones, while cancelling removes them from
 * the list and marks them, which is how a post already under way notices.
 */
#include "engine/input/Events.h"

namespace engine {

Events::Id Events::subscribe(std::string_view name, Handler handler, Node* owner)
{
    // Subscriptions whose owner has died are swept out here; until then post skips them.
    cancelIf([](const Subscription& old) { return old.owned && !old.owner; });
    subscriptions_.push_back(std::make_shared<Subscription>(
        Subscription{++lastId_, std::string(name), std::move(handler), owner != nullptr, owner}));
    return lastId_;
}

void Events::unsubscribe(Id id)
{
    cancelIf([id](const Subscription& subscription) { return subscription.id == id; });
}

void Events::unsubscribeAll(std::string_view name)
{
    cancelIf([name](const Subscription& subscription) { return subscription.name == name; });
}

void Events::clear()
{
    cancelIf([](const Subscription&) { return true; });
}

void Events::post(std::string_view name, const std::any& data)
{
    std::vector<std::shared_ptr<Subscription>> due;
    for (const auto& subscription : subscriptions_)
        if (subscription->name == name)
            due.push_back(subscription);

    for (const auto& subscription : due) {
        // Holds the owner for the whole call, since the handler may remove the node.
        const Handle<Node> owner = subscription->owner.get();
        // Tested right before each call, because an earlier handler may have cancelled this
        // subscription.
        if (!subscription->cancelled && (!subscription->owned || (owner && owner->isListening())))
            subscription->handler(data);
    }
}

void Events::cancelIf(const std::function<bool(const Subscription&)>& condition)
{
    // The assignment is intended: it marks the subscription for running posts and tells erase_if
    // whether to drop it.
    std::erase_if(subscriptions_,
                  [&](const auto& subscription) { return subscription->cancelled = condition(*subscription); });
}

Events& events()
{
    // Never destroyed, so it can still be used while other static objects are torn down.
    static auto& instance = *new Events;
    return instance;
}

} // namespace engine
