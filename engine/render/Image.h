// Pixels read back from the GPU, as 8-bit RGBA with the top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    bool empty() const { return pixels.empty(); }
    /// Transparent black outside the image.
    Pixel at(int column, int row) const;
    /// Takes a path of the file system, whose folder must exist.
    bool savePng(const std::string& path) const;
};

} // namespace engine
