// A sheet over the whole screen that swallows every touch, and darkens if the wait drags on.
#pragma once

#include "engine/widgets/Layout.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUITouchBlock final : public Screen<CUITouchBlock, engine::Layout, eUIName::TouchBlock> {
public:
    void openBlock(bool fade);
    void CloseBlock();

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
