// A surface to draw on, with the few strokes that the whole kit is made of. The y axis points down.
#pragma once

#include "content/packer/art/Palette.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pack {

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(double cx, double cy, double w, double h) { return {cx - w / 2, cy - h / 2, w, h}; }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double side() const { return w < h ? w : h; }
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box square() const { return around(cx(), cy(), side(), side()); }

    // A box inside this one, given in fractions of it.
    Box part(double fx, double fy, double fw, double fh) const { return {x + fx * w, y + fy * h, fw * w, fh * h}; }
};

// An outline in the absolute commands of SVG (M, L, Q, C and Z), with "O x y rx ry" for an ellipse.
struct Outline {
    struct Step {
        char command;
        std::vector<double> numbers;
    };
    std::vector<Step> steps;

    static std::optional<Outline> parse(std::string_view text);
};

class Canvas {
public:
    using Colours = std::vector<Colour>;

    Canvas(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    cairo_t* cairo() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    const uint32_t* row(int y) const; // premultiplied ARGB

    // Each of these starts a new shape, which stays for any number of the paints below.
    Canvas& rect(Box box, double radius = 0);
    Canvas& oval(Box box);
    Canvas& circle(double x, double y, double radius) { return oval(Box::around(x, y, 2 * radius, 2 * radius)); }
    Canvas& shape(const Outline& outline);
    Canvas& shape(std::string_view outline, Box hundred); // the outline's 0 to 100 spans the box

    Canvas& fill(Colour colour);
    Canvas& fillDown(const Colours& colours);
    Canvas& fillAcross(const Colours& colours);
    Canvas& fillOutwards(const Colours& colours);
    Canvas& stroke(Colour colour, double width);
    Canvas& strokeDown(const Colours& colours, double width);
    Box extent() const;

    // The drawing leaves no transformation or clip behind; `inside` also keeps it within the current shape.
    void apart(const std::function<void()>& draw);
    void inside(const std::function<void()>& draw);

private:
    void setGradient(cairo_pattern_t* gradient, const Colours& colours);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

// The same scatter on every machine, so that a recipe always gives the same picture.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed) {}

    double between(double low, double high)
    {
        uint32_t bits = state_ += 0x9e3779b9U;
        bits = (bits ^ bits >> 16) * 0x85ebca6bU;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35U;
        return low + (high - low) * (bits >> 8) / double(1 << 24);
    }

private:
    uint32_t state_;
};

} // namespace pack
