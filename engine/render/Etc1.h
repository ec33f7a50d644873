// Unpacking of ETC1 blocks, the packed form of every picture file, into pixels.
#pragma once

#include <cstdint>

namespace engine::etc1 {

constexpr int kBlockSide = 4;
constexpr int kBlockPixels = kBlockSide * kBlockSide;
constexpr int kBlockBytes = 8;
constexpr int kPixelBytes = 4; // red, green, blue and alpha

/// The block's 4 rows of 4 pixels, top row first, each as red, green, blue and an opaque alpha.
void unpackBlock(const std::uint8_t* block, std::uint8_t (&pixels)[kBlockPixels * kPixelBytes]);
/// Only the red of each of those pixels: all of a grey block.
void unpackRed(const std::uint8_t* block, std::uint8_t (&reds)[kBlockPixels]);

} // namespace engine::etc1
