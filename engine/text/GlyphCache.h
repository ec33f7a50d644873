// Rasterised glyphs of all fonts and sizes, packed into shared textures so that texts batch together.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <map>
#include <tuple>

namespace engine {

class GlyphCache {
public:
    /// In pixels.
    struct Entry {
        Texture* page = nullptr; // null for a glyph with nothing to see
        Rect source;
        Vec2 corner{0, 0}; // the bottom-left one, from the pen on the baseline
    };

    static GlyphCache& instance();

    const Entry& find(const Font::Glyph& glyph, int pixelSize, float outline);

    /// Starts afresh when too many pages have filled. That ends the generation, and all its entries with it.
    void trim();
    unsigned generation() const { return generation_; }

private:
    using Key = std::tuple<Font::Face*, unsigned, int, float>;

    Entry place(const Font::Bitmap& bitmap);

    std::map<Key, Entry> entries_;
    std::vector<Handle<Texture>> pages_;
    unsigned generation_ = 0;

    /// The last page fills in shelves, left to right and then downwards.
    int penX_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
};

} // namespace engine
