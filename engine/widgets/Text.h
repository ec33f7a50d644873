// A widget that shows text in an outline font, in the widget's colour.
#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Its content size is that of the text in its area, and is right after every setter.
class Text : public Widget {
public:
    Text() = default;
    static Text* create(std::string_view text = {}, std::string_view fontName = {}, float fontSize = 20);

    virtual void setText(std::string_view text);
    virtual const std::string& getText() const { return label_->text(); }

    void setFontName(std::string_view name);
    const std::string& getFontName() const { return label_->fontName(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->fontSize(); }

    /// A width above 0 wraps the text; a side of 0 follows the text. Setting the content size is the same.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return label_->area(); }
    void setContentSize(Size size) override { setTextAreaSize(size); }

    void setHorizontalAlignment(TextAlign align) { label_->setAlignment(align, label_->verticalAlignment()); }
    void setVerticalAlignment(VerticalAlign align) { label_->setAlignment(label_->alignment(), align); }
    TextAlign getHorizontalAlignment() const { return label_->alignment(); }
    /// A width of 0 removes it.
    void setOutline(Color color, float width) { label_->setOutline(color, width); }
    Color outlineColor() const { return label_->outlineColor(); }
    float outlineWidth() const { return label_->outlineWidth(); }

    int lineCount() const { return label_->lineCount(); }
    float lineHeight() const { return label_->lineHeight(); }

    std::string_view kind() const override { return "text"; }
    std::string_view shownText() const override { return label_->text(); }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return make<Text>(); }
    void copyFrom(const Widget& original) override;

    Label& label() const { return *label_; }
    /// Called after every change to the label.
    virtual void fitToLabel() { Widget::setContentSize(label_->getContentSize()); }

private:
    Handle<Label> label_ = Label::create();
};

/// Draws a label that is in no tree as a part of its owner, with its bottom-left corner at `corner`.
void drawLettering(Renderer& renderer, const Transform& world, const Node& owner, Node& label, Vec2 corner = {0, 0},
                   Color tint = kWhite);

} // namespace engine
