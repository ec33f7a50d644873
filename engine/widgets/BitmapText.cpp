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

void BitmapText::setTextAreaSize(Size area)
{
    TextBox box = label_->textBox();
    box.area = area;
    label_->setTextBox(box);
    fitToContent();
}

void BitmapText::setHorizontalAlignment(TextAlign align)
{
    TextBox box = label_->textBox();
    box.align = align;
    label_->setTextBox(box);
}

void BitmapText::setVerticalAlignment(VerticalAlign align)
{
    TextBox box = label_->textBox();
    box.verticalAlign = align;
    label_->setTextBox(box);
}

Widget* BitmapText::newOfSameKind() const
{
    BitmapText* copy = create({}, getFontFile());
    copy->label_->setTextBox(label_->textBox());
    copy->setText(getText());
    return copy;
}

void BitmapText::draw(Renderer& renderer, const Transform& world)
{
    drawLettering(renderer, world, *this, *label_);
}

} // namespace engine
