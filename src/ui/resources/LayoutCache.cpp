#include "ui/resources/LayoutCache.h"

#include <algorithm>

using engine::LayoutRoot;

LayoutRoot* LayoutCache::master(std::string_view path) const
{
    const auto found = masters_.find(path);
    return found != masters_.end() ? found->second.get() : nullptr;
}

LayoutRoot* LayoutCache::getLayoutByName(std::string_view path)
{
    addLayoutWithFile(path);
    return engine::cloneOf(master(path));
}

void LayoutCache::addLayoutWithFile(std::string_view path)
{
    if (master(path))
        return;
    if (LayoutRoot* layout = LayoutRoot::read(path))
        masters_.emplace(path, layout);
}

bool LayoutCache::purgebyName(std::string_view path)
{
    if (!master(path))
        return false;
    if (analysisPlistAlone(path))
        removePlistbyName(path);
    removeLayoutFromFile(path);
    return true;
}

bool LayoutCache::analysisPlistAlone(std::string_view path) const
{
    const LayoutRoot* own = master(path);
    if (!own)
        return true;
    std::map<std::string_view, int> listings;
    for (const auto& entry : masters_)
        for (const std::string& sheet : entry.second->sheets())
            ++listings[sheet];
    // Each of this layout's own listings is taken off once; whatever remains is another listing.
    return std::ranges::none_of(own->sheets(), [&](const std::string& sheet) { return --listings[sheet] > 0; });
}

void LayoutCache::removePlistbyName(std::string_view path)
{
    if (const LayoutRoot* layout = master(path))
        for (const std::string& sheet : layout->sheets())
            engine::SpriteFrameCache::instance().removeSheet(sheet);
}

void LayoutCache::removeLayoutFromFile(std::string_view path)
{
    masters_.erase(std::string(path));
}
