/*
 * Looks up controllers by name and openers by index in two maps, and runs the function found
 * there.
 */
#include "ui/core/ScreenRegistry.h"

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

uicontroler::ViewOwner* ScreenRegistry::make(eUIName name) const
{
    const auto found = controllers_.find(name);
    // A name without a factory falls back on ViewOwner::of, whose result may be null, as hasNews
    // allows for.
    return found != controllers_.end() ? found->second() : uicontroler::ViewOwner::of(name);
}

bool ScreenRegistry::open(int index) const
{
    const auto found = openers_.find(static_cast<UIIndex>(index));
    if (found == openers_.end())
        return false;
    found->second();
    return true;
}

bool ScreenRegistry::hasNews(eUIName name) const
{
    uicontroler::ViewOwner* screen = make(name);
    return screen && screen->needUpdate();
}
