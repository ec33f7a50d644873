/*
 * Draws one of three faces, chosen from the widget's highlighted and enabled flags, with an
 * optional title centred over it. The title label is made by the first title setter that needs it,
 * while the getters answer with defaults and leave it unmade. The normal face is the fallback for
 * the other two and sets the natural size; the title does so when that face is empty.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Text.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.06f;

// The states count from 1 and the faces from 0. A state of 0 wraps round to the largest size_t,
// which the range check in loadTexture turns away.
constexpr std::size_t indexOf(Button::State state)
{
    return static_cast<std::size_t>(state) - 1;
}

} // namespace

Button::Button()
{
    setTouchEnabled(true);
    setPlaysReleaseSound(true);
}

Button* Button::create(std::string_view picture, PictureSource source)
{
    auto* button = make<Button>();
    button->loadTexture(State::Normal, picture, source);
    return button;
}

bool Button::loadTexture(State state, std::string_view name, PictureSource source)
{
    return indexOf(state) < faces_.size() && loadAndFit(faces_[indexOf(state)], name, source);
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          PictureSource source)
{
    loadTexture(State::Normal, normal, source);
    loadTexture(State::Pressed, pressed, source);
    loadTexture(State::Disabled, disabled, source);
}

Button::State Button::state() const
{
    if (isHighlighted())
        return State::Pressed;
    return isEnabled() ? State::Normal : State::Disabled;
}

const Face& Button::shownFace() const
{
    const Face& face = faces_[indexOf(state())];
    return face ? face : faces_.front();
}

std::optional<Size> Button::naturalSize() const
{
    // With neither a picture nor a title, this is the size of an empty face.
    return faces_.front() || !title_ ? faces_.front().size() : title_->getContentSize();
}

Label& Button::title()
{
    if (!title_) {
        title_ = Label::create();
        title_->setAlignment(TextAlign::Centre);
    }
    return *title_;
}

Color Button::titleOutlineColor() const
{
    return title_ ? title_->outlineColor() : kBlack;
}

float Button::titleOutlineWidth() const
{
    return title_ ? title_->outlineWidth() : 0;
}

void Button::setTitleText(std::string_view text)
{
    title().setText(text);
    fitToContent();
}

std::string_view Button::getTitleText() const
{
    return title_ ? std::string_view(title_->text()) : std::string_view();
}

void Button::setTitleFontName(std::string_view name)
{
    title().setFontName(name);
    fitToContent();
}

void Button::setTitleFontSize(float size)
{
    title().setFontSize(size);
    fitToContent();
}

void Button::setTitleOutline(Color color, float width)
{
    title().setOutline(color, width);
}

void Button::draw(Renderer& renderer, const Transform& world)
{
    const Vec2 centre = getContentSize().centre();
    const float zoom = zooms_ && isHighlighted() ? kPressedZoom : 1;
    // The shift keeps the centre in place: with the centre at x = 100 and a zoom of 1.06, 100 goes
    // to 106 - 6 = 100, and the left edge at 0 goes to -6.
    const Transform zoomed = world * Transform{{zoom, 0}, {0, zoom}, centre * (1 - zoom)};
    shownFace().draw(renderer, zoomed, *this, bounds(), style());
    if (title_)
        drawLettering(renderer, zoomed, *this, *title_, centre - title_->getContentSize().centre(), titleColor_);
}

void Button::copyFrom(const Widget& original)
{
    PictureWidget::copyFrom(original);
    const auto& button = static_cast<const Button&>(original);
    faces_ = button.faces_;
    // The label is cloned because copying the handle would leave both buttons with one title, and
    // a new text on either would change the other.
    title_ = button.title_ ? button.title_->clone() : nullptr;
    titleColor_ = button.titleColor_;
    zooms_ = button.zooms_;
}

} // namespace engine
