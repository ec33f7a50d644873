#include "ui/resources/LayoutCache.h"

#include "engine/base/Json.h"

#include <algorithm>

using engine::LayoutRoot;

namespace {

/// Empty when the file is missing or damaged.
engine::Value readFile(std::string_view path)
{
    return engine::readJson(path).value_or(engine::Value());
}

} // namespace

LayoutRoot* LayoutCache::master(std::string_view path) const
{
    const auto found = masters_.find(path);
    return found != masters_.end() ? found->second.get() : nullptr;
}

LayoutRoot* LayoutCache::getLayoutByName(std::string_view path)
{
    addLayoutWithFile(path);
    LayoutRoot* copy = engine::cloneOf(master(path));
    // Only the widgets are kept: each copy takes its animations from the file as it is now.
    if (copy)
        copy->bindAnimations(readFile(path)["animation"]);
    return copy;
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
    if (!master(path))
        return true;
    // The files are read as they are now, as the sheets will be removed by what they list.
    std::map<std::string, int> listings;
    for (const auto& entry : masters_)
        for (const std::string& sheet : LayoutRoot::sheetsListed(entry.first, readFile(entry.first)))
            ++listings[sheet];
    // Each of this layout's own listings is taken off once; whatever remains is another listing.
    return std::ranges::none_of(LayoutRoot::sheetsListed(path, readFile(path)),
                                [&](const std::string& sheet) { return --listings[sheet] > 0; });
}

void LayoutCache::removePlistbyName(std::string_view path)
{
    for (const std::string& sheet : LayoutRoot::sheetsListed(path, readFile(path)))
        engine::SpriteFrameCache::instance().removeSheet(sheet);
}

void LayoutCache::removeLayoutFromFile(std::string_view path)
{
    masters_.erase(std::string(path));
}
