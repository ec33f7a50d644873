/*
 * Collects what the areas list into one registry, and throws when two claim the same request or
 * control name.
 */
#include "standin/core/Area.h"

namespace standin {

Registry& registry()
{
    // Created on first use, so areas built during static initialisation in other files find it
    // ready.
    static Registry instance;
    return instance;
}

void Registry::add(Connection connection, u16 command, Handler handler)
{
    if (!handlers.emplace(std::pair(connection, command), std::move(handler)).second)
        throw std::logic_error(fmt::format("two areas answer request {}", command));
}

Area Area::control(const std::string& name, const std::string& usage, void (*run)(Command&)) const
{
    if (!registry().controls.emplace(name, Registry::Control{usage, run}).second)
        throw std::logic_error(fmt::format("two areas have the control \"{}\"", name));
    return *this;
}

} // namespace standin
