/*
 * Shows a short text in a frame sized to fit it and, when asked, fades it out by itself. Each way
 * of opening goes through showInTheMiddle, which shows the view, sets the text and only then
 * centres it, because the size comes from the text. Alignment, another position or a sound follow.
 * The fade runs on one named timer of the view, which every new text cancels or restarts.
 */
#include "ui/dialogs/CUIShowMessage.h"

#include "engine/scene/Viewport.h"
#include "ui/resources/AudioManager.h"
#include "ui/text/Fonts.h"

namespace {

constexpr std::string_view kFadeTimer = "onDisappearTimer";
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 3; // of which the first is still at full opacity

} // namespace

UIShowMessage::UIShowMessage()
    : View("GUI/UI_Shared/FrameInfo_2.ExportJson"), frame_(find("Frame_105")), text_(text("Word"))
{
    root()->setTouchEnabled(false);
    frame_->setAnchorPoint({0.5f, 0.5f});
    text_->setAnchorPoint({0.5f, 0.5f});
    text_->setTextAreaSize({300, 0});
    text_->setFontName(kTextFont);
    setLayoutType(ELayoutType::Centre);
}

void UIShowMessage::setText(std::string_view message, bool autoHide)
{
    // The text goes in first, since the frame's height is measured from it: a text 30 high gives
    // 70, while one 15 high would give 55 and is raised to 60.
    text_->setText(message);
    // The frame grows about its middle, where the layout puts it; the node takes its size for placing the toast.
    const engine::Size size(frame_->getContentSize().width, std::max(text_->getContentSize().height + 40, 60.0f));
    frame_->setContentSize(size);
    text_->setPosition(frame_->getPosition());
    setContentSize(size);
    initDisappearTime(autoHide);
}

void UIShowMessage::setLayoutType(ELayoutType layout)
{
    // The number is cast straight to the engine's alignment, so a value outside 0 to 2 must stop
    // here.
    if (layout >= ELayoutType::Left && layout <= ELayoutType::Right)
        text_->setHorizontalAlignment(static_cast<engine::TextAlign>(layout));
}

void UIShowMessage::initDisappearTime(bool autoHide)
{
    setVisible(true);
    fadeElapsed_ = 0;
    root()->setOpacity(255);
    // Without this, the timer of an earlier toast would go on fading the new one, even one that is
    // meant to stay.
    timers().cancel(kFadeTimer);
    if (autoHide)
        timers().start(kFadeTimer, {.delay = kFadeDelay}, [this](float seconds) { onDisappearTimer(seconds); });
}

void UIShowMessage::onDisappearTimer(float seconds)
{
    fadeElapsed_ = std::min(fadeElapsed_ + seconds, kFadeSeconds);
    // The exact comparison works because std::min returns kFadeSeconds itself once the sum reaches
    // it.
    if (fadeElapsed_ == kFadeSeconds) {
        timers().cancel(kFadeTimer);
        setVisible(false);
    }
    // An elapsed time of 1 gives 255, 2 gives 127 and 3 gives 0. Below 1 the product exceeds 255
    // and has to be capped before the cast.
    root()->setOpacity(static_cast<std::uint8_t>(std::min(255.0f, (kFadeSeconds - fadeElapsed_) * 0.5f * 255)));
}

namespace uicontroler {

bool CUIShowMessage::showInTheMiddle(const std::string& text, bool autoHide)
{
    if (!showView())
        return false;
    view()->setText(text, autoHide);
    // Centred on the visible size, counted from the scene's origin: a screen shorter than the design shows it lower.
    view()->setPosition((engine::viewport().visibleSize().asVec2() - view()->getContentSize().asVec2()) / 2.0f);
    return true;
}

void CUIShowMessage::open(const std::string& text, bool autoHide)
{
    if (!showInTheMiddle(text, autoHide))
        return;
    // Counted from the middle position that was just set, so repeated openings don't creep
    // downwards.
    view()->setPositionY(view()->getPositionY() - 100);
    if (autoHide)
        AudioManager::getInstance()->playEffsound_mission_fail();
}

void CUIShowMessage::open(const std::string& text, bool autoHide, ELayoutType layout)
{
    if (!showInTheMiddle(text, autoHide))
        return;
    view()->setLayoutType(layout);
    AudioManager::getInstance()->playEffsound_mission_fail();
}

void CUIShowMessage::open(const std::string& text, bool autoHide, ELayoutType layout, engine::Vec2 position)
{
    if (!showInTheMiddle(text, autoHide))
        return;
    view()->setLayoutType(layout);
    // Has to follow the setting of the text, since keeping the toast inside the area depends on
    // its new size.
    setShowPosition(position);
}

void CUIShowMessage::setShowPosition(engine::Vec2 position)
{
    if (view())
        view()->setPosition(uicommon::keptInCriticalArea(position, view()->getContentSize()));
}

} // namespace uicontroler
