// What is on the screen, as a journey names it (docs/testing.md).
#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace drive {

/// Every node that is visible, back to front.
std::vector<engine::Node*> shownNodes();
/// The shown node that a path names, the frontmost of several; null for none.
engine::Node* findShown(std::string_view path);
/// The node that a path names, shown or hidden, the frontmost of several; null for none.
engine::Node* findAny(std::string_view path);
/// The classes of the shown views, back to front.
std::vector<std::string> shownScreens();

/// The class of the scene's layer, or "" for none.
std::string sceneClassOf(const engine::Node* scene);
/// Whether a fight runs in the scene, the scripted opening battle's too.
bool isFightScene(const engine::Node* scene);
/// The classes of the shown views that a fight's end lays over its field, out of the screens' node, back to front.
std::vector<std::string> shownResultViews();

/// Whether screens of this class are the bars that stand over or under every page.
bool isBarScreen(std::string_view screen);
std::string classOf(const engine::Node& node);
std::string_view textOf(const engine::Node& node);
/// The texts of a shown subtree, joined.
std::string allTextOf(engine::Node& node);
std::string_view pictureOf(const engine::Node& node);
std::string pathOf(const engine::Node& node);
engine::Vec2 centreOf(const engine::Node& node);

/// Why a finger on the node's centre would not reach it, or "".
std::string whyUntouchable(engine::Node& node);
/// The same for a finger anywhere on its box, tried at points a few apart from a little inside its edges: there the
/// node itself, or what it holds, must take the touch, and no other screen may draw a picture, a text or a colour in
/// front of it, nor a bar a picture behind it, nor its own screen anything after it that is neither held by it nor
/// within its box, or that another widget holds. What is in front counts where its pixels show and its clipping
/// frames let it be seen.
std::string whyNotTouchableAllOver(engine::Node& node);

engine::Value describe(engine::Node& node);
/// One line for each shown node that has a name, a text or a picture.
void printOutline(engine::Node& node, int depth = 0);

} // namespace drive
