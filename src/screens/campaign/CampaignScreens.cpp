/*
 * Registers CUIStagePage with the UI framework and gives it the functions that open the campaign's
 * screens. An opener fetches its screen's instance when it is called, not at registration. The two
 * hooks pass a number on to a screen.
 */
#include "screens/campaign/CampaignScreens.h"

#include "screens/campaign/crusade/CUICrusade.h"
#include "screens/campaign/map/CUIStagePage.h"
#include "screens/campaign/special/CUISpecialChapters.h"
#include "screens/campaign/stage/CUIStageInfo.h"
#include "ui/core/ScreenRegistry.h"

using namespace uicontroler;

void registerCampaignScreens()
{
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIStagePage>();
    registry.addOpener(UIIndex::Campaign, [] { CUIStagePage::getInstance()->openUI(); });
    registry.addOpener(UIIndex::Crusade, [] { CUICrusade::getInstance()->openUI(); });
    registry.addOpener(UIIndex::HeroTrial, [] { CUIHeroTrial::getInstance()->openUI(); });
    registry.addOpener(UIIndex::TimeHole, [] { CUITimeHole::getInstance()->openUI(); });
    // The hook takes a plain int, which becomes the page enum only here.
    registry.hooks().openStageInfoPage = [](int page) {
        CUIStageInfo::getInstance()->openToSpecialPage(UIStageInfo::EStageInfoPage{page});
    };
    registry.hooks().updateCrusadeWaveEnemyData = [](int wave) {
        CUICrusade::getInstance()->updateCrusadeWaveEnemyData(wave);
    };
}
