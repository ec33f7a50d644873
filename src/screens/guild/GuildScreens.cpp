#include "screens/guild/GuildScreens.h"

#include "screens/guild/arena/CUIPVP.h"
#include "ui/core/ScreenRegistry.h"

using namespace uicontroler;

void registerGuildScreens()
{
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIPVP>();
    registry.addOpener(UIIndex::Arena, [] { CUIPVP::getInstance()->openUI(); });
    // The guild hall, its boss and its exploration are still to come.
}
