// Whether a text can be read on what is drawn behind it.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace drive {

/// Why the texts that the node shows are hard to read, or "". Each letter's own pixels must stand out from what lies
/// right behind them, the letter's outline or else the ground, by 3 to 1 in all but the fifth of them that stand out
/// least. "draws nothing on the screen" for a text that is hidden or covered.
std::string whyIllegible(engine::Node& node);

/// "draws nothing on the screen" for a text that is hidden or covered, "holds no text", or "": a text that a dimming
/// panel darkens is seen all the same.
std::string whyUnseen(engine::Node& node);

} // namespace drive
