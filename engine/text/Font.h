// An outline font, with the system's fonts behind it for the characters that it lacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Measures are in ems and unhinted, so a text has the same size on every screen and without one.
class Font {
public:
    struct Face;

    struct Glyph {
        Face* face = nullptr; // null when there is no font at all
        unsigned index = 0;
        float advance = 0;
    };

    /// Coverage, top row first. `left` and `top` place its corner from the pen on the baseline, y up.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// Passes the name through the hook and looks it up among the resources; the default font stands in for a missing
    /// one. Fonts live as long as the process.
    static Font& named(std::string_view name);
    static void setNameHook(std::function<std::string(const std::string& name)> hook);

    /// The glyph at a size in pixels, grown all round by `outline` pixels.
    static Bitmap rasterize(const Glyph& glyph, int pixelSize, float outline);

    const Glyph& glyph(char32_t code);
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }

private:
    explicit Font(Face* face);

    Face* face_;
    float ascent_ = 0.9f;
    float lineHeight_ = 1.15f;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
