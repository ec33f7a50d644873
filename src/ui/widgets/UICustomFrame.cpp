/*
 * Resizes a layout's frame while its dimmed backing and title keep their places on screen. The
 * constructor records the starting positions and sizes, and later resizes are computed from those,
 * so repeated calls do not add up.
 */
#include "ui/widgets/UICustomFrame.h"

#include "ui/text/Fonts.h"

// Later initialisers read outer_, inner_, title_ and size_, so those members must stay declared
// first.
UICustomFrame::UICustomFrame()
    : View("GUI/UI_Shared/FrameInfo_6.ExportJson"), outer_(image("Frame_100")), inner_(image("Frame_101")),
      mask_(find("UI_000_049")), title_(text("Word_1")), size_(outer_->getContentSize()),
      rootStart_(root()->getPosition()), outerStart_(size_),
      border_(outer_->getContentSize().asVec2() - inner_->getContentSize().asVec2()), titleStart_(title_->getPosition())
{
    swallowTouches(outer_);
    loadPictures({"UI_000_049", "Button_038"});
    swallowTouches("UI_000_049");
    title_->setFontName(kTextFont);
    setTitle("");
}

void UICustomFrame::setFrameSize(engine::Size size)
{
    // Going from height 600 to 800 gives a drop of -100: the root moves by -100, the mask by +100
    // to cancel it, and the title by +200 within the layout.
    const float drop = (outerStart_.height - size.height) / 2;
    root()->setPosition(rootStart_ + engine::Vec2(0, drop));
    mask_->setPosition({0, -drop});
    size_ = size;
    outer_->setContentSize(size);
    const engine::Vec2 inner = size.asVec2() - border_;
    inner_->setContentSize({inner.x, inner.y});
    title_->setPosition(titleStart_ - engine::Vec2(0, 2 * drop));
}

void UICustomFrame::setCloseBtnTouchEventListener(const std::function<void()>& close)
{
    if (findIfPresent("Button_038"))
        onTap("Button_038", close);
    onTap("UI_000_049", close);
}
