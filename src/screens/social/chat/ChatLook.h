// What the chat window's frame and its rows share: the font, the sticker pictures and placing a node.
#pragma once

#include "engine/scene/Node.h"

#include <string>

#include <fmt/format.h>

namespace chatlook {

inline constexpr const char* kFont = "DroidSans";

inline std::string stickerPicture(int id)
{
    return fmt::format("UI_041_{:03}.pkm", id);
}

inline void pose(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position)
{
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

} // namespace chatlook
