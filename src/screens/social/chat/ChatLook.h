// What the chat window's frame and its rows share: the font, the pages, the sticker pictures and placing a node.
#pragma once

#include "engine/scene/Node.h"
#include "screens/social/chat/UIChat.h"

#include <string>

#include <fmt/format.h>

namespace chatlook {

inline constexpr const char* kFont = "DroidSans";

inline constexpr int kNormalPage = static_cast<int>(UIChat::EUIChannelPageType::Normal);
inline constexpr int kGuildPage = static_cast<int>(UIChat::EUIChannelPageType::Guild);
inline constexpr int kWhisperPage = static_cast<int>(UIChat::EUIChannelPageType::Whisper);
inline constexpr int kBlacklistPage = static_cast<int>(UIChat::EUIChannelPageType::Blacklist);
inline constexpr int kPages = kBlacklistPage + 1;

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
