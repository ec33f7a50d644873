// A named vector drawing of the ".kit" files: a tree, a house, a helmet. Its colours can be exchanged by role.
#pragma once

#include "content/packer/Source.h"
#include "content/packer/art/Canvas.h"

#include <map>

namespace pack {

class Drawing {
public:
    using Roles = std::map<std::string, Colour>;

    // The words after "drawing NAME": each role with its usual colour, as in "roof=red".
    Drawing(const Place& place, const std::vector<std::string>& roles);

    // "solid", "flat", "glow" or "line WIDTH", then a colour or "$role", then the outline.
    void addStroke(const Line& line);

    Roles inOrder(const std::vector<Colour>& colours) const;
    bool hasRole(const std::string& role) const;
    Box bounds() const { return bounds_; }
    Box boundsUnder(const cairo_matrix_t& matrix) const;
    std::string key(const Roles& roles = {}) const;

    // In the drawing's own coordinates.
    void draw(Canvas& canvas, const Roles& roles) const;

    // As large as fits, standing on the middle of the box's lower edge.
    void drawStanding(Canvas& canvas, Box box, const Roles& roles) const;

private:
    enum class Kind { Solid, Flat, Glow, Line };
    struct Stroke {
        Kind kind;
        double width;
        std::string colour;
        Outline outline;
    };

    std::optional<Colour> colourOf(const std::string& word, const Roles& roles) const;

    std::vector<std::pair<std::string, Colour>> roles_;
    std::vector<Stroke> strokes_;
    Box bounds_;
    std::string key_;
};

using Drawings = std::map<std::string, Drawing>;

Box unite(Box a, Box b);

} // namespace pack
