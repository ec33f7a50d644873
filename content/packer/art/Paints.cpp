// Plain shapes, lights and SVG files.
#include "content/packer/Packer.h"
#include "content/packer/art/Kit.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <mutex>
#include <numbers>

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr const char* kPaintWords = "line= width= across outwards";

double lineWidth(const Layer& layer)
{
    return layer.options.contains("line") ? layer.option("width", 3.0) : 0;
}

void paint(Canvas& canvas, const Layer& layer)
{
    if (layer.has("across"))
        canvas.fillAcross(layer.colours);
    else if (layer.has("outwards"))
        canvas.fillOutwards(layer.colours);
    else
        canvas.fillDown(layer.colours);
    canvas.stroke(layer.option("line", kInk), lineWidth(layer));
}

void fill(Canvas& canvas, Box box, const Layer& layer)
{
    paint(canvas.rect(box.inset(lineWidth(layer) / 2), layer.option("round", 0.0)), layer);
}

void disc(Canvas& canvas, Box box, const Layer& layer)
{
    paint(canvas.oval(box.inset(lineWidth(layer) / 2 + 0.5)), layer);
}

void path(Canvas& canvas, Box box, const Layer& layer)
{
    paint(canvas.shape(layer.text, box), layer);
}

std::string checkOutline(const Layer& layer)
{
    if (!Outline::parse(layer.text))
        fail(layer.place, "\"{}\" is not an outline of M, L, Q, C, O and Z", layer.text);
    return {};
}

// The rim of an oval or a rounded box, shining to both sides.
void shine(Canvas& canvas, Colour colour, double reach)
{
    for (double width = 2 * reach; width > 0; width -= reach / 4)
        canvas.stroke(colour.alpha(0.16), width);
    canvas.stroke(colour.light(0.6), reach / 3);
}

void ring(Canvas& canvas, Box box, const Layer& layer)
{
    const double reach = layer.number(box.side() / 12);
    shine(canvas.oval(box.inset(reach)), layer.colour(kGold), reach);
}

void halo(Canvas& canvas, Box box, const Layer& layer)
{
    const double reach = layer.number(10);
    shine(canvas.rect(box.inset(reach), 12), layer.colour(kGold), reach);
}

void slash(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kBlue);
    canvas.shape("M78 3 C-18 14 -18 86 78 97 C14 76 14 24 78 3Z", box).fillAcross({colour, colour.alpha(0.1)});
    canvas.shape("M66 7 C-10 20 -10 80 66 93 C4 74 4 26 66 7Z", box).fillAcross({kWhite, colour.light(0.5).alpha(0.3)});
}

void burst(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kGold);
    const int points = 2 * static_cast<int>(layer.number(10));
    Scatter scatter(3);
    cairo_new_path(canvas.cairo());
    for (int i = 0; i < points; ++i) {
        const double reach = i % 2 ? 0.2 : scatter.between(0.36, 0.5);
        const double angle = kTurn * i / points;
        cairo_line_to(canvas.cairo(), box.cx() + std::sin(angle) * reach * box.w,
                      box.cy() - std::cos(angle) * reach * box.h);
    }
    canvas.fillOutwards({kWhite, colour.light(0.3), colour.alpha(0.8)});
}

void runes(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kBlue);
    const double reach = box.side() / 40;
    drawGlow(canvas, box, colour.alpha(0.35));
    shine(canvas.oval(box.inset(reach)), colour, reach);
    shine(canvas.shape("O50 50 39 39 M50 11 89 50 50 89 11 50Z M22.5 22.5 77.5 22.5 77.5 77.5 22.5 77.5Z O50 50 12 12",
                       box),
          colour, reach * 0.7);
}

// An SVG file, named from the folder of the file that holds the recipe.
std::string svgText(const Layer& layer)
{
    const std::string& source = layer.place.file;
    try {
        return Packer::read(source.substr(0, source.rfind('/') + 1) + layer.text);
    } catch (const Error&) {
        fail(layer.place, "there is no {} beside this file", layer.text);
    }
}

void svg(Canvas& canvas, Box box, const Layer& layer)
{
    const std::string text = svgText(layer);
    // The SVG library and the object pools beneath it share caches between handles, guarded by atomics of their own
    // that the thread sanitizer cannot see: the packer's threads draw their SVG files one at a time.
    static std::mutex drawingOne;
    const std::scoped_lock lock(drawingOne);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr), g_object_unref);
    const RsvgRectangle viewport{box.x, box.y, box.w, box.h};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.cairo(), &viewport, nullptr))
        fail(layer.place, "{} is not an SVG drawing", layer.text);
}

} // namespace

void drawGlow(Canvas& canvas, Box box, Colour colour)
{
    canvas.oval(box).fillOutwards(
        {colour.light(0.6), colour.alpha(0.72), colour.alpha(0.36), colour.alpha(0.11), colour.alpha(0)});
}

void drawRays(Canvas& canvas, Box box, Colour colour, int count)
{
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        cairo_move_to(cr, box.cx(), box.cy());
        for (const double edge : {-0.22, 0.22}) {
            const double angle = kTurn * (i + edge) / count;
            cairo_line_to(cr, box.cx() + std::sin(angle) * box.w, box.cy() - std::cos(angle) * box.h);
        }
    }
    canvas.inside([&] { canvas.oval(box).fillOutwards({colour.light(0.5), colour.alpha(0.55), colour.alpha(0)}); });
}

void drawSpark(Canvas& canvas, Box box, Colour colour)
{
    drawGlow(canvas, box.part(0.2, 0.2, 0.6, 0.6), colour.alpha(0.8));
    canvas.shape("M50 0 Q54 46 100 50 Q54 54 50 100 Q46 54 0 50 Q46 46 50 0Z", box).fillOutwards({kWhite, colour});
}

void addPaints(Kit& kit)
{
    kit["blank"] = {[](Canvas&, Box, const Layer&) {}, 8, 8};
    kit["fill"] = {fill, 32, 32, 0, std::string(kPaintWords) + " round="};
    kit["disc"] = {disc, 64, 64, 0, kPaintWords};
    kit["path"] = {path, 100, 100, 0, kPaintWords, checkOutline};
    kit["svg"] = {svg, 100, 100, 0, "", svgText};

    kit["glow"] = {[](Canvas& c, Box box, const Layer& layer) { drawGlow(c, box, layer.colour(kGold)); }, 128, 128};
    kit["spark"] = {[](Canvas& c, Box box, const Layer& layer) { drawSpark(c, box, layer.colour(kGold)); }, 64, 64};
    kit["rays"] = {[](Canvas& c, Box box, const Layer& layer) {
                       drawRays(c, box, layer.colour(kGold), static_cast<int>(layer.number(12)));
                   },
                   256, 256};
    kit["shadow"] = {[](Canvas& c, Box box, const Layer& layer) {
                         const Colour colour = layer.colour(kBlack.alpha(0.6));
                         c.oval(box).fillOutwards({colour, colour.alpha(0.9), colour.alpha(0.6), colour.alpha(0)});
                     },
                     128, 40};
    kit["ring"] = {ring, 128, 128};
    kit["halo"] = {halo, 140, 140, 26};
    kit["slash"] = {slash, 128, 160};
    kit["burst"] = {burst, 128, 128};
    kit["runes"] = {runes, 200, 200};
}

} // namespace pack
