#include "level/LevelScreens.h"

#include "engine/base/NotBuilt.h"
#include "level/LevelManager.h"

LevelScreens::LevelScreens()
    : playStory([](uicontroler::StoryType, const std::function<void()>& ended) { ended(); }), closeChat([] {}),
      activateBattleGuide([] { NOT_BUILT("CUINewbieGuide::activeNewbieGuide"); }),
      handleBattleEvent([](ENewbieBattleEvent event) {
          NOT_BUILT("CUINewbieGuide::handleBattleEvent");
          if (event == ENewbieBattleEvent::BossSuper) // no lesson follows, so the battle must not wait for one
              LevelManager::getInstance()->setDemoEvent(ENewbieBattleEvent::WheelTurned);
      }),
      closeGuide([] { NOT_BUILT("CUINewbieGuide::closeUI"); }),
      openUnlockShopUI([](UnlockNotice) { NOT_BUILT("CUINewbieGuide::openUnlockShopUI"); })
{}

LevelScreens& LevelScreens::instance()
{
    static LevelScreens screens;
    return screens;
}
