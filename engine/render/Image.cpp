/*
 * Looks up single pixels with a bounds check and writes the whole picture out as a PNG through
 * libpng.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <png.h>

namespace engine {

Image::Pixel Image::at(int column, int row) const
{
    const bool inside = column >= 0 && column < width && row >= 0 && row < height;
    // In a picture 100 wide, column 5 of row 2 is element 205.
    return inside ? pixels[static_cast<std::size_t>(row) * width + column] : Pixel{};
}

bool Image::savePng(const std::string& path) const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // The row stride of 0 tells libpng that the rows lie without gaps.
    if (png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr))
        return true;
    log("cannot write {}: {}", path, png.message);
    return false;
}

} // namespace engine
