// The traffic in frames: admitting connections, handing requests to the areas, and the faults that controls order.
#pragma once

#include "standin/core/Link.h"

#include <memory>

namespace standin {

/// Handles every whole frame that the link has received. A malformed one closes the link.
void handleFrames(const std::shared_ptr<Link>& link);
/// Moves the frames whose time has come to the link's outgoing bytes.
void releaseDueFrames(Link& link);

} // namespace standin
