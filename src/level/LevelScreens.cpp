/*
 * Gives every screen entry a default that opens nothing, so a level can run before any area has
 * registered its screens; `playStory` still calls `ended`, because the level waits for it to go
 * on.
 */
#include "level/LevelScreens.h"

#include "level/LevelManager.h"

LevelScreens::LevelScreens()
    : playStory([](uicontroler::StoryType, const std::function<void()>& ended) { ended(); }), closeChat([] {}),
      activateBattleGuide([] {}), handleBattleEvent([](ENewbieBattleEvent event) {
          if (event == ENewbieBattleEvent::BossSuper) // no lesson follows, so the battle must not wait for one
              LevelManager::getInstance()->setDemoEvent(ENewbieBattleEvent::WheelTurned);
      }),
      closeGuide([] {}), openUnlockShopUI([](UnlockNotice) {})
{}

LevelScreens& LevelScreens::instance()
{
    static LevelScreens screens;
    return screens;
}
