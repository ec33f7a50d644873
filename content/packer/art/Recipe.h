// How a picture is drawn, in one line: an optional size, then layers from back to front, parted by "|".
#pragma once

#include "content/packer/Source.h"
#include "content/packer/art/Canvas.h"

#include <map>

namespace pack {

// What a recipe says after a layer's name.
struct Layer {
    Place place;
    std::vector<Colour> colours;
    std::vector<double> numbers;
    std::string text; // quoted, an emoji, or a name that the layer looks up
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    Colour colour(Colour otherwise, size_t index = 0) const
    {
        return index < colours.size() ? colours[index] : otherwise;
    }
    double number(double otherwise) const { return numbers.empty() ? otherwise : numbers.front(); }
    bool has(std::string_view word) const;
    double option(const std::string& name, double otherwise) const;
    Colour option(const std::string& name, Colour otherwise) const;
};

struct LayerKind {
    std::function<void(Canvas&, Box, const Layer&)> draw;
    int width = 100; // of a picture that starts with this layer and gives no size
    int height = 100;
    int border = 0;
    std::string words = {}; // the words and "option=" names that it takes besides those of every layer

    // For a layer that takes a text: checks it, and answers whatever else its look depends on.
    std::function<std::string(const Layer&)> resolve = {};
    std::string definition = {}; // of a layer that is itself a recipe
};

// The layers by name.
using Kit = std::map<std::string, LayerKind>;

class Recipe {
public:
    // A width and height, if given, hold over the recipe's own.
    Recipe(const Kit& kit, const Place& place, std::string_view text, int width = 0, int height = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    int border() const { return border_; }
    const std::string& key() const { return key_; } // equal keys draw equal pictures

    Canvas draw() const;

private:
    struct Step {
        LayerKind kind;
        Layer layer;
        Box box;
    };

    static void drawStep(Canvas& canvas, const Step& step);

    std::vector<Step> steps_;
    int width_ = 0;
    int height_ = 0;
    int border_ = 0;
    std::string key_;
};

} // namespace pack
