#include "engine/widgets/Text.h"

namespace engine {

Text* Text::create(std::string_view text, std::string_view fontName, float fontSize)
{
    auto* widget = make<Text>();
    widget->label_->setFontName(fontName);
    widget->label_->setFontSize(fontSize);
    widget->setText(text);
    return widget;
}

void Text::setText(std::string_view text)
{
    label_->setText(text);
    fitToLabel();
}

void Text::setFontName(std::string_view name)
{
    label_->setFontName(name);
    fitToLabel();
}

void Text::setFontSize(float size)
{
    label_->setFontSize(size);
    fitToLabel();
}

void Text::setTextAreaSize(Size area)
{
    label_->setArea(area);
    fitToLabel();
}

void Text::draw(Renderer& renderer, const Transform& world)
{
    drawLettering(renderer, world, *this, *label_);
}

void Text::copyFrom(const Widget& original)
{
    Widget::copyFrom(original);
    label_ = static_cast<const Text&>(original).label_->clone();
}

void drawLettering(Renderer& renderer, const Transform& world, const Node& owner, Node& label, Vec2 corner, Color tint)
{
    const Color color = owner.displayedColor() * tint;
    label.setColor(color);
    label.setOpacity(color.a);
    label.setProgram(owner.program());
    label.draw(renderer, world * Transform{.origin = corner});
}

} // namespace engine
