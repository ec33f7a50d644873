#include "engine/widgets/Slider.h"

namespace engine {

void Slider::loadThumbTextures(std::string_view normal, std::string_view pressed, PictureSource source)
{
    thumb_.load(normal, source);
    pressedThumb_.load(pressed, source);
}

void Slider::setMaxPercent(int maximum)
{
    maxPercent_ = std::max(maximum, 1);
    setPercent(percent_);
}

Rect Slider::thumbRect() const
{
    const Size size = getContentSize();
    return {Vec2(size.width * share(), size.height / 2) - thumb_.size().centre(), thumb_.size()};
}

bool Slider::hitTest(Vec2 worldPoint) const
{
    return Widget::hitTest(worldPoint) || thumbRect().contains(worldToLocal(worldPoint));
}

// It takes the drag from the start, so that a scroll view around it stays where it is.
Widget::Drag Slider::followTouch(TouchPhase phase, const Touch& touch, Widget& touched)
{
    if (&touched != this || phase == TouchPhase::Cancelled || getContentSize().width <= 0)
        return Drag::None;
    const float along = std::clamp(worldToLocal(touch.position).x / getContentSize().width, 0.f, 1.f);
    const int before = percent_;
    setPercent(static_cast<int>(std::lround(along * static_cast<float>(maxPercent_))));
    if (const Handler handler = handler_; handler && percent_ != before)
        handler(this);
    return Drag::Taken;
}

void Slider::draw(Renderer& renderer, const Transform& world)
{
    track_.draw(renderer, world, *this, bounds(), style());

    const Size whole = progress_.size();
    const Size size = getContentSize();
    progress_.crop(Rect(0, 0, whole.width * share(), whole.height));
    progress_.draw(renderer, world, *this, {0, (size.height - whole.height) / 2, size.width * share(), whole.height});
    progress_.crop(std::nullopt);

    (isHighlighted() && pressedThumb_ ? pressedThumb_ : thumb_).draw(renderer, world, *this, thumbRect());
}

void Slider::copyFrom(const Widget& original)
{
    PictureWidget::copyFrom(original);
    const auto& slider = static_cast<const Slider&>(original);
    track_ = slider.track_;
    progress_ = slider.progress_;
    thumb_ = slider.thumb_;
    pressedThumb_ = slider.pressedThumb_;
    handler_ = slider.handler_;
    percent_ = slider.percent_;
    maxPercent_ = slider.maxPercent_;
}

} // namespace engine
