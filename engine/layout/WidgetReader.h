// Builds widgets from their descriptions in a layout file.
#pragma once

#include "engine/layout/LayoutRoot.h"

namespace engine {

/// Gives the root its properties and its descendants. False for an unknown kind or a tree that is absurdly deep.
bool readWidgets(Layout& root, const Value& description, const std::string& folder, const LayoutRoot::ImageHook& hook);

} // namespace engine
