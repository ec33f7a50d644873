/*
 * Construction hands the presenter's address to the session, binds the reply tables and has the
 * areas of screens register themselves. Destruction empties the screen registry and puts null
 * where the guide port and the presenter were bound. The presenter is a member, so the address the
 * session holds is good for as long as this object lives.
 */
#include "shell/Ports.h"

#include "level/LevelBinding.h"
#include "replies/ReplyTables.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/guild/GuildScreens.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/item/bag/CUIBagList.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/event/CUIEvent.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "screens/missions/story/CUIStoryTalk.h"
#include "screens/shop/ShopScreens.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/friend/CUIFriend.h"
#include "screens/social/mail/CUIMail.h"
#include "shell/town/TownScreens.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"

namespace {

/// One line for each area of screens.
void registerAreas()
{
    registerLevel();
    registerHeroScreens();
    registerItemScreens();
    registerStory();
    registerGuide();
    registerEventScreens();
    registerTownScreens();
    registerCampaignScreens();
    registerMailScreens();
    registerChatScreens();
    registerShopScreens();
    registerGuildScreens();
    registerFriendScreens();
    registerDailyScreens();
}

} // namespace

Ports::Ports()
{
    SessionPresenter::bind(&presenter_);
    bindReplyTables();
    registerAreas();
}

Ports::~Ports()
{
    // This body runs before presenter_ is destroyed, so the session's pointer is already null when
    // the presenter goes.
    ScreenRegistry::instance().clear();
    uicontroler::GuidePort::bind(nullptr);
    SessionPresenter::bind(nullptr);
}
