/*
 * Lets the player pick a count between two bounds and shows what that many cost. The controller
 * keeps the bounds, callback and page type from openUI() and passes them to the view in
 * reloadUIData(). In the view, the buttons go through setCount(), which redraws the price and the
 * number. Confirming sends the count back through onConfirmEvent(), which runs the callback and
 * closes the page.
 */
#include "ui/dialogs/CUISelectCountPage.h"

#include "data/tables/Tables.h"

#include <algorithm>

namespace {

enum class Word { Confirm = 1, Maximum = 113, PriceInMoney = 45008, PriceInCrystals = 45009, Title = 45016 };

// These two are row ids in TABLES::CommonValue, not amounts; the price is the value found in the
// row.
constexpr int kMoneyPrice = 20;
constexpr int kCrystalPrice = 21;
constexpr float kRepeatSeconds = 0.3f;

} // namespace

UISelectCountPage::UISelectCountPage(std::function<void(int count)> confirm, std::function<void()> exit)
    : View("GUI/UI_Formation/AddHero.ExportJson")
{
    blockTouches();
    loadPictures({"UI_000_049", "UI_000_156", "UI_000_157", "Frame_101", "Frame_100"});
    setPicture("Frame_037", "Frame_037_1.pkm");
    swallowTouches("Frame_100");
    setCaptions({{"Word_1", Word::Title}, {"Word_8", Word::Maximum}, {"Word_4", Word::Confirm}});
    find("Word_4")->setLocalZOrder(5);

    onTap(button("Button_038"), std::move(exit));
    onTap(button("FrameBtn_065"), [this] { setCount(upper_); });
    // Reads count_ at the time of the tap, so it sends the number then showing.
    onTap(button("FrameBtn_052"), [this, confirm = std::move(confirm)] { confirm(count_); });
    repeatWhileHeld("FrameBtn_066_2", &UISelectCountPage::addNumber);
    repeatWhileHeld("FrameBtn_066_1", &UISelectCountPage::minusNumber);
}

void UISelectCountPage::repeatWhileHeld(const char* path, void (UISelectCountPage::*step)())
{
    // The path doubles as the timer's name, so plus and minus repeat independently. The pointer is
    // kept for later touches and must stay valid, as the string literals passed here do.
    onTouchPhase(button(path), [this, path, step](engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began)
            timers().every(path, kRepeatSeconds, [this, step] { (this->*step)(); });
        else if (phase != engine::TouchPhase::Moved)
            timers().cancel(path);
        // Lifting the finger adds one step of its own, so a tap shorter than the first repeat
        // still counts once. A cancelled touch stops the repeat without this step.
        if (phase == engine::TouchPhase::Ended)
            (this->*step)();
    });
}

void UISelectCountPage::setNumberLimit(int upper, int start)
{
    upper_ = upper;
    lower_ = start;
    // Comes after both bounds are stored. setCount() does not clamp; the limits are kept by the
    // buttons.
    setCount(start);
}

void UISelectCountPage::setPageType(ESelectCountPageType type)
{
    type_ = type;
    UpdateDescription();
}

void UISelectCountPage::setCount(int count)
{
    count_ = count;
    UpdateDescription();
}

void UISelectCountPage::UpdateDescription()
{
    struct PriceLine {
        ESelectCountPageType type;
        int priceOfOne;
        Word line;
    };
    constexpr PriceLine kPriceLines[] = {{ESelectCountPageType::GameMoney, kMoneyPrice, Word::PriceInMoney},
                                         {ESelectCountPageType::Crystals, kCrystalPrice, Word::PriceInCrystals}};

    // Any other kind of page has no price line, and only its count changes.
    const auto* line = std::ranges::find(kPriceLines, type_, &PriceLine::type);
    if (line != std::end(kPriceLines)) {
        const auto* price = TABLES::CommonValue::find(line->priceOfOne);
        // With no price row, the number is left as it was too, so count and price never disagree
        // on the screen.
        if (!price)
            return;
        // The price becomes an int before it is multiplied: a value of 2.5 for three heroes would
        // give 6, not 7.
        setText("Word_3", composeUIWord(line->line, count_, count_ * static_cast<int>(price->value)));
    }
    setNumber("Word_2", count_);
}

namespace uicontroler {

void CUISelectCountPage::openUI(int upper, int start, std::function<void(int count)> confirmed,
                                ESelectCountPageType type)
{
    // All four are set before the base call, because reloadUIData() reads them to fill the view.
    upper_ = upper;
    start_ = start;
    confirmed_ = std::move(confirmed);
    type_ = type;
    ReturnBaseCUI::openUI();
}

void CUISelectCountPage::reloadUIData()
{
    // Puts the count back to the start, so a reload drops what the player had picked.
    view()->setNumberLimit(upper_, start_);
    view()->setPageType(type_);
}

engine::Node* CUISelectCountPage::makeView()
{
    return engine::make<UISelectCountPage>([this](int count) { onConfirmEvent(count); }, [this] { closeUI(); });
}

void CUISelectCountPage::onConfirmEvent(int count)
{
    // Taken out of the member first, so one opening can confirm only once. An empty callback is
    // skipped and the page just closes.
    if (const auto confirmed = std::exchange(confirmed_, {}))
        confirmed(count);
    closeUI();
}

} // namespace uicontroler
