/*
 * Decides when the chat ticker exists, whether it is seen and where it stands. Messages pass
 * through openUI to the view, which queues them. handleDisplay reads the screen stack and hands a
 * position number to setTalkMessagePos, which works mostly from the place remembered when the view
 * was built. Nothing opens before the home town stage.
 */
#include "screens/social/ticker/CUITalkMessage.h"

#include "screens/social/chat/CUIChat.h"
#include "screens/social/chat/ChatWords.h"
#include "session/GameLogic.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIControler.h"
#include "ui/screen/ScreenFit.h"

namespace uicontroler {

engine::Node* CUITalkMessage::makeView()
{
    return engine::make<UITalkMessage>([this] { onTouchTalkBtn(); });
}

bool CUITalkMessage::openUI()
{
    if (GameLogic::Instance().GetGameStage() < GameConst::GameStage::HomeTown)
        return false;
    if (!view()) {
        if (!showView())
            return false;
        // Taken only when the view is new. The offsets in setTalkMessagePos are added to this
        // place and not to the current one, so repeated calls do not add up.
        defaultPos_ = view()->getShowUIPos();
        view()->showText(ToWordString(ChatWord::Welcome), EChatType::System);
    }
    return StandaloneCUI::openUI();
}

void CUITalkMessage::openUI(const std::string& text, EChatType kind)
{
    if (GameLogic::Instance().GetGameStage() < GameConst::GameStage::HomeTown || !view())
        return;
    openUI();
    view()->showText(text, kind);
}

// Without remove the view is merely hidden and keeps its queue and timers.
void CUITalkMessage::closeUI(bool remove)
{
    if (!view())
        return;
    if (remove)
        destroyUI();
    else
        view()->setVisible(false);
}

void CUITalkMessage::hideUI(bool hide)
{
    if (view())
        view()->setVisible(!hide);
}

void CUITalkMessage::setRefresh()
{
    if (view())
        view()->setEggImageVisible(CUIChat::getInstance()->isExistOpenEgg());
}

void CUITalkMessage::handleDisplay()
{
    if (!view())
        return;
    const UIControler& stack = *UIControler::getInstance();
    if (stack.getStatus() == EUIControlerStatus::TownFlyOver) {
        hideUI(true);
    } else {
        // The stack's own position is the starting value. A full-screen controller replaces it
        // only in the home town status; elsewhere the stack's value stands, even with another
        // window open. The open window's setting counts only when there is no full-screen
        // controller.
        eTalkMessagePos position = stack.tickerPosition();
        if (const ReturnBaseCUI* full = stack.getTopFullScreenCUI()) {
            if (stack.getStatus() == EUIControlerStatus::HomeTown)
                position = full->settings().tickerPosition;
        } else if (const ReturnBaseCUI* top = stack.getNowOpenUI()) {
            position = top->settings().tickerPosition;
        }
        setTalkMessagePos(position);
    }
    if (stack.isOnMainMenu())
        view()->setForMainMenu();
    else
        view()->setForOtherUI();
}

// Showing and moving go together in show. With a default place of (10, 20), position 5 gives (110,
// 20). Position 3 does the same while fit.y is below 90, and hides the ticker from 90 on. An
// unlisted number changes neither visibility nor place.
void CUITalkMessage::setTalkMessagePos(eTalkMessagePos position)
{
    if (!view())
        return;
    const engine::Vec2 at = defaultPos_;
    const engine::Vec2 fit = uicommon::fitOffset();
    const auto show = [&](engine::Vec2 bubble) {
        hideUI(false);
        view()->setShowUIPos(bubble);
    };
    switch (position) {
    case 2: hideUI(true); break;
    case 3:
        if (fit.y < 90)
            show(at + engine::Vec2(100, 0));
        else
            hideUI(true);
        break;
    case 4:
        show(at + engine::Vec2(0, -10));
        view()->setTextBarPostion({-15, 1030});
        break;
    case 5: show(at + engine::Vec2(100, 0)); break;
    case 6: show(at + engine::Vec2(0, -50)); break;
    case 7:
        show(at + engine::Vec2(23, -135));
        view()->setTextBarPostion({40, 1078});
        break;
    case 8:
        // On a screen wider than the design the whole ticker follows the currency bar right, once.
        show(engine::Vec2(22 + fit.x, -92));
        // Uses the same limit and drop as the view's constructor does for the talk button, so bar
        // and button go down together on a short screen.
        view()->setTextBarPostion(
            {-15, 1125 - (fit.y < UITalkMessage::kShortScreenCut ? 0 : UITalkMessage::kShortScreenDrop)});
        break;
    default: break;
    }
}

void CUITalkMessage::onTouchTalkBtn()
{
    CUIChat* chat = CUIChat::getInstance();
    if (chat->getIsOpen() || guide().isVisible())
        return;
    // Opening the chat drops the messages still waiting. The one already on show is not in the
    // queue any more and runs out its time.
    chat->openUI();
    if (view())
        view()->clearTextList();
}

} // namespace uicontroler
