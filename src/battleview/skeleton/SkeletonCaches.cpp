/*
 * Keeps counted holders under the joined file names, so that a second request for the same pair
 * reads no file. The map's own handle is one reference, which lets the sweep tell idle holders
 * from those in use.
 */
#include "battleview/skeleton/SkeletonCaches.h"

using namespace engine;

spAtlasHolder* AtlasCache::load(std::string_view skeletonFile, std::string_view atlasFile, float scale)
{
    const std::string key = std::string(skeletonFile).append(atlasFile);
    if (spAtlasHolder* cached = getCache(key))
        return cached;
    const auto atlas = Atlas::load(atlasFile);
    // If the skeleton fails to load, addCache gets null and stores nothing, so the next request
    // tries again.
    return atlas ? addCache(atlas, SkeletonData::load(skeletonFile, *atlas, scale), key) : nullptr;
}

spAtlasHolder* AtlasCache::getCache(const std::string& key) const
{
    const auto found = holders_.find(key);
    return found != holders_.end() ? found->second.get() : nullptr;
}

std::vector<Handle<spAtlasHolder>> AtlasCache::holdAll() const
{
    std::vector<Handle<spAtlasHolder>> held;
    held.reserve(holders_.size());
    for (const auto& entry : holders_)
        held.push_back(entry.second);
    return held;
}

spAtlasHolder* AtlasCache::addCache(std::shared_ptr<const Atlas> atlas, std::shared_ptr<const SkeletonData> data,
                                    const std::string& key)
{
    if (!atlas || !data)
        return nullptr;
    auto* holder = make<spAtlasHolder>();
    holder->atlas = std::move(atlas);
    holder->data = std::move(data);
    // A holder already under this key loses only the map's reference; whoever else holds it keeps
    // it.
    return holders_[key] = holder;
}

void AtlasCache::removeUnusedAtlasCache()
{
    std::erase_if(holders_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

SkeletonDataCache::Data SkeletonDataCache::getCache(const std::string& key) const
{
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : nullptr;
}
