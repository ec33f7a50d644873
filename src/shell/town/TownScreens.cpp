/*
 * Registers the HUD classes, two hooks and three screen openers with the screen registry, so that
 * other code can reach them through it without including their headers.
 */
#include "shell/town/TownScreens.h"

#include "screens/missions/codes/CUIEnterEventCode.h"
#include "shell/hud/CUIInfoBar.h"
#include "shell/hud/CUIMainButtons.h"
#include "shell/hud/CUIMainUI.h"
#include "shell/settings/CUIGameSet.h"
#include "ui/core/ScreenRegistry.h"

void registerTownScreens()
{
    using namespace uicontroler;
    using CodeType = CUIEnterEventCode::EEnterCodeType;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIMainUI, CUIMainButton1, CUIMainButton2, CUIInfoBar, CUIMenuSceneUIBack>();
    // The hooks and openers fetch their singletons when they are called, not during registration.
    // Both event code entries open the same screen and differ only in the code type.
    registry.hooks().showVipMark = [](bool shown) { CUIMainUI::getInstance()->setVipPntVisible(shown); };
    registry.hooks().guideOnSecondBar = [] { CUIMainButton2::getInstance()->checkNewbieGuideAndSetOnActive(); };
    registry.addOpener(UIIndex::Settings, [] { CUIGameSet::getInstance()->openUI(); });
    registry.addOpener(UIIndex::EventCode1, [] { CUIEnterEventCode::getInstance()->openUI(CodeType::Gift); });
    registry.addOpener(UIIndex::EventCode2, [] { CUIEnterEventCode::getInstance()->openUI(CodeType::Referral); });
}
