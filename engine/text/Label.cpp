/*
 * Lays text out in points as soon as a setter changes it, but builds the textured quads only in
 * draw(), where the pixel density is known. arrange() and setOutline() mark the quads as out of
 * date by setting their density to 0. draw() also rebuilds them when the glyph cache has started a
 * new generation, which any other label can cause, because the quads point straight at the cache's
 * pages.
 */
#include "engine/text/Label.h"

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

// Outlines come in quarters of a pixel, so that a window being resized does not fill the glyph cache.
constexpr float kOutlineSteps = 4;

bool isUnscaled(const Transform& world)
{
    return world.xAxis == Vec2{1, 0} && world.yAxis == Vec2{0, 1};
}

} // namespace

Label::Label(std::string_view text, std::string_view fontName, float fontSize)
    : text_(text), fontName_(fontName), font_(&Font::named(fontName)), fontSize_(fontSize)
{
    setAnchorPoint({0.5f, 0.5f});
    arrange();
}

Label* Label::create(std::string_view text, std::string_view fontName, float fontSize)
{
    return keepForFrame(new Label(text, fontName, fontSize));
}

Label* Label::clone() const
{
    Label* copy = create(text_, fontName_, fontSize_);
    // Written past the setters, so the arrange() below is needed to bring layout and size into
    // line.
    copy->box_ = box_;
    copy->setOutline(outlineColor_, outlineWidth_);
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->arrange();
    return copy;
}

void Label::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    arrange();
}

void Label::setFontName(std::string_view name)
{
    font_ = &Font::named(name);
    fontName_ = name;
    arrange();
}

void Label::setFontSize(float size)
{
    fontSize_ = size;
    arrange();
}

void Label::setArea(Size area)
{
    box_.area = area;
    arrange();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign)
{
    box_.align = align;
    box_.verticalAlign = verticalAlign;
    arrange();
}

void Label::setOutline(Color color, float width)
{
    outlineColor_ = color;
    outlineWidth_ = width;
    // The outline does not affect the layout, so only the quads need rebuilding.
    quadDensity_ = 0;
}

float Label::lineHeight() const
{
    // Whole points: 1.15 ems at size 15 are 17.25 and give 17. A negative size counts as 0.
    return std::round(font_->lineHeight() * std::max(fontSize_, 0.0f));
}

void Label::arrange()
{
    const float size = std::max(fontSize_, 0.0f);
    // Advances stay unrounded and free of the pixel density, so lines break in the same places on
    // every screen.
    layout_.arrange(text_, box_, lineHeight(), [&](char32_t code) { return font_->glyph(code).advance * size; });
    quadDensity_ = 0;
    setContentSize(layout_.size);
}

void Label::buildQuads(float density)
{
    // Trimmed before the first glyph is fetched; done halfway, it would leave the earlier quads
    // pointing at dropped pages.
    GlyphCache::instance().trim();
    quads_.clear();
    if (outlineWidth_ > 0)
        appendQuads(density, std::ceil(outlineWidth_ * density * kOutlineSteps) / kOutlineSteps);
    // Quads before this index are the outline's. They come first so that no outline covers a
    // neighbouring letter.
    outlineQuads_ = quads_.size();
    appendQuads(density, 0);

    quadDensity_ = density;
    quadGeneration_ = GlyphCache::instance().generation();
}

void Label::appendQuads(float density, float outline)
{
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * density)));
    const float ascent = font_->ascent() * fontSize_;

    for (const auto& [code, topLeft] : layout_.characters) {
        const GlyphCache::Entry& glyph = GlyphCache::instance().find(font_->glyph(code), pixelSize, outline);
        if (!glyph.page)
            continue;
        // The pen is rounded in pixels and then taken back to points: at density 2, an x of 10.3
        // becomes 20.6, then 21, then 10.5.
        const Vec2 pen{std::round(topLeft.x * density), std::round((topLeft.y - ascent) * density)};
        const Size size{glyph.source.size.width / density, glyph.source.size.height / density};
        quads_.push_back({glyph.page, {(pen + glyph.corner) / density, size}, glyph.source});
    }
}

void Label::draw(Renderer& renderer, const Transform& world)
{
    const Color color = displayedColor();
    if (color.a == 0 || fontSize_ <= 0 || !renderer.isInView(world, inkBounds()))
        return;

    const float density = renderer.pixelsPerPoint();
    if (density != quadDensity_ || quadGeneration_ != GlyphCache::instance().generation())
        buildQuads(density);

    // Texels that fall exactly on pixels keep the letters sharp.
    Transform placed = world;
    // A scaled or turned label has no match of texels and pixels to keep, so it stays where it is.
    if (isUnscaled(world))
        placed.origin = renderer.snapToPixel(world.origin);

    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Quad& quad = quads_[i];
        // The outline keeps its own colour and takes only the opacity from the label, so both fade
        // together.
        const Color ink = i < outlineQuads_ ? outlineColor_ * Color{255, 255, 255, color.a} : color;
        renderer.drawRect({quad.page, program()}, placed, quad.rect, quad.source, ink);
    }
}

// Generous: accents and outlines stand out of the box, and so do lines that a fixed height has no room for.
Rect Label::inkBounds() const
{
    // Three lines of 23 in a height of 40 stand out by 29. That is added above and below,
    // whichever way the text is aligned.
    const float overflow = std::max(0.0f, lineHeight() * static_cast<float>(lineCount()) - layout_.size.height);
    const Vec2 margin{fontSize_ + outlineWidth_, fontSize_ + outlineWidth_ + overflow};
    return {-margin, {layout_.size.width + 2 * margin.x, layout_.size.height + 2 * margin.y}};
}

} // namespace engine
