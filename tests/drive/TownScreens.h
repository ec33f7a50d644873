// The node that holds the town's screens, for a drive test that adds screens of its own in front of them.
#pragma once

#include "engine/scene/Director.h"
#include "tests/driver/Client.h"
#include "tests/driver/Tree.h"

#include <algorithm>
#include <stdexcept>

/// Draws every frame from now on and waits until the start's change of scene is over.
inline engine::Node& townScreens(drive::Client& client)
{
    client.drawEveryFrame();
    client.waitFor([] { return engine::director().isChangingScene() ? "the scene is still changing" : ""; });
    const std::vector<engine::Node*> shown = drive::shownNodes();
    const auto base = std::ranges::find_if(
        shown, [](const engine::Node* node) { return drive::classOf(*node) == "UIGlobalBaseNode"; });
    if (base == shown.end())
        throw std::runtime_error("the town shows no screens");
    return **base;
}
