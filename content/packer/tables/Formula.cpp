/*
 * Works out whole-number formulas and expands cells that name ids. The parser descends from sums
 * to products to factors, each taking its text off the front of `rest_`, so precedence follows
 * from which method calls which. Results are computed while reading, with no tree in between. Id
 * lists use the same evaluation for the ends of their ranges, with `id` standing for 0.
 */
#include "content/packer/tables/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace pack {
namespace {

using Number = std::int64_t;

constexpr Number kLargestId = 65535;
constexpr Number kCompositeFactor = 100;

// A well-mixed number below 2^31 that is the same on every machine.
Number noise(Number seed)
{
    // Unsigned, because the products are meant to wrap, which is undefined for signed numbers. The
    // last shift by 33 leaves 31 bits, so the result is never negative.
    auto bits = (static_cast<std::uint64_t>(seed) + 1) * 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<Number>((bits ^ bits >> 31) >> 33);
}

// Holds a reference and views only, so it must not outlive the place and the formula it was given.
class Parser {
public:
    Parser(const Place& place, std::string_view formula, Number id)
        : place_(place), formula_(formula), rest_(formula), id_(id)
    {}

    Number whole()
    {
        const Number value = sum();
        // Refuses leftovers: "2 3" reads as 2 and fails on the 3.
        require(trim(rest_).empty());
        return value;
    }

private:
    Number sum()
    {
        Number value = product();
        // Applies each sign as soon as its right side is read, so equal ranks group from the left:
        // 10-4-3 is 3, not 9.
        for (char sign; (sign = takeOneOf("+-"));)
            value = apply(sign, value, product());
        return value;
    }

    Number product()
    {
        Number value = factor();
        for (char sign; (sign = takeOneOf("*/%"));)
            value = apply(sign, value, factor());
        return value;
    }

    Number factor()
    {
        // A leading minus belongs to the factor alone, so "-7/2" is -7 divided by 2, which gives
        // -3.
        if (takeOneOf("-"))
            return apply('-', 0, factor());
        if (takeOneOf("(")) {
            const Number value = sum();
            require(takeOneOf(")"));
            return value;
        }

        // The failed look for a bracket has already trimmed the blanks in front, so the word
        // starts right here. It may be empty, which the number check below refuses.
        const auto wordEnd = std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) != 0; });
        const std::string_view word(rest_.begin(), wordEnd);
        rest_.remove_prefix(word.size());
        if (word == "id")
            return id_;
        // A bracket right after a word makes it a function's name.
        if (takeOneOf("("))
            return call(word);

        Number value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number must fill the whole word, which refuses "12ab", and must fit into 64 bits.
        require(error == std::errc() && end == word.data() + word.size());
        return value;
    }

    Number call(std::string_view function)
    {
        std::vector<Number> arguments;
        // Reads at least one argument, so "min()" fails and the list is never empty below.
        do
            arguments.push_back(sum());
        while (takeOneOf(","));
        require(takeOneOf(")"));

        if (function == "min")
            return std::ranges::min(arguments);
        if (function == "max")
            return std::ranges::max(arguments);
        if (function == "noise" && arguments.size() == 1)
            return noise(arguments[0]);
        require(function == "pick" && arguments.size() > 1);
        const Number choices = std::ssize(arguments) - 1;
        // The first argument chooses among the others and wraps round. The added `choices` keeps a
        // negative one in range: pick(-1, 5, 6, 7) has 3 choices, -1 becomes 2, and the result is
        // 7.
        return arguments[1 + (arguments[0] % choices + choices) % choices];
    }

    Number apply(char sign, Number left, Number right) const
    {
        Number result = 0;
        bool failed = false;
        switch (sign) {
        case '+': failed = __builtin_add_overflow(left, right, &result); break;
        case '-': failed = __builtin_sub_overflow(left, right, &result); break;
        case '*': failed = __builtin_mul_overflow(left, right, &result); break;
        default:
            // Divisors below 1 are refused, which rules out both zero and the one signed division
            // that overflows.
            failed = right <= 0;
            if (!failed)
                result = sign == '/' ? left / right : left % right;
        }
        if (failed)
            fail(place_, "\"{}\" overflows or divides by less than 1 for id {}", formula_, id_);
        return result;
    }

    // The sign that comes next if it is one of these, else 0.
    char takeOneOf(std::string_view signs)
    {
        // Trims even when no sign matches, which `factor` relies on.
        rest_ = trim(rest_);
        if (rest_.empty() || signs.find(rest_.front()) == std::string_view::npos)
            return 0;
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    void require(bool wellFormed) const
    {
        if (!wellFormed)
            fail(place_, "\"{}\" is neither a whole number nor a formula", formula_);
    }

    const Place& place_;
    std::string_view formula_;
    std::string_view rest_;
    Number id_;
};

// "3,7..9" gives 3, 7, 8, 9, in the order written and with duplicates kept.
std::vector<Number> expandList(const Place& place, std::string_view list)
{
    std::vector<Number> ids;
    for (const std::string& range : split(list, ',')) {
        const size_t dots = range.find("..");
        const Number first = evaluate(place, range.substr(0, dots), 0);
        const Number last = dots == std::string::npos ? first : evaluate(place, range.substr(dots + 2), 0);
        // Checked before the loop, so that a range adds at most 65536 ids.
        if (first < 0 || last < first || last > kLargestId)
            fail(place, "\"{}\" is not an id or a rising range of ids from 0 to {}", range, kLargestId);
        for (Number id = first; id <= last; ++id)
            ids.push_back(id);
    }
    if (ids.empty())
        fail(place, "the id is missing");
    return ids;
}

} // namespace

std::int64_t evaluate(const Place& place, std::string_view formula, std::int64_t id)
{
    return Parser(place, formula, id).whole();
}

std::vector<std::int64_t> expandIds(const Place& place, std::string_view cell)
{
    const size_t cross = cell.find(" x ");
    if (cross == std::string_view::npos)
        return expandList(place, cell);

    // "2..3 x 0,5" gives 200, 205, 300, 305. The numbers after the x stay below 100, or two
    // different pairs could make the same id.
    const std::vector<Number> lows = expandList(place, cell.substr(cross + 3));
    if (std::ranges::max(lows) >= kCompositeFactor)
        fail(place, "the numbers after the x must be below {}", kCompositeFactor);
    std::vector<Number> ids;
    for (const Number high : expandList(place, cell.substr(0, cross)))
        for (const Number low : lows)
            ids.push_back(high * kCompositeFactor + low);
    return ids;
}

} // namespace pack
