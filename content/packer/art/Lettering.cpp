#include "content/packer/art/Lettering.h"

#include "content/packer/art/Kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace pack {
namespace {

constexpr double kEm = 109; // the one size that the emoji font holds

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// One font map serves all threads in turn, so that the fonts are opened once. The text layout library and what it
// opens (font files, shapes, caches) need the lock; the drawing library guards its own fonts, so a canvas that a
// layout was shown on may outlive the lock.
std::mutex fontMutex;

Layout layOut(const std::string& text, const char* font)
{
    static PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_new());
    Layout layout(pango_layout_new(context), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

Outline currentOutline(cairo_t* cr, double scale)
{
    constexpr char kCommands[] = {'M', 'L', 'C', 'Z'}; // by cairo_path_data_type_t
    Outline outline;
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cr), cairo_path_destroy);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        Outline::Step& step = outline.steps.emplace_back(Outline::Step{kCommands[path->data[i].header.type], {}});
        for (int k = 1; k < path->data[i].header.length; ++k)
            step.numbers.insert(step.numbers.end(),
                                {path->data[i + k].point.x * scale, path->data[i + k].point.y * scale});
    }
    return outline;
}

Canvas emoji(const Layer& layer)
{
    const std::lock_guard lock(fontMutex);
    const Layout layout = layOut(layer.text, "Noto Color Emoji");
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        fail(layer.place, "no font has the glyph {}", layer.text);
    PangoRectangle size;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &size);
    Canvas canvas(size.width, size.height);
    cairo_set_source_rgb(canvas.cairo(), kCream.r, kCream.g, kCream.b);
    pango_cairo_show_layout(canvas.cairo(), layout.get());
    return canvas;
}

// An emoji, inked around like everything else in the kit.
void glyph(Canvas& canvas, Box box, const Layer& layer)
{
    constexpr int kInkCopies = 12;
    const Canvas large = emoji(layer);
    const double line = layer.has("flat") ? 0 : std::clamp(box.side() / 34, 1.0, 3.0);
    const Box room = box.inset(line);
    const double scale = std::min(room.w / large.width(), room.h / large.height());
    Canvas small(static_cast<int>(large.width() * scale) + 1, static_cast<int>(large.height() * scale) + 1);
    cairo_scale(small.cairo(), scale, scale);
    cairo_set_source_surface(small.cairo(), large.surface(), 0, 0);
    cairo_paint(small.cairo());

    cairo_t* cr = canvas.cairo();
    const double x = std::round(box.cx() - small.width() / 2.0);
    const double y = std::round(box.cy() - small.height() / 2.0);
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    for (int i = 0; line > 0 && i < kInkCopies; ++i) {
        const double angle = 2 * std::numbers::pi * i / kInkCopies;
        cairo_mask_surface(cr, small.surface(), x + line * std::cos(angle), y + line * std::sin(angle));
    }
    cairo_set_source_surface(cr, small.surface(), x, y);
    cairo_paint(cr);
}

void icon(Canvas& canvas, Box box, const Layer& layer)
{
    drawTile(canvas, box, layer.colour(kSlate), 6);
    glyph(canvas, box.inset(box.side() * 0.1), layer);
}

// As large as the number says, or as suits the box, and never wider than the box.
void text(Canvas& canvas, Box box, const Layer& layer)
{
    const Letters letters(layer.text, layer.has("heavy"));
    const double wanted = layer.number(box.h * 0.8 / letters.line.h);
    const double size = std::min(wanted, (box.w * 0.94 - inkWidth(wanted)) / letters.line.w);
    if (size <= 0)
        return;
    const double slack = (box.w - letters.line.w * size - inkWidth(size)) / 2;
    const double shift = layer.has("left") ? -slack : layer.has("right") ? slack : 0;
    canvas.apart([&] {
        cairo_translate(canvas.cairo(), box.cx() + shift, box.cy() - size * 0.04);
        cairo_scale(canvas.cairo(), size, size);
        cairo_translate(canvas.cairo(), -letters.line.cx(), -letters.line.cy());
        canvas.shape(letters.outline);
    });
    if (layer.has("flat"))
        canvas.fill(layer.colour(kInk));
    else
        paintLetters(canvas, layer.colour(kCream), layer.colour(kInk, 1), size);
}

std::string anyText(const Layer&)
{
    return {};
}

} // namespace

Letters::Letters(std::string text, bool heavy)
{
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
        text.replace(at, 2, "\n");

    const std::lock_guard lock(fontMutex);
    const Layout layout = layOut(text, heavy ? "DejaVu Sans Bold Semi-Condensed" : "Caladea Bold");
    PangoRectangle extent;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);
    line = {0, 0, extent.width / kEm, extent.height / kEm};

    // An unbounded surface, since cairo drops the glyphs that lie far outside a bounded one.
    cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(endless), cairo_destroy);
    cairo_surface_destroy(endless);
    pango_cairo_layout_path(cr.get(), layout.get());
    outline = currentOutline(cr.get(), 1 / kEm);
}

double inkWidth(double size)
{
    return std::clamp(size / 6, 3.0, 11.0);
}

void paintLetters(Canvas& canvas, Colour colour, Colour ink, double size)
{
    canvas.stroke(ink, inkWidth(size)).fillDown({colour.light(0.65), colour, colour.dark(0.14)});
}

void addLettering(Kit& kit)
{
    kit["text"] = {text, 200, 48, 0, "heavy flat left right", anyText};
    kit["glyph"] = {glyph, 64, 64, 0, "flat", anyText};
    kit["icon"] = {icon, 100, 100, 0, "flat", anyText};
}

} // namespace pack
