/*
 * Keeps one line as a queue of words and hands them out from the front. `next` replaces a style's
 * name with the words of that style, while `name`, `number` and the others take the following word
 * as it stands, without a style lookup. A caller therefore reads a keyword with `next`, then its
 * arguments with the typed readers. The `toValue` overloads turn the results into the form that a
 * layout file holds.
 */
#include "content/packer/layouts/Words.h"

#include "content/packer/art/Palette.h"

#include <utility>

namespace pack {
namespace {

// Counts all styles opened in one line, nested or not, so the 65th is refused.
constexpr int kMostStyles = 64;

} // namespace

Words::Words(Place place, std::string_view text, const LayoutKit& kit) : place_(std::move(place)), kit_(kit)
{
    for (std::string& word : split(text))
        words_.push_back(std::move(word));
}

std::optional<std::string> Words::next()
{
    while (!words_.empty()) {
        current_ = name();
        const auto style = kit_.styles.find(current_);
        if (style == kit_.styles.end())
            return current_;
        if (++stylesUsed_ > kMostStyles)
            fail(style->second.place, "the style contains itself");
        const std::vector<std::string> words = split(style->second.value);
        // Put at the front, so that a style's words come before the rest of the line and may name
        // further styles.
        words_.insert(words_.begin(), words.begin(), words.end());
    }
    return std::nullopt;
}

std::string Words::name()
{
    // `current_` is still the last word that `next` gave, which is what the message quotes.
    if (words_.empty())
        fail(place_, "something must follow \"{}\"", current_);
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

float Words::number()
{
    return static_cast<float>(toNumber(place_, name()));
}

float Words::numberOr(float otherwise)
{
    // Only peeks: a word that is not a number stays in the queue for the next reader.
    return !words_.empty() && isNumber(words_.front()) ? number() : otherwise;
}

std::string Words::restOfLine()
{
    std::string text = name();
    for (const std::string& word : std::exchange(words_, {}))
        text += ' ' + word;
    return text;
}

engine::Vec2 Words::toPair(std::string_view word) const
{
    const std::vector<std::string> numbers = split(word, ',');
    if (numbers.empty() || numbers.size() > 2)
        fail(place_, "\"{}\" is not x,y", word);
    // With a single number, front and back are the same element: "5" gives 5,5.
    return {toNumber(place_, numbers.front()), toNumber(place_, numbers.back())};
}

engine::Color Words::toColour(std::string_view word) const
{
    const auto byte = [&](double level) {
        if (level < 0 || level > 255)
            fail(place_, "a colour's levels go from 0 to 255");
        return static_cast<std::uint8_t>(std::lround(level));
    };
    // Anything but exactly three parts is looked up in the palette, whose levels are fractions:
    // 0.5 becomes 127.5 and rounds to 128.
    if (const std::vector<std::string> levels = split(word, ','); levels.size() == 3)
        return {byte(toNumber(place_, levels[0])), byte(toNumber(place_, levels[1])),
                byte(toNumber(place_, levels[2]))};
    const std::optional<Colour> colour = findColour(word);
    if (!colour)
        fail(place_, "\"{}\" is not a colour", word);
    return {byte(colour->r * 255), byte(colour->g * 255), byte(colour->b * 255), byte(colour->a * 255)};
}

engine::Value toValue(double number)
{
    // Keeps four decimals, and stores a whole result as an integer: 2.00001 becomes 2.
    const double rounded = std::round(number * 10000) / 10000;
    return rounded == std::trunc(rounded) ? engine::Value(std::llround(rounded)) : engine::Value(rounded);
}

engine::Value toValue(engine::Vec2 pair)
{
    return engine::ValueList{toValue(pair.x), toValue(pair.y)};
}

engine::Value toValue(engine::Color colour)
{
    engine::ValueList levels{colour.r, colour.g, colour.b};
    if (colour.a != 255)
        levels.emplace_back(colour.a);
    return levels;
}

} // namespace pack
