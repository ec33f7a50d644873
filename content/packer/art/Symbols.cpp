// Small signs, each an outline that is inked, filled and lit in the same way.
#include "content/packer/art/Kit.h"

#include <algorithm>
#include <numbers>

namespace pack {
namespace {

// Outlines are written for a field of about 100 by 100, which draw() fits into the layer's box.
// Shade and light are painted over the body without being cut to it, so they have to stay within
// its edge; an empty one is left out.
struct Symbol {
    const char* name;
    // Looked up at each drawing, even when the layer brings its own colour, so it has to be a name
    // that findColour() knows; value() throws otherwise.
    const char* colour;
    std::string_view body;
    std::string_view shade = {};
    std::string_view light = {};
    std::string_view handle = {}; // a steel rod behind the body
};

// Those that point somewhere point right.
constexpr Symbol kSymbols[] = {
    {"star", "gold", "M50 2 65 33 99 38 74 62 80 96 50 80 20 96 26 62 1 38 35 33Z",
     "M50 54 99 38 74 62Z M50 54 80 96 50 80Z M50 54 20 96 26 62Z", "M50 54 50 2 35 33Z M50 54 1 38 35 33Z"},
    {"lock", "gold", "M20 44 80 44 Q88 44 88 52 L88 90 Q88 98 80 98 L20 98 Q12 98 12 90 L12 52 Q12 44 20 44Z",
     "O50 65 8 8 M46 70 54 70 57 87 43 87Z", "M16 48 84 48 84 53 16 53Z", "M29 46 29 30 C29 0 71 0 71 30 L71 46"},
    {"arrow", "gold", "M4 34 50 34 50 8 98 50 50 92 50 66 4 66Z", "M4 52 96 52 50 92 50 66 4 66Z"},
    {"chevron", "gold", "M18 4 46 4 86 50 46 96 18 96 56 50Z", "M56 50 86 50 46 96 18 96Z"},
    {"play", "cream", "M18 6 92 50 18 94Z"},
    {"fast", "cream", "M4 14 50 46 50 14 98 50 50 86 50 54 4 86Z"},
    {"pause", "cream", "M16 8 42 8 42 92 16 92Z M58 8 84 8 84 92 58 92Z"},
    {"back", "cream",
     "M2 38 38 6 38 26 62 26 C108 26 108 92 62 92 L28 92 28 70 62 70 C78 70 78 50 62 50 L38 50 38 70Z"},
    {"refresh", "cream",
     "M94 6 94 44 56 44 68 32 C50 14 24 28 24 52 C24 80 62 88 75 62 L93 70 C72 114 4 100 4 52 C4 8 54 -10 82 18Z"},
    {"cross", "cream", "M22 5 50 33 78 5 95 22 67 50 95 78 78 95 50 67 22 95 5 78 33 50 5 22Z"},
    {"check", "green", "M2 54 19 37 38 57 82 10 99 26 38 92Z"},
    {"plus", "green", "M37 5 63 5 63 37 95 37 95 63 63 63 63 95 37 95 37 63 5 63 5 37 37 37Z"},
    {"minus", "red", "M5 37 95 37 95 63 5 63Z"},
    {"menu", "cream", "M6 12 94 12 94 28 6 28Z M6 42 94 42 94 58 6 58Z M6 72 94 72 94 88 6 88Z"},
    {"dot", "gold", "O50 50 46 46", "", "O40 30 20 13"},
    {"heart", "red", "M50 95 C-30 42 12 -18 50 24 C88 -18 130 42 50 95Z", "", "O27 29 10 8"},
    {"shield", "blue", "M50 2 Q70 14 92 14 C94 60 80 84 50 99 C20 84 6 60 8 14 Q30 14 50 2Z",
     "M50 2 Q70 14 92 14 C94 60 80 84 50 99Z"},
    {"gem", "sky", "M24 12 76 12 99 40 50 95 1 40Z", "M68 40 99 40 50 95Z M76 12 68 40 50 12Z",
     "M50 12 68 40 32 40Z M24 12 32 40 1 40Z"},
    {"coin", "gold", "O50 50 47 47", "O50 50 35 35", "M50 24 70 50 50 76 30 50Z"},
    {"bolt", "yellow", "M44 2 80 2 60 38 86 38 30 99 42 56 16 56Z"},
    {"crown", "gold", "M2 24 28 48 50 10 72 48 98 24 86 88 14 88Z", "M12 74 88 74 86 88 14 88Z", "O50 56 7 9"},
    {"flag", "red", "M16 8 Q36 0 54 10 Q74 20 96 12 L80 36 96 58 Q74 66 54 56 Q36 46 16 54Z", "", "", "M14 6 14 94"},
    {"drop", "sky", "M50 2 C62 28 84 44 84 66 C84 108 16 108 16 66 C16 44 38 28 50 2Z", "", "O36 64 7 12"},
    {"flame", "orange", "M52 1 C52 24 86 36 86 66 C86 110 14 110 14 66 Q14 46 28 32 Q30 44 37 47 Q34 18 52 1Z", "",
     "M50 48 Q70 68 66 80 C60 98 38 96 35 80 Q34 66 50 48Z"},
    {"leaf", "green", "M94 6 C100 66 64 98 22 82 L10 96 4 90 16 77 C0 34 40 6 94 6Z", "M94 6 C100 66 64 98 22 82Z"},
    {"moon", "cream", "M56 3 C20 22 36 86 94 68 C74 112 4 104 4 50 C4 20 30 0 56 3Z"},
    {"sword", "steel", "M97 3 94 22 46 70 56 80 48 88 36 76 20 92 14 97 3 86 8 80 24 64 12 52 20 44 30 54 78 6Z",
     "M20 44 56 80 48 88 36 76 14 97 3 86 24 64 12 52Z", "M97 3 38 62 30 54 78 6Z"},
    {"piece", "purple",
     "M6 28 30 28 C14 -6 68 -6 52 28 L74 28 74 50 C108 34 108 88 74 72 L74 96 6 96 6 72 C36 86 36 36 6 50Z"},
    {"banner", "wine", "M14 2 86 2 86 98 50 76 14 98Z", "M14 2 86 2 86 12 14 12Z"},
};

// Positive turns go clockwise, as y runs down the canvas. "down" wins over "up"; "left" is absent
// because it is done by mirroring, and "right" is how the outlines already point.
double quarterTurns(const Layer& layer)
{
    return layer.has("down") ? 1 : layer.has("up") ? -1 : 0;
}

void draw(Canvas& canvas, Box box, const Layer& layer, const Symbol& symbol)
{
    const Colour colour = layer.colour(findColour(symbol.colour).value());
    // A ninth of the side, within limits: a box of 48 gets 5.3, one of 18 gets 2.5 and one of 100
    // gets 8.
    const double line = std::clamp(box.side() / 9, 2.5, 8.0);
    // Half of the ink falls outside the body's edge, so the room shrinks by that much and half a
    // pixel more; otherwise the ink would cross the side of the box.
    const Box room = (layer.has("stretched") ? box : box.square()).inset(line / 2 + 0.5);
    // Leaves the outline as the canvas's current path. The transform holds only while the path is
    // made, so the strokes that follow are as wide as asked even if the sign is stretched. A point
    // is turned first and scaled afterwards, so a turned sign still fills the room.
    const auto outline = [&](std::string_view text) -> Canvas& {
        canvas.apart([&] {
            cairo_translate(canvas.cairo(), room.cx(), room.cy());
            cairo_scale(canvas.cairo(), layer.has("left") ? -room.w : room.w, room.h);
            cairo_rotate(canvas.cairo(), quarterTurns(layer) * std::numbers::pi / 2);
            canvas.shape(text, {-0.5, -0.5, 1, 1});
        });
        return canvas;
    };

    if (layer.has("flat")) {
        outline(symbol.body).fill(colour);
        return;
    }
    // Painted first, so that the body lies over it. The ink is wider than the steel by one line,
    // which leaves half a line showing on either side, as much as shows around the body.
    if (!symbol.handle.empty())
        outline(symbol.handle)
            .stroke(kInk, room.side() / 9 + line)
            .strokeDown({kWhite, kSteel.dark(0.3)}, room.side() / 9);
    outline(symbol.body).stroke(kInk, line).fillDown({colour.light(0.4), colour, colour.dark(0.16)});
    if (!symbol.shade.empty())
        outline(symbol.shade).fill(colour.dark(0.8).alpha(symbol.handle.empty() ? 0.28 : 0.9));
    if (!symbol.light.empty())
        outline(symbol.light).fill(colour.light(0.85).alpha(0.65));
}

} // namespace

void addSymbols(Kit& kit)
{
    // The functions refer to entries of the table, which lives as long as the program. A layer
    // already in the kit under such a name is replaced.
    for (const Symbol& symbol : kSymbols)
        kit[symbol.name] = {
            [&symbol](Canvas& canvas, Box box, const Layer& layer) { draw(canvas, box, layer, symbol); }, 48, 48, 0,
            "left right up down flat stretched"};
}

} // namespace pack
