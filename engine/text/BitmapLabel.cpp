/*
 * Draws text with glyphs cut from a picture, as a small text file of statements describes them.
 * Fonts are read once per full path and shared between labels. Each setter stores its value and
 * calls arrange(), which has the layout place the characters by their advances and takes over its
 * size. draw() walks that layout and looks the glyphs up again through glyphFor(), so that
 * measuring and drawing agree on what stands in for a missing character.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <set>
#include <sstream>

namespace engine {

struct BitmapFontGlyph {
    Rect source;
    Vec2 offset{0, 0}; // right of the pen and below the top of the line
    float advance = 0;
};

struct BitmapFont {
    using Glyph = BitmapFontGlyph;

    std::string picture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    const Glyph* find(char32_t code) const
    {
        const auto found = glyphs.find(code);
        return found == glyphs.end() ? nullptr : &found->second;
    }
};

namespace {

// False for an unknown keyword or a missing number, which makes readFont() give up the whole font;
// blank lines and "#" lines pass. "glyph 65 10 20 8 12 0 3 9" puts "A" at 10, 20 in the picture, 8
// wide and 12 high, 3 below the top of the line, with an advance of 9.
bool readStatement(const std::string& line, BitmapFont& font)
{
    std::istringstream fields(line);
    std::string keyword;
    if (!(fields >> keyword) || keyword.starts_with('#'))
        return true;

    if (keyword == "picture") {
        fields >> font.picture;
    } else if (keyword == "lineHeight") {
        fields >> font.lineHeight;
    } else if (keyword == "glyph") {
        std::uint32_t code = 0;
        fields >> code;
        auto& [source, offset, advance] = font.glyphs[code];
        fields >> source.origin.x >> source.origin.y >> source.size.width >> source.size.height >> offset.x >>
            offset.y >> advance;
    } else {
        return false;
    }
    return !fields.fail();
}

std::shared_ptr<const BitmapFont> readFont(const std::string& path)
{
    auto font = std::make_shared<BitmapFont>();
    // A file that cannot be read counts as empty text and fails below for want of a picture.
    std::istringstream lines(files::readText(path).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (!readStatement(line, *font))
            return nullptr;
    if (font->picture.empty() || font->lineHeight <= 0)
        return nullptr;
    font->picture.insert(0, files::folderOf(path));
    return font;
}

std::shared_ptr<const BitmapFont> loadFont(std::string_view file)
{
    static std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts; // by full path
    const std::string path = files::fullPath(file);
    // A failed read leaves null here, so the next call for the same path tries again.
    auto& font = fonts[path];
    if (!font && !path.empty())
        font = readFont(path);
    return font;
}

} // namespace

BitmapLabel::BitmapLabel()
{
    setAnchorPoint({0.5f, 0.5f});
}

BitmapLabel* BitmapLabel::create()
{
    return keepForFrame(new BitmapLabel);
}

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontFile)
{
    BitmapLabel* label = create();
    // Set directly, so that the text is arranged once, when the font arrives.
    label->text_ = text;
    return label->setFontFile(fontFile) ? label : nullptr;
}

bool BitmapLabel::setFontFile(std::string_view file)
{
    auto font = loadFont(file);
    Texture* texture = font ? TextureCache::instance().load(font->picture) : nullptr;
    if (!texture) {
        reportMissing("font", file);
        return false;
    }
    // Assigned only now that both font and picture are there, so a failure above changes nothing.
    font_ = std::move(font);
    texture_ = texture;
    fontFile_ = file;
    arrange();
    return true;
}

void BitmapLabel::setText(std::string_view text)
{
    text_ = text;
    arrange();
}

void BitmapLabel::setTextBox(const TextBox& box)
{
    box_ = box;
    arrange();
}

const BitmapFontGlyph* BitmapLabel::glyphFor(char32_t code) const
{
    // Needs a font: arrange() returns early without one, so the layout stays empty and draw() has
    // no character to ask for.
    if (const BitmapFont::Glyph* glyph = font_->find(code))
        return glyph;
    if (code == U' ') // a font without a space simply closes words up
        return nullptr;
    static std::set<std::pair<std::string, char32_t>> reported;
    // The set is shared by all labels. One with reporting off adds nothing to it, so another label
    // can still report the same character.
    if (reportsMissing_ && reported.emplace(fontFile_, code).second)
        reportMissing("glyph", fmt::format("U+{:04X} in {}", static_cast<std::uint32_t>(code), fontFile_));
    // Null when the font lacks "?" too; the character then takes no width and is not drawn.
    return font_->find('?');
}

bool BitmapLabel::covers(std::string_view text) const
{
    if (!font_)
        return false;
    // Asks the font itself rather than glyphFor(), since a "?" in place of a character does not
    // cover it.
    while (!text.empty())
        if (const char32_t code = utf8::takeCharacter(text); code > U' ' && !font_->find(code))
            return false;
    return true;
}

float BitmapLabel::lineHeight() const
{
    return font_ ? font_->lineHeight : 0;
}

void BitmapLabel::arrange()
{
    if (!font_)
        return;
    layout_.arrange(text_, box_, font_->lineHeight, [this](char32_t code) {
        const BitmapFont::Glyph* glyph = glyphFor(code);
        return glyph ? glyph->advance : 0;
    });
    setContentSize(layout_.size);
}

void BitmapLabel::draw(Renderer& renderer, const Transform& world)
{
    const Color color = displayedColor();
    for (const auto& [code, topLeft] : layout_.characters) {
        if (const BitmapFont::Glyph* glyph = glyphFor(code)) {
            const Size size = glyph->source.size;
            // Offsets run down from the top of the line while y runs up, and the rectangle starts
            // at its bottom. With the top at 40, an offset of 3 and a height of 12, it starts at
            // 25 and ends at 37.
            const Vec2 corner{topLeft.x + glyph->offset.x, topLeft.y - glyph->offset.y - size.height};
            renderer.drawRect({texture_, program()}, world, {corner, size}, glyph->source, color);
        }
    }
}

} // namespace engine
