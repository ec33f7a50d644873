// Breaks a text into lines and gives every character its place; outline and bitmap fonts share it.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// A width above 0 wraps the text and a height above 0 fixes the box; a side of 0 follows the text.
struct TextBox {
    Size area;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct TextLayout {
    struct Character {
        char32_t code;
        Vec2 topLeft; // the pen's x and the top of its line, from the box's bottom-left corner
    };

    std::vector<Character> characters;
    Size size;
    int lineCount = 0;

    /// Lines break at newlines, after spaces, around wide (CJK) characters, and inside a word too long for any line.
    /// An empty text has no lines; spaces at its end count towards its width.
    void arrange(std::string_view text, const TextBox& box, float lineHeight,
                 const std::function<float(char32_t)>& advanceOf);
};

} // namespace engine
