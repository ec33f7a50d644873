// A node that shows UTF-8 text in an outline font; its content size is right after every setter.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Font;

/// Anchored at its middle. The text takes the node's colour.
class Label : public Node {
public:
    static Label* create(std::string_view text = {}, std::string_view fontName = {}, float fontSize = 20);
    /// A new label with this one's text, font, box, outline, colour and opacity.
    Label* clone() const;

    void setText(std::string_view text);
    const std::string& text() const { return text_; }

    /// The name goes through Font's name hook; `fontName` returns it as it was given.
    void setFontName(std::string_view name);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }

    /// A width above 0 wraps the text; a side of 0 follows the text.
    void setArea(Size area);
    Size area() const { return box_.area; }
    void setAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Top);
    TextAlign alignment() const { return box_.align; }
    VerticalAlign verticalAlignment() const { return box_.verticalAlign; }

    /// Drawn round the letters without changing the label's size; a width of 0 removes it.
    void setOutline(Color color, float width);
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }

    int lineCount() const { return layout_.lineCount; }
    float lineHeight() const;

    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Label(std::string_view text, std::string_view fontName, float fontSize);

private:
    struct Quad {
        Texture* page;
        Rect rect;
        Rect source;
    };

    void arrange();
    Rect inkBounds() const;
    void buildQuads(float density);
    void appendQuads(float density, float outline);

    std::string text_;
    std::string fontName_;
    Font* font_;
    float fontSize_;
    TextBox box_;
    Color outlineColor_{0, 0, 0, 255};
    float outlineWidth_ = 0;
    TextLayout layout_;

    /// Made when first drawn: the outline's quads, then the letters'.
    std::vector<Quad> quads_;
    std::size_t outlineQuads_ = 0;
    float quadDensity_ = 0; // pixels to the point; 0 when the quads are out of date
    unsigned quadGeneration_ = 0;
};

} // namespace engine
