// The port through which a level reaches the screens above it.
#pragma once

#include "level/LevelTypes.h"

#include <functional>

enum class UnlockNotice { GnomeShop = 1, BlackMarket = 2, FriendBattle = 3, SoulStoneShop = 4 };

/// Each area sets its own entries when it registers its screens.
struct LevelScreens {
    LevelScreens();
    static LevelScreens& instance();

    /// `CUIStoryTalk::openUI`. Calls `ended` at once when there is nothing to tell.
    std::function<void(uicontroler::StoryType, std::function<void()> ended)> playStory;
    /// `CUIChat::closeUI`, if the chat is open.
    std::function<void()> closeChat;

    // `CUINewbieGuide`.
    std::function<void()> activateBattleGuide;
    std::function<void(ENewbieBattleEvent)> handleBattleEvent;
    std::function<void()> closeGuide;
    std::function<void(UnlockNotice)> openUnlockShopUI;
};
