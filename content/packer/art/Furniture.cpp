// What screens are furnished with: panels, frames, buttons, tabs, bars and ribbons.
#include "content/packer/art/Kit.h"

#include <algorithm>

namespace pack {
namespace {

constexpr std::string_view kDiamond = "M50 0 100 50 50 100 0 50Z";

Canvas::Colours metal(Colour colour)
{
    return {colour.light(0.55), colour, colour.dark(0.38)};
}

// A band of polished metal along the current shape.
void trim(Canvas& canvas, Colour colour, double width)
{
    canvas.stroke(kInk, width + 3).strokeDown(metal(colour), width);
}

void stud(Canvas& canvas, double x, double y, double size, Colour colour)
{
    canvas.shape(kDiamond, Box::around(x, y, size, size)).stroke(kInk, 3).fillDown(metal(colour.light(0.15)));
}

void cornerStuds(Canvas& canvas, Box box, double size, Colour colour)
{
    for (const double x : {box.x, box.right()})
        for (const double y : {box.y, box.bottom()})
            stud(canvas, x, y, size, colour);
}

void panel(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour body = layer.colour(kNight);
    const Colour edge = layer.colour(kGold.dark(0.12), 1);
    canvas.rect(box.inset(5), 12).fill(body.lifted(0));
    canvas.rect(box.inset(9), 9).stroke(kInk.alpha(0.3), 7);
    trim(canvas.rect(box.inset(5), 12), edge, 4);
    if (box.side() < 80)
        return;
    canvas.rect(box.inset(14), 5).stroke(edge.alpha(0.3), 1.5);
    cornerStuds(canvas, box.inset(10), 16, edge);
}

void paper(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour body = layer.colour(kParchment);
    canvas.rect(box.inset(2), 10).fill(body.lifted(0));
    canvas.inside([&] {
        for (const double width : {30, 22, 14, 7})
            canvas.rect(box.inset(2), 10).stroke(kWood.alpha(0.09), width);
    });
    canvas.rect(box.inset(2), 10).stroke(kWood.dark(0.4), 3);
}

void plate(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour body = layer.colour(kSlate);
    canvas.rect(box.inset(1.5), 11).fillDown({body.lifted(1), body.lifted(-2)}).stroke(kInk, 2.5);
    canvas.rect(box.inset(4), 8.5).strokeDown({layer.colour(body.light(0.4), 1), layer.colour(body.dark(0.1), 1)}, 2);
}

void well(Canvas& canvas, Box box, const Layer& layer)
{
    const double radius = layer.option("round", 10.0);
    canvas.rect(box.inset(1), radius).fill(layer.colour(kNight.dark(0.55).alpha(0.88)));
    canvas.inside([&] { canvas.rect(box.inset(-1).moved(0, 2), radius).stroke(kBlack.alpha(0.3), 7); });
    canvas.rect(box.inset(1), radius).strokeDown({kInk, kSlate.light(0.1)}, 1.5);
}

void page(Canvas& canvas, Box box, const Layer& layer)
{
    constexpr double kPitch = 64;
    const Colour body = layer.colour(kNight);
    canvas.rect(box).fill(body.lifted(-2));
    canvas.inside([&] {
        for (double y = box.y; y < box.bottom(); y += kPitch)
            for (double x = box.x; x < box.right(); x += kPitch)
                canvas.shape(kDiamond, {x, y, kPitch, kPitch}).fill(body.lifted(-1));
    });
}

void strip(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour body = layer.colour(kInk.alpha(0.8));
    const Colour edge = layer.colour(kGold, 1);
    canvas.rect(box).fillAcross({body.alpha(0), body, body, body, body, body.alpha(0)});
    for (const double y : {box.y, box.bottom() - 2})
        canvas.rect({box.x, y, box.w, 2}).fillAcross({edge.alpha(0), edge, edge.alpha(0)});
}

void beam(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour body = layer.colour(kNight);
    canvas.rect(box).fillDown({body.lifted(3), body.lifted(-2)});
    for (const double y : {box.y + 1, box.bottom() - 5})
        canvas.rect({box.x - 4, y, box.w + 8, 4}).stroke(kInk, 2).fillDown(metal(layer.colour(kGold.dark(0.12), 1)));
}

// Open in the middle: at 140 by 140 it surrounds a picture of 100 by 100. The number adds gems to its top edge.
void frame(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kSteel);
    const double unit = std::min(box.side() / 140, 1.0);
    const Box band = box.inset(17 * unit);
    const double radius = layer.has("oval") ? band.side() : 10 * unit;
    canvas.rect(band.inset(5 * unit), radius / 2 + (layer.has("oval") ? radius : 0)).stroke(kInk.alpha(0.3), 6 * unit);
    trim(canvas.rect(band, radius), colour, 8 * unit);
    canvas.rect(band.inset(-1.5 * unit), radius).strokeDown({kWhite.alpha(0.6), kWhite.alpha(0.05)}, 1.5 * unit);

    if (layer.has("notched"))
        for (const double x : {band.x, band.right()})
            trim(canvas.circle(x, band.cy(), 9 * unit).fill(colour.dark(0.55)), colour, 4 * unit);
    if (!layer.has("oval"))
        cornerStuds(canvas, band.inset(2 * unit), 17 * unit, colour);
    const int gems = static_cast<int>(layer.number(0));
    for (int i = 0; i < gems; ++i)
        stud(canvas, band.cx() + (i - (gems - 1) / 2.0) * 16 * unit, band.y - unit, 16 * unit, colour.light(0.45));
}

// The face of anything that can be pressed: it stands on a darker lip, and sinks onto it.
void raised(Canvas& canvas, Box box, Colour colour, double radius, bool pressed)
{
    const double lip = std::min(5.0, box.h / 10);
    const Box whole = box.inset(2);
    const Box face{whole.x, whole.y + (pressed ? lip : 0), whole.w, whole.h - lip};
    const Colour body = pressed ? colour.dark(0.18) : colour;
    canvas.rect(pressed ? face : whole, radius).stroke(kInk, 4).fill(body.dark(0.5));
    canvas.rect(face, radius).fillDown({body.light(0.22), body, body.dark(0.18)});
    canvas.inside([&] { canvas.rect(face.part(0, 0, 1, 0.46).inset(-1)).fill(kWhite.alpha(0.1)); });
    canvas.rect(face.inset(1.5), radius - 1.5).strokeDown({body.light(0.7), body.alpha(0.3)}, 2);
}

void button(Canvas& canvas, Box box, const Layer& layer)
{
    raised(canvas, box, layer.colour(kGold.dark(0.08)), layer.option("round", 13.0), layer.has("pressed"));
}

void medal(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour body = layer.colour(kSlate).dark(layer.has("pressed") ? 0.25 : 0);
    const double width = std::clamp(box.side() / 16, 2.0, 7.0);
    const Box round = box.square().inset(width / 2 + 2);
    canvas.oval(round).fillDown({body.light(0.2), body.dark(0.35)});
    canvas.oval(round.part(0.14, 0.05, 0.72, 0.45)).fillDown({kWhite.alpha(0.25), kWhite.alpha(0)});
    trim(canvas.oval(round), layer.colour(kGold.dark(0.08), 1), width);
}

void tab(Canvas& canvas, Box box, const Layer& layer)
{
    const bool on = layer.has("on");
    const Colour body = layer.colour(on ? kGold.dark(0.12) : kSlate.dark(0.1));
    const Box leaf{box.x + 2, box.y + (on ? 2 : 7), box.w - 4, box.h + 20};
    canvas.rect(box).inside([&] {
        canvas.rect(leaf, 14).stroke(kInk, 4).fillDown({body.light(0.2), body.dark(0.1), body.dark(0.5)});
        canvas.rect(leaf.inset(1.5), 12.5).strokeDown({body.light(0.65), body.alpha(0)}, 2);
    });
}

void bar(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kGreen);
    canvas.rect(box, 6).fillDown({colour.light(0.35), colour, colour.dark(0.28)});
    canvas.rect({box.x + 3, box.y + box.h * 0.14, box.w - 6, box.h * 0.22}, 3).fill(kWhite.alpha(0.35));
}

void track(Canvas& canvas, Box box, const Layer& layer)
{
    canvas.rect(box.inset(1), 8).fillDown({kInk.dark(0.5), kNight}).stroke(kInk, 2);
    canvas.rect(box.inset(1.5), 8).strokeDown(metal(layer.colour(kSlate.light(0.15))), 1.5);
}

void ribbon(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kRed.dark(0.15));
    const Box all = box.inset(2);
    const double tail = std::min(all.h * 0.8, all.w / 5);
    for (const double side : {1, -1}) {
        const Box end{side > 0 ? all.x : all.right(), all.y + all.h * 0.24, side * tail, all.h * 0.76};
        canvas.shape("M0 0 100 0 100 100 0 100 32 50Z", end)
            .stroke(kInk, 4)
            .fillDown({colour.dark(0.15), colour.dark(0.4)});
        canvas.shape("M62 72 100 72 100 100Z", end).fill(colour.dark(0.7));
    }
    const Box band{all.x + tail * 0.62, all.y, all.w - tail * 1.24, all.h * 0.8};
    canvas.rect(band, 3).stroke(kInk, 4).fillDown({colour.light(0.18), colour, colour.dark(0.22)});
    for (const double y : {band.y + 3, band.bottom() - 5})
        canvas.rect({band.x, y, band.w, 2}).fill(layer.colour(kGold, 1));
}

void badge(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kRed);
    canvas.rect(box.inset(3), box.side())
        .stroke(kInk, 5)
        .fillDown({colour.light(0.25), colour.dark(0.2)})
        .stroke(kCream, 2);
}

void bubble(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kCream);
    const double drop = layer.has("tail") ? 16 : 0;
    const Box body{box.x + 2, box.y + 2, box.w - 4, box.h - 4 - drop};
    const Box tail{body.x + 20, body.bottom() - 3, 22, drop + 3};
    constexpr std::string_view kTail = "M0 0 100 0 15 100Z";
    if (drop > 0)
        canvas.shape(kTail, tail).stroke(kInk, 4);
    canvas.rect(body, 16).stroke(kInk, 4).fill(colour);
    if (drop > 0)
        canvas.shape(kTail, tail).fill(colour);
}

void divider(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kGold);
    canvas.rect(Box::around(box.cx(), box.cy(), box.w, 2))
        .fillAcross({colour.alpha(0), colour, colour, colour.alpha(0)});
    if (box.h >= 10)
        stud(canvas, box.cx(), box.cy(), std::min(box.h - 3, 13.0), colour);
}

void pedestal(Canvas& canvas, Box box, const Layer& layer)
{
    const Colour colour = layer.colour(kStone);
    const Box all = box.inset(2);
    canvas.shape("M0 36 0 64 C0 112 100 112 100 64 L100 36Z", all).stroke(kInk, 4);
    canvas.fillAcross({colour.dark(0.5), colour.dark(0.2), colour.dark(0.55)});
    canvas.oval(all.part(0, 0, 1, 0.72)).stroke(kInk, 4).fillDown({colour, colour.light(0.3)});
    canvas.oval(all.part(0.1, 0.09, 0.8, 0.52)).stroke(layer.colour(kGold, 1), 2.5);
}

} // namespace

void drawTile(Canvas& canvas, Box box, Colour colour, double radius)
{
    canvas.rect(box, radius).fillDown({colour.dark(0.3), colour.dark(0.62)});
    canvas.inside([&] {
        canvas.oval(box.inset(-box.side() * 0.1)).fillOutwards({colour.light(0.25), colour.alpha(0)});
    });
}

void addFurniture(Kit& kit)
{
    kit["panel"] = {panel, 128, 128, 28};
    kit["paper"] = {paper, 128, 128, 24};
    kit["plate"] = {plate, 96, 96, 16};
    kit["well"] = {well, 64, 64, 14, "round="};
    kit["page"] = {page, 640, 1136};
    kit["strip"] = {strip, 400, 44};
    kit["beam"] = {beam, 640, 80, 8};
    kit["frame"] = {frame, 140, 140, 34, "oval notched"};
    kit["tile"] = {[](Canvas& c, Box box, const Layer& layer) {
                       drawTile(c, box, layer.colour(kSlate), layer.option("round", 6.0));
                   },
                   100, 100, 0, "round="};
    kit["button"] = {button, 180, 64, 20, "pressed round="};
    kit["medal"] = {medal, 84, 84, 0, "pressed"};
    kit["tab"] = {tab, 140, 56, 22, "on"};
    kit["bar"] = {bar, 200, 18, 7};
    kit["track"] = {track, 206, 24, 10};
    kit["ribbon"] = {ribbon, 400, 72};
    kit["badge"] = {badge, 30, 30, 14};
    kit["bubble"] = {bubble, 160, 100, 44, "tail"};
    kit["divider"] = {divider, 400, 16};
    kit["pedestal"] = {pedestal, 200, 80};
}

} // namespace pack
