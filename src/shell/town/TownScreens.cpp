#include "shell/town/TownScreens.h"

#include "shell/hud/CUIInfoBar.h"
#include "shell/hud/CUIMainButtons.h"
#include "shell/hud/CUIMainUI.h"
#include "ui/core/ScreenRegistry.h"

void registerTownScreens()
{
    using namespace uicontroler;
    ScreenRegistry::instance().add<CUIMainUI, CUIMainButton1, CUIMainButton2, CUIInfoBar, CUIMenuSceneUIBack>();
}
