// The kit's lettering, which captions and bitmap fonts share.
#pragma once

#include "content/packer/art/Canvas.h"

namespace pack {

// A text's outline at a size of one pixel to the em, with its first line's top left corner at the origin.
struct Letters {
    Outline outline;
    Box line; // as far as the text advances, and as high as its lines are

    // "\n" starts a new line. Heavy letters are the sans-serif ones that numbers are set in.
    Letters(std::string text, bool heavy);
};

// Fills the current shape as a letter: inked around, and lit from above.
void paintLetters(Canvas& canvas, Colour colour, Colour ink, double size);
double inkWidth(double size);

} // namespace pack
