// A text that the player types into, character by character.
#pragma once

#include "engine/platform/TextInput.h"
#include "engine/widgets/Text.h"

namespace engine {

/// Touchable at first; a tap attaches the keyboard. As large as its text, or its placeholder while it is empty.
class TextField : public Text, public TextInput::Field {
public:
    enum class Event { Attached = 0, Detached = 1, Inserted = 2, Deleted = 3 };
    using Handler = std::function<void(TextField* sender, Event event)>;
    /// A false answer drops the insertion before anything else hears of it.
    using InsertFilter = std::function<bool(std::string_view current, std::string_view inserted)>;

    TextField() { setTouchEnabled(true); }
    static TextField* create(std::string_view placeholder = {}, std::string_view fontName = {}, float fontSize = 20);

    /// The maximum length limits only what is typed.
    void setText(std::string_view text) override;
    const std::string& getText() const override { return text_; }
    void setPlaceholder(std::string_view text);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int getMaxLength() const { return maxLength_; }
    void setInsertFilter(InsertFilter filter) { filter_ = std::move(filter); }
    void addEventListener(Handler handler) { handler_ = std::move(handler); }
    /// For a screen that draws a cursor of its own.
    void setCaretVisible(bool visible) { showsCaret_ = visible; }

    /// Works whether or not the field is visible or touchable.
    void attachKeyboard();
    void detachKeyboard();
    bool isAttached() const { return textInput().focused() == this; }

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void submit() override { detachKeyboard(); }
    void showComposition(std::string_view text) override;
    void focusLost() override;
    Rect typingArea() const override { return getWorldBox(); }

    std::string_view kind() const override { return "textField"; }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Widget* newOfSameKind() const override { return make<TextField>(); }
    void copyFrom(const Widget& original) override;
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onExit() override;

    virtual void notify(Event event);
    bool showsPlaceholder() const { return text_.empty() && composition_.empty(); }
    void drawTyping(Renderer& renderer, const Transform& world, Vec2 corner, Color tint);

private:
    void updateLabel();

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    InsertFilter filter_;
    Handler handler_;
    int maxLength_ = 0;
    bool showsCaret_ = true;
};

} // namespace engine
