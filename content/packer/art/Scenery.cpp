// What landscapes are made of. Ridges and strewn things wrap around at the sides, so a backdrop can scroll for ever.
#include "content/packer/art/Kit.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

// Heights are given in percent of the box, from its top.
double heightAt(Box box, const Layer& layer, const char* option, double otherwise)
{
    // The fallback is a percentage too, and the result is in canvas units: in a box at y 40 that
    // is 300 high, from=20 answers 40 + 60 = 100.
    return box.y + box.h * layer.option(option, otherwise) / 100;
}

// Hills or peaks whose crest wanders between two heights, filled down to the bottom. The number counts the summits.
void ridge(Canvas& canvas, Box box, const Layer& layer)
{
    const double top = heightAt(box, layer, "from", 0);
    const double foot = heightAt(box, layer, "to", 30);
    const int summits = std::max(static_cast<int>(layer.number(3)), 1);
    const double step = box.w / (2 * summits);
    // The share of a step by which the curve runs level at either end. At 0.5 the slopes join in
    // soft waves; at 0.08 they are nearly straight and meet in a barely rounded point.
    const double round = layer.has("peaks") ? 0.08 : 0.5;
    Scatter scatter(static_cast<uint32_t>(layer.option("seed", top) + summits));

    std::vector<double> heights;
    // Odd entries are summits and lie near the top, even ones are valleys near the foot. With a
    // top of 0 and a foot of 90, summits fall between 0 and 40.5 and valleys between 58.5 and 90.
    for (int i = 0; i < 2 * summits; ++i)
        heights.push_back(std::lerp(top, foot, i % 2 ? scatter.between(0, 0.45) : scatter.between(0.65, 1)));
    // The index one past the end answers the first height again, so the crest leaves on the right
    // at the height at which it came in on the left.
    const auto height = [&](size_t i) { return heights[i % heights.size()]; };

    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    cairo_move_to(cr, box.x, box.bottom());
    cairo_line_to(cr, box.x, height(0));
    for (size_t i = 0; i < heights.size(); ++i) {
        const double x = box.x + step * static_cast<double>(i);
        cairo_curve_to(cr, x + step * round, height(i), x + step * (1 - round), height(i + 1), x + step, height(i + 1));
    }
    cairo_line_to(cr, box.right(), box.bottom());
    canvas.fillDown(layer.colours);
    if (!layer.has("peaks"))
        return;

    canvas.inside([&] {
        for (size_t i = 1; i < heights.size(); i += 2) {
            const Box flank{box.x + step * static_cast<double>(i), height(i), step, (foot - height(i)) * 1.5};
            canvas.shape("M0 -20 100 -20 100 70 30 100 8 62 20 40 0 0Z", flank)
                .fillDown({kInk.alpha(0.2), kInk.alpha(0)});
        }
    });
}

// Flagstones that widen towards the viewer. The number counts their rows.
void paving(Canvas& canvas, Box box, const Layer& layer)
{
    const double top = heightAt(box, layer, "from", 0);
    const double depth = heightAt(box, layer, "to", 100) - top;
    const int rows = std::max(static_cast<int>(layer.number(10)), 1);
    // The power squeezes the far rows: of 10 rows the first takes about 4% of the depth and the
    // last about 14%. In a wall the rows are equally high.
    const auto edge = [&](int row) { return top + depth * std::pow(double(row) / rows, layer.has("wall") ? 1 : 1.45); };
    Scatter scatter(7);
    canvas.rect({box.x, top, box.w, depth}).fill(layer.colour(kStone).dark(0.22));
    for (int row = 0; row < rows; ++row) {
        const double height = edge(row + 1) - edge(row);
        // Taller rows get fewer, wider stones: across 640, a row 20 high has 9 and a row 100 high
        // has 3.
        const int stones = std::max(static_cast<int>(box.w / (40 + height * 1.3)), 1);
        const double width = box.w / stones;
        const double shift = scatter.between(0.2, 0.8);
        for (int i = 0; i < stones; ++i) {
            const Colour colour = layer.colour(kStone).dark(scatter.between(0, 0.09));
            // The shift pushes the row's last stone over the right side; the copy one box width to
            // the left fills the gap that opens there, in the same colour.
            for (const double wrap : {0.0, -box.w})
                canvas.rect(Box{box.x + wrap + (i + shift) * width, edge(row), width, height}.inset(1.5), 5)
                    .fill(colour);
        }
    }
}

// Copies of a drawing, standing between two heights; the nearer, the larger.
void strew(Canvas& canvas, Box box, const Layer& layer, const Drawing& drawing)
{
    const int count = std::max(static_cast<int>(layer.number(8)), 1);
    const double top = heightAt(box, layer, "from", 0);
    const double foot = heightAt(box, layer, "to", 100);
    const double tall = box.h * layer.option("tall", 10.0) / 100;
    // At 0 the copies are equally tall and equally spaced, but how far down each one stands is
    // still left to chance.
    const double chance = layer.has("evenly") ? 0 : 1;
    Scatter scatter(static_cast<uint32_t>(layer.option("seed", foot) + count));

    std::vector<Box> places;
    for (int i = 0; i < count; ++i) {
        const double nearness = scatter.between(0, 1);
        // The farthest copies get 55 to 70% of the full height, the nearest 85 to 100%.
        const double height = tall * (1 - chance * (0.3 * (1 - nearness) + scatter.between(0, 0.15)));
        const double width = height * drawing.bounds().w / drawing.bounds().h;
        const double x = box.x + box.w * (i + 0.5 + chance * scatter.between(-0.4, 0.4)) / count;
        // A copy that hangs over one side is repeated one box width away, where the rest of it
        // shows; placements wholly outside the box are dropped.
        for (const double wrap : {-box.w, 0.0, box.w})
            if (std::abs(x + wrap - box.cx()) < (box.w + width) / 2)
                places.push_back({x + wrap - width / 2, std::lerp(top, foot, nearness) - height, width, height});
    }
    std::ranges::stable_sort(places, {}, &Box::bottom);
    for (const Box& place : places)
        drawing.drawStanding(canvas, place, drawing.inOrder(layer.colours));
}

} // namespace

// The kit's functions hold the drawings by reference, so these must outlive the kit.
void addScenery(Kit& kit, const Drawings& drawings)
{
    // Refuses unknown names, and drawings without height because strew() divides by it. The
    // drawing functions below rely on this check when they use at().
    const auto keyOfDrawing = [&drawings](const Layer& layer) {
        const auto found = drawings.find(layer.text);
        if (found == drawings.end() || found->second.bounds().h == 0)
            fail(layer.place, "there is no drawing \"{}\"", layer.text);
        return found->second.key();
    };

    kit["ridge"] = {ridge, 640, 300, 0, "from= to= seed= peaks"};
    kit["paving"] = {paving, 640, 300, 0, "from= to= wall"};
    kit["strew"] = {
        [&drawings](Canvas& c, Box box, const Layer& layer) { strew(c, box, layer, drawings.at(layer.text)); },
        640,
        300,
        0,
        "from= to= tall= seed= evenly",
        keyOfDrawing};
    kit["draw"] = {[&drawings](Canvas& canvas, Box box, const Layer& layer) {
                       const Drawing& drawing = drawings.at(layer.text);
                       drawing.drawStanding(canvas, box, drawing.inOrder(layer.colours));
                   },
                   200,
                   200,
                   0,
                   "",
                   keyOfDrawing};
}

} // namespace pack
