// The layers that recipes are made of, by topic.
#pragma once

#include "content/packer/Packer.h"
#include "content/packer/art/Drawing.h"
#include "content/packer/art/Recipe.h"

namespace pack {

// The built-in layers, and those and the drawings that the ".kit" files add. The kit refers to both arguments.
void readKit(Packer& packer, Kit& kit, Drawings& drawings);

void addPaints(Kit& kit);    // plain shapes and lights
void addFurniture(Kit& kit); // panels, frames, buttons, bars
void addSymbols(Kit& kit);   // stars, locks, arrows
void addLettering(Kit& kit); // captions and emoji
void addScenery(Kit& kit, const Drawings& drawings);

void drawTile(Canvas& canvas, Box box, Colour colour, double radius);
void drawRays(Canvas& canvas, Box box, Colour colour, int count);
void drawGlow(Canvas& canvas, Box box, Colour colour);
void drawSpark(Canvas& canvas, Box box, Colour colour);

} // namespace pack
