// Lets all nodes that show the same skeleton share one copy of its files.
#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "ui/core/Singleton.h"

#include <unordered_map>
#include <vector>

/// Held by the cache and by every node that was built from it.
class spAtlasHolder : public engine::Counted {
public:
    std::shared_ptr<const engine::Atlas> atlas;
    std::shared_ptr<const engine::SkeletonData> data;
};

/// Keyed by the skeleton file's name followed by the atlas file's.
class AtlasCache : public Singleton<AtlasCache> {
public:
    /// The cached holder, or a new one with both files read; null when either cannot be. The first scale stays.
    spAtlasHolder* load(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    spAtlasHolder* getCache(const std::string& key) const;
    /// Every holder in the cache: those that the caller keeps outlive the sweeps until it lets go of them.
    std::vector<engine::Handle<spAtlasHolder>> holdAll() const;
    /// Null, and nothing stored, unless both are given.
    spAtlasHolder* addCache(std::shared_ptr<const engine::Atlas> atlas,
                            std::shared_ptr<const engine::SkeletonData> data, const std::string& key);
    void removeCache(const std::string& key) { holders_.erase(key); }
    /// For a scene that has just come on: frees what no node shows any more.
    void removeUnusedAtlasCache();
    void removeAllAtlasCache() { holders_.clear(); }

private:
    std::unordered_map<std::string, engine::Handle<spAtlasHolder>> holders_;
};

/// Skeletons that were read with the caller's own atlas, by file name, until the game is reset.
class SkeletonDataCache : public Singleton<SkeletonDataCache> {
public:
    using Data = std::shared_ptr<const engine::SkeletonData>;

    void addCache(Data data, const std::string& key) { entries_[key] = std::move(data); }
    Data getCache(const std::string& key) const;
    void removeCache(const std::string& key) { entries_.erase(key); }

private:
    std::unordered_map<std::string, Data> entries_;
};
