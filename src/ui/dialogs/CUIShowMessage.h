// The toast: one short text over everything, which needs no answer. Most screens call showToast ("ui/screen/Toast.h").
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UIShowMessage final : public View {
public:
    enum class ELayoutType { Left = 0, Centre = 1, Right = 2 };

    UIShowMessage();

    void setText(std::string_view message, bool autoHide);
    /// Any other value leaves the alignment as it is.
    void setLayoutType(ELayoutType layout);

private:
    void initDisappearTime(bool autoHide);
    void onDisappearTimer(float seconds);

    engine::Widget* frame_;
    engine::Text* text_;
    float fadeElapsed_ = 0;
};

namespace uicontroler {

class CUIShowMessage final : public Screen<CUIShowMessage, UIShowMessage, eUIName::ShowMessage> {
public:
    using ELayoutType = UIShowMessage::ELayoutType;

    /// A little below the middle; with a sound when it hides by itself.
    void open(const std::string& text, bool autoHide);
    void open(WordId word, bool autoHide) { open(ToWordString(word), autoHide); }
    /// In the middle, with a sound.
    void open(const std::string& text, bool autoHide, ELayoutType layout);
    /// At a position, without one.
    void open(const std::string& text, bool autoHide, ELayoutType layout, engine::Vec2 position);
    void open(WordId word, bool autoHide, ELayoutType layout, engine::Vec2 position)
    {
        open(ToWordString(word), autoHide, layout, position);
    }
    void open(WordId word, bool autoHide, engine::Vec2 position)
    {
        open(word, autoHide, ELayoutType::Centre, position);
    }

    /// Moved left and down as far as keeps the toast within the critical area.
    void setShowPosition(engine::Vec2 position);
    void close() { destroyUI(); }

private:
    engine::Node* makeView() override { return engine::make<UIShowMessage>(); }
    bool showInTheMiddle(const std::string& text, bool autoHide);
};

} // namespace uicontroler
