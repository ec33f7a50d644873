// Lays out by hand the long texts that one text widget cannot: coded story dialogue and numbered lists.
#pragma once

#include "engine/scene/Node.h"

/// What the colour codes of a text stand for.
struct CodeColors {
    engine::Color blue{128, 197, 227};
    engine::Color yellow{255, 255, 0};
    engine::Color red{255, 111, 165};
    engine::Color white{199, 199, 199};
};

/// Where a caller reads the codes otherwise.
struct CodeReading {
    /// A backslash before a letter that is no code hides the letter too, rather than showing it.
    bool hidesUnknownLetters = false;
    /// A line break that opens the text leaves the pen where it is.
    bool skipsOpeningBreak = false;
    /// How far one line stands below the one before.
    float linePitch = 30;
    /// A line may also break before any letter of more than one byte, as Chinese and Japanese text does.
    bool breaksBeforeWideLetters = false;
    /// A piece that opens with a space may break after it, leaving the space at the end of the full line.
    bool breaksAfterAnOpeningSpace = false;
};

class TextManager {
public:
    /// Items begin with "1. ", "2. "... and hang behind their numbers. The container takes the list's size and is
    /// anchored at its top-left corner.
    static void setTextByRule1(engine::Node* container, std::string_view text, float width, engine::Color color,
                               float fontSize, std::string_view font);

    /// Fills an area that hangs from the container's origin, and returns what did not fit. After a backslash, b, y, r
    /// and w choose a colour, n breaks the line, and s with two digits sets the size.
    static std::string setTextByRule2(engine::Node* container, std::string_view text, engine::Size area,
                                      engine::Color color, float fontSize, std::string_view font,
                                      const CodeColors& codes = {}, CodeReading reading = {});
};
