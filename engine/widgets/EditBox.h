// A box of a fixed size that holds one line of typed text and tells a delegate about the editing.
#pragma once

#include "engine/widgets/Face.h"
#include "engine/widgets/TextField.h"

namespace engine {

class EditBox;

/// Any of these may set the box's text. The delegate must outlive the box or withdraw from it.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    /// After every key. A text that it puts into an emptied box is a prompt, which the next key replaces.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// After the return key, the back key or a touch elsewhere.
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// After editBoxEditingDidEnd, for the return key alone.
    virtual void editBoxReturn(EditBox* /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

/// While a hidden box is open, a strip at the foot of the screen shows what is typed, as a phone's keyboard does.
class EditBox : public TextField {
public:
    /// Numeric and Decimal refuse other characters. The rest, like the two enumerations below, only pick a keyboard.
    enum class InputMode { Any = 0, Email = 1, Numeric = 2, Phone = 3, Url = 4, Decimal = 5, SingleLine = 6 };
    enum class InputFlag { Sensitive = 1, CapitalWords = 2, CapitalSentences = 3, CapitalLetters = 4 };
    enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

    /// The background, if any, is drawn as a nine-slice.
    static EditBox* create(Size size, std::string_view background = {}, PictureSource source = PictureSource::Sheet);

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    void setFont(std::string_view name, float size);
    void setFontColor(Color color) { fontColor_ = color; }
    void setPlaceholderFontColor(Color color) { placeholderColor_ = color; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    InputMode getInputMode() const { return inputMode_; }
    InputFlag getInputFlag() const { return inputFlag_; }
    ReturnType getReturnType() const { return returnType_; }

    /// Begins the editing as a tap would, even while the box is hidden.
    void open() { attachKeyboard(); }

    void setText(std::string_view text) override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void submit() override;
    // The text stays on one line and scrolls within the box, so the box's size is no wrapping area.
    void setContentSize(Size size) override { Widget::setContentSize(size); } // NOLINT(bugprone-parent-virtual-call)
    std::string_view kind() const override { return "editBox"; }
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    ~EditBox() override { endSession(); }

    void notify(Event event) override;
    void fitToLabel() override;
    void onExit() override;

private:
    void beginSession();
    void endSession();
    void reportChange();

    EditBoxDelegate* delegate_ = nullptr;
    Face background_;
    Color fontColor_;
    Color placeholderColor_{166, 166, 166};
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::CapitalSentences;
    ReturnType returnType_ = ReturnType::Default;
    bool showsPrompt_ = false;

    Handle<Listener> touchesElsewhere_;
    Handle<Node> strip_;
    Handle<EditBox> echo_; // in the strip
};

} // namespace engine
