#include "level/LevelScreens.h"

#include "engine/base/NotBuilt.h"

LevelScreens::LevelScreens()
    : playStory([](uicontroler::StoryType, const std::function<void()>& ended) {
          NOT_BUILT("CUIStoryTalk::openUI");
          ended();
      }),
      closeChat([] { NOT_BUILT("CUIChat::closeUI"); }),
      activateBattleGuide([] { NOT_BUILT("CUINewbieGuide::activeNewbieGuide"); }),
      handleBattleEvent([](ENewbieBattleEvent) { NOT_BUILT("CUINewbieGuide::handleBattleEvent"); }), isGuideVisible([] {
          NOT_BUILT("CUINewbieGuide::isVisible");
          return false;
      }),
      closeGuide([] { NOT_BUILT("CUINewbieGuide::closeUI"); }),
      openUnlockShopUI([](int) { NOT_BUILT("CUINewbieGuide::openUnlockShopUI"); })
{}

LevelScreens& LevelScreens::instance()
{
    static LevelScreens screens;
    return screens;
}
