/*
 * Wraps a ready layout in a node of its own, either one loaded by kind and size or one whose
 * numbered pictures are then swapped together by state.
 */
#include "ui/widgets/Frames.h"

#include "ui/resources/LayoutCache.h"
#include "ui/screen/Controls.h"

UIBlueFrame* UIBlueFrame::create(int kind, int width, int height)
{
    engine::LayoutRoot* layout = LayoutCache::getInstance()->getLayoutByName(
        fmt::format("GUI/UI_Shared/FrameInfo_{}_{}X{}.ExportJson", kind, width, height));
    if (!layout)
        return nullptr;
    layout->setTouchEnabled(false);
    layout->setPosition({0, 0});
    auto* frame = engine::make<UIBlueFrame>();
    frame->addChild(layout);
    return frame;
}

UIScale9Frame* UIScale9Frame::create(engine::Node* layout, int frameNumber)
{
    auto* frame = engine::make<UIScale9Frame>();
    frame->frameNumber_ = frameNumber;
    frame->setContentSize(layout->getContentSize());
    frame->addChild(layout);
    // A piece that is absent or no ImageView is left out. The others keep their number beside
    // them, since the place in `pieces_` may then differ from it.
    for (int piece = 1; piece <= 9; ++piece)
        if (auto* image = dynamic_cast<engine::ImageView*>(
                layout->getChildByName(fmt::format("Frame_{:03}_{}", frameNumber, piece))))
            frame->pieces_.emplace_back(image, piece);
    frame->setState(1);
    return frame;
}

void UIScale9Frame::setState(int state)
{
    // Piece 3 of frame 5 in state 1 loads "Frame_005_3_1.pkm", so `frameNumber_` must be set
    // before the first call.
    for (const auto& [image, piece] : pieces_)
        setPicture(image, fmt::format("Frame_{:03}_{}_{}.pkm", frameNumber_, piece, state));
}
