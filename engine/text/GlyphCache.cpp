/*
 * Keeps each rasterised glyph in a shared texture page, drawing it on first request. Only the last
 * page is filled. Entries hold plain page pointers, so whoever keeps them must compare
 * generation() before using them again.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 12;
// Every glyph is drawn with an empty pixel round it, so that filtering fades its edge instead of cutting it.
constexpr int kMargin = 1;

} // namespace

GlyphCache& GlyphCache::instance()
{
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Entry& GlyphCache::find(const Font::Glyph& glyph, int pixelSize, float outline)
{
    auto [entry, added] = entries_.try_emplace({glyph.face, glyph.index, pixelSize, outline});
    if (added)
        entry->second = place(Font::rasterize(glyph, pixelSize, outline));
    return entry->second;
}

GlyphCache::Entry GlyphCache::place(const Font::Bitmap& bitmap)
{
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // The empty entry is remembered too, so a blank or oversized glyph is not rasterised again.
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide)
        return {};

    // A full shelf is closed at the height of its tallest glyph: at pen 1000, a width of 30 passes
    // 1024 and starts a new shelf.
    if (penX_ + width > kPageSide) {
        shelfTop_ += shelfHeight_;
        penX_ = shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfTop_ + height > kPageSide) {
        pages_.push_back(Texture::blank(Texture::Format::Coverage, kPageSide, kPageSide));
        penX_ = shelfTop_ = shelfHeight_ = 0;
    }

    const Entry entry{pages_.back(),
                      {penX_, shelfTop_, width, height},
                      {bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin}};
    entry.page->write(penX_ + kMargin, shelfTop_ + kMargin, bitmap.width, bitmap.coverage);
    penX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return entry;
}

void GlyphCache::trim()
{
    if (pages_.size() <= kMaxPages)
        return;
    entries_.clear();
    pages_.clear();
    ++generation_;
}

} // namespace engine
