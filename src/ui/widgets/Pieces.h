// One-line makers for the widgets that cells are built of in code.
#pragma once

#include "engine/widgets/Widgets.h"

/// The white square that is tinted into masks and backings.
inline constexpr const char* kPlainPicture = "UI_000_049.pkm";
inline constexpr engine::Color kMaskedTint{100, 100, 100};

/// Without a frame's name, one that is yet to be given a picture.
engine::ImageView* makeImage(std::string_view frame = {}, float scale = 1);
/// Stretched to a size between borders of one width.
engine::ImageView* makeNineSlice(std::string_view frame, float border, engine::Size size);
/// In the text font, with a black outline.
engine::Text* makeOutlinedText(float size, engine::Color color);

template <std::derived_from<engine::Node> Kind>
Kind* addAt(engine::Node* parent, Kind* child, engine::Vec2 position, int z = 0)
{
    child->setPosition(position);
    parent->addChild(child, z);
    return child;
}

template <std::derived_from<engine::Node> Kind>
Kind* hidden(Kind* node)
{
    node->setVisible(false);
    return node;
}

template <std::derived_from<engine::Node> Kind>
Kind* anchored(Kind* node, engine::Vec2 anchor)
{
    node->setAnchorPoint(anchor);
    return node;
}

/// Leaves a picture of no width as it is.
void scaleToWidth(engine::Node* picture, float width);
