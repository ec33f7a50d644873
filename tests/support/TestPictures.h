// Small ".pkm" pictures for tests, and a way to look at what a node draws.
#pragma once

#include "engine/render/RenderTexture.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline void PrintTo(const Image::Pixel& pixel, std::ostream* out)
{
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

} // namespace engine

/// The header of a ".pkm" file whose blocks fill `width` by `height`, the alpha half included.
inline std::string pkmHeader(int width, int height)
{
    std::string file = "PKM 10";
    for (const int number : {0, width, height, width, height})
        file += {static_cast<char>(number >> 8), static_cast<char>(number)};
    return file;
}

/// A picture of flat 4 by 4 blocks, `columns` to a row and top row first. Channels should be multiples of 17.
inline std::string pkmOfBlocks(int columns, const std::vector<engine::Color>& blocks)
{
    std::string file = pkmHeader(4 * columns, 2 * 4 * static_cast<int>(blocks.size()) / columns);

    // ETC1 has no zero modifier: this is the smallest, +2, or -2 for a block that must come out black.
    const auto addBlock = [&file](int r, int g, int b) {
        const char sign = r + g + b == 0 ? '\xFF' : '\0';
        file += {char(r / 17 * 17), char(g / 17 * 17), char(b / 17 * 17), '\0', sign, sign, '\0', '\0'};
    };
    for (const engine::Color color : blocks)
        addBlock(color.r, color.g, color.b);
    for (const engine::Color color : blocks)
        addBlock(color.a, color.a, color.a);
    return file;
}

/// A sprite of such a picture, anchored at its bottom-left corner.
inline engine::Sprite* spriteOfBlocks(int columns, const std::vector<engine::Color>& blocks)
{
    const auto texture = engine::Texture::fromPkm(pkmOfBlocks(columns, blocks));
    engine::Sprite* sprite = engine::Sprite::createWithFrame(engine::SpriteFrame::whole(*texture));
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

/// The node drawn on a transparent picture. Colours are premultiplied, and row 0 is the top.
inline engine::Image pictureOf(engine::Node& node, engine::Size size)
{
    engine::RenderTexture* picture = engine::RenderTexture::create(size);
    picture->render(node);
    return picture->readPixels();
}

/// Allows for ETC1's modifier and for rounding.
MATCHER_P(Shows, color, testing::PrintToString(engine::Image::Pixel{color.r, color.g, color.b, color.a}))
{
    const auto near = [](int actual, int wanted) { return std::abs(actual - wanted) <= 4; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}
