#include "engine/render/Etc1.h"

#include <android/ETC1/etc1.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine::etc1 {
namespace {

// Each half of a block has a base colour and one of eight tables; each pixel moves every channel of the base by the
// table's small or large step, up or down.
constexpr std::array<std::array<int, 2>, 8> kTables = {
    {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}}};
constexpr int kChannels = 3;
constexpr int kSteps = 4;
constexpr int kControl = 3;                  // the byte after the bases, with the tables and the two bits below
constexpr std::uint8_t kDifferential = 0b10; // of that byte: the second base is given as a step from the first
constexpr std::uint8_t kFlipped = 0b01;      // the halves are the upper and the lower, not the left and the right
constexpr int kFirstTableShift = 5;
constexpr int kSecondTableShift = 2;
constexpr int kTableMask = 0b111;
constexpr int kIndexPlane = 16; // the high bits of the pixels' indices lie 16 bits above their low bits
constexpr std::uint8_t kOpaqueAlpha = 0xFF;
constexpr std::uint32_t kOpaque = std::uint32_t{kOpaqueAlpha} << 24; // a pixel's fourth byte
constexpr int kMostOfFiveBits = 0b11111;
static_assert(std::endian::native == std::endian::little, "a pixel is written as one word, red in its lowest byte");

// A channel moved by a step, kept within a byte, without a branch that the pixels' random steps would mispredict.
constexpr int kReach = 256; // more than any step
constexpr auto kWithinAByte = [] {
    std::array<std::uint8_t, 256 + 2 * kReach> bytes{};
    for (int i = 0; i < static_cast<int>(bytes.size()); ++i)
        bytes[i] = static_cast<std::uint8_t>(std::clamp(i - kReach, 0, 255));
    return bytes;
}();

std::uint32_t moved(int base, int step)
{
    return kWithinAByte[base + step + kReach];
}

// The base of a channel in each half, widened to eight bits. False for a differential block whose second base falls
// outside the five bits: no encoder of ETC1 writes that, and the library gives such a block a meaning of its own.
bool basesOf(const std::uint8_t* block, int channel, std::array<int, 2>& bases)
{
    const int packed = block[channel];
    if (block[kControl] & kDifferential) {
        const int first = packed >> 3;
        const int second = first + ((packed & 0b111) ^ 0b100) - 0b100; // a signed step of three bits
        if (second < 0 || second > kMostOfFiveBits)
            return false;
        // A value widens to eight bits by repeating its high bits below it.
        bases = {first << 3 | first >> 2, second << 3 | second >> 2};
    } else {
        const int high = packed >> 4, low = packed & 0xF;
        bases = {high << 4 | high, low << 4 | low};
    }
    return true;
}

// The four steps of each half: small and large, up and down.
std::array<std::array<int, kSteps>, 2> stepsOf(const std::uint8_t* block)
{
    std::array<std::array<int, kSteps>, 2> steps{};
    const int tables[2] = {block[kControl] >> kFirstTableShift & kTableMask,
                           block[kControl] >> kSecondTableShift & kTableMask};
    for (int half = 0; half < 2; ++half) {
        const auto [small, large] = kTables[tables[half]];
        steps[half] = {small, large, -small, -large};
    }
    return steps;
}

// Writes each pixel of the block, top row first, from `palette`, which holds the four colours of the first half and
// then those of the second. A pixel's step has its high bit and its low bit in two planes of 16, counted down the
// columns.
template <class Colour>
void paint(const std::uint8_t* block, const Colour (&palette)[2 * kSteps], Colour* pixels)
{
    const std::uint32_t indices = static_cast<std::uint32_t>(block[4]) << 24 |
                                  static_cast<std::uint32_t>(block[5]) << 16 |
                                  static_cast<std::uint32_t>(block[6]) << 8 | block[7];
    const std::uint32_t flipped = 0u - (block[kControl] & kFlipped);
#pragma GCC unroll 16
    for (int bit = 0; bit < kBlockPixels; ++bit) {
        const int x = bit / kBlockSide, y = bit % kBlockSide;
        const std::uint32_t across = x / 2, down = y / 2;
        const std::uint32_t half = across ^ ((across ^ down) & flipped);
        const std::uint32_t step = (indices >> (kIndexPlane + bit) & 1) << 1 | (indices >> bit & 1);
        pixels[y * kBlockSide + x] = palette[half * kSteps + step];
    }
}

// What the library unpacks, for the blocks that it alone gives a meaning.
std::array<std::uint8_t, kBlockPixels * kChannels> unpackedByTheLibrary(const std::uint8_t* block)
{
    std::array<std::uint8_t, kBlockPixels * kChannels> rgb{};
    etc1_decode_block(block, rgb.data());
    return rgb;
}

} // namespace

void unpackBlock(const std::uint8_t* block, std::uint8_t (&pixels)[kBlockPixels * kPixelBytes])
{
    std::array<std::array<int, 2>, kChannels> bases{};
    for (int channel = 0; channel < kChannels; ++channel)
        if (!basesOf(block, channel, bases[channel])) {
            const auto rgb = unpackedByTheLibrary(block);
            for (int pixel = 0; pixel < kBlockPixels; ++pixel) {
                std::copy_n(&rgb[pixel * kChannels], kChannels, &pixels[pixel * kPixelBytes]);
                pixels[pixel * kPixelBytes + kChannels] = kOpaqueAlpha;
            }
            return;
        }
    const auto steps = stepsOf(block);
    std::uint32_t palette[2 * kSteps];
    for (int half = 0; half < 2; ++half)
        for (int step = 0; step < kSteps; ++step) {
            const int by = steps[half][step];
            palette[half * kSteps + step] =
                moved(bases[0][half], by) | moved(bases[1][half], by) << 8 | moved(bases[2][half], by) << 16 | kOpaque;
        }
    std::uint32_t colours[kBlockPixels];
    paint(block, palette, colours);
    std::memcpy(pixels, colours, sizeof colours);
}

void unpackRed(const std::uint8_t* block, std::uint8_t (&reds)[kBlockPixels])
{
    std::array<int, 2> bases{};
    if (!basesOf(block, 0, bases)) {
        const auto rgb = unpackedByTheLibrary(block);
        for (int pixel = 0; pixel < kBlockPixels; ++pixel)
            reds[pixel] = rgb[pixel * kChannels];
        return;
    }
    const auto steps = stepsOf(block);
    std::uint8_t palette[2 * kSteps];
    for (int half = 0; half < 2; ++half)
        for (int step = 0; step < kSteps; ++step)
            palette[half * kSteps + step] = static_cast<std::uint8_t>(moved(bases[half], steps[half][step]));
    paint(block, palette, reds);
}

} // namespace engine::etc1
