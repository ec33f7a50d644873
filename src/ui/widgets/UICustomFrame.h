// A titled frame of any height over a dimmed screen. What is added to it goes into its inner area.
#pragma once

#include "ui/screen/View.h"

class UICustomFrame final : public View {
public:
    UICustomFrame();
    static UICustomFrame* create() { return engine::make<UICustomFrame>(); }

    void setTitle(std::string_view title) { title_->setText(title); }
    /// Grows or shrinks about its middle. The title keeps to the top edge and the dimmed screen stays put; the rest
    /// of the layout, its close button too, keeps its place from the middle.
    void setFrameSize(engine::Size size);
    engine::Size innerSize() const { return inner_->getContentSize(); }
    /// For the close button and the dimmed screen.
    void setCloseBtnTouchEventListener(const std::function<void()>& close);

    using View::addChild;
    void addChild(Node* child, int z, int tag) override { inner_->addChild(child, z, tag); }

private:
    engine::Widget* outer_;
    engine::Widget* inner_;
    engine::Node* mask_;
    engine::Text* title_;
    engine::Size size_;
    engine::Vec2 rootStart_;
    engine::Size outerStart_;
    engine::Vec2 border_;
    engine::Vec2 titleStart_;
};
