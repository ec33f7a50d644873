#include "screens/guild/boss/CUIGuildBossRule.h"

#include "data/player/Player.h"
#include "screens/guild/boss/UIGuildBossRule.h"
#include "session/GameObjs.h"

namespace uicontroler {

CUIGuildBossRule::CUIGuildBossRule()
{
    settings().showInfoBar = true;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

engine::Node* CUIGuildBossRule::makeView()
{
    return engine::make<UIGuildBossRule>([this] { GoToExit(); });
}

void CUIGuildBossRule::reloadUIData()
{
    if (GameObjs::player().guildFullData().guildId == 0)
        closeUI();
}

void CUIGuildBossRule::closeUI()
{
    destroyUI();
    Screen::closeUI();
}

} // namespace uicontroler
