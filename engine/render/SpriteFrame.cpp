/*
 * Makes frames from picture files or from loaded sheets. `sheets_` owns the sheet frames, while
 * `frames_` finds them by name through pointers into those vectors, so both must change together.
 * `fromSheet` hands out a copy of what `find` points to, and the copy holds its own texture
 * handle, so it outlives the sheet.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace engine {

SpriteFrame SpriteFrame::fromFile(std::string_view file)
{
    Texture* texture = TextureCache::instance().load(file);
    return texture ? whole(*texture, file) : SpriteFrame{};
}

SpriteFrame SpriteFrame::fromSheet(std::string_view name)
{
    if (const SpriteFrame* frame = SpriteFrameCache::instance().find(name))
        return *frame;
    reportMissing("picture", name);
    return {};
}

SpriteFrame SpriteFrame::whole(Texture& texture, std::string_view name)
{
    return {&texture, {{0, 0}, texture.size()}, std::string(name)};
}

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(std::string_view file)
{
    const std::string path = files::fullPath(file);
    if (sheets_.contains(path))
        return true;

    const Value sheet = path.empty() ? Dictionary{} : readDictionary(path);
    const std::string picture = sheet["texture"].asString();
    Texture* texture = picture.empty() ? nullptr : TextureCache::instance().load(files::folderOf(path) + picture);
    // Failing before `sheets_` gets an entry lets a later call try the sheet again.
    if (!texture) {
        reportMissing("sheet", file);
        return false;
    }

    std::vector<SpriteFrame>& frames = sheets_[path];
    for (const auto& [name, place] : sheet["frames"].asDictionary()) {
        const Rect rect{place["x"].asInt(), place["y"].asInt(), place["width"].asInt(), place["height"].asInt()};
        frames.push_back({texture, rect, name});
    }
    // Pointers are taken only once the vector is full, since `push_back` may move its elements.
    // Later sheets may rehash `sheets_`, but that leaves the vectors' elements in place.
    for (const SpriteFrame& frame : frames)
        frames_[frame.name].push_back(&frame);
    return true;
}

bool SpriteFrameCache::hasSheet(std::string_view file) const
{
    return sheets_.contains(files::fullPath(file));
}

void SpriteFrameCache::removeSheet(std::string_view file)
{
    const auto sheet = sheets_.find(files::fullPath(file));
    if (sheet == sheets_.end())
        return;
    // The pointers go first, while the frames they point to still exist.
    for (const SpriteFrame& frame : sheet->second)
        std::erase(frames_[frame.name], &frame);
    sheets_.erase(sheet);
}

void SpriteFrameCache::clear()
{
    frames_.clear();
    sheets_.clear();
}

const SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = frames_.find(name);
    // Removing a sheet can leave a name with an empty list, on which `back()` would be undefined.
    if (found == frames_.end() || found->second.empty())
        return nullptr;
    files::noteUse(name);
    return found->second.back();
}

} // namespace engine
