/*
 * Turns pictures into ETC1 blocks and joins the blocks into PKM files. ETC1 has no alpha, so a
 * texture is twice as high as its picture: colour above, alpha as greys below. For a page, cells
 * are first sized by Cell::holding(), then arrangeCells() gives them a page and a position, and
 * pkmOfPage() copies finished blocks to those places without encoding again. The sizes have to
 * agree along that path, so the margin given to compress() must be the one that the cells were
 * sized with.
 */
#include "content/packer/art/Texture.h"

#include <android/ETC1/etc1.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace pack {
namespace {

constexpr int kBlock = 4;
constexpr size_t kBlockBytes = ETC1_ENCODED_BLOCK_SIZE;
constexpr int kPageWidth = 1024;

int toBlocks(int pixels)
{
    return (pixels + kBlock - 1) / kBlock;
}

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    int width;
    int height;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Undoes cairo's premultiplied alpha, and repeats the picture's edge outwards through the margin
// and on to the next full block: a width of 13 with a margin of 2 makes 17, hence 20.
Image straightImage(const Canvas& picture, int margin)
{
    const int pictureWidth = picture.width();
    Image image{toBlocks(pictureWidth + 2 * margin) * kBlock, toBlocks(picture.height() + 2 * margin) * kBlock, {}};
    image.pixels.resize(static_cast<size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = picture.row(std::clamp(y - margin, 0, picture.height() - 1));
        for (int x = 0; x < image.width; ++x) {
            const uint32_t argb = row[std::clamp(x - margin, 0, pictureWidth - 1)];
            const uint32_t alpha = argb >> 24;
            // Divides by alpha, so it is called only where that is above 0. Red 64 under alpha 128
            // becomes 127.
            const auto channel = [&](int shift) {
                return uint8_t(std::min(255U, (argb >> shift & 255) * 255 / alpha));
            };
            if (alpha > 0)
                image.at(x, y) = {channel(16), channel(8), channel(0), uint8_t(alpha)};
        }
    }
    return image;
}

// Gives all-but-invisible pixels the visible colour in and around their block: filtering then shows no dark
// rim, and the block spends its few colours on what is seen.
void spreadColours(Image& image)
{
    constexpr int kFaint = 6;
    for (int top = 0; top < image.height; top += kBlock)
        for (int left = 0; left < image.width; left += kBlock) {
            int r = 0, g = 0, b = 0, weight = 0;
            for (int y = std::max(top - 1, 0); y < std::min(top + kBlock + 1, image.height); ++y)
                for (int x = std::max(left - 1, 0); x < std::min(left + kBlock + 1, image.width); ++x) {
                    const Pixel pixel = image.at(x, y);
                    // Alpha 255 counts 17, alpha 1 counts 271 and alpha 0 nothing, so a colour
                    // just given to a fully transparent pixel is not passed on to the next block.
                    const int share = pixel.a == 0 ? 0 : 272 - pixel.a; // the rim counts for more than the body
                    r += pixel.r * share, g += pixel.g * share, b += pixel.b * share, weight += share;
                }
            // With nothing visible in or around the block the weight is 0 and its pixels stay as
            // they are, which also avoids a division by zero.
            for (int i = 0; weight > 0 && i < kBlock * kBlock; ++i)
                if (Pixel& pixel = image.at(left + i % kBlock, top + i / kBlock); pixel.a < kFaint)
                    pixel = {uint8_t(r / weight), uint8_t(g / weight), uint8_t(b / weight), pixel.a};
        }
}

// The encoder is slow and flat art repeats its blocks, so it sees each distinct block once.
class BlockEncoder {
public:
    using Block = std::array<etc1_byte, ETC1_DECODED_BLOCK_SIZE>;

    void append(const Block& block, std::string& out)
    {
        const auto [known, isNew] = encoded_.try_emplace(block);
        if (isNew)
            etc1_encode_block(block.data(), 0xffff, known->second.data());
        out.append(known->second.begin(), known->second.end());
    }

private:
    struct Hash {
        size_t operator()(const Block& block) const
        {
            return std::hash<std::string_view>()({reinterpret_cast<const char*>(block.data()), block.size()});
        }
    };
    std::unordered_map<Block, std::array<etc1_byte, kBlockBytes>, Hash> encoded_;
};

std::string header(int width, int height)
{
    // The two zeros belong to the 8 bytes, hence the explicit length. Four 16-bit numbers follow,
    // high byte first: 13 by 10 gives 16, 24, 13 and 20, the heights being doubled for the alpha
    // half.
    std::string bytes("PKM 10\0\0", 8);
    for (const int number : {toBlocks(width) * kBlock, 2 * toBlocks(height) * kBlock, width, 2 * height})
        bytes += {static_cast<char>(number >> 8), static_cast<char>(number & 255)};
    return bytes;
}

// The height that a page has been filled to, for each column of blocks.
class Skyline {
public:
    explicit Skyline(int width) : heights_(static_cast<size_t>(toBlocks(width))) {}

    bool place(Cell& cell, int pageHeight)
    {
        const int columns = toBlocks(cell.width);
        auto best = heights_.end();
        // One more than the greatest y at which the cell still fits: a cell 100 high on a page of
        // 1024 gives 925. A cell taller than the page gets 1, so it can only start at the very
        // top.
        int lowest = std::max(pageHeight - cell.height, 0) + 1;
        for (auto first = heights_.begin(); heights_.end() - first >= columns; ++first)
            if (*first < lowest)
                if (const int height = *std::max_element(first, first + columns); height < lowest) {
                    lowest = height;
                    best = first;
                }
        if (best == heights_.end())
            return false;
        cell.x = static_cast<int>(best - heights_.begin()) * kBlock;
        cell.y = lowest;
        // The columns are all raised to the cell's bottom, so space skipped over the shorter ones
        // is not used again.
        std::fill_n(best, columns, lowest + cell.height);
        return true;
    }

private:
    std::vector<int> heights_;
};

} // namespace

Cell Cell::holding(int pictureWidth, int pictureHeight)
{
    return {0, 0, 0, toBlocks(pictureWidth + 2 * kMargin) * kBlock, toBlocks(pictureHeight + 2 * kMargin) * kBlock};
}

int arrangeCells(std::vector<Cell>& cells, int pageHeight)
{
    std::vector<Skyline> pages;
    for (Cell& cell : cells) {
        // Only the last two pages are tried: pictures that were declared together are shown together.
        for (cell.page = std::max(static_cast<int>(pages.size()) - 2, 0);; ++cell.page) {
            // A new page is empty and at least as wide as the cell, so it takes the cell whatever
            // its height, and the loop ends.
            if (cell.page == static_cast<int>(pages.size()))
                pages.emplace_back(std::max(kPageWidth, cell.width));
            if (pages[static_cast<size_t>(cell.page)].place(cell, pageHeight))
                break;
        }
    }
    return static_cast<int>(pages.size());
}

std::string compress(const Canvas& picture, int margin)
{
    Image image = straightImage(picture, margin);
    spreadColours(image);

    BlockEncoder encoder;
    std::string colour;
    std::string alpha;
    for (int top = 0; top < image.height; top += kBlock)
        for (int left = 0; left < image.width; left += kBlock) {
            BlockEncoder::Block colours;
            BlockEncoder::Block greys;
            for (int i = 0; i < kBlock * kBlock; ++i) {
                const Pixel pixel = image.at(left + i % kBlock, top + i / kBlock);
                std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b}, colours.begin() + 3 * i);
                std::fill_n(greys.begin() + 3 * i, 3, pixel.a);
            }
            encoder.append(colours, colour);
            encoder.append(greys, alpha);
        }
    return colour + alpha;
}

std::string pkmOfPicture(int width, int height, const std::string& blocks)
{
    return header(width, height) + blocks;
}

// The cells must belong to one page, for their page number is not looked at here. The page is cut
// to what they fill; without cells it is a single block wide and high.
std::string pkmOfPage(const std::vector<Cell>& cells, const std::function<std::string(size_t)>& blocksOfCell)
{
    int width = kBlock;
    int height = kBlock;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.x + cell.width);
        height = std::max(height, cell.y + cell.height);
    }

    const auto bytes = [](int pixels) { return static_cast<size_t>(pixels / kBlock) * kBlockBytes; };
    std::string page(bytes(width) * static_cast<size_t>(2 * height / kBlock), '\0');
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const std::string blocks = blocksOfCell(i);
        // Runs on through both halves, as the alpha blocks follow the colour blocks: a cell of 20
        // by 16 has 4 rows of 40 bytes, so its alpha starts at 160.
        size_t from = 0;
        for (const int half : {0, height})
            for (int y = half + cell.y; y < half + cell.y + cell.height; y += kBlock, from += bytes(cell.width))
                blocks.copy(&page[static_cast<size_t>(y / kBlock) * bytes(width) + bytes(cell.x)], bytes(cell.width),
                            from);
    }
    return header(width, height) + page;
}

} // namespace pack
