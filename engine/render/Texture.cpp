#include "engine/render/Texture.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Etc1.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/Workers.h"

#include <xxhash.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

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
using etc1::kBlockBytes;
using etc1::kBlockSide;
constexpr int kCoverageBytes = 2; // luminance, alpha
constexpr int kTargetBytes = 4;
constexpr int kAlphaByte = 3; // of an RGBA pixel
constexpr std::uint8_t kOpaque = 255;
constexpr int kBandRows = 32;                        // that one thread unpacks
constexpr std::size_t kChunkBytes = 8 * 1024 * 1024; // of RGBA unpacked before GL takes it: all of most pictures
// How long and how much of the pictures let go GL keeps: enough for those of the screens and the scene just left.
constexpr std::int64_t kKeptMilliseconds = 10'000;
constexpr std::size_t kKeptBytes = 24 * 1024 * 1024;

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
        : width_(width), blocksAcross_(width / kBlockSide), blocks_(blocks)
    {}

    /// Fills `band` with `rows` rows of RGBA from row `top` of the colour half; `half` is where the alpha half begins.
    /// Bands apart may be filled at once.
    void join(int top, int rows, int half, std::span<std::uint8_t> band) const
    {
        // The first and the last of a block's rows that lie among the band's, which are the stored rows from `first`.
        const auto within = [rows](int blockRow, int first) {
            const int blockTop = blockRow * kBlockSide;
            return std::pair{std::max(0, first - blockTop), std::min(kBlockSide, first + rows - blockTop)};
        };
        const auto block = [this](int blockRow, int column) {
            return &blocks_[(static_cast<std::size_t>(blockRow) * blocksAcross_ + column) * kBlockBytes];
        };
        const auto pixelsAt = [&](int row, int column) {
            return &band[(static_cast<std::size_t>(row) * width_ + column * kBlockSide) * kTargetBytes];
        };

        for (int blockRow = top / kBlockSide; blockRow * kBlockSide < top + rows; ++blockRow) {
            const auto [from, to] = within(blockRow, top);
            for (int column = 0; column < blocksAcross_; ++column) {
                std::uint8_t pixels[etc1::kBlockPixels * kTargetBytes];
                etc1::unpackBlock(block(blockRow, column), pixels);
                for (int y = from; y < to; ++y)
                    std::memcpy(pixelsAt(blockRow * kBlockSide + y - top, column),
                                &pixels[y * kBlockSide * kTargetBytes], kBlockSide * kTargetBytes);
            }
        }
        const int first = half + top;
        for (int blockRow = first / kBlockSide; blockRow * kBlockSide < first + rows; ++blockRow) {
            const auto [from, to] = within(blockRow, first);
            for (int column = 0; column < blocksAcross_; ++column) {
                std::uint8_t alphas[etc1::kBlockPixels]; // the alpha half is grey: its red is the alpha
                etc1::unpackRed(block(blockRow, column), alphas);
                for (int y = from; y < to; ++y) {
                    std::uint8_t* pixels = pixelsAt(blockRow * kBlockSide + y - first, column);
                    for (int x = 0; x < kBlockSide; ++x)
                        pixels[x * kTargetBytes + kAlphaByte] = alphas[y * kBlockSide + x];
                }
            }
        }
    }

private:
    int width_;
    int blocksAcross_;
    std::span<const std::uint8_t> blocks_;
};

// Which blocks of the picture are wholly opaque, noted from the alpha of its rows as they are joined.
class OpaqueBlocks {
public:
    OpaqueBlocks(int width, int height, std::vector<std::uint8_t>& opaque)
        : width_(width), across_(width / kBlockSide), opaque_(opaque)
    {
        opaque_.assign(static_cast<std::size_t>(across_) * (height / kBlockSide), false);
    }

    /// Notes the blocks of `rows` joined rows of RGBA from row `top`, which begins a row of blocks. Bands of rows
    /// apart may be noted at once.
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
    std::vector<std::uint8_t>& opaque_;
};

// Hands GL the picture as RGBA, its bands unpacked on several threads at once: `height` is that of each half. Into
// fresh storage, or else into that of the texture bound, which has the picture's size.
void uploadEtc1(int width, int height, std::span<const std::uint8_t> blocks, OpaqueBlocks& opaque, bool fresh)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kTargetBytes;
    const int chunkRows = std::max(kBandRows, static_cast<int>(kChunkBytes / rowBytes) / kBandRows * kBandRows);
    const bool whole = chunkRows >= height;
    if (fresh && !whole)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    const Etc1Joiner joiner(width, blocks);
    const auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(std::min(chunkRows, height) * rowBytes);
    for (int top = 0; top < height; top += chunkRows) {
        const int rows = std::min(chunkRows, height - top);
        Workers::instance().forEach((rows + kBandRows - 1) / kBandRows, [&](int band) {
            const int bandTop = top + band * kBandRows;
            const int bandRows = std::min(kBandRows, top + rows - bandTop);
            const std::span slice(&pixels[static_cast<std::size_t>(band) * kBandRows * rowBytes], bandRows * rowBytes);
            joiner.join(bandTop, bandRows, height, slice);
            opaque.note(bandTop, bandRows, slice);
        });
        if (fresh && whole)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    }
}

// The GL textures of pictures that were let go, kept a short while and within a bound: the same picture read again
// takes its pixels back without unpacking them, and another of the same size takes the storage, which spares the
// driver fresh pages to fill.
class Released {
public:
    using Contents = std::array<std::uint64_t, 2>;

    struct Kept {
        std::string source; // the file it was read from, if any
        Contents contents;  // of the packed blocks
        int width, height;  // as stored
        unsigned handle;
        std::vector<std::uint8_t> opaqueBlocks;
        std::int64_t releasedAt = 0; // by the engine's clock

        std::size_t bytes() const { return static_cast<std::size_t>(width) * height * kTargetBytes; }
    };

    /// Never destroyed: a texture that some object ends later than the others still finds it at the process's end.
    static Released& instance()
    {
        static Released* const released = new Released;
        return *released;
    }

    void keep(Kept kept)
    {
        kept.releasedAt = clock::milliseconds();
        bytes_ += kept.bytes();
        kept_.push_back(std::move(kept));
        expire();
    }

    /// The same picture if it is kept, else the longest kept of the same size, which may then be drawn into.
    std::optional<Kept> take(const std::string& source, const Contents& contents, int width, int height)
    {
        expire();
        const auto sized = [&](const Kept& kept) { return kept.width == width && kept.height == height; };
        auto found = std::ranges::find_if(
            kept_, [&](const Kept& kept) { return sized(kept) && kept.contents == contents && kept.source == source; });
        if (found == kept_.end())
            found = std::ranges::find_if(kept_, sized);
        if (found == kept_.end())
            return std::nullopt;
        Kept taken = std::move(*found);
        kept_.erase(found);
        bytes_ -= taken.bytes();
        return taken;
    }

    void clear()
    {
        while (!kept_.empty())
            dropOldest();
    }

    std::size_t count() const { return kept_.size(); }
    std::size_t bytes() const { return bytes_; }

    /// Lets go of those kept too long, and of the longest kept while they take more than their room.
    void expire()
    {
        const std::int64_t now = clock::milliseconds();
        while (!kept_.empty() && (bytes_ > kKeptBytes || now - kept_.front().releasedAt > kKeptMilliseconds))
            dropOldest();
    }

private:
    void dropOldest()
    {
        if (gl::hasContext())
            glDeleteTextures(1, &kept_.front().handle);
        bytes_ -= kept_.front().bytes();
        kept_.pop_front();
    }

    std::deque<Kept> kept_; // the longest kept first
    std::size_t bytes_ = 0;
};

} // namespace

Texture::Texture(Format format, Size size, int storedWidth, int storedHeight)
    : format_(format), size_(size), storedWidth_(storedWidth),
      storedHeight_(storedHeight), texelSize_{1.0f / static_cast<float>(storedWidth),
                                              1.0f / static_cast<float>(storedHeight)}
{}

Texture::~Texture()
{
    if (!handle_ || !gl::hasContext())
        return;
    if (isEtc1())
        Released::instance().keep({source_, contents_, storedWidth_, storedHeight_, handle_, std::move(opaqueBlocks_)});
    else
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
    std::optional<Released::Kept> kept;
    if (isEtc1()) {
        const XXH128_hash_t hash = XXH3_128bits(data_.data(), data_.size());
        contents_ = {hash.low64, hash.high64};
        kept = Released::instance().take(source_, contents_, storedWidth_, storedHeight_);
    }
    if (kept) {
        handle_ = kept->handle;
        glBindTexture(GL_TEXTURE_2D, handle_);
    } else {
        glGenTextures(1, &handle_);
        glBindTexture(GL_TEXTURE_2D, handle_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (kept && kept->contents == contents_ && kept->source == source_) {
        opaqueBlocks_ = std::move(kept->opaqueBlocks);
    } else if (isEtc1()) {
        OpaqueBlocks opaque(storedWidth_, storedHeight_, opaqueBlocks_);
        uploadEtc1(storedWidth_, storedHeight_, data_, opaque, !kept);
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
    texture->source_ = path;
    return textures_.emplace(path, std::move(texture)).first->second.get();
}

void TextureCache::removeUnused()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear()
{
    textures_.clear();
    Released::instance().clear();
}

void TextureCache::dropKeptTooLong()
{
    Released::instance().expire();
}

std::size_t TextureCache::keptCount()
{
    return Released::instance().count();
}

std::size_t TextureCache::keptBytes()
{
    return Released::instance().bytes();
}

} // namespace engine
