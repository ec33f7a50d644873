/*
 * Wraps a cairo image so that shapes and paints can be chained. A shape call replaces the
 * context's current path, and the fills and strokes preserve it, so one shape can take several
 * paints. Cairo stores path points already transformed, so a path built under a scale keeps its
 * place after the scale is undone, and its line width is not stretched. `Outline::parse` checks
 * the count of numbers in each step, which `Canvas::shape` relies on when it indexes them.
 */
#include "content/packer/art/Canvas.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace pack {
namespace {

constexpr double kPi = std::numbers::pi;

// An empty result means that the character is no command, which differs from the 0 of Z.
std::optional<size_t> numbersTakenBy(char command)
{
    switch (command) {
    case 'Z': return 0;
    case 'M':
    case 'L': return 2;
    case 'Q':
    case 'O': return 4;
    case 'C': return 6;
    default: return std::nullopt;
    }
}

void addEllipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    // A scale of zero cannot be inverted and would put the cairo context into an error state.
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Cairo has only cubic curves, so both control points go two thirds of the way to the quadratic
// one. On one axis, a start of 0, a control of 3 and an end of 6 give 2 and 4.
void addQuadratic(cairo_t* cr, const std::vector<double>& n)
{
    double x = 0;
    double y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_curve_to(cr, (x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3, (n[3] + 2 * n[1]) / 3, n[2],
                   n[3]);
}

} // namespace

std::optional<Outline> Outline::parse(std::string_view text)
{
    Outline outline;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at == ' ' || *at == ',') {
            ++at;
        } else if (numbersTakenBy(*at)) {
            outline.steps.push_back({*at++, {}});
        } else {
            double number = 0;
            const auto [next, error] = std::from_chars(at, end, number);
            if (error != std::errc() || outline.steps.empty())
                return std::nullopt;
            // More numbers repeat the command, and after a move they draw lines.
            if (const Step& last = outline.steps.back(); last.numbers.size() == numbersTakenBy(last.command))
                outline.steps.push_back({last.command == 'M' ? 'L' : last.command, {}});
            outline.steps.back().numbers.push_back(number);
            at = next;
        }
    }
    // Catches a step that is short of numbers, and also a number after Z, which lands in a second
    // Z that takes none.
    const auto whole = [](const Step& step) { return step.numbers.size() == numbersTakenBy(step.command); };
    if (outline.steps.empty() || !std::ranges::all_of(outline.steps, whole))
        return std::nullopt;
    return outline;
}

// The context is made from the surface, so `surface_` has to stay declared before `context_`.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy)
{
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
}

// Flushing completes pending drawing before the pixels are read directly. Rows lie a stride apart,
// which is counted in bytes and may exceed the width. The caller keeps y between 0 and the height
// less one.
const uint32_t* Canvas::row(int y) const
{
    cairo_surface_flush(surface());
    const unsigned char* pixels = cairo_image_surface_get_data(surface());
    return reinterpret_cast<const uint32_t*>(pixels + y * cairo_image_surface_get_stride(surface()));
}

Canvas& Canvas::rect(Box box, double radius)
{
    // Cleared before the test, so that an empty box does not leave the former shape to be painted.
    cairo_new_path(cairo());
    if (box.side() <= 0)
        return *this;
    // At most half the shorter side: a radius of 30 in a box of 100 by 40 becomes 20. Cairo joins
    // the four arcs with straight lines.
    const double r = std::clamp(radius, 0.0, box.side() / 2);
    cairo_arc(cairo(), box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(cairo(), box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cairo(), box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cairo(), box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::oval(Box box)
{
    cairo_new_path(cairo());
    addEllipse(cairo(), box.cx(), box.cy(), box.w / 2, box.h / 2);
    return *this;
}

Canvas& Canvas::shape(const Outline& outline)
{
    cairo_t* cr = cairo();
    cairo_new_path(cr);
    for (const auto& [command, n] : outline.steps)
        switch (command) {
        case 'M': cairo_move_to(cr, n[0], n[1]); break;
        case 'L': cairo_line_to(cr, n[0], n[1]); break;
        case 'Q': addQuadratic(cr, n); break;
        case 'C': cairo_curve_to(cr, n[0], n[1], n[2], n[3], n[4], n[5]); break;
        case 'O': addEllipse(cr, n[0], n[1], n[2], n[3]); break;
        default: cairo_close_path(cr);
        }
    return *this;
}

// In a box at x 20 with a width of 40, the outline's 50 lands on 40. The text has to parse,
// because `value` throws otherwise, and not an `Error`.
Canvas& Canvas::shape(std::string_view outline, Box hundred)
{
    cairo_new_path(cairo());
    if (hundred.w == 0 || hundred.h == 0)
        return *this;
    apart([&] {
        cairo_translate(cairo(), hundred.x, hundred.y);
        cairo_scale(cairo(), hundred.w / 100, hundred.h / 100);
        shape(Outline::parse(outline).value());
    });
    return *this;
}

// Measures the path alone, without any line width, in the coordinates now in force. An empty path
// gives a box of zeros.
Box Canvas::extent() const
{
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo(), &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

// Takes over the gradient: the context holds its own reference, so ours is dropped at the end.
// Three colours sit at 0, 0.5 and 1; the lower limit of 1 avoids dividing by zero for a single
// colour.
void Canvas::setGradient(cairo_pattern_t* gradient, const Colours& colours)
{
    const double last = std::max(1.0, static_cast<double>(colours.size()) - 1);
    double stop = 0;
    for (const Colour& colour : colours)
        cairo_pattern_add_color_stop_rgba(gradient, stop++ / last, colour.r, colour.g, colour.b, colour.a);
    cairo_set_source(cairo(), gradient);
    cairo_pattern_destroy(gradient);
}

Canvas& Canvas::fill(Colour colour)
{
    cairo_set_source_rgba(cairo(), colour.r, colour.g, colour.b, colour.a);
    cairo_fill_preserve(cairo());
    return *this;
}

Canvas& Canvas::fillDown(const Colours& colours)
{
    const Box box = extent();
    setGradient(cairo_pattern_create_linear(0, box.y, 0, box.bottom()), colours);
    cairo_fill_preserve(cairo());
    return *this;
}

Canvas& Canvas::fillAcross(const Colours& colours)
{
    const Box box = extent();
    setGradient(cairo_pattern_create_linear(box.x, 0, box.right(), 0), colours);
    cairo_fill_preserve(cairo());
    return *this;
}

Canvas& Canvas::fillOutwards(const Colours& colours)
{
    const Box box = extent();
    if (box.side() <= 0)
        return *this;
    apart([&] {
        cairo_translate(cairo(), box.cx(), box.cy());
        // Stretches the unit circle to an ellipse that touches the box's sides. The path itself
        // stays as it was, and beyond the ellipse the last colour goes on.
        cairo_scale(cairo(), box.w / 2, box.h / 2);
        setGradient(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), colours);
        cairo_fill_preserve(cairo());
    });
    return *this;
}

Canvas& Canvas::stroke(Colour colour, double width)
{
    cairo_set_source_rgba(cairo(), colour.r, colour.g, colour.b, colour.a);
    cairo_set_line_width(cairo(), width);
    cairo_stroke_preserve(cairo());
    return *this;
}

Canvas& Canvas::strokeDown(const Colours& colours, double width)
{
    const Box box = extent();
    // Half of the line lies outside the path, so the gradient reaches that much further at both
    // ends.
    setGradient(cairo_pattern_create_linear(0, box.y - width / 2, 0, box.bottom() + width / 2), colours);
    cairo_set_line_width(cairo(), width);
    cairo_stroke_preserve(cairo());
    return *this;
}

// Cairo does not save the path with the rest of the state, so a shape set in here remains current
// afterwards.
void Canvas::apart(const std::function<void()>& draw)
{
    cairo_save(cairo());
    draw();
    cairo_restore(cairo());
}

void Canvas::inside(const std::function<void()>& draw)
{
    apart([&] {
        // Clipping uses up the path, so `draw` starts without a shape and the earlier one is not
        // there afterwards.
        cairo_clip(cairo());
        draw();
    });
}

} // namespace pack
