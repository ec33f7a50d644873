// Which newbie guide steps may start now, from the player's course, flags, progress, heroes and bag.
#pragma once

namespace guide {

/// Both gates of the step: the course step or a flag that must still be unset, then the further condition, which is
/// asked only when the first holds. The gates of steps 13 and 14 also move the once mark of the first battle.
bool mayStart(int guideId);

} // namespace guide
