/*
 * Keeps an invisible edit box as its own child, sets it up anew for each opening, and hands its
 * text to the callback when the box reports its return.
 */
#include "ui/widgets/UINormalInput.h"

using engine::EditBox;

UINormalInput::UINormalInput(Callback entered) : entered_(std::move(entered)), box_(EditBox::create({100, 100}))
{
    box_->setReturnType(EditBox::ReturnType::Send);
    box_->setInputFlag(EditBox::InputFlag::CapitalSentences);
    box_->setDelegate(this);
    box_->setVisible(false);
    addChild(box_);
}

void UINormalInput::open(std::string_view text, int maxLength, std::string_view placeholder, InputMode mode)
{
    box_->setText(text);
    box_->setInputMode(mode);
    box_->setPlaceholder(placeholder);
    box_->setMaxLength(maxLength);
    box_->open();
    box_->setInputFlag(EditBox::InputFlag::CapitalSentences);
}

void UINormalInput::editBoxReturn(EditBox* box)
{
    // A copy is called, so that the callback may set another one without destroying the function
    // that is running.
    if (const Callback entered = entered_)
        entered(std::string(box->getText()));
}
