#include "content/packer/figures/Figure.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace pack {
namespace {

// Pixels to the point: the hero screens show figures well above their battle size.
constexpr double kDensity = 1.6;
constexpr double kPortraitSpan = 108; // points of the head's space that a portrait shows
constexpr Colour kFarSide = Colour::hex(0xd4ccdc);

bool contains(const std::vector<std::string>& words, const std::string& word)
{
    return std::ranges::find(words, word) != words.end();
}

} // namespace

Rig Rig::read(const Packer& packer)
{
    // Starts with a nameless variant, which applies to every figure. Lines before a file's first
    // "variant" go there, as the index returns to 0 for each file.
    Rig rig{{Variant{}}};
    for (const std::string& source : packer.sources(".rig")) {
        size_t current = 0;
        for (const Line& line : splitLines(source, Packer::read(source))) {
            if (const std::vector<std::string> words = split(line.text); words[0] == "variant") {
                current = rig.variants.size();
                rig.variants.push_back({{words.begin() + 1, words.end()}, {}});
            } else {
                std::ranges::move(expandSubject(line), std::back_inserter(rig.variants[current].lines));
            }
        }
    }
    return rig;
}

Figure::Figure(const Line& line, const Rig& rig, const Drawings& wardrobe, const std::string& version)
    : place_(line.place), wardrobe_(wardrobe), version_(version), key_(version + line.text)
{
    for (const std::string& text : split(line.text, '|')) {
        const std::vector<std::string> words = split(text);
        if (words.size() < 2)
            fail(place_, "a figure needs a name and a number, and a skin a name and what it changes");
        const bool isSkin = !looks_.empty();
        // A skin starts as a copy of the first look, so it names only what differs: in "knight 12
        // plumed cloth=red | night cloth=blue" the skin night stays plumed and changes the cloth.
        Look look = isSkin ? looks_[0] : Look{};
        look.skin = isSkin ? words[0] : "default";
        if (!isSkin) {
            name_ = words[0];
            number_ = static_cast<int>(toNumber(place_, words[1]));
        }
        readWords(words, isSkin ? 1 : 2, look);
        looks_.push_back(look);
    }
    if (looks_.empty())
        fail(place_, "a figure needs a name and a number");
    applyRig(rig);
    checkStyles(rig);
    for (const Part& part : parts_)
        if (const Drawing* drawing = drawingOf(part, looks_[0]))
            key_ += drawing->key();
}

// A word without "=" is a style. Size and card belong to the whole figure, even when a skin gives
// them. A role has to occur in some drawing, though not necessarily in one that this figure wears.
void Figure::readWords(const std::vector<std::string>& words, size_t first, Look& look)
{
    for (const std::string& word : std::span(words).subspan(first)) {
        const size_t equals = word.find('=');
        const std::string option = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        if (equals == std::string::npos)
            look.styles.push_back(word);
        else if (option == "size")
            size_ = std::clamp(toNumber(place_, value), 0.2, 4.0);
        else if (option == "card")
            cardBackdrop_ = value;
        else if (!std::ranges::any_of(wardrobe_, [&](const auto& entry) { return entry.second.hasRole(option); }))
            fail(place_, "no drawing has the role \"{}\"", option);
        else if (const auto colour = findColour(value))
            look.colours[option] = *colour;
        else
            fail(place_, "\"{}\" is not a colour", value);
    }
}

void Figure::applyRig(const Rig& rig)
{
    // Only the first look decides, so a style that only a skin has brings in no variant of the
    // rig.
    const auto worn = [this](const std::string& style) { return contains(looks_[0].styles, style); };
    for (const Rig::Variant& variant : rig.variants) {
        if (!variant.names.empty() && std::ranges::none_of(variant.names, worn))
            continue;
        for (const Line& line : variant.lines) {
            const std::vector<std::string> words = split(line.text);
            if (words[0] != "animation" && words[0] != "poses")
                key_ += line.text;
            if (words[0] != "part" || words.size() < 4) {
                skeleton_.read(line);
                continue;
            }
            const Part part{words[1], words[2], words[3], words.back() == "shaded"};
            // A later part for the same slot takes over the earlier one's place in the list, and
            // with it the drawing order; a new slot is drawn in front.
            const auto earlier = std::ranges::find(parts_, part.slot, &Part::slot);
            (earlier == parts_.end() ? parts_.emplace_back() : *earlier) = part;
        }
    }
    // Read last, so that the size is applied to the finished rig: size=1.5 gives "bone figure root
    // scale=1.5".
    skeleton_.read({place_, fmt::format("bone figure root scale={}", size_)});
}

// Catches misspelt styles, which drawingOf() would pass over in silence.
void Figure::checkStyles(const Rig& rig) const
{
    for (const Look& look : looks_)
        for (const std::string& style : look.styles)
            if (std::ranges::none_of(parts_,
                                     [&](const Part& part) { return wardrobe_.contains(part.kind + '.' + style); }) &&
                std::ranges::none_of(rig.variants, [&](const auto& variant) { return contains(variant.names, style); }))
                fail(place_, "\"{}\" is neither a variant of the rig nor the style of one of this figure's parts",
                     style);
}

// The last style with a drawing for this part wins: for a helm with the styles horned and gold,
// helm.gold goes before helm.horned, and helm.plain serves if neither exists. Null means that the
// part is not shown.
const Drawing* Figure::drawingOf(const Part& part, const Look& look) const
{
    auto found = wardrobe_.find(part.kind + ".plain");
    for (const std::string& style : look.styles)
        if (const auto styled = wardrobe_.find(part.kind + '.' + style); styled != wardrobe_.end())
            found = styled;
    return found == wardrobe_.end() ? nullptr : &found->second;
}

Colour Figure::mainColour() const
{
    for (const char* role : {"gem", "cloth", "skin"})
        if (looks_[0].colours.contains(role))
            return looks_[0].colours.at(role);
    return kBlue;
}

void Figure::draw(Canvas& canvas, const std::string& pose) const
{
    for (const Part& part : parts_)
        if (const Drawing* drawing = drawingOf(part, looks_[0]))
            canvas.apart([&] {
                const cairo_matrix_t matrix = skeleton_.canvasMatrix(place_, part.bone, pose);
                cairo_transform(canvas.cairo(), &matrix);
                drawing->draw(canvas, looks_[0].colours);
            });
}

void Figure::drawStanding(Canvas& canvas, Box box, const std::string& pose) const
{
    Box bounds = Box::around(0, 0, 1, 1);
    for (const Part& part : parts_)
        if (const Drawing* drawing = drawingOf(part, looks_[0]))
            bounds = unite(bounds, drawing->boundsUnder(skeleton_.canvasMatrix(place_, part.bone, pose)));

    const double scale = std::min(box.w / bounds.w, box.h / bounds.h);
    const double slack = (box.w / scale - bounds.w) / 2; // spent on bringing the feet to the middle
    canvas.apart([&] {
        cairo_translate(canvas.cairo(), box.cx(), box.bottom());
        cairo_scale(canvas.cairo(), scale, scale);
        // Figure x 0 lands in the middle of the box if the slack allows it. With bounds 180 wide
        // at scale 1 in a box of 220 the slack is 20: a centre at 12 needs no shift, one at 30 is
        // shifted by -10 and touches the side. abs() keeps the limits in order should rounding put
        // the slack just below 0.
        cairo_translate(canvas.cairo(), std::clamp(bounds.cx(), -std::abs(slack), std::abs(slack)) - bounds.cx(),
                        -bounds.bottom());
        draw(canvas, pose);
    });
}

void Figure::drawPortrait(Canvas& canvas, Box box) const
{
    // Inverted, the matrix leads from the figure's space into that of the head, so the head stands
    // upright, with its origin half a side below the top of the box.
    cairo_matrix_t intoHead = skeleton_.canvasMatrix(place_, "portrait");
    cairo_matrix_invert(&intoHead);
    canvas.rect(box).inside([&] {
        cairo_translate(canvas.cairo(), box.cx(), box.y + box.side() / 2);
        cairo_scale(canvas.cairo(), box.side() / kPortraitSpan, box.side() / kPortraitSpan);
        cairo_transform(canvas.cairo(), &intoHead);
        draw(canvas, {});
    });
}

void Figure::dress(Skeleton& skeleton, const Part& part, const Look& look) const
{
    const Drawing* drawing = drawingOf(part, look);
    if (!drawing)
        return;
    // Large figures get more pixels: size 1 gives 1.6 and size 2 gives 2.4. The attachment is
    // scaled by the inverse, so density does not change how large the part appears.
    const double density = std::max(kDensity, 1.2 * size_);
    const Box bounds = drawing->bounds();
    Picture picture{{},
                    static_cast<int>(std::ceil(bounds.w * density)),
                    static_cast<int>(std::ceil(bounds.h * density)),
                    0,
                    place_};
    picture.key = fmt::format("{} {} {}", version_, density, drawing->key(look.colours));
    // Kept for later, so it holds copies of the colours and sizes; the drawing is held by pointer
    // and must still exist when this runs.
    picture.draw = [=, width = picture.width, height = picture.height, colours = look.colours] {
        Canvas canvas(width, height);
        cairo_translate(canvas.cairo(), width / 2.0, height / 2.0);
        cairo_scale(canvas.cairo(), density, density);
        cairo_translate(canvas.cairo(), -bounds.cx(), -bounds.cy());
        drawing->draw(canvas, colours);
        return canvas;
    };
    skeleton.attach(look.skin, part.slot, picture, {bounds.cx(), -bounds.cy(), 0, 1 / density, 1 / density});
}

void Figure::pack(Packer& packer, Pictures& pictures) const
{
    // Slots and skins go into a copy, so the figure's own skeleton stays as the rig left it. Slots
    // are added in the order in which draw() paints the parts.
    Skeleton dressed = skeleton_;
    for (const Part& part : parts_) {
        dressed.addSlot(place_, part.slot, part.bone, part.shaded ? kFarSide : kWhite, false);
        for (const Look& look : looks_)
            dress(dressed, part, look);
    }
    dressed.pack(packer, pictures, place_, "Role/" + name_);
}

} // namespace pack
