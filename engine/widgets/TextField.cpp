#include "engine/widgets/TextField.h"

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr Color kPlaceholderTint{255, 255, 255, 140};
constexpr float kCaretWidth = 2;

} // namespace

TextField* TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize)
{
    auto* field = make<TextField>();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceholder(placeholder);
    return field;
}

void TextField::setText(std::string_view text)
{
    text_ = text;
    updateLabel();
}

void TextField::setPlaceholder(std::string_view text)
{
    placeholder_ = text;
    updateLabel();
}

void TextField::showComposition(std::string_view text)
{
    composition_ = text;
    updateLabel();
}

void TextField::updateLabel()
{
    Text::setText(showsPlaceholder() ? placeholder_ : text_ + composition_);
}

void TextField::attachKeyboard()
{
    if (isAttached())
        return;
    textInput().focus(*this);
    notify(Event::Attached);
}

void TextField::detachKeyboard()
{
    if (isAttached())
        textInput().dismiss();
}

void TextField::focusLost()
{
    showComposition({});
    notify(Event::Detached);
}

void TextField::insertText(std::string_view text)
{
    if (filter_ && !filter_(text_, text))
        return;
    if (maxLength_ > 0) {
        const std::size_t limit = maxLength_;
        text = utf8::cutToCharacters(text, limit - std::min(limit, utf8::countCharacters(text_)));
    }
    if (text.empty())
        return;
    TextField::setText(text_ + std::string(text));
    notify(Event::Inserted);
}

void TextField::deleteBackward()
{
    if (text_.empty())
        return;
    TextField::setText(std::string(utf8::cutToBytes(text_, text_.size() - 1)));
    notify(Event::Deleted);
}

void TextField::notify(Event event)
{
    const Handle<TextField> self = this;
    if (const Handler handler = handler_)
        handler(this, event);
}

void TextField::onTouch(TouchPhase phase, const Touch&)
{
    if (phase == TouchPhase::Ended)
        attachKeyboard();
}

// Silently: the screen that would be told may be half destroyed.
void TextField::onExit()
{
    textInput().release(*this);
}

void TextField::draw(Renderer& renderer, const Transform& world)
{
    drawTyping(renderer, world, {0, 0}, showsPlaceholder() ? kPlaceholderTint : kWhite);
}

void TextField::drawTyping(Renderer& renderer, const Transform& world, Vec2 corner, Color tint)
{
    drawLettering(renderer, world, *this, label(), corner, tint);
    if (!showsCaret_ || !isAttached() || getTextAreaSize().width > 0)
        return;
    const Vec2 foot = corner + Vec2(showsPlaceholder() ? -kCaretWidth : label().getContentSize().width, 0);
    renderer.fillRect(world, {foot, {kCaretWidth, lineHeight()}}, displayedColor() * tint);
}

void TextField::copyFrom(const Widget& original)
{
    Text::copyFrom(original);
    const auto& field = static_cast<const TextField&>(original);
    text_ = field.text_;
    placeholder_ = field.placeholder_;
    filter_ = field.filter_;
    handler_ = field.handler_;
    maxLength_ = field.maxLength_;
    showsCaret_ = field.showsCaret_;
}

} // namespace engine
