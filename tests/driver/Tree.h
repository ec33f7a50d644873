// What is on the screen, as a journey names it (docs/testing.md).
#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace drive {

/// Every node that is visible, back to front.
std::vector<engine::Node*> shownNodes();
/// The shown node that a path names, the frontmost of several; null for none.
engine::Node* findShown(std::string_view path);
/// The classes of the shown views, back to front.
std::vector<std::string> shownScreens();

std::string classOf(const engine::Node& node);
std::string_view textOf(const engine::Node& node);
/// The texts of a shown subtree, joined.
std::string allTextOf(engine::Node& node);
std::string_view pictureOf(const engine::Node& node);
std::string pathOf(const engine::Node& node);
engine::Vec2 centreOf(const engine::Node& node);

/// Why a finger on the node's centre would not reach it, or "".
std::string whyUntouchable(engine::Node& node);
/// The same for a finger at its centre or near any corner of its box, where the node itself, or what it holds, must
/// take the touch, and also where a bar's picture, drawn in front of the node or behind it, reaches one of those
/// points.
std::string whyNotTouchableAllOver(engine::Node& node);

engine::Value describe(engine::Node& node);
/// One line for each shown node that has a name, a text or a picture.
void printOutline(engine::Node& node, int depth = 0);

} // namespace drive
