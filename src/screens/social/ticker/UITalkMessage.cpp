/*
 * Plays chat messages one by one in a bar that expands, holds the text and folds away. showText
 * queues a message and tries to start it; a timer then leads from expanding to showing, and a
 * clock ends the showing and either takes the next message or hides the bar. The flags expanding_
 * and showing_ keep a second message from starting over the first. Apart from this cycle, the view
 * fits bar, button and egg to the place that the controller chooses.
 */
#include "screens/social/ticker/UITalkMessage.h"

#include "engine/actions/Actions.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/ScreenFit.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/Pieces.h"

namespace {

// Both lists are indexed by talkType_, so their order must match each other and getTalkType: 0
// world, 1 guild, 2 whisper.
constexpr const char* kShowAnimations[] = {"Talk_In_World", "Talk_In_Guild", "Talk_In_PM"};
constexpr const char* kHideAnimations[] = {"Talk_Out_World", "Talk_Out_Guild", "Talk_Out_PM"};
constexpr const char* kExpandTimer = "expand";
constexpr const char* kShowClock = "show";
constexpr int kPulseTag = 7;
constexpr float kBarBaseX = -15;

} // namespace

UITalkMessage::UITalkMessage(std::function<void()> touched) : View("GUI/UI_TalkMessage/Talk.ExportJson")
{
    uicommon::fitToScreen(root(), uicommon::EFixUIPosition::Top);
    find<engine::ScrollView>("Frame/ScrollView")->setClippingEnabled(true);
    text_->setText("");
    text_->setFontName("DroidSans");
    onTap(talk_, std::move(touched));
    // The talk button stands at the left end of the bar, which a short screen has lower.
    if (uicommon::fitOffset().y >= kShortScreenCut)
        talk_->setPositionY(talk_->getPositionY() - kShortScreenDrop);
    egg_ = makeImage("UI_000_158.pkm", 0.3f);
    egg_->setName("UI_000_158");
    egg_->setVisible(false);
    root()->addChild(egg_, talk_->getLocalZOrder() + 1);
    // Reads the button's position after the short-screen shift above, so the egg moves down with
    // it.
    egg_->setPosition(talk_->getPosition() + engine::Vec2(19, -15));
    bar_->setTouchEnabled(false);
    // Leaves the bar where it is; the call is there to size the text area and background for that
    // place.
    setTextBarPostion(bar_->getPosition());
    for (const char* name : kShowAnimations)
        animation(name);
    // No text has come yet, so talkType_ is 0 and the world clip folds the bar away.
    playTextDisappearAction();
}

UITalkMessage::~UITalkMessage()
{
    queue_.clear();
    // At shutdown the manager may be gone already; then there is nothing to unregister from.
    if (UIGlobalManager* manager = UIGlobalManager::existing())
        manager->unRegister(eUIName::TalkMessage, this, eUIGlobalNodeType::Global);
}

// Kinds other than guild and whisper, system messages among them, share the world clips.
int UITalkMessage::getTalkType(EChatType kind)
{
    switch (kind) {
    case EChatType::Guild: return 1;
    case EChatType::Whisper: return 2;
    default: return 0;
    }
}

// Moving the bar right narrows it by the same amount. At x = 40 the shift is 55, so the text gets
// 530 and the background 610; x plus background width stays 650, as it is at x = -15 with 665.
void UITalkMessage::setTextBarPostion(engine::Vec2 position)
{
    bar_->setPosition(position);
    const float shift = position.x - kBarBaseX;
    text_->setTextAreaSize({585 - shift, 28});
    barBackground_->setContentSize({665 - shift, 55});
}

void UITalkMessage::setForMainMenu()
{
    talk_->loadTextures("UI_005_002.pkm", "UI_005_002.pkm", "UI_005_002.pkm", engine::PictureSource::Sheet);
}

void UITalkMessage::setForOtherUI()
{
    talk_->loadTextures("UI_005_003.pkm", "UI_005_003.pkm", "UI_005_003.pkm", engine::PictureSource::Sheet);
}

void UITalkMessage::setEggImageVisible(bool visible)
{
    egg_->setVisible(visible);
    // A hidden egg stops where its pulse was, and the next pulse starts from there.
    if (!visible) {
        egg_->stopAllActions();
        return;
    }
    // Repeated refreshes leave a running pulse alone instead of stacking a second one.
    if (egg_->getActionByTag(kPulseTag))
        return;
    using namespace engine::act;
    egg_->runAction(forever(sequence({scaleTo(1, 0.4f), scaleTo(1, 0.3f)}))->withTag(kPulseTag));
}

void UITalkMessage::showText(const std::string& text, EChatType kind)
{
    if (text.empty())
        return;
    queue_.emplace_back(text, kind);
    playTextShowAction();
}

void UITalkMessage::stopAll(const char* const (&names)[3])
{
    for (const char* name : names)
        if (engine::LayoutAnimation* clip = animation(name)) {
            clip->stop();
            clip->setCurrentTime(0);
        }
}

// A text that arrives during expansion just waits, since onTextExpandFinTime looks at the queue.
// One that arrives during showing shortens the current text to 2 seconds: after 1.2 seconds it has
// 0.8 left, after 2.5 it ends at the next tick.
void UITalkMessage::playTextShowAction()
{
    if (queue_.empty() || expanding_)
        return;
    if (showing_) {
        showLength_ = kShowBeforeOthers;
        return;
    }
    // This must be a copy, because pop_front destroys the element on the next line.
    const auto [text, kind] = queue_.front();
    queue_.pop_front();
    talkType_ = getTalkType(kind);
    onShow_ = text;
    // Cuts the text 50 short of its area, so at the full width of 585 it may take 535.
    autoCutOffWord(text_, text, text_->getTextAreaSize().width - 50);
    // talkType_ already belongs to the new text, while the hide clip played last may be of another
    // kind, so all three are stopped and rewound.
    stopAll(kHideAnimations);
    playAnimation(kShowAnimations[talkType_]);
    expanding_ = true;
    timers().once(kExpandTimer, kExpandSeconds, [this](float) { onTextExpandFinTime(); });
}

void UITalkMessage::onTextExpandFinTime()
{
    expanding_ = false;
    showing_ = true;
    shown_ = 0;
    // Messages that came during the expansion are counted here, so this text starts with the
    // shorter time if others wait.
    showLength_ = queue_.empty() ? kShowAlone : kShowBeforeOthers;
    timers().every(kShowClock, 0, [this](float seconds) { onTextShowTime(seconds); });
}

void UITalkMessage::onTextShowTime(float seconds)
{
    shown_ += seconds;
    if (shown_ < showLength_)
        return;
    // Has to be cleared before playTextShowAction, which would otherwise take the old text as
    // still showing and return without starting the next.
    showing_ = false;
    timers().cancel(kShowClock);
    if (queue_.empty())
        playTextDisappearAction();
    else
        playTextShowAction();
}

void UITalkMessage::playTextDisappearAction()
{
    stopAll(kShowAnimations);
    onShow_.clear();
    // talkType_ still holds the kind of the last text, so the bar folds with the clip that matches
    // the one it opened with.
    playAnimation(kHideAnimations[talkType_]);
}
