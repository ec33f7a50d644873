/*
 * Lays out UTF-8 text in two passes. arrange has takeLine cut line after line off the front of the
 * text, with mayBreakBetween naming the places for a break, and sets the characters relative to
 * (0, 0). Once the widest line and the line count are known, it fixes the size and shifts the
 * characters into the box. The y axis points up, so later lines get lower values.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)、。，．！？：；）」』】…ー";
constexpr std::u32string_view kNeverEndsLine = U"(（「『【";

// A run of spaces stays at the end of its line: the break comes after the last of them, and a
// space is itself barred from starting a line. Two narrow characters with no space between them
// never part here.
bool mayBreakBetween(char32_t before, char32_t after)
{
    if (before == U' ')
        return after != U' ';
    const bool wide = before >= kFirstWideCharacter || after >= kFirstWideCharacter;
    return wide && kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

struct Line {
    std::string_view text;
    float width = 0;
};

// Takes the longest line that fits off the front of `rest`, and always at least one character.
Line takeLine(std::string_view& rest, float maxWidth, const std::function<float(char32_t)>& advanceOf)
{
    const std::string_view start = rest;
    Line line, atLastBreak;
    float inkWidth = 0; // without trailing spaces, which may hang over the edge
    char32_t previous = 0;

    for (std::string_view ahead = rest; !ahead.empty() && ahead.front() != '\n'; rest = ahead) {
        const char32_t code = utf8::takeCharacter(ahead);
        const float advance = code < U' ' ? 0 : advanceOf(code);
        if (maxWidth > 0 && !line.text.empty()) {
            if (mayBreakBetween(previous, code))
                atLastBreak = {line.text, inkWidth};
            if (code != U' ' && line.width + advance > maxWidth) {
                // With maxWidth 50 and advances of 10, "ab cdef" overflows at 'e': the line
                // becomes "ab " with width 20, and rest goes back to "cdef". With no earlier
                // break, the line ends just before the character that overflowed.
                line = atLastBreak.text.empty() ? line : atLastBreak;
                rest = start.substr(line.text.size());
                return line;
            }
        }
        line = {start.substr(0, start.size() - ahead.size()), line.width + advance};
        inkWidth = code == U' ' ? inkWidth : line.width;
        previous = code;
    }
    return line;
}

// 0, one half or 1: how much of the spare room goes before the text.
template <class Align>
float shareBefore(Align align)
{
    return static_cast<float>(align) / 2;
}

} // namespace

void TextLayout::arrange(std::string_view text, const TextBox& box, float lineHeight,
                         const std::function<float(char32_t)>& advanceOf)
{
    characters.clear();
    lineCount = 0;
    float widest = 0;

    // Lines are first hung from the point (0, 0), which stands for the alignment's edge or middle.
    for (bool more = !text.empty(); more; ++lineCount) {
        Line line = takeLine(text, box.area.width, advanceOf);
        // Asked before the newline is removed, so that "a\n" gets a second, empty line.
        more = !text.empty();
        if (text.starts_with('\n'))
            text.remove_prefix(1);

        widest = std::max(widest, line.width);
        Vec2 pen{-line.width * shareBefore(box.align), -lineHeight * static_cast<float>(lineCount)};
        while (!line.text.empty()) {
            if (const char32_t code = utf8::takeCharacter(line.text); code >= U' ') {
                characters.push_back({code, pen});
                pen.x += advanceOf(code);
            }
        }
    }

    const float height = lineHeight * static_cast<float>(lineCount);
    size = {box.area.width > 0 ? box.area.width : std::ceil(widest), box.area.height > 0 ? box.area.height : height};
    const Vec2 hook{size.width * shareBefore(box.align),
                    size.height - (size.height - height) * shareBefore(box.verticalAlign)};
    for (Character& character : characters)
        character.topLeft += hook;
}

} // namespace engine
