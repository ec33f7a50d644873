#include "engine/base/Counted.h"

#include <vector>

namespace engine {

void Counted::release() const
{
    if (--references_ > 0)
        return;
    references_ = kDying;
    if (alive_)
        *alive_ = false;
    delete this;
}

std::shared_ptr<const bool> Counted::aliveFlag() const
{
    if (!alive_)
        alive_ = std::make_shared<bool>(!isDying());
    return alive_;
}

namespace framePool {
namespace {

// Never destroyed, so that objects still pooled at exit stay reachable and no destructor runs without its world.
std::vector<const Counted*>& pooled()
{
    static auto& objects = *new std::vector<const Counted*>;
    return objects;
}

bool draining = false;

} // namespace

void adopt(const Counted* object)
{
    pooled().push_back(object);
}

void drain()
{
    if (std::exchange(draining, true))
        return;
    // By index: a destructor may make new objects.
    for (std::size_t i = 0; i < pooled().size(); ++i)
        pooled()[i]->release();
    pooled().clear();
    draining = false;
}

bool isDraining()
{
    return draining;
}

} // namespace framePool
} // namespace engine
