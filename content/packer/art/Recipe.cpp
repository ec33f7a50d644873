/*
 * Parses a recipe into layers and paints them over one another. The constructor splits the text at
 * '|', settles the picture's size, looks each layer up in the kit and has parseLayer and boxOf
 * work out its words and its box, while building the key by which equal pictures are known. draw
 * then runs the steps in order, the first at the bottom. The values of turn, tint and alpha are
 * converted only in drawStep, so a wrong one shows up when the picture is drawn.
 */
#include "content/packer/art/Recipe.h"

#include <algorithm>
#include <numbers>

namespace pack {
namespace {

constexpr int kLongestSide = 2040;
constexpr std::string_view kCommonWords = "at= size= inset= alpha= turn= tint= flip dim drained";

// Blanks on both sides make only whole words match, so "di" is not found in "dim". Options are
// looked up with their "=", which keeps "turn" without a value from passing.
bool takes(const LayerKind& kind, const std::string& word)
{
    return fmt::format(" {} {} ", kCommonWords, kind.words).find(' ' + word + ' ') != std::string::npos;
}

// The order of the tests decides what an ambiguous word means. For a kind that needs a text, a
// bare red is still a colour and a bare 12 a number; in quotes either becomes the text. Any other
// unknown word is taken as the text only once, and a second one fails.
Layer parseLayer(const Place& place, const LayerKind& kind, const std::vector<std::string>& words)
{
    Layer layer;
    layer.place = place;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const size_t equals = word.find('=');
        const bool wantsText = kind.resolve && layer.text.empty();
        if (wantsText && word.size() > 1 && word.front() == '"' && word.back() == '"')
            layer.text = word.substr(1, word.size() - 2);
        else if (equals != std::string::npos && takes(kind, word.substr(0, equals + 1)))
            layer.options[word.substr(0, equals)] = word.substr(equals + 1);
        else if (const auto colour = findColour(word))
            layer.colours.push_back(*colour);
        else if (isNumber(word))
            layer.numbers.push_back(toNumber(place, word));
        else if (takes(kind, word))
            layer.words.push_back(word);
        else if (wantsText)
            layer.text = word;
        else
            fail(place, "{} is no colour and nothing that \"{}\" takes ({} {})", word, words[0], kind.words,
                 kCommonWords);
    }
    if (kind.resolve && layer.text.empty())
        fail(place, "\"{}\" needs a text or a name", words[0]);
    return layer;
}

// Pixels, or with "%" a share of the whole.
double lengthOf(const Place& place, std::string_view word, double whole)
{
    return word.ends_with('%') ? toNumber(place, word.substr(0, word.size() - 1)) * whole / 100 : toNumber(place, word);
}

// A single number serves for both: "size=50%" in a 200 by 100 box gives 100 and 50, as each half
// is measured against its own side.
std::pair<double, double> pairOf(const Place& place, const std::string& text, char separator, Box whole)
{
    const std::vector<std::string> two = split(text, separator);
    if (two.empty() || two.size() > 2)
        fail(place, "\"{}\" should be two numbers around '{}'", text, separator);
    return {lengthOf(place, two.front(), whole.w), lengthOf(place, two.back(), whole.h)};
}

std::pair<int, int> sizeOf(const Place& place, const std::string& text)
{
    const auto [width, height] = pairOf(place, text, 'x', {});
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
        fail(place, "a picture's sides run from 1 to {}", kLongestSide);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// "at" places the centre, not a corner: "at=25%,50%" in a 200 by 100 picture puts it at 50, 50.
// The inset is taken off last, from the size already chosen.
Box boxOf(const Layer& layer, Box whole)
{
    std::pair centre{whole.cx(), whole.cy()};
    std::pair size{whole.w, whole.h};
    if (const auto at = layer.options.find("at"); at != layer.options.end())
        centre = pairOf(layer.place, at->second, ',', whole);
    if (const auto given = layer.options.find("size"); given != layer.options.end())
        size = pairOf(layer.place, given->second, 'x', whole);
    const Box box = Box::around(centre.first, centre.second, size.first, size.second).inset(layer.option("inset", 0.0));
    if (box.side() <= 0)
        fail(layer.place, "a layer has no room left");
    return box;
}

// Lays a colour over what the current group holds, keeping the group's own outline.
void wash(cairo_t* cr, cairo_operator_t blend, Colour colour)
{
    // Expects an open group and leaves a new one open in its place, so that washes can follow one
    // another and drawStep still has a group to pop.
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_set_operator(cr, blend);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_paint(cr);
    // DEST_IN keeps the result only as far as the old drawing was opaque, which cuts away the
    // black and the colour outside its outline. The operator is forgotten when the group is
    // popped.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_pattern_destroy(drawn);
}

} // namespace

bool Layer::has(std::string_view word) const
{
    return std::ranges::find(words, word) != words.end();
}

double Layer::option(const std::string& name, double otherwise) const
{
    const auto found = options.find(name);
    return found == options.end() ? otherwise : toNumber(place, found->second);
}

Colour Layer::option(const std::string& name, Colour otherwise) const
{
    const auto found = options.find(name);
    if (found == options.end())
        return otherwise;
    const auto colour = findColour(found->second);
    if (!colour)
        fail(place, "\"{}\" is not a colour", found->second);
    return *colour;
}

// A size from the caller comes first, then one at the start of the text, then the kind's own. A
// size in the text is removed even when the caller's wins, or it would be taken for a layer's
// name.
Recipe::Recipe(const Kit& kit, const Place& place, std::string_view text, int width, int height)
    : width_(width), height_(height)
{
    for (const std::string& part : split(text, '|')) {
        std::vector<std::string> words = split(part);
        if (steps_.empty() && words.size() > 1 && isNumber(words[0].substr(0, 1))) {
            if (width_ == 0)
                std::tie(width_, height_) = sizeOf(place, words[0]);
            words.erase(words.begin());
        }

        const auto found = kit.find(words[0]);
        if (found == kit.end())
            fail(place, "the kit has no layer \"{}\"", words[0]);
        const LayerKind& kind = found->second;
        if (width_ == 0) {
            width_ = kind.width;
            height_ = kind.height;
        }
        // The middle keeps at least one pixel to stretch: with a shorter side of 10, a border of 6
        // is cut to (10 - 1) / 2 = 4, leaving 2.
        if (steps_.empty())
            border_ = std::min(kind.border, (std::min(width_, height_) - 1) / 2);

        const Layer layer = parseLayer(place, kind, words);
        steps_.push_back({kind, layer, boxOf(layer, {0, 0, double(width_), double(height_)})});
        // Words are joined by single blanks and the size is added only at the end, so neither
        // spacing nor writing out the default size makes a different key.
        for (const std::string& word : words)
            key_ += word + ' ';
        // The kind's definition, or what its text resolves to, goes in as well: when the kit
        // changes, the key changes though the recipe reads the same.
        key_ += (kind.resolve ? kind.resolve(layer) : kind.definition) + '|';
    }
    if (steps_.empty())
        fail(place, "the recipe is missing");
    key_ += fmt::format("{}x{}", width_, height_);
}

Canvas Recipe::draw() const
{
    Canvas canvas(width_, height_);
    for (const Step& step : steps_)
        canvas.apart([&] { drawStep(canvas, step); });
    return canvas;
}

void Recipe::drawStep(Canvas& canvas, const Step& step)
{
    const Layer& layer = step.layer;
    cairo_t* cr = canvas.cairo();
    // A path outlives the saved state, and a drawing that fills what it finds would fill the layer below's too.
    cairo_new_path(cr);
    cairo_push_group(cr);
    canvas.apart([&] {
        // Cairo applies the last transformation first: the box's centre moves to the origin, the
        // layer is flipped, then turned, then moved back. With the centre at x 50, a flip takes 40
        // to 60.
        cairo_translate(cr, step.box.cx(), step.box.cy());
        cairo_rotate(cr, layer.option("turn", 0.0) * std::numbers::pi / 180);
        cairo_scale(cr, layer.has("flip") ? -1 : 1, 1);
        cairo_translate(cr, -step.box.cx(), -step.box.cy());
        step.kind.draw(canvas, step.box, layer);
    });

    // White has no saturation, so this leaves greys of the same brightness. It runs before the
    // tint, which would otherwise lose its colour too.
    if (layer.has("drained"))
        wash(cr, CAIRO_OPERATOR_HSL_SATURATION, kWhite);
    if (layer.has("dim"))
        wash(cr, CAIRO_OPERATOR_OVER, kInk.alpha(0.35));
    // Without this test a layer with no tint would be painted over in opaque white. The tint's
    // opacity sets its strength: "red/40" covers by 40 percent.
    if (layer.options.contains("tint"))
        wash(cr, CAIRO_OPERATOR_OVER, layer.option("tint", kWhite));
    // Fading the finished group as a whole keeps overlapping shapes within the layer from showing
    // through each other.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, layer.option("alpha", 1.0));
}

} // namespace pack
