// A popup with one long text of rules, as a numbered list in a frame that fits the text up to a height and then
// scrolls.
#pragma once

#include "ui/screen/Screen.h"

class UICommonInfo;

namespace uicontroler {

class CUICommonInfo final : public Screen<CUICommonInfo, UICommonInfo, eUIName::CommonInfo, HalfMiddleLayerCUI> {
public:
    CUICommonInfo();

    bool openUI(int wordId);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;

    int wordId_ = 0;
};

} // namespace uicontroler
