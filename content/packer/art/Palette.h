// The game's one palette, and the lights and shades that everything is painted with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pack {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Colour hex(unsigned rgb)
    {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }

    constexpr Colour mix(Colour to, double t) const
    {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Colour alpha(double opacity) const { return {r, g, b, a * opacity}; }

    // Lights lean to warm and shades to violet, which keeps them from looking washed out or muddy.
    constexpr Colour light(double t) const { return mix(hex(0xfffbe8).alpha(a), t); }
    constexpr Colour dark(double t) const { return mix(hex(0x1a0d24).alpha(a), t); }

    // The nearest of ETC1's 32 levels, moved by that many in every channel. Wide surfaces keep to such colours: others
    // break into greenish and purplish bands when they are compressed.
    Colour lifted(int levels) const;

    std::string rgba() const; // eight hexadecimal digits
};

inline constexpr Colour kWhite = Colour::hex(0xffffff);
inline constexpr Colour kBlack = Colour::hex(0x000000);
inline constexpr Colour kInk = Colour::hex(0x221628);
inline constexpr Colour kNight = Colour::hex(0x232842);
inline constexpr Colour kSlate = Colour::hex(0x414c74);
inline constexpr Colour kSteel = Colour::hex(0xb4c0d2);
inline constexpr Colour kStone = Colour::hex(0x9a948f);
inline constexpr Colour kWood = Colour::hex(0x8a5a36);
inline constexpr Colour kParchment = Colour::hex(0xecd9ac);
inline constexpr Colour kCream = Colour::hex(0xfff3d4);
inline constexpr Colour kGold = Colour::hex(0xf2b632);
inline constexpr Colour kRed = Colour::hex(0xd6403a);
inline constexpr Colour kGreen = Colour::hex(0x56b045);
inline constexpr Colour kBlue = Colour::hex(0x3d86dc);

// A palette name or "#rrggbb[aa]", then any of "+" (lighter), "-" (darker), and "/40" (opacity in percent).
std::optional<Colour> findColour(std::string_view word);

} // namespace pack
