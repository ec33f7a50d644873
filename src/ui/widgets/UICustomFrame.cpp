#include "ui/widgets/UICustomFrame.h"

UICustomFrame::UICustomFrame()
    : View("GUI/UI_Shared/FrameInfo_6.ExportJson"), outer_(image("Frame_100")), inner_(image("Frame_101")),
      height_(outer_->getContentSize().height)
{
    loadPictures({"UI_000_049", "Button_038"});
    swallowTouches(outer_);
    swallowTouches("UI_000_049");
    setTitle("");
}

void UICustomFrame::setFrameSize(engine::Size size)
{
    const auto raise = [this](const char* name, float distance) {
        engine::Node* node = find(name);
        node->setPositionY(node->getPositionY() + distance);
    };
    // Both frames stand on their bottom-left corners, so only what sits at the top has to follow the height.
    const float drop = (std::exchange(height_, size.height) - size.height) / 2;
    root()->setPositionY(root()->getPositionY() + drop);
    raise("UI_000_049", -drop);
    raise("Word_1", -2 * drop);
    raise("Button_038", -2 * drop);

    const engine::Vec2 inner = size.asVec2() - (outer_->getContentSize().asVec2() - innerSize().asVec2());
    outer_->setContentSize(size);
    inner_->setContentSize({inner.x, inner.y});
}

void UICustomFrame::setCloseBtnTouchEventListener(const std::function<void()>& close)
{
    onTap("Button_038", close);
    onTap("UI_000_049", close);
}
