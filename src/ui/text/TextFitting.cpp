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

std::vector<std::string> autoDivideString(const engine::Text* widget, std::string_view text, float width)
{
    const TextRuler ruler(*widget);
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    bool afterWide = false;

    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const bool wide = takeCharacter(rest) > 0x7F;
        const bool withinWord = !wide && !afterWide;
        afterWide = wide;

        const std::string_view line = text.substr(lineStart, text.size() - rest.size() - lineStart);
        if (at == lineStart || ruler.widthOf(line) < width)
            continue;
        const std::size_t space = withinWord ? line.rfind(' ') : std::string_view::npos;
        lines.emplace_back(line.substr(0, space != std::string_view::npos ? space + 1 : at - lineStart));
        lineStart += lines.back().size();
    }
    lines.emplace_back(text.substr(lineStart));
    return lines;
}

int autoChangeLine(engine::Text* widget, std::string_view text, float width)
{
    const std::vector<std::string> lines = autoDivideString(widget, text, width);
    std::string spaced;
    for (const std::string& line : lines)
        spaced += spaced.empty() || spaced.ends_with(' ') ? line : " " + line;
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
