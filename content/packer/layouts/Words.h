// Hands out the words of one layout line, with its styles spelt out, as numbers, pairs, names and colours.
#pragma once

#include "content/packer/layouts/Script.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <deque>

namespace pack {

class Words {
public:
    Words(Place place, std::string_view text, const LayoutKit& kit);

    const Place& place() const { return place_; }

    // The next word that is not a style's name; nothing at the end of the line.
    std::optional<std::string> next();

    // These take what must follow the word that `next` gave.
    std::string name();
    float number();
    float numberOr(float otherwise);
    engine::Vec2 pair() { return toPair(name()); }
    engine::Color colour() { return toColour(name()); }
    std::string restOfLine();

    // "x,y", or one number for both.
    engine::Vec2 toPair(std::string_view word) const;
    // "r,g,b" or a colour of the palette.
    engine::Color toColour(std::string_view word) const;

private:
    Place place_;
    const LayoutKit& kit_;
    std::deque<std::string> words_;
    std::string current_;
    int stylesUsed_ = 0;
};

// A number as it goes into a layout file, without the noise of float arithmetic.
engine::Value toValue(double number);
engine::Value toValue(engine::Vec2 pair);
engine::Value toValue(engine::Color colour);

} // namespace pack
