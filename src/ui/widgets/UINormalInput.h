// A hidden edit box that brings up the keyboard for a screen which shows the text itself.
#pragma once

#include "engine/widgets/EditBox.h"

class UINormalInput final : public engine::Node, private engine::EditBoxDelegate {
public:
    using Callback = std::function<void(const std::string& text)>;
    using InputMode = engine::EditBox::InputMode;
    /// The tag of the hidden input that a screen, or a scene's layer, keeps among its children.
    static constexpr int kTag = 5000;

    explicit UINormalInput(Callback entered);
    static UINormalInput* create(Callback entered) { return engine::make<UINormalInput>(std::move(entered)); }

    void setOnInputEvent(Callback entered) { entered_ = std::move(entered); }
    void open(int maxLength, std::string_view placeholder, InputMode mode) { open("", maxLength, placeholder, mode); }
    void open(std::string_view text, int maxLength, std::string_view placeholder, InputMode mode);

private:
    ~UINormalInput() override { box_->setDelegate(nullptr); }
    void editBoxReturn(engine::EditBox* box) override;

    Callback entered_;
    engine::EditBox* box_;
};
