/*
 * Turns the text of content files into placed lines, words and numbers. `splitLines` strips
 * comments and blanks but counts every line, `expandRanges` multiplies a line by the braces in its
 * first word, and `split` cuts it into words. Mistakes are thrown through `fail` with the place
 * that the caller hands in.
 */
#include "content/packer/Source.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace pack {
namespace {

// The number has to fill the whole word, so "12px" gives nothing.
std::optional<double> parseNumber(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::string_view withoutComment(std::string_view line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        quoted ^= line[i] == '"';
        // A "#" needs a blank or the line's edge on both sides, so a colour such as "#ff8800"
        // survives, as does anything in quotes.
        const bool standsAlone = (i == 0 || line[i - 1] == ' ') && (i + 1 == line.size() || line[i + 1] == ' ');
        if (line[i] == '#' && standsAlone && !quoted)
            return line.substr(0, i);
    }
    return line;
}

std::vector<std::string> valuesOf(const Place& place, std::string_view braces)
{
    const size_t dots = braces.find("..");
    if (dots == std::string_view::npos)
        return split(braces, ',');

    const int first = static_cast<int>(toNumber(place, braces.substr(0, dots)));
    const int last = static_cast<int>(toNumber(place, braces.substr(dots + 2)));
    if (last < first)
        fail(place, "the range {{{}}} runs backwards", braces);
    std::vector<std::string> values;
    // The digits before the dots set the padding: "001..003" gives 001, 002 and 003, while "8..10"
    // gives 8, 9 and 10.
    for (int number = first; number <= last; ++number)
        values.push_back(fmt::format("{:0{}}", number, dots));
    return values;
}

} // namespace

std::string_view trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<Line> splitLines(const std::string& file, std::string_view text)
{
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = std::min(text.find('\n'), text.size());
        if (const std::string_view line = trim(withoutComment(text.substr(0, end))); !line.empty())
            lines.push_back({{file, number}, std::string(line)});
        // The last line may lack its line break, so the cut is held to what is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    bool quoted = false;
    size_t start = 0;
    // Runs one step past the end, so that the last piece is stored as well.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            quoted ^= text[i] == '"';
            if (quoted || text[i] != separator)
                continue;
        }
        if (const std::string_view piece = trim(text.substr(start, i - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = i + 1;
    }
    return pieces;
}

bool isNumber(std::string_view word)
{
    // `from_chars` also accepts "inf" and "nan"; the test of the first character keeps such words
    // from being numbers.
    return !word.empty() && word.front() <= '9' && parseNumber(word).has_value();
}

double toNumber(const Place& place, std::string_view word)
{
    if (!isNumber(word))
        fail(place, "\"{}\" is not a number", word);
    return *parseNumber(word);
}

std::vector<std::string> expandRanges(const Place& place, std::string_view line)
{
    // Also true when there is no brace, since npos is at least as large as any position.
    if (line.find('{') >= line.find(' '))
        return {std::string(line)};

    std::vector<std::string> lines;
    std::vector<std::string> leading;
    for (size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{')) {
        const size_t close = line.find('}', open);
        if (close == std::string_view::npos)
            fail(place, "a brace is not closed");
        const std::string_view braces = line.substr(open + 1, close - open - 1);
        // Empty braces in first place have nothing to repeat yet and fail below.
        const std::vector<std::string> values = braces.empty() ? leading : valuesOf(place, braces);
        if (values.empty())
            fail(place, "the braces hold no value");
        if (leading.empty()) {
            leading = values;
            lines.resize(values.size());
        }
        // "a{1..3} {x,y}" becomes "a1 x", "a2 y" and "a3 x": the first braces fix the number of
        // lines and later values wrap around.
        for (size_t i = 0; i < lines.size(); ++i)
            lines[i].append(line.substr(0, open)).append(values[i % values.size()]);
        line.remove_prefix(close + 1);
    }
    for (std::string& expanded : lines)
        expanded.append(line);
    return lines;
}

} // namespace pack
