// A one-line field with a blinking cursor that the game draws itself.
#pragma once

#include "engine/widgets/TextField.h"

/// Keeps the whole input, and shows as much of its end as the input width has room for.
class CursorTextField final : public engine::TextField {
public:
    static CursorTextField* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font,
                                                     float fontSize);

    void setCursorSprite(engine::Node* cursor) { cursor_ = cursor; }
    void setTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    engine::Rect getTouchRect() const;
    void setInputWidth(float width) { inputWidth_ = width; }
    void setInputMaxLength(float characters) { maxCharacters_ = characters; }
    const std::string& getInputText() const { return input_; }
    void setInpuntText(std::string_view text);

    /// Skips what does not fit 16 bits. Returns the number of units, or -1 when they do not fit `units`.
    static int Utf82Unicode(std::span<char16_t> units, std::string_view text);

    void insertText(std::string_view text) override;
    void deleteBackward() override;

private:
    engine::Weak<engine::Node> cursor_;
    engine::Rect touchRect_;
    float inputWidth_ = 400;
    float maxCharacters_ = 38;
    std::string input_;
};

class UIInputEdit final : public engine::Node {
public:
    static UIInputEdit* create(std::string_view placeholder, std::string_view font, float fontSize,
                               const engine::Rect& touchRect, int maxLength);

    const std::string& getInputText() const { return field_->getInputText(); }
    void setInputText(std::string_view text) { field_->setInpuntText(text); }
    void openIME();
    void closeIME();
    // The field keeps its own colours.
    void setSpaceHolderColor(engine::Color) {}
    void setInputTextColor(engine::Color) {}

private:
    void onRelease(const engine::Touch& touch);

    CursorTextField* field_ = nullptr;
    engine::Node* cursor_ = nullptr;
};
