#include "ui/text/TextFitting.h"

#include "engine/base/Utf8.h"

using engine::utf8::takeCharacter;

TextRuler::TextRuler(const engine::Text& like) : probe_(engine::cloneOf(&like))
{
    probe_->setTextAreaSize({0, 0});
}

float TextRuler::widthOf(std::string_view text) const
{
    probe_->setText(text);
    return probe_->getContentSize().width;
}

std::string_view TextRuler::beginningWithin(std::string_view text, float width, std::size_t atLeast) const
{
    std::string_view fitting = engine::utf8::cutToCharacters(text, atLeast);
    for (std::string_view rest = text.substr(fitting.size()); !rest.empty();) {
        takeCharacter(rest);
        const std::string_view longer = text.substr(0, text.size() - rest.size());
        if (widthOf(longer) > width)
            break;
        fitting = longer;
    }
    return fitting;
}

namespace {

/// One line of a text broken to a width, and whether a space is put after it to make the break.
struct BrokenLine {
    std::string_view text;
    bool spaceAfter = false;
};

/// A line is full at the letter that makes it reach the width. A narrow letter within a word breaks it after the last
/// space of the line; any other breaks before itself, with a space put there, unless a wide one is the very first.
std::vector<BrokenLine> breakLines(const engine::Text& widget, std::string_view text, float width)
{
    const TextRuler ruler(widget);
    std::vector<BrokenLine> lines;
    std::size_t lineStart = 0;
    bool afterWide = false;

    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const bool wide = takeCharacter(rest) > 0x7F;
        const bool withinWord = !wide && !afterWide;
        afterWide = wide;

        const std::string_view line = text.substr(lineStart, text.size() - rest.size() - lineStart);
        if (ruler.widthOf(line) < width || (!withinWord && at == 0))
            continue;
        const std::size_t space = withinWord ? line.rfind(' ') : std::string_view::npos;
        if (space != std::string_view::npos)
            lines.push_back({line.substr(0, space + 1)});
        else
            lines.push_back({line.substr(0, at - lineStart), true});
        lineStart += lines.back().text.size();
    }
    lines.push_back({text.substr(lineStart)});
    return lines;
}

} // namespace

std::vector<std::string> autoDivideString(const engine::Text* widget, std::string_view text, float width)
{
    std::vector<std::string> lines;
    for (const BrokenLine& line : breakLines(*widget, text, width))
        lines.emplace_back(line.text);
    return lines;
}

int autoChangeLine(engine::Text* widget, std::string_view text, float width)
{
    const std::vector<BrokenLine> lines = breakLines(*widget, text, width);
    std::string spaced;
    for (const BrokenLine& line : lines)
        spaced.append(line.text).append(line.spaceAfter ? " " : "");
    widget->setText(spaced);
    return static_cast<int>(lines.size());
}

void autoCutOffWord(engine::Text* widget, std::string_view text, float width)
{
    const TextRuler ruler(*widget);
    for (std::string_view rest = text; !rest.empty();) {
        takeCharacter(rest);
        const std::string beginning(text.substr(0, text.size() - rest.size()));
        if (ruler.widthOf(beginning) >= width)
            return widget->setText(beginning + "...");
    }
    widget->setText(text);
}
