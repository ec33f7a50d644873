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
    return !own || std::ranges::none_of(masters_, [own](const auto& entry) {
        const auto& sheets = entry.second->sheets();
        return entry.second != own && std::ranges::find_first_of(sheets, own->sheets()) != sheets.end();
    });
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
