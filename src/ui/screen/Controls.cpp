/*
 * Free functions that act on a widget through its base type. Those for texts and pictures try one
 * dynamic cast after another until a kind fits, and log a widget that fits none. Touches arrive
 * through the widget's listener: onTap is onTouchPhase narrowed to one phase, while onLongPress
 * sets its own listener and keeps its state in a timer on the widget.
 */
#include "ui/screen/Controls.h"

#include "engine/base/Log.h"
#include "engine/render/Program.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/BitmapText.h"
#include "ui/resources/MyPicManager.h"
#include "ui/shaders/CustomShaders.h"

using namespace engine;
using manager::MyPicManager;

namespace {

// Answers whether the node is a `Kind`, so that setText can chain the calls with || and stop at
// the first that fits.
template <class Kind>
bool trySetText(Node* node, std::string_view text)
{
    auto* widget = dynamic_cast<Kind*>(node);
    if (widget)
        widget->setText(text);
    return widget != nullptr;
}

// Handlers may be left out, and calling an empty std::function throws.
void callIfAny(const std::function<void()>& function)
{
    if (function)
        function();
}

} // namespace

void setText(Node* widget, std::string_view text)
{
    if (!widget || trySetText<Text>(widget, text) || trySetText<BitmapText>(widget, text) ||
        trySetText<Label>(widget, text) || trySetText<BitmapLabel>(widget, text))
        return;
    if (auto* button = dynamic_cast<Button*>(widget))
        button->setTitleText(text);
    else
        reportMissing("text widget", widget->getName());
}

bool setPicture(Node* widget, std::string_view frame)
{
    if (!widget)
        return false;
    // A frame that the picture manager does not know may still be in one of the layout's own sheets.
    MyPicManager::checkAddImagePicture(frame);
    // The manager is asked without logging, because a miss is followed by a second try in the
    // sheets already loaded.
    if (auto* image = dynamic_cast<ImageView*>(widget))
        return MyPicManager::loadToImageView(image, frame, false) || image->loadTexture(frame, PictureSource::Sheet);
    // The chain stops at the first state that fails, so after a false the states before it may
    // already show the new frame.
    if (auto* button = dynamic_cast<Button*>(widget))
        return button->loadTexture(Button::State::Normal, frame, PictureSource::Sheet) &&
               button->loadTexture(Button::State::Pressed, frame, PictureSource::Sheet) &&
               button->loadTexture(Button::State::Disabled, frame, PictureSource::Sheet);
    if (auto* bar = dynamic_cast<LoadingBar*>(widget))
        return bar->loadTexture(frame, PictureSource::Sheet);
    if (auto* layout = dynamic_cast<Layout*>(widget))
        return layout->setBackgroundImage(frame, PictureSource::Sheet);
    if (auto* sprite = dynamic_cast<Sprite*>(widget))
        return sprite->setFrameName(frame);
    reportMissing("picture widget", widget->getName());
    return false;
}

void styleTab(Button* tab, Node* caption, bool chosen)
{
    constexpr std::string_view kLit = "PageBtn_001_2.pkm";
    constexpr std::string_view kDim = "PageBtn_001_1.pkm";
    using State = manager::ButtonState;
    if (tab) {
        MyPicManager::loadToButton(tab, State::Normal, chosen ? kLit : kDim);
        MyPicManager::loadToButton(tab, State::Pressed, kLit);
        // A disabled tab is dim even when it is chosen.
        MyPicManager::loadToButton(tab, State::Disabled, kDim);
    }
    if (caption)
        caption->setColor(chosen ? kChosenTabText : kDimTabText);
}

void setGrey(Node* node, bool grey)
{
    if (node)
        node->setGLProgramTraversal(grey ? ProgramCache::instance().getGLProgram(CustomShaders::kGrayScale) : nullptr);
}

void setAvailable(Widget* widget, bool available)
{
    if (widget)
        widget->setTouchEnabled(available);
    // Stands outside the test because setGrey does its own null check.
    setGrey(widget, !available);
}

void onTouchPhase(Widget* widget, std::function<void(TouchPhase)> handler)
{
    if (!widget)
        return;
    widget->setTouchEnabled(true);
    // The listener owns the handler, so whatever the handler points to must live as long as the
    // listener does.
    widget->addTouchEventListener([handler = std::move(handler)](Widget*, TouchPhase phase) { handler(phase); });
}

void onTap(Widget* widget, std::function<void()> tapped)
{
    onTouchPhase(widget, [tapped = std::move(tapped)](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            callIfAny(tapped);
    });
}

// The timer doubles as the record of the press. With 0.3 seconds, a release after 0.2 finds it
// still scheduled and counts as a tap; one after 0.5 finds it gone and calls `released`. A short
// press that finishes in a phase other than Ended calls neither.
void onLongPress(Widget* widget, PressHandlers handlers)
{
    if (!widget)
        return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([handlers = std::move(handlers)](Widget* sender, TouchPhase phase) {
        constexpr std::string_view kTimer = "long press";
        // Must come before the cancel below, or a slight movement of the finger would end the
        // press.
        if (phase == TouchPhase::Moved)
            return;
        // Read before the cancel, which would make every press look long.
        const bool wasShort = sender->timers().isScheduled(kTimer);
        sender->timers().cancel(kTimer);
        if (phase == TouchPhase::Began) {
            callIfAny(handlers.began);
            // The timer gets its own copy of `held`, so it does not depend on this listener's
            // captures.
            sender->timers().once(kTimer, handlers.seconds, [held = handlers.held] { callIfAny(held); });
        } else if (!wasShort)
            callIfAny(handlers.released);
        else if (phase == TouchPhase::Ended)
            callIfAny(handlers.tapped);
    });
}
