// Bitmap fonts in the kit's lettering, and copies of installed outline fonts under the names that the game asks for.
#include "content/packer/Steps.h"
#include "content/packer/art/Lettering.h"
#include "content/packer/art/Pictures.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr std::string_view kNumberCharacters = "0123456789 +-.,:/%$Xx";

// "PATH.fnt SIZE COLOUR [INK] [lettered] ["MORE CHARACTERS"]". A font that sets words as well as numbers may take
// the captions' lettering, so that its words read like every other text.
void packBitmapFont(Packer& packer, Pictures& pictures, const Place& place, std::vector<std::string> words)
{
    std::string characters(kNumberCharacters);
    if (words.back().starts_with('"')) {
        characters += words.back().substr(1, words.back().size() - 2);
        words.pop_back();
    }
    const bool heavy = words.back() != "lettered";
    if (!heavy)
        words.pop_back();
    const auto colour = words.size() > 2 ? findColour(words[2]) : std::nullopt;
    const auto ink = words.size() > 3 ? findColour(words[3]) : kInk;
    if (!colour || !ink || !std::ranges::all_of(characters, [](char c) { return c >= ' ' && c <= '~'; }))
        fail(place, "expected a size, a colour, perhaps an ink, and perhaps more ASCII characters in quotes");
    const double size = toNumber(place, words[1]);
    const int pad = static_cast<int>(std::ceil(inkWidth(size) / 2)) + 1;

    std::vector<Picture> glyphs;
    for (const char character : characters) {
        const Letters letter(std::string(1, character), heavy);
        const int width = static_cast<int>(std::ceil(letter.line.w * size)) + 2 * pad;
        const int height = static_cast<int>(std::ceil(letter.line.h * size));
        const std::string key =
            fmt::format("glyph {} {} {} {} {}", character, size, colour->rgba(), ink->rgba(), heavy ? "heavy" : "");
        glyphs.push_back({{}, width, height, 0, place, {}, key, [=] {
                              Canvas canvas(width, height);
                              canvas.apart([&] {
                                  cairo_translate(canvas.cairo(), pad, 0);
                                  cairo_scale(canvas.cairo(), size, size);
                                  canvas.shape(letter.outline);
                              });
                              paintLetters(canvas, *colour, *ink, size);
                              return canvas;
                          }});
    }

    const std::string texture = words[0].substr(0, words[0].rfind('.')) + ".pkm";
    const std::vector<Cell> cells = pictures.packTexture(place, texture, glyphs);
    std::string font =
        fmt::format("picture {}\nlineHeight {}\n", texture.substr(texture.rfind('/') + 1), glyphs[0].height);
    for (size_t i = 0; i < glyphs.size(); ++i)
        font += fmt::format("glyph {} {} {} {} {} {} 0 {}\n", int(characters[i]), cells[i].x + kMargin,
                            cells[i].y + kMargin, glyphs[i].width, glyphs[i].height, -pad, glyphs[i].width - 2 * pad);
    packer.write(place, words[0], font);
}

std::string installedFont(const Place& place, const std::string& name)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        pattern ? FcFontList(nullptr, pattern.get(), nullptr) : nullptr, FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        fail(place, "the font \"{}\" is not installed", name);
    return reinterpret_cast<const char*>(file);
}

} // namespace

void packFonts(Packer& packer, Pictures& pictures)
{
    packer.forEachLine(".fonts", [&](const Line& line) {
        const std::vector<std::string> words = split(line.text);
        if (words[0].ends_with(".fnt")) {
            packBitmapFont(packer, pictures, line.place, words);
        } else {
            const std::string file = installedFont(line.place, std::string(trim(line.text.substr(words[0].size()))));
            packer.make(line.place, words[0], file, [file] { return Packer::read(file); });
        }
    });
}

} // namespace pack
