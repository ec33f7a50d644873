/*
 * Keeps a picture as a list of strokes whose colours may name roles, and paints it with other
 * colours for those roles on demand. `addStroke` checks each line fully, so `draw` can rely on its
 * outline and colour, and it gathers the bounds that `drawStanding` fits into a box. Alongside, it
 * builds the key text, to which `key` adds the given colours that matter.
 */
#include "content/packer/art/Drawing.h"

#include "content/packer/art/Kit.h"

#include <algorithm>

namespace pack {
namespace {

constexpr double kInkWidth = 4;

// Inked around, lit from the upper left, with a flat shade along the far edges.
void paintSolid(Canvas& canvas, const Outline& outline, Colour colour)
{
    // The fill covers the inner half of the ink, so 2 of its 4 units stay visible around the
    // shape.
    canvas.shape(outline).stroke(kInk.mix(colour, 0.12), kInkWidth).fill(colour.dark(0.24));
    // A shape whose shorter side is 20 gets a depth of 3; from about 33 on it stays at 5.
    const double depth = std::min(canvas.extent().side() * 0.15, 5.0);
    canvas.inside([&] {
        // The lit copy is shifted up and left within the clip, which leaves the dark fill showing
        // along the lower right.
        cairo_translate(canvas.cairo(), -depth, -depth * 0.7);
        canvas.shape(outline).fillDown({colour.light(0.16), colour});
    });
}

} // namespace

// A width of 0 stands for "nothing yet", so the first real box is not stretched to the origin.
Box unite(Box a, Box b)
{
    if (a.w == 0 || b.w == 0)
        return a.w == 0 ? b : a;
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

Drawing::Drawing(const Place& place, const std::vector<std::string>& roles)
{
    for (const std::string& role : roles) {
        const std::vector<std::string> sides = split(role, '=');
        const auto colour = sides.size() == 2 ? findColour(sides[1]) : std::nullopt;
        if (!colour)
            fail(place, "\"{}\" should read ROLE=COLOUR", role);
        // The order is kept because `inOrder` hands out colours by position.
        roles_.emplace_back(sides[0], *colour);
        key_ += role + ' ';
    }
}

void Drawing::addStroke(const Line& line)
{
    static const std::map<std::string, Kind> kinds = {
        {"solid", Kind::Solid}, {"flat", Kind::Flat}, {"glow", Kind::Glow}, {"line", Kind::Line}};

    // The line must hold at least one word, as those from `splitLines` do.
    const std::vector<std::string> words = split(line.text);
    const auto kind = kinds.find(words[0]);
    if (kind == kinds.end() || words.size() < 4)
        fail(line.place, "a stroke is solid, flat, glow or line, with a colour and an outline");
    const bool isLine = kind->second == Kind::Line;
    const std::string& colour = words[isLine ? 2 : 1];
    if (!colourOf(colour, {}))
        fail(line.place, "\"{}\" is neither a colour nor one of the drawing's roles", colour);

    std::string steps;
    for (size_t i = isLine ? 3 : 2; i < words.size(); ++i)
        steps += words[i] + ' ';
    const auto outline = Outline::parse(steps);
    if (!outline)
        fail(line.place, "this is not an outline of M, L, Q, C, O and Z");

    const double width = isLine ? toNumber(line.place, words[1]) : kInkWidth;
    strokes_.push_back({kind->second, width, colour, *outline});
    // The small canvas serves only to measure. The margin also gives an upright line some width,
    // without which `unite` would take it for empty.
    bounds_ = unite(bounds_, Canvas(1, 1).shape(*outline).extent().inset(-width / 2 - 1));
    key_ += line.text + '\n';
}

std::optional<Colour> Drawing::colourOf(const std::string& word, const Roles& roles) const
{
    if (!word.starts_with('$'))
        return findColour(word);
    // In "$skin+20" the role is "skin", and "+20" is passed on behind the role's colour. Role
    // names therefore cannot hold "+", "-" or "/".
    const size_t end = std::min(word.find_first_of("+-/"), word.size());
    const std::string role = word.substr(1, end - 1);
    const auto usual = std::ranges::find(roles_, role, &std::pair<std::string, Colour>::first);
    // A role that the drawing does not declare gives nothing, even if the caller supplies a colour
    // for it.
    if (usual == roles_.end())
        return std::nullopt;
    const auto given = roles.find(role);
    return findColour('#' + (given == roles.end() ? usual->second : given->second).rgba() + word.substr(end));
}

bool Drawing::hasRole(const std::string& role) const
{
    return std::ranges::any_of(roles_, [&](const auto& own) { return own.first == role; });
}

Box Drawing::boundsUnder(const cairo_matrix_t& matrix) const
{
    Canvas scratch(1, 1);
    Box bounds;
    for (const Stroke& stroke : strokes_) {
        scratch.apart([&] {
            cairo_transform(scratch.cairo(), &matrix);
            scratch.shape(stroke.outline);
        });
        // Measured after `apart` has undone the matrix, so the box is in the coordinates outside
        // it.
        bounds = unite(bounds, scratch.extent().inset(-stroke.width));
    }
    return bounds;
}

std::string Drawing::key(const Roles& roles) const
{
    std::string key = key_;
    for (const auto& [role, colour] : roles)
        if (key_.find('$' + role) != std::string::npos)
            key += role + colour.rgba();
    return key;
}

// Surplus colours are dropped, and roles left without one keep their usual colour.
Drawing::Roles Drawing::inOrder(const std::vector<Colour>& colours) const
{
    Roles roles;
    for (size_t i = 0; i < std::min(colours.size(), roles_.size()); ++i)
        roles[roles_[i].first] = colours[i];
    return roles;
}

void Drawing::draw(Canvas& canvas, const Roles& roles) const
{
    // Strokes are painted in the order they were added, so later ones cover earlier ones.
    for (const Stroke& stroke : strokes_) {
        const Colour colour = colourOf(stroke.colour, roles).value();
        switch (stroke.kind) {
        case Kind::Solid: paintSolid(canvas, stroke.outline, colour); break;
        case Kind::Flat: canvas.shape(stroke.outline).fill(colour); break;
        // The glow takes only the outline's bounding box, not its form.
        case Kind::Glow: drawGlow(canvas, canvas.shape(stroke.outline).extent(), colour); break;
        case Kind::Line: canvas.shape(stroke.outline).stroke(colour, stroke.width); break;
        }
    }
}

void Drawing::drawStanding(Canvas& canvas, Box box, const Roles& roles) const
{
    // Without strokes the bounds are zero, and the scale would divide by them.
    if (strokes_.empty())
        return;
    // The smaller ratio keeps the proportions: bounds of 50 by 100 in a box of 100 by 100 give a
    // scale of 1, with 25 free on either side.
    const double scale = std::min(box.w / bounds_.w, box.h / bounds_.h);
    canvas.apart([&] {
        cairo_translate(canvas.cairo(), box.cx(), box.bottom());
        cairo_scale(canvas.cairo(), scale, scale);
        // Applied to the points first: the middle of the drawing's foot moves to the origin, is
        // scaled there, and then lands on the middle of the box's lower edge.
        cairo_translate(canvas.cairo(), -bounds_.cx(), -bounds_.bottom());
        draw(canvas, roles);
    });
}

} // namespace pack
