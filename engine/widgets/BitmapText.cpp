#include "engine/widgets/BitmapText.h"

#include "engine/widgets/Text.h"

#include <cmath>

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
    checkCoverage();
    return loaded;
}

void BitmapText::setText(std::string_view text)
{
    label_->setText(text);
    checkCoverage();
}

void BitmapText::checkCoverage()
{
    const std::string& text = label_->text();
    if (label_->fontFile().empty() || label_->covers(text)) {
        standIn_ = nullptr;
    } else {
        if (!standIn_) {
            // About the bitmap glyphs' height, with an edge as they have.
            standIn_ = Label::create({}, {}, std::round(label_->lineHeight() * 0.75f));
            standIn_->setOutline(kBlack, 1);
        }
        const TextBox& box = label_->textBox();
        standIn_->setArea(box.area);
        standIn_->setAlignment(box.align, box.verticalAlign);
        standIn_->setText(text);
    }
    fitToContent();
}

const Node& BitmapText::shownLabel() const
{
    return standIn_ ? static_cast<const Node&>(*standIn_) : *label_;
}

void BitmapText::setTextAreaSize(Size area)
{
    TextBox box = label_->textBox();
    box.area = area;
    label_->setTextBox(box);
    checkCoverage();
}

void BitmapText::setHorizontalAlignment(TextAlign align)
{
    TextBox box = label_->textBox();
    box.align = align;
    label_->setTextBox(box);
    checkCoverage();
}

void BitmapText::setVerticalAlignment(VerticalAlign align)
{
    TextBox box = label_->textBox();
    box.verticalAlign = align;
    label_->setTextBox(box);
    checkCoverage();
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
    drawLettering(renderer, world, *this, standIn_ ? static_cast<Node&>(*standIn_) : *label_);
}

} // namespace engine
