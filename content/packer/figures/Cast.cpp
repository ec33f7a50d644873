// The ".figures" files: each line becomes a skeleton, a head picture, perhaps a card, and a name for recipes.
#include "content/packer/Steps.h"
#include "content/packer/art/Kit.h"
#include "content/packer/figures/Figure.h"

namespace pack {
namespace {

using Cast = std::map<std::string, Figure>;

// Filled with the backdrop first, then the figure's name.
constexpr const char* kCardRecipe =
    "512x720 {} | rays cream/75 14 at=50%,52% size=150%x110% | shadow at=50%,88% size=62%x9% | "
    "figure {} at=50%,53% size=88%x72% | frame gold inset=-10";

// An empty answer stands for no pose, which keyOfFigure lets pass unchecked.
std::string poseOf(const Layer& layer)
{
    return layer.options.contains("pose") ? layer.options.at("pose") : "";
}

// The layers share the cast instead of copying it, so they also find figures that packFigures()
// adds after this call.
void addFigureLayers(Kit& kit, const std::shared_ptr<const Cast>& cast)
{
    // Stops at an unknown figure or pose; the drawing functions below rely on that when they use
    // at().
    const auto keyOfFigure = [cast](const Layer& layer) {
        const auto found = cast->find(layer.text);
        if (found == cast->end())
            fail(layer.place, "there is no figure \"{}\"", layer.text);
        if (!poseOf(layer).empty() && !found->second.hasPose(poseOf(layer)))
            fail(layer.place, "there is no pose \"{}\"", poseOf(layer));
        return found->second.key();
    };
    const auto figure = [cast](Canvas& canvas, Box box, const Layer& layer) {
        cast->at(layer.text).drawStanding(canvas, box, poseOf(layer));
    };
    const auto portrait = [cast](Canvas& canvas, Box box, const Layer& layer) {
        const Figure& sitter = cast->at(layer.text);
        // A colour in the recipe takes the place of the sitter's own, which is only the fallback.
        drawTile(canvas, box, layer.colour(sitter.mainColour().mix(kSlate, 0.35)), 4);
        sitter.drawPortrait(canvas, box);
    };
    kit["figure"] = {figure, 220, 240, 0, "pose=", keyOfFigure};
    kit["portrait"] = {portrait, 100, 100, 0, "", keyOfFigure};
}

} // namespace

void packFigures(Packer& packer, Pictures& pictures)
{
    const auto cast = std::make_shared<Cast>();
    addFigureLayers(pictures.kit(), cast);

    const Rig rig = Rig::read(packer);
    const std::string version = packer.versionOf("figures");
    packer.forEachLine(".figures", [&](const Line& line) {
        const Figure figure(line, rig, pictures.drawings(), version);
        figure.pack(packer, pictures);
        // Entered before its pictures are declared, because their recipes look the figure up by
        // name.
        cast->emplace(figure.name(), figure);

        // Figure 7 becomes hicon0007 and, if it has a backdrop, also card/card007.
        pictures.declare(line.place, fmt::format("hicon{:04}", figure.number()), "portrait " + figure.name());
        if (!figure.cardBackdrop().empty())
            pictures.declare(line.place, fmt::format("card/card{:03}", figure.number()),
                             fmt::format(kCardRecipe, figure.cardBackdrop(), figure.name()));
    });
}

} // namespace pack
