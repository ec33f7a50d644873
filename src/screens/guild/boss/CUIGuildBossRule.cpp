#include "screens/guild/boss/CUIGuildBossRule.h"

#include "data/player/Player.h"
#include "screens/guild/boss/UIGuildBossRule.h"
#include "session/GameObjs.h"
#include "ui/screen/Tasks.h"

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

bool CUIGuildBossRule::createUI()
{
    return showView();
}

// The stack takes nothing off while it redraws, so a player who has left the guild sees the popup go a moment later.
void CUIGuildBossRule::reloadUIData()
{
    if (GameObjs::player().guildFullData().guildId == 0)
        queueTask(view(), [this] { closeUI(); });
}

void CUIGuildBossRule::closeUI()
{
    destroyUI();
    Screen::closeUI();
}

} // namespace uicontroler
