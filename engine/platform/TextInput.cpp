/*
 * Keeps a bare pointer to the focused field and passes typed text on to it; the field's destructor
 * clears the pointer before it can dangle.
 */
#include "engine/platform/TextInput.h"

#include <string>
#include <utility>

namespace engine {

TextInput::Field::~Field()
{
    // Not dismiss(): the derived part is already destroyed, so focusLost could no longer reach its
    // override.
    textInput().release(*this);
}

void TextInput::focus(Field& field)
{
    if (field_ == &field)
        return;
    dismiss();
    field_ = &field;
}

void TextInput::release(const Field& field)
{
    if (field_ == &field)
        field_ = nullptr;
}

void TextInput::dismiss()
{
    // Cleared before the call, so focusLost already finds the field without the focus.
    if (Field* field = std::exchange(field_, nullptr))
        field->focusLost();
}

void TextInput::type(std::string_view text)
{
    std::string printable(text);
    // Bytes of multi-byte UTF-8 characters are 0x80 or above and stay; as signed chars they could
    // compare below the space and be erased.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    if (field_ && !printable.empty())
        field_->insertText(printable);
}

TextInput& textInput()
{
    static TextInput instance;
    return instance;
}

} // namespace engine
