// A node that shows text in the pictures of a ".fnt" bitmap font.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <memory>

namespace engine {

class Texture;
struct BitmapFont;
struct BitmapFontGlyph;

/// Anchored at its middle; its content size is right after every setter.
class BitmapLabel : public Node {
public:
    /// Shows nothing until it has a font.
    static BitmapLabel* create();
    /// Null, reported as missing, when the font or its picture cannot be read.
    static BitmapLabel* create(std::string_view text, std::string_view fontFile);

    /// False, leaving the label as it was, when the font cannot be read.
    bool setFontFile(std::string_view file);
    const std::string& fontFile() const { return fontFile_; }
    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    /// A width above 0 wraps the text, as for outline labels.
    void setTextBox(const TextBox& box);
    const TextBox& textBox() const { return box_; }
    /// True when the font has a glyph for every character of the text but spaces and breaks.
    bool covers(std::string_view text) const;
    /// Whether a character that the font lacks is reported (the default); a holder that writes such a text some other
    /// way turns it off.
    void setReportsMissingGlyphs(bool reports) { reportsMissing_ = reports; }
    float lineHeight() const;

    void draw(Renderer& renderer, const Transform& world) override;

protected:
    BitmapLabel();

private:
    void arrange();
    /// The glyph of a character, or the font's "?" in place of one that it lacks, which is reported once.
    const BitmapFontGlyph* glyphFor(char32_t code) const;

    std::string text_;
    TextBox box_;
    std::string fontFile_;
    bool reportsMissing_ = true;
    std::shared_ptr<const BitmapFont> font_;
    Handle<Texture> texture_;
    TextLayout layout_;
};

} // namespace engine
