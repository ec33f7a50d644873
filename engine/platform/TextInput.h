// Carries what is typed to the one text field that has the focus.
#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {

class TextInput {
public:
    class Field {
    public:
        /// Finished UTF-8 text, without line breaks.
        virtual void insertText(std::string_view text) = 0;
        virtual void deleteBackward() = 0;
        /// The return key. The field keeps the focus unless it gives it up.
        virtual void submit() = 0;
        /// What an input method has composed so far; it is empty again before the finished text is inserted.
        virtual void showComposition(std::string_view /*text*/) {}
        /// Another field took the focus, or the back key put the keyboard away.
        virtual void focusLost() {}
        /// In the world; an input method opens its candidate list beside it.
        virtual Rect typingArea() const = 0;

    protected:
        /// Gives up the focus.
        ~Field();
    };

    void focus(Field& field);
    /// Does nothing unless the field has the focus, and does not call focusLost.
    void release(const Field& field);
    /// Takes the focus from whichever field has it, and tells that field.
    void dismiss();
    Field* focused() const { return field_; }

    /// Inserts the text, minus its control characters, into the focused field if there is one.
    void type(std::string_view text);

private:
    Field* field_ = nullptr;
};

TextInput& textInput();

} // namespace engine
