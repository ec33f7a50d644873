// A panel that picks how many extra heroes to hire, and shows their price.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

// Chooses the price row and the sentence around it; the count works the same for both.
enum class ESelectCountPageType { Crystals = 0, GameMoney = 1 };

class UISelectCountPage final : public View {
public:
    UISelectCountPage(std::function<void(int count)> confirm, std::function<void()> exit);

    /// The start is also the lower bound.
    void setNumberLimit(int upper, int start);
    void setPageType(ESelectCountPageType type);

private:
    // Calls the step repeatedly while the button is held, and once more on release.
    void repeatWhileHeld(const char* path, void (UISelectCountPage::*step)());
    // Does nothing at the upper bound, so a button held too long cannot overshoot; minusNumber()
    // does the same at the lower one.
    void addNumber()
    {
        if (count_ < upper_)
            setCount(count_ + 1);
    }
    void minusNumber()
    {
        if (count_ > lower_)
            setCount(count_ - 1);
    }
    // Takes the count unchecked; callers keep it within the bounds.
    void setCount(int count);
    void UpdateDescription();

    int count_ = 0;
    int upper_ = 0;
    int lower_ = 0;
    ESelectCountPageType type_ = ESelectCountPageType::GameMoney;
};

namespace uicontroler {

// Keeps the arguments of openUI() until the view can be filled from them.
class CUISelectCountPage final
    : public Screen<CUISelectCountPage, UISelectCountPage, eUIName::SelectCountPage, HalfMiddleLayerCUI> {
public:
    void openUI(int upper, int start, std::function<void(int count)> confirmed, ESelectCountPageType type);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
    void onConfirmEvent(int count);

    // Emptied when the player confirms; closing by the exit button leaves it until the next
    // openUI().
    std::function<void(int count)> confirmed_;
    int upper_ = 0;
    int start_ = 0;
    ESelectCountPageType type_ = ESelectCountPageType::GameMoney;
};

} // namespace uicontroler
