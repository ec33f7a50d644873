// The few kinds of widget that the preview's pages are built of, placed by their top-left corner.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

#include <functional>
#include <string>
#include <string_view>

namespace preview {

inline constexpr const char* kFont = "Cambria.ttf";
inline constexpr engine::Color kLabelColour{255, 255, 255};

/// Page-top coordinates: x to the right, y downward from the page's top edge.
engine::Vec2 pagePoint(engine::Vec2 fromTop);

template <class Widget>
Widget* putAt(Widget* widget, engine::Node* page, engine::Vec2 fromTop, int z = 0)
{
    widget->setAnchorPoint({0, 1});
    widget->setPosition(pagePoint(fromTop));
    page->addChild(widget, z, engine::kNoTag);
    return widget;
}

engine::Text* label(engine::Node* page, engine::Vec2 fromTop, std::string_view text, float size = 20,
                    engine::Color colour = kLabelColour);
engine::TextField* field(engine::Node* page, engine::Vec2 fromTop, std::string_view placeholder, float size,
                         engine::Color colour);
engine::Button* button(engine::Node* page, engine::Vec2 fromTop, std::string_view normal, std::string_view pressed,
                       std::string_view title, std::function<void(engine::Widget*, engine::TouchPhase)> handler);
/// A vertical or horizontal list on a stretched picture, hidden when `hidden`.
engine::ListView* list(engine::Node* page, engine::Vec2 fromTop, engine::Size size, bool horizontal, bool hidden);
/// One entry of a pop-up list: a button of the picture's size in a box of the same size.
void addEntry(engine::ListView* list, std::string_view picture, std::string_view title, engine::Color colour,
              std::function<void(engine::Widget*, engine::TouchPhase)> handler);

/// The leading decimal digits of a text as a number, 0 when it starts with none; cut to 16 bits as the ids are.
std::uint16_t leadingNumber(std::string_view text);

} // namespace preview
