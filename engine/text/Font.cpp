/*
 * Finds the glyphs of characters and rasterises them with FreeType. Font::named() turns a name
 * into a face and keeps one Font for each face; glyph() then remembers the face, index and advance
 * found for each character, and rasterize() draws such a glyph at any size up to a limit. One
 * Library owns the FreeType state and the faces until the process ends, which is why plain
 * pointers to faces can be kept. Faces and stroker are shared without a lock, so calls must not
 * overlap on several threads.
 */
#include "engine/text/Font.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

struct Font::Face {
    FT_Face handle = nullptr;

    // With 2048 units to the em, 1024 units are 0.5. Only scalable fonts have such units, so
    // Library::face() turns others away.
    float ems(FT_Long units) const { return static_cast<float>(units) / handle->units_per_EM; }
};

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/crosextra/Caladea-Regular.ttf";
constexpr const char* kWideCharacterFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr int kLargestPixelSize = 1000;
constexpr float kSubpixels = 64; // FreeType counts in 64ths of a pixel

class Library {
public:
    Library()
    {
        FT_Init_FreeType(&handle_);
        FT_Stroker_New(handle_, &stroker_);
    }

    ~Library()
    {
        // The stroker goes before the library it came from. FT_Done_FreeType also closes the
        // faces, so Face needs no destructor.
        FT_Stroker_Done(stroker_);
        FT_Done_FreeType(handle_);
    }

    // Null, and logged once, for a file that is not a scalable font.
    Font::Face* face(const std::string& path)
    {
        // A failed path keeps its entry with a null handle, so it is not opened again. Entries of
        // a std::map do not move, so the pointers returned stay good.
        auto [entry, added] = faces_.try_emplace(path);
        FT_Face& handle = entry->second.handle;
        if (added && (FT_New_Face(handle_, path.c_str(), 0, &handle) != 0 || !FT_IS_SCALABLE(handle))) {
            log("cannot read the font {}", path);
            handle = nullptr;
        }
        return handle ? &entry->second : nullptr;
    }

    void grow(FT_Glyph& glyph, float pixels)
    {
        // The radius is in 64ths: 1.25 pixels become 80. Taking just the outer border gives a
        // solid, larger letter rather than a ring.
        FT_Stroker_Set(stroker_, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, stroker_, /*inside*/ false, /*destroy*/ true);
    }

private:
    FT_Library handle_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::map<std::string, Font::Face> faces_;
};

Library& library()
{
    static Library instance;
    return instance;
}

std::function<std::string(const std::string&)> nameHook;

Font::Face* findFace(std::string name)
{
    if (nameHook)
        name = nameHook(name);
    // Only a dot after the last slash counts as an extension: "fonts.v2/Title" becomes
    // "fonts.v2/Title.ttf". Without a slash, npos + 1 wraps to 0 and the whole name is searched.
    if (!name.empty() && name.find('.', name.rfind('/') + 1) == std::string::npos)
        name += ".ttf";

    const std::string path = name.empty() ? name : files::fullPath(name);
    Font::Face* face = path.empty() ? nullptr : library().face(path);
    return face ? face : library().face(kDefaultFont);
}

Font::Glyph glyphAt(Font::Face* face, unsigned index)
{
    FT_Fixed advance = 0;
    // Unscaled, so the result is in font units and does not depend on the size that rasterize()
    // last set on the face.
    FT_Get_Advance(face->handle, index, FT_LOAD_NO_SCALE, &advance);
    return {face, index, face->ems(advance)};
}

Font::Glyph findGlyph(Font::Face* own, char32_t code)
{
    // FreeType returns index 0 for a character that the face lacks.
    if (const unsigned index = own ? FT_Get_Char_Index(own->handle, code) : 0)
        return glyphAt(own, index);
    for (const char* path : {kDefaultFont, kWideCharacterFont}) {
        Font::Face* face = library().face(path);
        if (const unsigned index = face ? FT_Get_Char_Index(face->handle, code) : 0)
            return glyphAt(face, index);
    }
    return own ? glyphAt(own, 0) : Font::Glyph{}; // glyph 0 is the font's "unknown character" box
}

} // namespace

Font::Font(Face* face) : face_(face)
{
    if (!face)
        return;
    const FT_Face metrics = face->handle;
    // The descender is negative. An ascender of 900, a descender of -250 and a height of 1250
    // leave a gap of 100; half goes above the letters, so the ascent is 950 units. Without a face,
    // the defaults from the class stay.
    const int lineGap = metrics->height - (metrics->ascender - metrics->descender);
    ascent_ = face->ems(metrics->ascender + lineGap / 2);
    lineHeight_ = face->ems(metrics->height);
}

Font& Font::named(std::string_view name)
{
    static std::map<Face*, Font> fonts;
    Face* face = findFace(std::string(name));
    // Keyed by face, so names that lead to the same face, such as all missing ones, share a Font
    // and its glyphs.
    const auto known = fonts.find(face);
    return (known != fonts.end() ? known : fonts.emplace(face, Font(face)).first)->second;
}

void Font::setNameHook(std::function<std::string(const std::string&)> hook)
{
    nameHook = std::move(hook);
}

const Font::Glyph& Font::glyph(char32_t code)
{
    auto [entry, added] = glyphs_.try_emplace(code);
    if (added)
        entry->second = findGlyph(face_, code);
    return entry->second;
}

Font::Bitmap Font::rasterize(const Glyph& glyph, int pixelSize, float outline)
{
    const FT_Face face = glyph.face ? glyph.face->handle : nullptr;
    FT_Glyph shape = nullptr;
    if (!face || pixelSize > kLargestPixelSize || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};

    if (outline > 0)
        library().grow(shape, outline);

    Bitmap result;
    // On success the bitmap replaces the outline in shape, which makes the cast valid; on failure
    // the outline stays. Either way FT_Done_Glyph frees what is left.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = drawn->bitmap;
        result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top, {}};
        // Copied row by row, since the pitch may be larger than the width.
        for (int row = 0; row < result.height; ++row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, result.width, std::back_inserter(result.coverage));
    }
    FT_Done_Glyph(shape);
    return result;
}

} // namespace engine
