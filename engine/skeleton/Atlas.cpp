/*
 * Reads a text of words parted by white space into a map of named regions, which find() then
 * searches. Each region belongs to the picture named last before it, so a region ahead of any
 * picture makes the load fail.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <sstream>

namespace engine {

std::shared_ptr<const Atlas> Atlas::load(std::string_view file)
{
    const std::string path = files::fullPath(file);
    std::istringstream words(files::readText(path).value_or(""));
    auto atlas = std::make_shared<Atlas>();
    Texture* picture = nullptr;
    bool sound = !path.empty();

    // An unknown keyword or an entry cut short falls through to the last branch and ends the loop.
    // A repeated region name replaces the earlier entry.
    for (std::string keyword, name; sound && words >> keyword;) {
        Rect rect;
        if (keyword == "picture" && words >> name)
            sound = (picture = TextureCache::instance().load(files::folderOf(path) + name));
        else if (keyword == "region" && picture &&
                 words >> name >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height)
            atlas->regions_[name] = {picture, rect, name};
        else
            sound = false;
    }
    if (sound)
        return atlas;
    reportMissing("atlas", file);
    return nullptr;
}

const SpriteFrame* Atlas::find(std::string_view region) const
{
    const auto found = regions_.find(region);
    return found != regions_.end() ? &found->second : nullptr;
}

} // namespace engine
