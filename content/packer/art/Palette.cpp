/*
 * Turns the colour words of recipes and particle settings into colours, and colours into
 * hexadecimal text. findColour takes a word apart from its end, calling itself on what is left
 * until a hexadecimal number or a name from the table remains; if that last piece is unknown, the
 * whole word fails.
 */
#include "content/packer/art/Palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace pack {
namespace {

constexpr std::pair<std::string_view, Colour> kPalette[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kBlack.alpha(0)},
    {"ink", kInk},
    {"night", kNight},
    {"slate", kSlate},
    {"steel", kSteel},
    {"stone", kStone},
    {"grey", Colour::hex(0x8b8f9c)},
    {"wood", kWood},
    {"brown", Colour::hex(0x5e3c28)},
    {"bronze", Colour::hex(0xc47f45)},
    {"sand", Colour::hex(0xdcb878)},
    {"parchment", kParchment},
    {"cream", kCream},
    {"gold", kGold},
    {"yellow", Colour::hex(0xffe14d)},
    {"orange", Colour::hex(0xf0832a)},
    {"red", kRed},
    {"wine", Colour::hex(0x8c2440)},
    {"pink", Colour::hex(0xf083ae)},
    {"purple", Colour::hex(0x9a52d6)},
    {"indigo", Colour::hex(0x4b449e)},
    {"blue", kBlue},
    {"sky", Colour::hex(0x7cc8f2)},
    {"ice", Colour::hex(0xcdeefa)},
    {"teal", Colour::hex(0x2aa8a0)},
    {"green", kGreen},
    {"lime", Colour::hex(0xa8dc4a)},
    {"moss", Colour::hex(0x3f7044)},
    {"peach", Colour::hex(0xfad2ae)},
    {"tan", Colour::hex(0xdca070)},
    {"umber", Colour::hex(0x9c6444)},
};

// The whole view has to be digits of the base: an empty one, a sign, a tail as in "40x" or a
// number too large for unsigned gives nothing.
std::optional<unsigned> parseWhole(std::string_view digits, int base)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

} // namespace

// A channel of 0x9a is 154 / 255, or 18.7 of 31, so it rounds to level 19, and two levels up is 21
// / 31. Opacity stays as it is.
Colour Colour::lifted(int levels) const
{
    const auto lift = [levels](double channel) {
        return std::clamp(std::round(channel * 31) + levels, 0.0, 31.0) / 31;
    };
    return {lift(r), lift(g), lift(b), a};
}

std::string Colour::rgba() const
{
    // Two digits a channel need values from 0 to 1. "gold/40" comes out as f2b63266, since 0.4 *
    // 255 is 102.
    const auto byte = [](double channel) { return std::lround(channel * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

std::optional<Colour> findColour(std::string_view word)
{
    constexpr double kStep = 0.28;

    // The slash is looked for first, so opacity has to come last: "gold+/40" works, but "gold/40+"
    // fails on "40+".
    if (const size_t slash = word.find('/'); slash != std::string_view::npos) {
        const auto colour = findColour(word.substr(0, slash));
        const auto percent = parseWhole(word.substr(slash + 1), 10);
        return colour && percent && *percent <= 100 ? std::optional(colour->alpha(*percent / 100.0)) : std::nullopt;
    }
    if (word.ends_with('+') || word.ends_with('-')) {
        // Only one sign is taken off here, so signs add up: "grey++" is lightened twice.
        const auto colour = findColour(word.substr(0, word.size() - 1));
        if (!colour)
            return std::nullopt;
        return word.ends_with('+') ? colour->light(kStep) : colour->dark(kStep);
    }
    if (word.starts_with('#')) {
        const auto value = parseWhole(word.substr(1), 16);
        if (value && word.size() == 7)
            return Colour::hex(*value);
        if (value && word.size() == 9)
            return Colour::hex(*value >> 8).alpha((*value & 255) / 255.0);
    }
    for (const auto& [name, colour] : kPalette)
        if (name == word)
            return colour;
    return std::nullopt;
}

} // namespace pack
