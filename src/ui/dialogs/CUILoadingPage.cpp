/*
 * Puts up a touch-blocking overlay once a request has waited a tenth of a second. A request is
 * noted in pending_ at once and starts a timer named after its kind. When the timer fires, the
 * view is built if there is none, shown, and counted in shownCount_. Cancelling takes the request
 * out, stops the timer once no other request of that kind is left, and hides the view when the
 * count is used up.
 */
#include "ui/dialogs/CUILoadingPage.h"

#include "ui/widgets/Spinner.h"

#include <algorithm>

namespace {

constexpr float kPatienceSeconds = 0.1f;
constexpr float kBigScale = 0.7f;
constexpr WordId kReconnectingWord = 40013;
constexpr int kLayoutZ = 2;
constexpr int kWheelZ = 3;

// One timer name per kind, taken from its number: Synchronising gives "36". Starting and
// cancelling must both use it to reach the same timer.
std::string timerOf(uicontroler::CUILoadingPage::LoadingType kind)
{
    return std::to_string(static_cast<int>(kind));
}

} // namespace

UILoadingPage::UILoadingPage()
    : big_(Panel::load("GUI/UI_Loading/Loading_3.ExportJson")),
      small_(Panel::load("GUI/UI_Loading/Loading_4.ExportJson"))
{
    // Hidden until the controller shows it; it swallows every touch while it is up.
    addChild(big_.root(), kLayoutZ);
    setContentSize(big_.root()->getContentSize());
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    Widget::setVisible(false);

    big_.root()->setVisible(false);
    big_.root()->setScale(kBigScale);
    // Relies on the big panel's size set above, so it must run before the small panel's size
    // replaces it. A width of 640 shifts by 96, and the scaled 448 then leaves 96 on the other
    // side.
    big_.root()->setPosition(getContentSize().centre() * (1 - kBigScale));
    big_.loadPictures({"UI_000_049", "Frame_105"});
    big_.swallowTouches("UI_000_049")->setVisible(false);
    big_.setWord("Word", kReconnectingWord);
    big_.setShown("Word", true);
    engine::Node* placeholder = big_.find("UI_039_001");
    engine::Node* spinner = makeSpinner();
    spinner->setPosition(placeholder->getPosition());
    spinner->setScale(kBigScale);
    big_.root()->addChild(spinner, kWheelZ);
    placeholder->removeFromParent();

    addChild(small_.root(), kLayoutZ);
    setContentSize(small_.root()->getContentSize());
    small_.root()->setVisible(true);
    small_.swallowTouches(small_.image("UI_000_049"));
    small_.image("Frame_105")->setVisible(false);
    const Panel wheel = Panel::load("GUI/UI_Loading/Loading_5.ExportJson");
    wheel.root()->setAnchorPoint({0.5f, 0.5f});
    small_.find("UI_039_001")->addChild(wheel.root(), kWheelZ);
    wheel.playAnimation("Animation");
}

void UILoadingPage::setVisible(bool visible)
{
    if (visible != isVisible())
        Widget::setVisible(visible);
}

void UILoadingPage::updateReconnect(float)
{
    // Drawn before the step, so the text runs through 0, 1, 2 and 3 dots and then starts again.
    big_.setText("Word", ToWordString(kReconnectingWord) + std::string(dots_, '.'));
    dots_ = (dots_ + 1) % 4;
}

namespace uicontroler {

void CUILoadingPage::ShowLoading(LoadingType kind)
{
    pending_.push_back(kind);
    timers().once(timerOf(kind), kPatienceSeconds, [this] { ShowLoadingLayout(); });
}

void CUILoadingPage::openUI()
{
    if (createUI())
        view()->setVisible(true);
}

void CUILoadingPage::ShowLoadingLayout()
{
    openUI();
    // Counts timers that fired, not requests made, so it can lag behind pending_.
    ++shownCount_;
}

void CUILoadingPage::CancelLoading(LoadingType kind)
{
    // No return here: the count goes on to -1 below, is put back to 0, and the view closes.
    if (kind == LoadingType::Everything) {
        shownCount_ = 0;
        pending_.clear();
        timers().cancel(timerOf(LoadingType::Synchronising));
    }
    if (const auto request = std::ranges::find(pending_, kind); request != pending_.end())
        pending_.erase(request);
    // Also runs for a request whose timer has not fired yet, taking 0 to -1; the reset below
    // absorbs that.
    --shownCount_;
    if (std::ranges::count(pending_, kind) > 0)
        return;

    timers().cancel(timerOf(kind));
    if (shownCount_ <= 0) {
        shownCount_ = 0;
        closeUI();
    }
}

} // namespace uicontroler
