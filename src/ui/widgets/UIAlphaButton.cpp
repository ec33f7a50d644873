/*
 * Shows one of two pictures in a single image child and accepts touches by the alpha of the normal
 * one. The first touch inside the rectangle draws that picture off screen and keeps its pixels for
 * later tests. Loading another normal picture drops them.
 */
#include "ui/widgets/UIAlphaButton.h"

#include "engine/render/RenderTexture.h"

using namespace engine;

UIAlphaButton::UIAlphaButton()
{
    image_->setAnchorPoint({0, 0});
    addChild(image_);
    setTouchEnabled(true);
}

void UIAlphaButton::loadNormalTexture(std::string_view name, PictureSource source)
{
    if (name == normal_.name)
        return;
    normal_ = {std::string(name), source};
    image_->loadTexture(name, source);
    setContentSize(image_->getContentSize());
    hitImage_.reset();
}

const Image& UIAlphaButton::initTouchCheckImage() const
{
    if (!hitImage_) {
        ImageView* picture = ImageView::create(normal_.name, normal_.source);
        picture->setAnchorPoint({0, 0});
        RenderTexture* target = RenderTexture::create(getContentSize());
        if (target)
            target->render(*picture);
        // A failed target is stored as an empty image, so drawing is not tried again at the next
        // touch; getIsTouch takes width 0 as a miss.
        hitImage_ = target ? target->readPixels() : Image{};
    }
    return *hitImage_;
}

bool UIAlphaButton::getIsTouch(Vec2 worldPoint) const
{
    constexpr int kTransparentUpTo = 50;
    // The base class test must be named, since this class's own hitTest calls back into getIsTouch
    // and would never end.
    if (normal_.name.empty() || !Widget::hitTest(worldPoint))
        return false;
    const Image& image = initTouchCheckImage();
    if (image.width == 0)
        return false;
    const Vec2 point = worldToLocal(worldPoint);
    const int column = std::clamp(static_cast<int>(point.x), 0, image.width - 1);
    // Rows count from the top but local y from the bottom: at height 80, y 79.5 gives row 0, and y
    // 0 gives 80, cut to 79.
    const int row = std::clamp(static_cast<int>(getContentSize().height - point.y), 0, image.height - 1);
    return image.at(column, row).a > kTransparentUpTo;
}

void UIAlphaButton::onTouch(TouchPhase phase, const Touch&)
{
    const Picture& shown = phase == TouchPhase::Began ? pressed_ : normal_;
    if (phase != TouchPhase::Moved && !shown.name.empty())
        image_->loadTexture(shown.name, shown.source);
}
