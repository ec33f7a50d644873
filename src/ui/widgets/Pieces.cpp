/*
 * Builds plain images, nine-slice images and outlined text for other widgets to place, and scales
 * a node to a wanted width.
 */
#include "ui/widgets/Pieces.h"

#include "ui/screen/Controls.h"
#include "ui/text/Fonts.h"

engine::ImageView* makeImage(std::string_view frame, float scale)
{
    auto* image = engine::ImageView::create();
    if (!frame.empty())
        setPicture(image, frame);
    image->setScale(scale);
    return image;
}

engine::Text* makeOutlinedText(float size, engine::Color color)
{
    auto* text = engine::Text::create("", kTextFont, size);
    text->setColor(color);
    text->setOutline(engine::kBlack, 2);
    return text;
}

void scaleToWidth(engine::Node* picture, float width)
{
    // Dividing by a zero width is avoided here. A picture 512 wide asked to fill 1024 gets scale 2
    // on both axes.
    if (picture->getContentSize().width > 0)
        picture->setScale(width / picture->getContentSize().width);
}

engine::ImageView* makeNineSlice(std::string_view frame, float border, engine::Size size)
{
    engine::ImageView* image = makeImage(frame);
    image->setScale9Enabled(true);
    // The stretched middle is a single unit square that begins one border in on both axes.
    image->setCapInsets({{border, border}, {1, 1}});
    image->setContentSize(size);
    return image;
}
