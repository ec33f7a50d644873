// Moving what was designed for the edges of 640 by 1136 points to the edges of what the device shows.
#pragma once

#include "engine/scene/Node.h"

namespace uicommon {

/// Named for where the node sits.
enum class EFixUIPosition {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    UpperMiddle = 4,  // moves down as the screen grows taller
    RaisedBottom = 5, // like Bottom, but by at least 80 points
};

engine::Vec2 fitOffset();
/// Moves the node from where it is, so call it once.
void fitToScreen(engine::Node* node, EFixUIPosition kind);

/// A box's bottom-left corner, moved left and down as far as keeps the box from leaving the critical area that way.
engine::Vec2 keptInCriticalArea(engine::Vec2 corner, engine::Size size);

} // namespace uicommon
