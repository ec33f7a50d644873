/*
 * Registers three screens and installs two callbacks, one passing on a scene change and one
 * closing the chat if it is open; both look the window up when called and do nothing without one.
 */
#include "level/LevelScreens.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/player/CUIPlayerInfomation.h"
#include "screens/social/ticker/CUITalkMessage.h"
#include "ui/core/ScreenRegistry.h"

using namespace uicontroler;

void registerChatScreens()
{
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIChat, CUITalkMessage, CUIPlayerInfomation>();
    registry.hooks().chatChangesScene = [] {
        if (CUIChat* chat = CUIChat::existing())
            chat->onChangeScene();
    };
    LevelScreens::instance().closeChat = [] {
        if (CUIChat* chat = CUIChat::existing(); chat && chat->getIsOpen())
            chat->closeUI();
    };
}
