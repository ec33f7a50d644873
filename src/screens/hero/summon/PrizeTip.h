// The tip of a prize or a cell that the summon screens show while a finger rests on it.
#pragma once

#include "engine/widgets/Widgets.h"

#include <functional>

namespace summon {

/// A finger that stays a long press on `prize` opens the tip of the item that `itemOf` names, its foot raised from
/// the prize's anchor by `raise` of the prize's height; lifting the finger closes it. Item 0 has no tip.
void showTipOnLongPress(engine::Widget* prize, std::function<int()> itemOf, float raise);
/// The same for a cell that names its item in its tag: the tip stands above the cell, placed in the space of the
/// layout that shows it.
void showTipOnLongPress(engine::Widget* cell, const engine::Node* layout);

} // namespace summon
