// The tip of a prize that the summon screens show while a finger rests on it.
#pragma once

#include "engine/widgets/Widgets.h"

#include <functional>

namespace summon {

/// A finger that stays 0.3 s on `prize` opens the tip of the item that `itemOf` names, above the point where the
/// touch began found it, raised by `raise` of its height; lifting the finger closes the tip. Item 0 has no tip.
void showTipOnLongPress(engine::Widget* prize, std::function<int()> itemOf, float raise);

} // namespace summon
