// Making a text fit a width, by breaking it into lines or by cutting it short.
#pragma once

#include "engine/widgets/Text.h"

/// Measures texts on one line, in the font of a widget.
class TextRuler {
public:
    explicit TextRuler(const engine::Text& like);

    float widthOf(std::string_view text) const;
    /// The longest beginning that is no wider than `width`, but of at least so many characters.
    std::string_view beginningWithin(std::string_view text, float width, std::size_t atLeast = 0) const;

private:
    engine::Handle<engine::Text> probe_;
};

/// Lines narrower than the width: words are kept whole where they can be, wide characters break anywhere.
std::vector<std::string> autoDivideString(const engine::Text* widget, std::string_view text, float width);

/// Shows the text with a space at each of those breaks, for the widget to wrap at. Returns the number of lines.
int autoChangeLine(engine::Text* widget, std::string_view text, float width);

/// Shows the text, ended with "..." after the character that reaches the width.
void autoCutOffWord(engine::Text* widget, std::string_view text, float width);
