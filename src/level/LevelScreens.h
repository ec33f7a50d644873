// The port through which a level reaches the screens above it.
#pragma once

#include "level/LevelTypes.h"

#include <functional>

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
    std::function<bool()> isGuideVisible;
    std::function<void()> closeGuide;
    std::function<void(int page)> openUnlockShopUI;
};
