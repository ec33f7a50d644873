#include "engine/render/Texture.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"

#include <android/ETC1/etc1.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

struct Be16 {
    std::uint8_t high, low;

    operator int() const { return high << 8 | low; }
};

struct PkmHeader {
    char magic[6];
    Be16 format;
    Be16 storedWidth, storedHeight;
    Be16 usedWidth, usedHeight;
};
static_assert(sizeof(PkmHeader) == 16);

constexpr std::string_view kPkmMagic = "PKM 10";
constexpr int kBlockSide = 4;
constexpr int kBlockBytes = 8;
constexpr int kCoverageBytes = 2; // luminance, alpha
constexpr int kTargetBytes = 4;
constexpr int kRgbBytes = 3;
constexpr int kAlphaByte = 3; // of an RGBA pixel
constexpr std::uint8_t kOpaque = 255;
constexpr int kBandRows = 32;

Handle<Texture> owned(Texture* fresh)
{
    Handle<Texture> handle = fresh;
    fresh->release();
    return handle;
}

bool isSound(const PkmHeader& header)
{
    const auto fits = [](int used, int stored) {
        return used > 0 && used <= stored && stored <= Texture::kMaxSide && stored % kBlockSide == 0;
    };
    return std::string_view(header.magic, sizeof header.magic) == kPkmMagic && header.format == 0 &&
           fits(header.usedWidth, header.storedWidth) && fits(header.usedHeight, header.storedHeight);
}

// Joins the halves of an ETC1 picture into rows of RGBA: each pixel's colour with the alpha that lies half the stored
// height below it. Desktop GPUs cannot sample ETC1: their drivers unpack it at every sample or, under its ETC2 name,
// once at upload, and then keep the packed copy as well. Joined here, each pixel is kept once, in half the room of the
// two halves unpacked apart, and one sample gives both. (A GPU that samples ETC1 itself would hold the file's halves in
// a quarter of that.)
class Etc1Joiner {
public:
    Etc1Joiner(int width, std::span<const std::uint8_t> blocks)
        : width_(width), blocksAcross_(width / kBlockSide), blocks_(blocks),
          colour_(static_cast<std::size_t>(width) * kBlockSide * kRgbBytes), alpha_(colour_.size())
    {}

    /// Fills `band` with `rows` rows of RGBA from row `top` of the colour half; `half` is where the alpha half begins.
    void join(int top, int rows, int half, std::span<std::uint8_t> band)
    {
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t* colour = decodedRow(top + row, colour_, colourBlockRow_);
            const std::uint8_t* alpha = decodedRow(half + top + row, alpha_, alphaBlockRow_);
            std::uint8_t* rgba = &band[static_cast<std::size_t>(row) * width_ * kTargetBytes];
            for (int x = 0; x < width_; ++x, colour += kRgbBytes, alpha += kRgbBytes, rgba += kTargetBytes) {
                rgba[0] = colour[0];
                rgba[1] = colour[1];
                rgba[2] = colour[2];
                rgba[kAlphaByte] = alpha[0]; // the alpha half is grey: each channel holds the alpha
            }
        }
    }

private:
    // The pixel row `row` of the stored picture, from the row of blocks that holds it, which is unpacked into `strip`
    // unless it is the one unpacked there last.
    const std::uint8_t* decodedRow(int row, std::vector<std::uint8_t>& strip, int& stripBlockRow)
    {
        if (const int blockRow = row / kBlockSide; blockRow != stripBlockRow) {
            stripBlockRow = blockRow;
            std::array<std::uint8_t, kBlockSide * kBlockSide * kRgbBytes> block{};
            for (int column = 0; column < blocksAcross_; ++column) {
                const std::size_t index = static_cast<std::size_t>(blockRow) * blocksAcross_ + column;
                etc1_decode_block(&blocks_[index * kBlockBytes], block.data());
                for (int y = 0; y < kBlockSide; ++y)
                    std::memcpy(&strip[((static_cast<std::size_t>(y) * width_) + column * kBlockSide) * kRgbBytes],
                                &block[static_cast<std::size_t>(y) * kBlockSide * kRgbBytes], kBlockSide * kRgbBytes);
            }
        }
        return &strip[static_cast<std::size_t>(row % kBlockSide) * width_ * kRgbBytes];
    }

    int width_;
    int blocksAcross_;
    std::span<const std::uint8_t> blocks_;
    std::vector<std::uint8_t> colour_; // a row of blocks of each half, unpacked
    std::vector<std::uint8_t> alpha_;
    int colourBlockRow_ = -1;
    int alphaBlockRow_ = -1;
};

// Which blocks of the picture are wholly opaque, noted from the alpha of its rows as they are joined.
class OpaqueBlocks {
public:
    OpaqueBlocks(int width, int height, std::vector<bool>& opaque)
        : width_(width), across_(width / kBlockSide), opaque_(opaque)
    {
        opaque_.assign(static_cast<std::size_t>(across_) * (height / kBlockSide), false);
    }

    /// Notes the blocks of `rows` joined rows of RGBA from row `top`, which begins a row of blocks.
    void note(int top, int rows, std::span<const std::uint8_t> band)
    {
        for (int blockTop = 0; blockTop + kBlockSide <= rows; blockTop += kBlockSide)
            for (int column = 0; column < across_; ++column) {
                const auto alphaAt = [&](int x, int y) {
                    const std::size_t pixel = static_cast<std::size_t>(blockTop + y) * width_ + column * kBlockSide + x;
                    return band[pixel * kTargetBytes + kAlphaByte];
                };
                bool solid = true;
                for (int y = 0; y < kBlockSide && solid; ++y)
                    for (int x = 0; x < kBlockSide; ++x)
                        solid = solid && alphaAt(x, y) == kOpaque;
                const std::size_t index = static_cast<std::size_t>((top + blockTop) / kBlockSide) * across_ + column;
                if (index < opaque_.size())
                    opaque_[index] = solid;
            }
    }

private:
    int width_;
    int across_;
    std::vector<bool>& opaque_;
};

// Hands GL the picture as RGBA, a band of rows at a time: `height` is that of each half.
void uploadEtc1(int width, int height, std::span<const std::uint8_t> blocks, OpaqueBlocks& opaque)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Etc1Joiner joiner(width, blocks);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * kBandRows * kTargetBytes);
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        joiner.join(top, rows, height, band);
        opaque.note(top, rows, band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

} // namespace

Texture::Texture(Format format, Size size, int storedWidth, int storedHeight)
    : format_(format), size_(size), storedWidth_(storedWidth),
      storedHeight_(storedHeight), texelSize_{1.0f / static_cast<float>(storedWidth),
                                              1.0f / static_cast<float>(storedHeight)}
{}

Texture::~Texture()
{
    if (handle_ && gl::hasContext())
        glDeleteTextures(1, &handle_);
}

Handle<Texture> Texture::fromPkm(std::string_view bytes)
{
    PkmHeader header;
    if (bytes.size() < sizeof header)
        return nullptr;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);

    const std::size_t blocks = (header.storedWidth / kBlockSide) * (header.storedHeight / kBlockSide);
    if (!isSound(header) || bytes.size() < blocks * kBlockBytes)
        return nullptr;

    const Size size{static_cast<float>(header.usedWidth), static_cast<float>(header.usedHeight / 2)};
    auto texture = owned(new Texture(Format::Etc1, size, header.storedWidth, header.storedHeight / 2));
    texture->data_.assign(bytes.begin(), bytes.begin() + blocks * kBlockBytes);
    return texture;
}

Handle<Texture> Texture::blank(Format format, int width, int height)
{
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    auto texture = owned(new Texture(format, size, width, height));
    texture->data_.resize(static_cast<std::size_t>(width) * height *
                          (format == Format::Coverage ? kCoverageBytes : kTargetBytes));
    if (format == Format::Coverage) {
        for (std::size_t i = 0; i < texture->data_.size(); i += kCoverageBytes)
            texture->data_[i] = 255;
    }
    return texture;
}

Handle<Texture> Texture::fromImage(const Image& image)
{
    static_assert(sizeof(Image::Pixel) == kTargetBytes);
    Handle<Texture> texture = blank(Format::Target, image.width, image.height);
    std::memcpy(texture->data_.data(), image.pixels.data(),
                std::min(texture->data_.size(), image.pixels.size() * kTargetBytes));
    return texture;
}

bool Texture::isOpaque(const Rect& source) const
{
    if (opaqueBlocks_.empty())
        return false;
    // Filtering reaches half a texel past the edges, where the picture's edge rows and columns repeat.
    const float left = std::min(source.left(), source.right()) - 1;
    const float right = std::max(source.left(), source.right()) + 1;
    const float top = std::min(source.bottom(), source.top()) - 1;
    const float bottom = std::max(source.bottom(), source.top()) + 1;
    if (left < -1 || top < -1 || right > size_.width + 1 || bottom > size_.height + 1)
        return false;
    const int across = storedWidth_ / kBlockSide;
    const int firstColumn = std::max(0, static_cast<int>(std::floor(left)) / kBlockSide);
    const int lastColumn = std::min(across - 1, static_cast<int>(std::ceil(right) - 1) / kBlockSide);
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)) / kBlockSide);
    const int lastRow = std::min(storedHeight_ / kBlockSide - 1, static_cast<int>(std::ceil(bottom) - 1) / kBlockSide);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (!opaqueBlocks_[static_cast<std::size_t>(row) * across + column])
                return false;
    return true;
}

void Texture::write(int left, int top, int width, std::span<const std::uint8_t> alpha)
{
    const int height = static_cast<int>(alpha.size()) / width;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            data_[((top + row) * storedWidth_ + left + column) * kCoverageBytes + 1] = alpha[row * width + column];

    staleTop_ = staleTop_ < staleBottom_ ? std::min(staleTop_, top) : top;
    staleBottom_ = std::max(staleBottom_, top + height);
}

void Texture::bind()
{
    if (!handle_) {
        upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, handle_);
        if (staleTop_ < staleBottom_)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleTop_, storedWidth_, staleBottom_ - staleTop_, GL_LUMINANCE_ALPHA,
                            GL_UNSIGNED_BYTE, &data_[staleTop_ * storedWidth_ * kCoverageBytes]);
    }
    staleTop_ = staleBottom_ = 0;
}

void Texture::upload()
{
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (format_ == Format::Etc1) {
        OpaqueBlocks opaque(storedWidth_, storedHeight_, opaqueBlocks_);
        uploadEtc1(storedWidth_, storedHeight_, data_, opaque);
    } else {
        const GLenum layout = format_ == Format::Coverage ? GL_LUMINANCE_ALPHA : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, layout, storedWidth_, storedHeight_, 0, layout, GL_UNSIGNED_BYTE, data_.data());
    }
    if (format_ != Format::Coverage)
        data_ = std::vector<std::uint8_t>();
}

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(std::string_view file)
{
    const std::string path = files::fullPath(file);
    if (const auto known = textures_.find(path); known != textures_.end())
        return known->second.get();

    const auto bytes = path.empty() ? std::nullopt : files::readText(path);
    Handle<Texture> texture = bytes ? Texture::fromPkm(*bytes) : nullptr;
    if (!texture) {
        reportMissing("picture", file);
        return nullptr;
    }
    return textures_.emplace(path, std::move(texture)).first->second.get();
}

void TextureCache::removeUnused()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace engine
