#include "engine/widgets/BitmapText.h"

#include "engine/widgets/Text.h"

namespace engine {

BitmapText* BitmapText::create(std::string_view text, std::string_view fontFile)
{
    auto* widget = make<BitmapText>();
    if (!fontFile.empty())
        widget->setFontFile(fontFile);
    widget->setText(text);
    return widget;
}

bool BitmapText::setFontFile(std::string_view file)
{
    const bool loaded = label_->setFontFile(file);
    fitToContent();
    return loaded;
}

void BitmapText::setText(std::string_view text)
{
    label_->setText(text);
    fitToContent();
}

void BitmapText::draw(Renderer& renderer, const Transform& world)
{
    drawLettering(renderer, world, *this, *label_);
}

} // namespace engine
