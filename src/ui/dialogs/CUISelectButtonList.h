// A popup with a list of labelled buttons. It stays open after a choice unless the callback closes it.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/widgets/UICustomFrame.h"

// The view of the list. It takes its buttons in the constructor and has no way to change them
// later; only the title and the exit can be set afterwards.
class UISelectButtonList final : public engine::Widget {
public:
    struct ButtonInfo {
        // Handed to the callback as it is. Nothing checks for duplicates, so two buttons with the
        // same id look alike to the callback.
        int id = 0;
        std::string text;
    };
    using Choice = std::function<void(int id)>;

    UISelectButtonList(const std::vector<ButtonInfo>& buttons, const Choice& chosen);

    void setTitle(std::string_view title) { frame_->setTitle(title); }
    void setExitEvent(const std::function<void()>& exit) { frame_->setCloseBtnTouchEventListener(exit); }

private:
    // Created before the constructor body runs, which adds it as a child and puts the list inside
    // it.
    UICustomFrame* frame_ = UICustomFrame::create();
};

namespace uicontroler {

class CUISelectButtonList final
    : public Screen<CUISelectButtonList, UISelectButtonList, eUIName::SelectButtonList, TopLayerCUI> {
public:
    CUISelectButtonList();

    void openUI(std::vector<UISelectButtonList::ButtonInfo> buttons, UISelectButtonList::Choice chosen,
                std::string title);
    void closeUI() override;

private:
    engine::Node* makeView() override;

    std::vector<UISelectButtonList::ButtonInfo> buttons_;
    // Kept after a choice, so it can run several times during one opening.
    UISelectButtonList::Choice chosen_;
    std::string title_;
};

} // namespace uicontroler
