#include "content/packer/art/Kit.h"

#include <cmath>

namespace pack {
namespace {

// "layer NAME RECIPE": the recipe is drawn anew at whatever size the layer is given.
void defineLayer(Kit& kit, const Line& line, const std::string& name)
{
    const std::string text = line.text.substr(line.text.find(name, line.text.find(' ')) + name.size());
    const Recipe usual(kit, line.place, text);
    const auto draw = [&kit, place = line.place, text](Canvas& canvas, Box box, const Layer&) {
        const Recipe sized(kit, place, text, static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h)));
        cairo_set_source_surface(canvas.cairo(), sized.draw().surface(), box.x, box.y);
        cairo_paint(canvas.cairo());
    };
    if (!kit.emplace(name, LayerKind{draw, usual.width(), usual.height(), usual.border(), "", {}, usual.key()}).second)
        fail(line.place, "the kit already has a layer \"{}\"", name);
}

} // namespace

void readKit(Packer& packer, Kit& kit, Drawings& drawings)
{
    addPaints(kit);
    addFurniture(kit);
    addSymbols(kit);
    addLettering(kit);
    addScenery(kit, drawings);

    // Layers wait until every drawing is whole, since they take the drawings' keys into their own.
    std::vector<Line> layers;
    std::map<std::string, std::vector<std::string>> rolesByFile; // for the drawings that name none themselves
    Drawing* drawing = nullptr;
    packer.forEachLine(".kit", [&](const Line& line) {
        const std::vector<std::string> words = split(line.text);
        if (words[0] == "layer" && words.size() > 2) {
            layers.push_back(line);
        } else if (words[0] == "roles") {
            rolesByFile[line.place.file].assign(words.begin() + 1, words.end());
        } else if (words[0] == "drawing" && words.size() > 1) {
            const auto roles =
                words.size() > 2 ? std::vector(words.begin() + 2, words.end()) : rolesByFile[line.place.file];
            const auto [entry, isNew] = drawings.emplace(words[1], Drawing(line.place, roles));
            if (!isNew)
                fail(line.place, "there already is a drawing \"{}\"", words[1]);
            drawing = &entry->second;
        } else if (drawing) {
            drawing->addStroke(line);
        } else {
            fail(line.place, "expected \"layer NAME RECIPE\" or \"drawing NAME\"");
        }
    });
    for (const Line& line : layers)
        packer.attempt([&] { defineLayer(kit, line, split(line.text)[1]); });
}

} // namespace pack
