// The steps of a packing run, each of which turns one kind of source into resource files.
#pragma once

#include <string>

namespace pack {

class Packer;
class Pictures;

// Runs every step and finishes the packer. False if the content has mistakes.
bool packEverything(Packer& packer, Pictures& pictures);

void packSounds(Packer& packer);
void packFigures(Packer& packer, Pictures& pictures); // before any recipe that shows a figure
void packSkeletons(Packer& packer, Pictures& pictures);
void packParticles(Packer& packer, Pictures& pictures);
void packFonts(Packer& packer, Pictures& pictures);

// A PNG file of the pictures whose name or source file holds one of the comma-separated texts.
void writePreview(const Pictures& pictures, const std::string& pattern, const std::string& file);

} // namespace pack
