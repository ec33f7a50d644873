// A picture for the GPU, which sees it only when it is first drawn, and the cache of those read from files.
#pragma once

#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct Image;

class Texture final : public Counted {
public:
    enum class Format {
        Etc1,     // a file's colour half and alpha half, joined into one RGBA picture when it goes to GL
        Coverage, // white, with an alpha that `write` fills in
        Target,   // drawn into by the renderer; its colours are premultiplied
    };

    static constexpr int kMaxSide = 4096;

    /// Null unless the bytes are a whole ".pkm" file.
    static Handle<Texture> fromPkm(std::string_view bytes);
    /// A transparent Coverage or Target texture.
    static Handle<Texture> blank(Format format, int width, int height);
    /// A Target texture holding what a target read back, but only ever drawn from: some drivers sample a texture
    /// that has been drawn into far more slowly than one they were given.
    static Handle<Texture> fromImage(const Image& image);
    ~Texture() override;

    Format format() const { return format_; }
    bool isEtc1() const { return format_ == Format::Etc1; }
    /// Of the picture, in pixels: an ETC1 texture's alpha half is not counted.
    Size size() const { return size_; }

    /// A vertex's texture coordinate for a place given in pixels from the picture's top-left corner.
    Vec2 texCoord(Vec2 pixel) const { return {pixel.x * texelSize_.x, pixel.y * texelSize_.y}; }

    /// Whether every texel that drawing `source` (in pixels from the top-left corner) can sample is wholly opaque, so
    /// that it covers what lies beneath. Known of an ETC1 picture once it has been uploaded; false before and for
    /// others.
    bool isOpaque(const Rect& source) const;

    /// Replaces a block of a Coverage texture with `alpha`, top row first.
    void write(int left, int top, int width, std::span<const std::uint8_t> alpha);

private:
    friend class Renderer;
    friend class TextureCache;

    Texture(Format format, Size size, int storedWidth, int storedHeight);
    void bind();
    void upload();

    Format format_;
    Size size_;
    int storedWidth_;
    int storedHeight_; // in GL: an ETC1 file stores twice as many rows
    Vec2 texelSize_;
    std::vector<std::uint8_t> data_;
    std::vector<std::uint8_t> opaqueBlocks_; // of an ETC1 picture, a row of blocks after another, from its alpha
    std::string source_;                     // the file it was read from, if it was
    // Of an ETC1 picture: a 128-bit hash of its packed blocks, taken when it goes to GL. Pictures let go are known
    // again by it, so it is wide enough that two different pictures never share it by chance.
    std::array<std::uint64_t, 2> contents_{};
    int staleTop_ = 0; // the rows written since the last upload
    int staleBottom_ = 0;
    unsigned handle_ = 0;
};

class TextureCache {
public:
    static TextureCache& instance();

    /// The ".pkm" file of that resource name, read once. Null, reported as missing, when it is absent or damaged.
    Texture* load(std::string_view file);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    /// Empties the cache, and lets GL free the pictures that it keeps of those let go.
    void clear();
    std::size_t count() const { return textures_.size(); }
    /// The pictures let go that GL keeps for a while, in case they are read again, and their room in bytes.
    static std::size_t keptCount();
    /// Lets GL drop those kept longer than their while; each frame does so.
    static void dropKeptTooLong();
    static std::size_t keptBytes();

private:
    std::unordered_map<std::string, Handle<Texture>> textures_; // by full path
};

} // namespace engine
