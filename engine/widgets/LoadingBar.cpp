#include "engine/widgets/LoadingBar.h"

namespace engine {

LoadingBar* LoadingBar::create(std::string_view picture, PictureSource source)
{
    auto* bar = make<LoadingBar>();
    bar->loadTexture(picture, source);
    return bar;
}

Rect LoadingBar::filledPart(Size whole) const
{
    const Vec2 filled = whole.asVec2() * (percent_ / 100);
    if (direction_ == Direction::Up)
        return {0, 0, whole.width, filled.y};
    return {direction_ == Direction::Left ? whole.width - filled.x : 0, 0, filled.x, whole.height};
}

// A nine-slice keeps its caps and gets shorter; any other picture is cut off.
void LoadingBar::draw(Renderer& renderer, const Transform& world)
{
    if (percent_ == 0)
        return;
    if (!isScale9Enabled()) {
        Rect part = filledPart(face_.size());
        part.origin.y = face_.size().height - part.top();
        face_.crop(part);
    }
    face_.draw(renderer, world, *this, filledPart(getContentSize()), style());
    face_.crop(std::nullopt);
}

void LoadingBar::copyFrom(const Widget& original)
{
    PictureWidget::copyFrom(original);
    const auto& bar = static_cast<const LoadingBar&>(original);
    face_ = bar.face_;
    percent_ = bar.percent_;
    direction_ = bar.direction_;
}

} // namespace engine
