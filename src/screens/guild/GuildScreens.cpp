/*
 * Registers four screen classes with the shared ScreenRegistry and gives the arena and the ranking
 * an opener under their UIIndex; the openers call getInstance when they run, not while they are
 * being registered.
 */
#include "screens/guild/GuildScreens.h"

#include "screens/guild/arena/CUIPVP.h"
#include "screens/guild/boss/CUIGuildBoss.h"
#include "screens/guild/boss/CUIGuildBossRule.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "screens/guild/rank/CUIRank.h"
#include "ui/core/ScreenRegistry.h"

using namespace uicontroler;

void registerGuildScreens()
{
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIPVP, CUIRank, CUIGuildBoss, CUIGuildBossRule>();
    registry.addOpener(UIIndex::Arena, [] { CUIPVP::getInstance()->openUI(); });
    registry.addOpener(UIIndex::Rank, [] { CUIRank::getInstance()->openUI(); });
    // The guild's exploration is still to come.
}
