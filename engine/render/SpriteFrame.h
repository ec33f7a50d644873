// A named rectangle of a texture, and the cache that sprite sheets fill with them.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct SpriteFrame {
    Handle<Texture> texture; // null for "no picture"
    Rect rect;               // in pixels from the picture's top-left corner
    std::string name;        // the frame's name, or the file's

    /// A whole ".pkm" file; without a texture, and reported as missing, when it cannot be read.
    static SpriteFrame fromFile(std::string_view file);
    /// A frame of a loaded sheet; without a texture, and reported as missing, when none has it.
    static SpriteFrame fromSheet(std::string_view name);
    static SpriteFrame whole(Texture& texture, std::string_view name = {});

    explicit operator bool() const { return texture.get() != nullptr; }
    Size size() const { return rect.size; }
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Reads a ".plist" sheet unless it is loaded; its frames replace others of their names. False, reported as
    /// missing, when the sheet or its picture cannot be read.
    bool addSheet(std::string_view file);
    bool hasSheet(std::string_view file) const;
    /// Sprites keep showing the frames they have. The sheet can be added again.
    void removeSheet(std::string_view file);
    void clear();

    /// Null, and not reported, for an unknown name. Valid until the cache next changes.
    const SpriteFrame* find(std::string_view name) const;

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// Every loaded sheet's frame of one name, the latest last, so that removing a sheet uncovers the one before.
    using Namesakes = std::vector<const SpriteFrame*>;

    std::unordered_map<std::string, std::vector<SpriteFrame>> sheets_; // by full path
    std::unordered_map<std::string, Namesakes, NameHash, std::equal_to<>> frames_;
};

} // namespace engine
