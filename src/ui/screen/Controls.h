// What screens do to any widget, whatever its kind. Each of these ignores a null widget.
#pragma once

#include "engine/widgets/Widgets.h"

/// The labels of the tab that is chosen, and of the others.
inline constexpr engine::Color kChosenTabText{255, 213, 144};
inline constexpr engine::Color kDimTabText{170, 170, 170};

/// A page's tab: lit when it is chosen and while it is pressed, dim otherwise, its caption in the colours above.
void styleTab(engine::Button* tab, engine::Node* caption, bool chosen);

/// Of a text, a bitmap text, a field or a label; the title of a button.
void setText(engine::Node* widget, std::string_view text);
/// A frame such as "Frame_101.pkm", into an image, a sprite, a bar, a layout's background or all states of a button.
bool setPicture(engine::Node* widget, std::string_view frame);

/// Draws the node and all below it in grey, or in its colours again.
void setGrey(engine::Node* node, bool grey);
/// An unavailable widget is grey and cannot be touched.
void setAvailable(engine::Widget* widget, bool available);

// These three make the widget touchable and replace its handler.

/// On a release over the widget. An empty function leaves a widget that only swallows touches.
void onTap(engine::Widget* widget, std::function<void()> tapped);
void onTouchPhase(engine::Widget* widget, std::function<void(engine::TouchPhase phase)> handler);

struct PressHandlers {
    std::function<void()> held;     // the finger has been down for the time of a long press
    std::function<void()> released; // a long press is over, however it ended
    std::function<void()> tapped;   // a release before that
    float seconds = 0.3f;
    std::function<void()> began; // the finger has come down
};
void onLongPress(engine::Widget* widget, PressHandlers handlers);
