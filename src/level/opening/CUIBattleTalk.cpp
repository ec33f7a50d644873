#include "level/opening/CUIBattleTalk.h"

#include "battleview/hud/UIBattleTalk.h"
#include "data/player/Player.h"
#include "level/LevelTypes.h"
#include "session/GameObjs.h"
#include "ui/core/UIGlobalManager.h"

namespace uicontroler {

namespace {
// Just above the battle's heads-up display, whose bars would otherwise cover the talk's words.
constexpr int kTalkZ = BattleZ::Hud + 1;
} // namespace

void CUIBattleTalk::openUI(int talkId, std::function<void()> goOn)
{
    talkId_ = talkId;
    setCallBack(std::move(goOn));
    const bool shownAlready = view() != nullptr; // and the layer raised when it was built
    if (!showView())
        runCallBack();
    else if (!shownAlready)
        UIGlobalManager::getInstance()->setNodeZorder(kTalkZ);
}

engine::Node* CUIBattleTalk::makeView()
{
    const Player& player = GameObjs::player();
    return UIBattleTalk::createWithParam(talkId_, player.GetName(), player.GetSex(), [this] { closeUI(true); });
}

void CUIBattleTalk::closeUI(bool goOn)
{
    if (!view())
        return;
    Screen::destroyUI();
    if (UIGlobalManager* registry = UIGlobalManager::existing())
        registry->setNodeZorder(0);
    if (goOn)
        runCallBack();
}

void CUIBattleTalk::runCallBack() const
{
    if (const auto goOn = goOn_) // a copy, since it opens the next talk
        goOn();
}

} // namespace uicontroler
