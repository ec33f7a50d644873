/*
 * Keeps one flag that a finished touch flips, and draws the box face with the mark face centred on
 * top while the flag is set. Missing pressed and disabled pictures fall back to the plain box and
 * mark.
 */
#include "engine/widgets/CheckBox.h"

namespace engine {

CheckBox::CheckBox()
{
    setTouchEnabled(true);
    setPlaysReleaseSound(true);
}

void CheckBox::loadTextures(const Pictures& pictures, PictureSource source)
{
    // The box alone is fitted, as naturalSize reads nothing else.
    loadAndFit(faces_.box, pictures.box, source);
    faces_.pressedBox.load(pictures.pressedBox, source);
    faces_.mark.load(pictures.mark, source);
    faces_.disabledBox.load(pictures.disabledBox, source);
    faces_.disabledMark.load(pictures.disabledMark, source);
}

void CheckBox::onTouch(TouchPhase phase, const Touch&)
{
    if (phase != TouchPhase::Ended)
        return;
    selected_ = !selected_;
    // The handler is called through a copy, so it may replace itself with addEventListener while
    // it runs. It already finds the new state in isSelected.
    if (const Handler handler = handler_)
        handler(this, selected_);
}

void CheckBox::draw(Renderer& renderer, const Transform& world)
{
    const Face& special = isEnabled() ? faces_.pressedBox : faces_.disabledBox;
    const bool showsSpecial = special && (!isEnabled() || isHighlighted());
    (showsSpecial ? special : faces_.box).draw(renderer, world, *this, bounds(), style());

    const Face& mark = !isEnabled() && faces_.disabledMark ? faces_.disabledMark : faces_.mark;
    if (selected_)
        mark.draw(renderer, world, *this, {getContentSize().centre() - mark.size().centre(), mark.size()});
}

void CheckBox::copyFrom(const Widget& original)
{
    PictureWidget::copyFrom(original);
    const auto& box = static_cast<const CheckBox&>(original);
    faces_ = box.faces_;
    handler_ = box.handler_;
    selected_ = box.selected_;
}

} // namespace engine
