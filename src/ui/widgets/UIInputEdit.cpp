/*
 * Draws a text field and a separate blinking cursor, and opens or closes the keyboard by where a
 * touch is released. Typed and deleted characters go through setInpuntText, which stores the full
 * input, trims what is shown and moves the cursor. The outer node owns the touch handling and
 * forwards text access to the field.
 */
#include "ui/widgets/UIInputEdit.h"

#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/widgets/Layout.h"

using namespace engine;

CursorTextField* CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font,
                                                           float fontSize)
{
    auto* field = make<CursorTextField>();
    field->setFontName(font);
    field->setFontSize(fontSize);
    field->setPlaceholder(placeholder);
    field->setAnchorPoint({0, 0});
    // The built-in caret and touch handling are off because UIInputEdit supplies its own cursor
    // and listener.
    field->setCaretVisible(false);
    field->setTouchEnabled(false);
    return field;
}

Rect CursorTextField::getTouchRect() const
{
    const float height = getContentSize().height;
    // Without a rectangle whose right and top edges are positive, the touch area is the input
    // width by the text height, centred on y 0.
    return touchRect_.right() > 0 && touchRect_.top() > 0 ? touchRect_ : Rect(0, -height / 2, inputWidth_, height);
}

void CursorTextField::setInpuntText(std::string_view text)
{
    input_ = std::string(text);
    // The view points into input_, so dropping characters from the front shortens only what is
    // displayed. The loop sets the text anew after each one, because the width is known only from
    // the content size.
    std::string_view shown = input_;
    for (setText(shown); !shown.empty() && getContentSize().width > inputWidth_; setText(shown))
        utf8::takeCharacter(shown);
    if (cursor_) {
        // An empty field puts the cursor at 0 instead of measuring, since a placeholder may take
        // up width.
        cursor_->setPositionX(shown.empty() ? 0 : getContentSize().width);
        cursor_->setVisible(isAttached() && !shown.empty());
    }
}

int CursorTextField::Utf82Unicode(std::span<char16_t> units, std::string_view text)
{
    std::u16string decoded;
    while (!text.empty())
        if (const char32_t character = utf8::takeCharacter(text); character <= 0xFFFF)
            decoded += static_cast<char16_t>(character);
    // Nothing is written when the space is too small, and no terminator is added when it suffices:
    // three plain letters fill three units and return 3.
    if (decoded.size() > units.size())
        return -1;
    std::ranges::copy(decoded, units.begin());
    return static_cast<int>(decoded.size());
}

void CursorTextField::insertText(std::string_view text)
{
    // The limit counts characters, not bytes, and a lone line break is refused because the field
    // has one line.
    if (static_cast<float>(utf8::countCharacters(input_)) < maxCharacters_ && text != "\n")
        setInpuntText(input_ + std::string(text));
}

void CursorTextField::deleteBackward()
{
    // Allowing one byte less makes the whole last character go, however many bytes it has. This
    // relies on cutToBytes never splitting a character.
    if (!input_.empty())
        setInpuntText(utf8::cutToBytes(input_, input_.size() - 1));
}

UIInputEdit* UIInputEdit::create(std::string_view placeholder, std::string_view font, float fontSize,
                                 const Rect& touchRect, int maxLength)
{
    constexpr float kBlinkSeconds = 0.25f;
    Layout* cursor = Layout::create({4, fontSize});
    cursor->setBackgroundColor(kWhite);
    cursor->setAnchorPoint({0.5f, 0.5f});
    cursor->setPosition({0, fontSize / 2});
    cursor->setVisible(false);
    cursor->runAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));

    auto* edit = make<UIInputEdit>();
    edit->cursor_ = cursor;
    edit->field_ = CursorTextField::textFieldWithPlaceHolder(placeholder, font, fontSize);
    edit->field_->setTouchRect(touchRect);
    // The right edge of the touch rectangle also limits the shown text: x 10 with width 300 gives
    // 310.
    edit->field_->setInputWidth(touchRect.right());
    edit->field_->setInputMaxLength(static_cast<float>(maxLength));
    edit->field_->setCursorSprite(cursor);
    edit->addChild(edit->field_, 10);
    edit->addChild(cursor, 20);

    Listener* listener = edit->addListener();
    // Every touch is accepted, since a release outside the field also matters: it closes the
    // keyboard.
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onTouchEnded = [edit](const Touch& touch) { edit->onRelease(touch); };
    return edit;
}

void UIInputEdit::openIME()
{
    cursor_->setVisible(true);
    field_->attachKeyboard();
}

void UIInputEdit::closeIME()
{
    cursor_->setVisible(false);
    field_->detachKeyboard();
}

void UIInputEdit::onRelease(const Touch& touch)
{
    const Vec2 moved = touch.position - touch.start;
    // A drag neither opens nor closes the keyboard.
    if (std::abs(moved.x) > 0.5f || moved.y != 0)
        return;
    if (field_->getTouchRect().contains(worldToLocal(touch.position)))
        openIME();
    else
        closeIME();
}
