// Named events that reach their subscribers at once.
#pragma once

#include "engine/scene/Node.h"

#include <any>

namespace engine {

/// Subscribing and unsubscribing are allowed while an event is being posted; a new subscriber waits for the next.
class Events {
public:
    using Handler = std::function<void(const std::any& data)>;
    using Id = std::uint64_t;

    /// With an owner, the subscription ends with that node and is deaf while the node is not listening.
    Id subscribe(std::string_view name, Handler handler, Node* owner = nullptr);
    void unsubscribe(Id id);
    void unsubscribeAll(std::string_view name);
    void clear();

    void post(std::string_view name, const std::any& data = {});

private:
    struct Subscription {
        Id id;
        std::string name;
        Handler handler;
        bool owned;
        Weak<Node> owner;
        bool cancelled = false;
    };

    void cancelIf(const std::function<bool(const Subscription&)>& condition);

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
    Id lastId_ = 0;
};

Events& events();

} // namespace engine
