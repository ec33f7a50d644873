/*
 * Draws small pictures and node trees through the real renderer and compares the pixels read back,
 * along with draw-call, texture and state counts. Most pictures are made of 4 by 4 ETC1 blocks,
 * with the colour blocks above and the alpha blocks below, so a block's colour and place tell
 * which part was drawn. The fixture gives a test its own resource folder and a list of missing
 * files, and empties the shared caches afterwards. Pixel rows count from the top, while node
 * positions count from the bottom, and colours read back are premultiplied by their alpha.
 */
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Clipping.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Etc1.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Program.h"
#include "engine/render/Workers.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

#include <android/ETC1/etc1.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kNothing{0, 0, 0, 0};

ColorLayer* box(Color color, Rect rect)
{
    ColorLayer* layer = ColorLayer::create(color, rect.size);
    layer->setPosition(rect.origin);
    return layer;
}

// Writes a sheet with a single 4 by 4 frame that starts x pixels into the picture, so two sheets
// can give one frame name to different blocks of one picture.
std::string sheetOf(std::string_view picture, std::string_view frame, int x)
{
    return fmt::format("<plist><dict><key>texture</key><string>{}</string><key>frames</key><dict><key>{}</key><dict>"
                       "<key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
                       "<key>width</key><integer>4</integer><key>height</key><integer>4</integer>"
                       "</dict></dict></dict></plist>",
                       picture, frame, x);
}

class Render : public testing::Test {
protected:
    Render()
    {
        files::setResourceRoot(folder.path());
        setMissingObserver([this](std::string_view, std::string_view name) { missing.emplace_back(name); });
    }

    // The observer captures this and must go before missing does. The pool is drained next because
    // pooled sprites still hold textures, then the frames that hold them are dropped, and the
    // texture cache comes last.
    ~Render() override
    {
        setMissingObserver({});
        framePool::drain();
        SpriteFrameCache::instance().clear();
        TextureCache::instance().clear();
    }

    TempFolder folder;
    std::vector<std::string> missing;
};

TEST_F(Render, APictureLetGoComesBackFromGlAndAnotherOfItsSizeTakesItsRoom)
{
    folder.write("a.pkm", pkmOfBlocks(2, {kRed, kGreen}));
    folder.write("b.pkm", pkmOfBlocks(2, {kBlue, kRed}));
    const auto shownThenLetGo = [](const char* file) {
        // The inner braces end the sprite's handle before the pool is drained; otherwise the
        // texture would still be in use when removeUnused() looks for textures to let go.
        Image::Pixel left;
        {
            const Handle<Sprite> sprite = Sprite::create(file);
            sprite->setAnchorPoint({0, 0});
            left = pictureOf(*sprite, {8, 4}).at(1, 1);
        }
        framePool::drain();
        TextureCache::instance().removeUnused();
        return left;
    };
    ASSERT_EQ(TextureCache::keptCount(), 0u);
    EXPECT_THAT(shownThenLetGo("a.pkm"), Shows(kRed));
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    EXPECT_EQ(TextureCache::keptCount(), 1u);
    // Kept pictures are counted as unpacked pixels: 8 wide, 4 high, 4 bytes each.
    EXPECT_EQ(TextureCache::keptBytes(), 8u * 4 * 4);

    EXPECT_THAT(shownThenLetGo("a.pkm"), Shows(kRed)) << "taken back";
    folder.write("a.pkm", pkmOfBlocks(2, {kGreen, kRed})); // as an update replaces a file
    EXPECT_THAT(shownThenLetGo("a.pkm"), Shows(kGreen));
    EXPECT_THAT(shownThenLetGo("b.pkm"), Shows(kBlue)) << "in the room of the other";
    // Three different contents of one size have passed through, yet one texture is kept, so its
    // storage was filled anew for a.pkm's new blocks and again for b.pkm.
    EXPECT_EQ(TextureCache::keptCount(), 1u);

    TextureCache::instance().clear();
    EXPECT_EQ(TextureCache::keptCount(), 0u);
}

// Two one-block pictures, red and blue, whose blocks share the standard library's 64-bit hash of bytes: the blue one's
// alpha block is chosen so that the library's running state after its two 8-byte words equals the red one's.
std::pair<std::string, std::string> picturesOfOneLibraryHash()
{
    constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995, kSeed = 0xc70f6907, kBlocks = 16;
    // The multiplier is odd, and an odd number is its own inverse modulo 8, so the start value is
    // right in its lowest 3 bits. Each step doubles that: 6, 12, 24, 48, 96. Five steps therefore
    // cover the 64 bits.
    constexpr std::uint64_t kInverse = [] { // of kMul, modulo 2^64, by Newton's steps
        std::uint64_t inverse = kMul;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - kMul * inverse;
        return inverse;
    }();
    // Shifting twice by 47 moves a value 94 bits, which leaves nothing of 64, so the second
    // application cancels the first.
    const auto shiftMix = [](std::uint64_t v) { return v ^ (v >> 47); }; // its own inverse
    const auto mix = [&](std::uint64_t word) { return shiftMix(word * kMul) * kMul; };
    // Undoes mix from the outside in: multiplying by the inverse leaves the shifted product,
    // shiftMix restores the product, and the inverse once more gives the word.
    const auto unmix = [&](std::uint64_t mixed) { return shiftMix(mixed * kInverse) * kInverse; };
    // Skips the 16-byte header. In a picture of one block, block 0 is its colour and block 1 its
    // alpha. The copy by memcpy keeps the machine's byte order, as hashing the bytes in memory
    // needs.
    const auto word = [](const std::string& file, int block) {
        std::uint64_t value;
        std::memcpy(&value, file.data() + 16 + 8 * block, 8);
        return value;
    };

    const std::string red = pkmOfBlocks(1, {kRed});
    std::string blue = pkmOfBlocks(1, {kBlue});
    const std::uint64_t start = kSeed ^ (kBlocks * kMul);
    // The state after both words is ((start ^ mix(w0)) * kMul ^ mix(w1)) * kMul. For red and blue
    // to agree there, mix of blue's second word must be red's state before the last
    // multiplication, xored with blue's state after its first word. unmix then turns that into the
    // word itself.
    const std::uint64_t alpha =
        unmix(((start ^ mix(word(red, 0))) * kMul) ^ mix(word(red, 1)) ^ ((start ^ mix(word(blue, 0))) * kMul));
    std::memcpy(blue.data() + 16 + 8, &alpha, 8);
    return {red, blue};
}

TEST_F(Render, APictureLetGoIsTakenBackOnlyForTheSameBlocks)
{
    const auto [red, blue] = picturesOfOneLibraryHash();
    ASSERT_NE(red, blue);
    const auto shownThenLetGo = [](const char* file) {
        Image image;
        {
            const Handle<Sprite> sprite = Sprite::create(file);
            sprite->setAnchorPoint({0, 0});
            image = pictureOf(*sprite, {4, 4});
        }
        framePool::drain();
        TextureCache::instance().removeUnused();
        return image;
    };
    // The forged alpha block has no colour that could be written down beforehand, so the blue
    // picture is first shown under a name of its own, and that image serves as the measure for
    // a.pkm later.
    folder.write("blue.pkm", blue);
    const Image blueShown = shownThenLetGo("blue.pkm");
    folder.write("a.pkm", red);
    EXPECT_THAT(shownThenLetGo("a.pkm").at(1, 1), Shows(kRed));
    folder.write("a.pkm", blue); // as an update replaces a file
    // A lookup that trusted the hash alone would take back the red texture here, as both pictures
    // have the same size and the same hash.
    EXPECT_EQ(shownThenLetGo("a.pkm").pixels, blueShown.pixels);
    EXPECT_THAT(blueShown.at(1, 1), testing::Not(Shows(kRed)));

    // Holds the premise of the test: if the standard library hashes bytes in another way, the pair
    // does not collide and the checks above would pass without testing anything.
    const auto libraryHash = [](const std::string& file) { return std::hash<std::string_view>{}(file.substr(16)); };
    EXPECT_EQ(libraryHash(red), libraryHash(blue)) << "this library hashes otherwise: the pair shows nothing here";
}

TEST_F(Render, GlKeepsThePicturesLetGoForTenSecondsAndTwentyFourMegabytesAtMost)
{
    // Drawing a corner hands a whole picture to GL.
    const auto shownThenLetGo = [](int count, int columns, int rows) {
        // The vector holds the whole lot until the lambda returns. Let go one by one, a picture
        // would hand its storage to the next of its size, and far fewer than count textures would
        // ever exist.
        std::vector<Handle<Texture>> pictures;
        for (int i = 0; i < count; ++i) {
            pictures.push_back(Texture::fromPkm(pkmOfBlocks(columns, std::vector<Color>(columns * rows, kBlue))));
            pictureOf(*Sprite::createWithFrame(SpriteFrame::whole(*pictures.back())), {1, 1});
        }
        framePool::drain();
    };
    clock::set(1'000'000);
    shownThenLetGo(30, 256, 64); // 1024 by 256 pixels, 1 MB each in GL
    // Thirty pictures of 1 MB are let go and the limit is 24 MB, so six of them are dropped at
    // once.
    EXPECT_EQ(TextureCache::keptCount(), 24u);
    EXPECT_EQ(TextureCache::keptBytes(), 24u << 20);

    clock::advance(9'000);
    // The small picture needs 128 bytes that a full 24 MB does not have, so one large picture
    // makes way: 23 large and 1 small.
    shownThenLetGo(1, 2, 1); // 8 by 4, which pushes out the first of the others
    EXPECT_EQ(TextureCache::keptCount(), 24u);
    // The large pictures are now 10,001 ms old and past the limit, while the small one has been
    // kept for 1,001 ms. Together with the 4 by 4 one let go next, that leaves 128 + 64 bytes.
    clock::advance(1'001);
    shownThenLetGo(1, 1, 1);
    EXPECT_EQ(TextureCache::keptCount(), 2u) << "the one let go a second before, and this one";
    EXPECT_EQ(TextureCache::keptBytes(), 8u * 4 * 4 + 4 * 4 * 4);

    // A frame lets go of what was kept too long, though nothing else is let go or read.
    clock::advance(9'000);
    drawScreen(Renderer::instance());
    EXPECT_EQ(TextureCache::keptCount(), 1u);
    clock::advance(1'001);
    drawScreen(Renderer::instance());
    EXPECT_EQ(TextureCache::keptCount(), 0u);
    // The clock is shared by the whole process, so it must run by itself again before the next
    // test.
    clock::followSystem();
}

TEST(Workers, DoEachPartOnceOnSeveralThreadsAndAllBeforeTheCallReturns)
{
    constexpr int kParts = 500;
    std::vector<std::atomic<int>> done(kParts);
    std::atomic<bool> helped = false;
    const std::thread::id caller = std::this_thread::get_id();
    // With a single core there may be no helper to wait for, and the caller would spin in part 0
    // for good. The same flag is then the expected value of helped.
    const bool helpers = std::thread::hardware_concurrency() > 1;
    Workers::instance().forEach(kParts, [&](int part) {
        ++done[part];
        if (std::this_thread::get_id() != caller)
            helped = true;
        else if (part == 0) // the caller takes the first part, and holds it until a helper has taken another
            while (helpers && !helped)
                std::this_thread::yield();
    });
    EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; }));
    EXPECT_EQ(helped.load(), helpers);

    // A child forked from a process whose workers have run has workers of its own.
    const pid_t child = fork();
    if (child == 0) {
        std::atomic<int> parts = 0;
        Workers::instance().forEach(kParts, [&](int) { ++parts; });
        _exit(parts == kParts ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
}

TEST_F(Render, ASpriteIsUprightAndTakesItsAlphaFromTheLowerHalf)
{
    Sprite* sprite = spriteOfBlocks(2, {kRed, kGreen, {0, 0, 255, 102}, {255, 255, 255, 0}});
    ASSERT_EQ(sprite->getContentSize(), Size(8, 8));

    const Image image = pictureOf(*sprite, {8, 8});
    EXPECT_THAT(image.at(0, 0), Shows(kRed));
    EXPECT_THAT(image.at(7, 3), Shows(kGreen));
    // Blue 255 at alpha 102 is 255 * 102 / 255 = 102 once premultiplied. The fully clear white
    // block likewise comes back as zero in all channels.
    EXPECT_THAT(image.at(3, 4), Shows(Color{0, 0, 102, 102}));
    EXPECT_THAT(image.at(7, 7), Shows(kNothing));

    // Flipping both ways turns the picture by half a turn, so the top left red block ends at the
    // bottom right.
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_THAT(pictureOf(*sprite, {8, 8}).at(7, 7), Shows(kRed));
}

TEST_F(Render, APictureOfManyBlocksAndRowsKeepsEachBlockInItsPlace)
{
    std::vector<Color> blocks;
    // The channels repeat after 3, 5 and 16 blocks, which first coincide at 240, so no two of the
    // 30 source colours are alike and a misplaced block is noticed. Block 7, for example, is (119,
    // 102, 119) with alpha 102.
    for (int i = 0; i < 30; ++i) // 40 rows of colour and 40 of alpha, in more than one band
        blocks.push_back({std::uint8_t(i % 3 * 119), std::uint8_t(i % 5 * 51), std::uint8_t(i % 16 * 17),
                          std::uint8_t(i % 4 == 3 ? 102 : 255)});
    Sprite* sprite = spriteOfBlocks(3, blocks);
    ASSERT_EQ(sprite->getContentSize(), Size(12, 40));

    const Image image = pictureOf(*sprite, {12, 40});
    for (int i = 0; i < 30; ++i) {
        const Color color = blocks[i];
        const auto premultiplied = [&color](std::uint8_t channel) {
            return static_cast<std::uint8_t>(channel * color.a / 255);
        };
        // Samples a pixel inside the block. Block 7 is in column 1 of row 2, so it is read at (6,
        // 9) and expected as (47, 40, 47) with alpha 102.
        EXPECT_THAT(image.at(i % 3 * 4 + 2, i / 3 * 4 + 1),
                    Shows(Color{premultiplied(color.r), premultiplied(color.g), premultiplied(color.b), color.a}))
            << "block " << i;
    }
}

TEST_F(Render, ABlockOfTwoColoursAndFourModifiersShowsEachTexelExactly)
{
    // Differential mode, split into an upper and a lower half: bases (165, 82, 255) and (140, 99, 222), modifier
    // tables 2 (9, 29) and 5 (24, 80). The texel at (x, y) takes modifier (x + y) % 4: +a, +b, -a, -b.
    std::string file = pkmHeader(4, 8);
    // A texel's modifier has its high bit in the upper 16 bits and its low bit in the lower 16,
    // both at position x * 4 + y, since ETC1 counts texels down the columns. Texel (2, 1) has
    // modifier 3 and so sets bits 25 and 9.
    std::uint32_t indices = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const int modifier = (x + y) % 4;
            indices |= std::uint32_t(modifier >> 1) << (16 + x * 4 + y) | std::uint32_t(modifier & 1) << (x * 4 + y);
        }
    // The first three bytes hold a 5-bit base and a signed 3-bit step. For red, 20 widens to 165,
    // and 0b101 is -3, giving 17, which widens to 140. The last byte holds the two table numbers,
    // then the bit for differential mode and the bit that splits the block into upper and lower
    // halves.
    file += {char(20 << 3 | 0b101), char(10 << 3 | 0b010), char(31 << 3 | 0b100), char(2 << 5 | 5 << 2 | 0b11)};
    for (const int shift : {24, 16, 8, 0})
        file += static_cast<char>(indices >> shift);
    file += {'\xFF', '\xFF', '\xFF', '\0', '\0', '\0', '\0', '\0'}; // opaque throughout
    const auto texture = Texture::fromPkm(file);
    ASSERT_TRUE(texture);
    Sprite* sprite = Sprite::createWithFrame(SpriteFrame::whole(*texture));
    sprite->setAnchorPoint({0, 0});

    const Image image = pictureOf(*sprite, {4, 4});
    // The values follow from the bases and modifiers above. (2, 1) is upper half, -29: 165 - 29 =
    // 136, 82 - 29 = 53, 255 - 29 = 226. (3, 2) is lower half, +80: 220, 179 and 302, which is
    // clamped to 255.
    const struct {
        int x, y;
        Image::Pixel shown;
    } texels[] = {
        {0, 0, {174, 91, 255, 255}},  {1, 0, {194, 111, 255, 255}}, {2, 1, {136, 53, 226, 255}},
        {3, 1, {174, 91, 255, 255}},  {0, 2, {116, 75, 198, 255}},  {1, 2, {60, 19, 142, 255}},
        {3, 2, {220, 179, 255, 255}}, {0, 3, {60, 19, 142, 255}},   {3, 3, {116, 75, 198, 255}},
    };
    for (const auto& [x, y, shown] : texels) {
        const Image::Pixel pixel = image.at(x, y);
        EXPECT_EQ(std::tie(pixel.r, pixel.g, pixel.b, pixel.a), std::tie(shown.r, shown.g, shown.b, shown.a))
            << "at " << x << ", " << y;
    }
}

TEST(Etc1, EveryKindOfBlockUnpacksAsTheLibraryUnpacksIt)
{
    // Random blocks of both modes and both splits, and differential ones whose second base overflows either end.
    std::mt19937 random(18);
    std::vector<std::array<std::uint8_t, etc1::kBlockBytes>> blocks(20000);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::uint8_t& byte : blocks[i])
            byte = static_cast<std::uint8_t>(random());
        if (i % 4 == 1) { // a base of 31 or 0 with a step outwards
            // The first line turns on differential mode; the second picks red, green or blue in
            // turn. 31 with a step of +1 would be 32, and 0 with a step of -1 would be -1, both
            // outside the 5 bits.
            blocks[i][3] |= 0b10;
            blocks[i][i % 3] = i % 8 == 1 ? (31 << 3 | 0b001) : (0 << 3 | 0b111);
        }
    }
    int overflowing = 0;
    for (const auto& block : blocks) {
        std::array<std::uint8_t, 48> expected{};
        etc1_decode_block(block.data(), expected.data());
        std::uint8_t pixels[16 * 4];
        std::uint8_t reds[16];
        etc1::unpackBlock(block.data(), pixels);
        etc1::unpackRed(block.data(), reds);
        for (int pixel = 0; pixel < 16; ++pixel) {
            // A lambda, because gtest evaluates a streamed message only when the check fails, so
            // the passing pixels cost no formatting.
            const auto where = [&] { return fmt::format("pixel {} of block {}", pixel, &block - blocks.data()); };
            ASSERT_EQ(pixels[pixel * 4 + 3], 255) << where();
            ASSERT_EQ(reds[pixel], expected[pixel * 3]) << where();
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_EQ(pixels[pixel * 4 + channel], expected[pixel * 3 + channel]) << where() << ", " << channel;
        }
        // Sign-extends the 3-bit step: 7 becomes 3 - 4 = -1, and 1 becomes 5 - 4 = 1. Only red is
        // looked at here. The loop above forces an overflow in red for every twelfth block, 1,666
        // of them, so the bound of 1,000 shows that the hard case was really covered.
        const int first = block[0] >> 3, step = ((block[0] & 7) ^ 4) - 4;
        overflowing += (block[3] & 0b10) && (first + step < 0 || first + step > 31);
    }
    EXPECT_GT(overflowing, 1000);
}

TEST_F(Render, AStretchedPictureDoesNotBleedAcrossTheSeamOfItsHalves)
{
    Sprite* sprite = spriteOfBlocks(1, {kBlue});
    // Magnified 16 times, one texel covers 16 rows. The last rows of the colour half lie right
    // beside the alpha half, which is white here, and careless filtering would lighten the blue at
    // row 63.
    sprite->setScale(16);
    const Image image = pictureOf(*sprite, {64, 64});
    EXPECT_THAT(image.at(32, 0), Shows(kBlue));
    EXPECT_THAT(image.at(32, 63), Shows(kBlue));
}

TEST_F(Render, AStretchedPictureFiltersItsColourAndAlphaAlikeAndKeepsItsEdgeRows)
{
    // Opaque red over transparent blue, drawn twice as tall: each output row lies a quarter of a texel from the rows
    // of the picture around it, and the rows at the top and bottom reach past the picture's edges.
    Sprite* sprite = spriteOfBlocks(1, {kRed, {0, 0, 255, 0}});
    sprite->setScaleY(2);
    const Image image = pictureOf(*sprite, {4, 16});
    // Row 7 is sampled at (7 + 0.5) / 2 = 3.75, between the centres 3.5 of the last red row and
    // 4.5 of the first blue one. Colour and alpha both mix 3 to 1: red 191, blue 64, alpha 191.
    // Premultiplied, that is 191 * 0.75 = 143 and 64 * 0.75 = 48.
    const struct {
        int row;
        Color shown; // premultiplied: three quarters of red at three quarters of alpha, and so on
    } rows[] = {
        {0, kRed}, {6, kRed}, {7, {143, 0, 48, 191}}, {8, {16, 0, 48, 64}}, {9, kNothing}, {15, kNothing},
    };
    for (const auto& [row, shown] : rows)
        EXPECT_THAT(image.at(1, row), Shows(shown)) << "row " << row;
}

TEST_F(Render, BlendsOverOrAddsToWhatLiesBeneath)
{
    Node* ground = box(kRed, {0, 0, 4, 4});
    Sprite* sprite = spriteOfBlocks(1, {kGreen});
    sprite->setOpacity(102);
    ground->addChild(sprite);
    // Opacity 102 is 0.4: red keeps 255 * 0.6 = 153 and green adds 102. In additive mode the
    // ground keeps its whole 255.
    EXPECT_THAT(pictureOf(*ground, {4, 4}).at(1, 1), Shows(Color{153, 102, 0}));

    sprite->setBlendMode(BlendMode::Additive);
    EXPECT_THAT(pictureOf(*ground, {4, 4}).at(1, 1), Shows(Color{255, 102, 0}));
}

/// Draws a picture's rectangle as a quad of its own coordinates, as a skeleton's attachment does.
struct PictureQuad final : Node {
    PictureQuad(Handle<Texture> texture, Rect source, Size size) : texture(std::move(texture))
    {
        // The parameter texture has been moved from by now, and the plain name would mean that
        // empty handle, so the lambda reaches for the member through this.
        const auto at = [this](float x, float y) { return this->texture->texCoord({x, y}); };
        corners = {Vertex{{0, 0}, at(source.left(), source.top()), kWhite},
                   Vertex{{size.width, 0}, at(source.right(), source.top()), kWhite},
                   Vertex{{size.width, size.height}, at(source.right(), source.bottom()), kWhite},
                   Vertex{{0, size.height}, at(source.left(), source.bottom()), kWhite}};
    }
    void draw(Renderer& renderer, const Transform& world) override
    {
        renderer.drawQuads({texture.get()}, world, corners);
    }
    Handle<Texture> texture;
    std::array<Vertex, 4> corners;
};

TEST_F(Render, AnOpaquePartOfAPictureCoversWhatLiesBeneathAsBlendingWould)
{
    constexpr Color kSeeThrough{0, 0, 255, 102};
    constexpr float kScale = 32; // large enough to be drawn without blending
    // Stored as 16 by 8 pixels: the see-through block is the third of the upper row, and the rest
    // is opaque green.
    const Handle<Texture> texture =
        Texture::fromPkm(pkmOfBlocks(4, {kGreen, kGreen, kSeeThrough, kGreen, kGreen, kGreen, kGreen, kGreen}));
    const auto framed = [&texture](Rect source, float x) {
        Sprite* sprite = Sprite::createWithFrame({texture, source, "part"});
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(kScale);
        sprite->setPosition({x, 0});
        return sprite;
    };
    Node* ground = box(kRed, {0, 0, 12 * kScale, 4 * kScale});
    ground->addChild(framed({0, 0, 4, 4}, 0));
    Sprite* nearTheSeeThrough = framed({4, 0, 4, 4}, 4 * kScale);
    ground->addChild(nearTheSeeThrough);
    Node* quad = make<PictureQuad>(texture, Rect{0, 4, 4, 3}, Size{4 * kScale, 4 * kScale});
    quad->setPosition({8 * kScale, 0});
    ground->addChild(quad);
    const Size size{12 * kScale, 4 * kScale};
    double replaced = 0;
    // The count is copied straight after the render, because the statistics describe the latest
    // pass.
    const auto drawn = [&] {
        RenderTexture* picture = RenderTexture::create(size);
        picture->render(*ground);
        replaced = Renderer::instance().statistics().pixelsReplaced;
        return picture->readPixels();
    };

    EXPECT_FALSE(texture->isOpaque({0, 0, 4, 4})) << "unknown until the picture has been uploaded";
    const Image first = drawn();
    // Which blocks are opaque is learnt during the upload, and the first pass is what uploads the
    // picture, so all three pieces are still blended in it.
    EXPECT_EQ(replaced, 0);
    const Image again = drawn();
    // Each of the two is 128 by 128 pixels, 32,768 together. The middle sprite still blends, since
    // its right edge is filtered with the see-through block.
    EXPECT_DOUBLE_EQ(replaced, 2 * 4 * kScale * 4 * kScale) << "the sprite and the quad";
    EXPECT_TRUE(texture->isOpaque({0, 0, 4, 4}));
    EXPECT_TRUE(texture->isOpaque({1, 1, 2, 2}));
    EXPECT_FALSE(texture->isOpaque({4, 0, 4, 4})) << "filtering reaches the next block";
    EXPECT_FALSE(texture->isOpaque({8, 0, 4, 4}));
    EXPECT_TRUE(texture->isOpaque({0, 4, 4, 3}));
    EXPECT_TRUE(texture->isOpaque({0, 4, 4, 4})) << "the bottom row repeats past the edge";
    EXPECT_FALSE(texture->isOpaque({0, 4, 4, 6})) << "more than half a texel past the picture";
    EXPECT_FALSE(texture->isOpaque({-4, 0, 4, 3}));
    for (int x = 0; x < size.width; x += 9)
        for (int y = 0; y < size.height; y += 9) {
            // The middle piece is left out of the green check because its right edge mixes with
            // its neighbour. It still has to match the first, fully blended pass, as do the other
            // two.
            if (x < 4 * kScale || x >= 8 * kScale) {
                EXPECT_THAT(again.at(x, y), Shows(kGreen)) << x << "," << y;
            }
            EXPECT_EQ(again.at(x, y), first.at(x, y)) << x << "," << y;
        }

    nearTheSeeThrough->setOpacity(102);
    EXPECT_THAT(drawn().at(150, 60), Shows(Color{153, 102, 0})) << "a see-through tint still blends";
}

TEST_F(Render, NeighboursOfOneMaterialAreOneDrawCall)
{
    Node* root = make<Node>();
    const SpriteFrame frame = spriteOfBlocks(1, {kRed})->frame();
    for (int z = 0; z < 100; ++z)
        root->addChild(Sprite::createWithFrame(frame), z);
    RenderTexture* picture = RenderTexture::create({8, 8});

    picture->render(*root);
    EXPECT_EQ(Renderer::instance().statistics().drawCalls, 1);

    Sprite* stranger = spriteOfBlocks(1, {kBlue});
    root->addChild(stranger, 50);
    picture->render(*root);
    // The stranger comes after the red sprite of the same z, added earlier, and cuts the row into
    // reds 0 to 50, itself, and reds 51 to 99. They all overlap, so no red may move past it.
    EXPECT_EQ(Renderer::instance().statistics().drawCalls, 3);

    stranger->setPosition({100, 0});
    picture->render(*root);
    EXPECT_EQ(Renderer::instance().statistics().drawCalls, 1) << "what is out of view splits no batch";
}

TEST_F(Render, CountsThePixelsItPaintsAndTheChangesOfStateBetweenDrawCalls)
{
    const SpriteFrame red = spriteOfBlocks(1, {kRed})->frame();
    const SpriteFrame blue = spriteOfBlocks(1, {kBlue})->frame();
    Node* root = make<Node>();
    const auto place = [root](const SpriteFrame& frame, Vec2 at, BlendMode blend) {
        Sprite* sprite = Sprite::createWithFrame(frame);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(at);
        sprite->setBlendMode(blend);
        root->addChild(sprite, static_cast<int>(root->getChildren().size()));
    };
    // Each 4 by 4 on a picture of 8 by 4: the third overlaps the second and lies half outside.
    place(red, {0, 0}, BlendMode::Normal);
    place(blue, {2, 0}, BlendMode::Normal);
    place(red, {6, 0}, BlendMode::Additive);
    RenderTexture* picture = RenderTexture::create({8, 4});
    picture->render(*root);

    const Renderer::Statistics& drawn = Renderer::instance().statistics();
    EXPECT_EQ(drawn.drawCalls, 3);
    // The third sprite spans x 6 to 10 on a canvas 8 wide, so 2 columns of 4 rows count. Overlap
    // is not subtracted: the pixels shared by the first two count twice.
    EXPECT_DOUBLE_EQ(drawn.pixelsDrawn, 16 + 16 + 8);
    EXPECT_EQ(drawn.canvasPixels, 32);
    // The first binding counts as a change as well: red, blue, red makes 3 textures, one program
    // 1, and normal then additive 2 blend modes.
    EXPECT_EQ(drawn.textureChanges, 3);
    EXPECT_EQ(drawn.programChanges, 1);
    EXPECT_EQ(drawn.blendChanges, 2);
}

TEST_F(Render, WhatLiesApartJoinsABatchOfItsMaterialAndWhatOverlapsKeepsItsOrder)
{
    const SpriteFrame red = spriteOfBlocks(1, {kRed})->frame();
    const SpriteFrame blue = spriteOfBlocks(1, {kBlue})->frame();
    int drawCalls = 0;
    // Places 4 by 4 sprites at the given x, in drawing order, and notes the draw calls of that one
    // pass. The growing z keeps the order in which they were listed.
    const auto row = [&](std::initializer_list<std::pair<const SpriteFrame*, float>> sprites) {
        Node* root = make<Node>();
        for (const auto& [frame, x] : sprites) {
            Sprite* sprite = Sprite::createWithFrame(*frame);
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition({x, 0});
            root->addChild(sprite, static_cast<int>(root->getChildren().size()));
        }
        RenderTexture* picture = RenderTexture::create({24, 4});
        picture->render(*root);
        drawCalls = Renderer::instance().statistics().drawCalls;
        return picture->readPixels();
    };
    const auto colourAt = [](const Image& image, int x) { return image.at(x, 1); };

    // Bars side by side, each a back and a fill over it: the backs are one batch, the fills another.
    Image image = row({{&red, 0}, {&blue, 1}, {&red, 8}, {&blue, 9}, {&red, 16}, {&blue, 17}});
    EXPECT_EQ(drawCalls, 2);
    for (const int x : {0, 8, 16})
        EXPECT_THAT(colourAt(image, x), Shows(kRed)) << x;
    for (const int x : {1, 4, 9, 12, 17, 20})
        EXPECT_THAT(colourAt(image, x), Shows(kBlue)) << x;

    // Each over the one before: no piece may pass another.
    image = row({{&blue, 0}, {&red, 2}, {&blue, 4}, {&red, 6}});
    EXPECT_EQ(drawCalls, 4);
    EXPECT_THAT(colourAt(image, 1), Shows(kBlue));
    EXPECT_THAT(colourAt(image, 3), Shows(kRed));
    EXPECT_THAT(colourAt(image, 5), Shows(kBlue));
    EXPECT_THAT(colourAt(image, 7), Shows(kRed));

    // A piece that overlaps an earlier batch of its own material, with another between, stays after the other.
    image = row({{&red, 0}, {&blue, 2}, {&red, 3}});
    EXPECT_EQ(drawCalls, 3);
    EXPECT_THAT(colourAt(image, 2), Shows(kBlue));
    EXPECT_THAT(colourAt(image, 4), Shows(kRed));
}

TEST_F(Render, MoreQuadsThanOneBatchHoldsAreAllDrawn)
{
    Node* root = make<Node>();
    // 17,000 quads have 68,000 corners, more than a 16-bit index can reach. The green box comes
    // last and beside the others, so a lost tail would show as a missing pixel.
    for (int i = 0; i < 17000; ++i)
        root->addChild(box(kRed, {0, 0, 1, 1}));
    root->addChild(box(kGreen, {1, 0, 1, 1}));
    const Image image = pictureOf(*root, {2, 1});
    EXPECT_THAT(image.pixels, testing::ElementsAre(Shows(kRed), Shows(kGreen)));
}

TEST_F(Render, ANineSliceKeepsItsCornersAndStretchesTheRest)
{
    NineSlice* panel = NineSlice::create();
    panel->setFrame(spriteOfBlocks(3, {kRed, kGreen, kWhite, kGreen, kBlue, kGreen, kWhite, kGreen, kWhite})->frame());
    panel->setAnchorPoint({0, 0});
    // The picture is 12 by 12 and its corners stay 4 by 4. What lies between them stretches: the
    // top edge is green at x 9 and the middle is blue.
    panel->setContentSize({40, 30});

    const Image image = pictureOf(*panel, {40, 30});
    EXPECT_THAT(image.at(3, 3), Shows(kRed));
    EXPECT_THAT(image.at(36, 26), Shows(kWhite));
    EXPECT_THAT(image.at(9, 3), Shows(kGreen));
    EXPECT_THAT(image.at(9, 9), Shows(kBlue));

    // Two corners of 4 do not fit in a width of 4, so they shrink instead of reaching past the
    // panel: red and white are both there, and x 4 stays empty.
    panel->setContentSize({4, 4});
    const Image shrunk = pictureOf(*panel, {8, 4});
    EXPECT_THAT(shrunk.at(0, 0), Shows(kRed));
    EXPECT_THAT(shrunk.at(3, 0), Shows(kWhite));
    EXPECT_THAT(shrunk.at(4, 0), Shows(kNothing));
}

TEST_F(Render, NestedScissorsShowOnlyWhatTheyShareAndEndWithTheirNodes)
{
    Node* root = make<Node>();
    Node* outer = ScissorNode::create({10, 10});
    Node* inner = ScissorNode::create({10, 10});
    inner->setPosition({5, 5});
    inner->addChild(box(kRed, {-50, -50, 100, 100}));
    outer->addChild(inner);
    root->addChild(outer);
    root->addChild(box(kGreen, {18, 18, 2, 2}));

    const Image image = pictureOf(*root, {20, 20});
    // The outer window spans 0 to 10 and the inner one 5 to 15, so they share 5 by 5 pixels.
    // Counted from the top of a 20 high image, these are rows 10 to 14. The green box outside both
    // windows shows that the clipping has ended.
    EXPECT_EQ(std::ranges::count(image.pixels, Image::Pixel{255, 0, 0, 255}), 25);
    EXPECT_THAT(image.at(5, 10), Shows(kRed));
    EXPECT_THAT(image.at(9, 14), Shows(kRed));
    EXPECT_THAT(image.at(19, 0), Shows(kGreen));
}

TEST_F(Render, AStencilShowsTheInsideOrOutsideOfItsShape)
{
    // Over x 0 to 12: a solid block, a clear one, and no stencil at all.
    const struct {
        bool inverted;
        float threshold;
        std::array<Color, 3> seen;
    } cases[] = {
        {false, 1, {kRed, kRed, kNothing}},
        {true, 1, {kNothing, kNothing, kRed}},
        {false, 0.5f, {kRed, kNothing, kNothing}},
        {true, 0.5f, {kNothing, kRed, kRed}},
    };
    for (const auto& [inverted, threshold, seen] : cases) {
        ClippingNode* clip = ClippingNode::create(spriteOfBlocks(2, {kBlue, kNothing}));
        clip->setInverted(inverted);
        clip->setAlphaThreshold(threshold);
        clip->addChild(box(kRed, {0, 0, 12, 4}));
        const Image image = pictureOf(*clip, {12, 4});
        for (int block = 0; block < 3; ++block)
            EXPECT_THAT(image.at(block * 4 + 1, 1), Shows(seen[block])) << inverted << " " << threshold;
    }
}

TEST_F(Render, NestedStencilsBothApply)
{
    ClippingNode* outer = ClippingNode::create(box(kWhite, {0, 0, 2, 1}));
    ClippingNode* inner = ClippingNode::create(box(kWhite, {1, 0, 2, 1}));
    inner->addChild(box(kRed, {0, 0, 4, 1}));
    outer->addChild(inner);
    // Drawn after the inner node, so the outer stencil must be back in force: pixel 0 shows the
    // green alone, pixel 1 shows it over the red that passed both stencils, and pixel 2, inside
    // the inner shape only, stays empty.
    outer->addChild(box({0, 255, 0, 102}, {0, 0, 4, 1}));
    EXPECT_THAT(pictureOf(*outer, {4, 1}).pixels,
                testing::ElementsAre(Shows(Color{0, 102, 0, 102}), Shows(Color{153, 102, 0}), Shows(kNothing),
                                     Shows(kNothing)));
}

TEST_F(Render, ARenderTextureLooksLikeWhatWasDrawnIntoItAndKeepsAlphaExact)
{
    RenderTexture* picture = RenderTexture::create({1, 2});
    // The second render adds to the first rather than clearing it. The box at y 1 is the upper
    // pixel, row 0, and the other is row 1.
    picture->render(*box({255, 0, 0, 51}, {0, 1, 1, 1}));
    picture->render(*box({0, 255, 0, 50}, {0, 0, 1, 1}));
    EXPECT_EQ(picture->readPixels().at(0, 0).a, 51);
    EXPECT_EQ(picture->readPixels().at(0, 1).a, 50);

    Node* ground = box(kBlue, {0, 0, 1, 2});
    Sprite* flattened = picture->newSprite();
    flattened->setAnchorPoint({0, 0});
    ground->addChild(flattened);
    // The stored colour is already multiplied by its alpha, so it must not be multiplied again:
    // red stays 51 and blue keeps 204. A second multiplication would leave red at about 10.
    EXPECT_THAT(pictureOf(*ground, {1, 2}).at(0, 0), Shows(Color{51, 0, 204}));
    flattened->setOpacity(0);
    EXPECT_THAT(pictureOf(*ground, {1, 2}).at(0, 0), Shows(kBlue));
}

TEST_F(Render, DrawsLinesAndPointsInTheNodesSpace)
{
    struct Sketch : Node {
        void draw(Renderer& renderer, const Transform& world) override
        {
            renderer.drawLine(world, {0, 1}, {8, 1}, 2, kRed);
            renderer.drawPoint(world, {4, 6}, 4, kGreen);
        }
    };
    Node* sketch = make<Sketch>();
    sketch->setPosition({2, 0});
    const Image image = pictureOf(*sketch, {12, 8});
    // The line is 8 long and 2 wide, the point 4 by 4, 16 pixels each. With the node at x 2 the
    // line covers x 2 to 10 in the two bottom rows, and the point x 4 to 8 in the four top rows.
    EXPECT_EQ(std::ranges::count(image.pixels, Image::Pixel{255, 0, 0, 255}), 16);
    EXPECT_EQ(std::ranges::count(image.pixels, Image::Pixel{0, 255, 0, 255}), 16);
    EXPECT_THAT(image.at(9, 7), Shows(kRed));
    EXPECT_THAT(image.at(7, 0), Shows(kGreen));
}

TEST_F(Render, CommandsWaitForTheNodesOfTheirPassAndRunInTheOrderOfTheirGlobalZ)
{
    // A node queues a red line at a high z and a green one at a lower z, in that order; a blue box drawn after it in
    // the tree lies under both, and the green line lies under the red where they cross.
    struct Queuing : Node {
        CustomCommand high, low;
        void draw(Renderer& renderer, const Transform& world) override
        {
            // The transform is captured by value, as the command runs after the nodes of the pass
            // are drawn, when the reference given to draw() may no longer be valid.
            high.init(1143, [world](Renderer& to) { to.drawLine(world, {0, 1}, {8, 1}, 2, kRed); });
            low.init(1, [world](Renderer& to) { to.drawLine(world, {1, 0}, {1, 8}, 2, kGreen); });
            renderer.addCommand(high);
            renderer.addCommand(low);
        }
    };
    Node* root = make<Node>();
    root->addChild(make<Queuing>());
    root->addChild(box(kBlue, {0, 0, 8, 8}));
    const Image image = pictureOf(*root, {8, 8});
    EXPECT_THAT(image.at(5, 6), Shows(kRed));   // the red line, over the box
    EXPECT_THAT(image.at(0, 3), Shows(kGreen)); // the green line, over the box
    EXPECT_THAT(image.at(1, 6), Shows(kRed));   // where they cross, red is on top
    EXPECT_THAT(image.at(5, 3), Shows(kBlue));

    // What was queued in one pass ran with it and does not come back in the next.
    const Image again = pictureOf(*box(kBlue, {0, 0, 8, 8}), {8, 8});
    EXPECT_THAT(again.at(5, 6), Shows(kBlue));
}

TEST_F(Render, AProgramThatDoesNotCompileIsNotRegistered)
{
    pictureOf(*make<Node>(), {1, 1});
    EXPECT_EQ(ProgramCache::instance().add("Broken", Program::create(VertexShader::Plain, "void main( {")), nullptr);
}

TEST_F(Render, ADamagedPictureIsReportedAndYieldsNothing)
{
    const std::string whole = pkmOfBlocks(2, {kRed, kGreen});
    std::string oversized = whole;
    oversized[13] = 12; // uses more columns than it stores

    // In turn: a cut header, a last block one byte short, contents shifted by a stray byte, and a
    // used width of 12 pixels where 8 are stored. A rejected file is reported once, under its own
    // name.
    for (const std::string& bytes : {whole.substr(0, 9), whole.substr(0, whole.size() - 1), "X" + whole, oversized}) {
        folder.write("bad.pkm", bytes);
        EXPECT_EQ(Sprite::create("bad.pkm"), nullptr);
    }
    EXPECT_EQ(Sprite::create("absent.pkm"), nullptr);
    EXPECT_THAT(missing, testing::ElementsAre("bad.pkm", "bad.pkm", "bad.pkm", "bad.pkm", "absent.pkm"));
}

TEST_F(Render, SheetsComeAndGoWithoutDisturbingSpritesOrEachOther)
{
    folder.write("GUI/Both.pkm", pkmOfBlocks(2, {kRed, kGreen}));
    folder.write("GUI/Red.plist", sheetOf("Both.pkm", "icon.pkm", 0));
    folder.write("GUI/Green.plist", sheetOf("Both.pkm", "icon.pkm", 4));
    auto& frames = SpriteFrameCache::instance();
    const auto shown = [] { return pictureOf(*Sprite::createWithFrameName("icon.pkm"), {2, 2}).at(0, 0); };

    ASSERT_TRUE(frames.addSheet("GUI/Red.plist") && frames.addSheet("GUI/Green.plist"));
    // Reading Red again would put its frame on top and show red. Since the sheet is already
    // loaded, Green's frame, added last under the same name, stays in front until its sheet is
    // removed.
    frames.addSheet("GUI/Red.plist");
    EXPECT_THAT(shown(), Shows(kGreen)) << "a loaded sheet is not read again";
    frames.removeSheet("GUI/Green.plist");
    EXPECT_THAT(shown(), Shows(kRed));

    Handle<Sprite> survivor = Sprite::createWithFrameName("icon.pkm");
    frames.removeSheet("GUI/Red.plist");
    // The sprites made by shown() sit in the pool and hold the texture too. After draining, the
    // survivor alone keeps it, which is why one texture is still counted.
    framePool::drain();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(frames.find("icon.pkm"), nullptr);
    EXPECT_EQ(TextureCache::instance().count(), 1u);

    survivor.reset();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    frames.addSheet("GUI/Green.plist");
    EXPECT_THAT(shown(), Shows(kGreen));
}

/// Visits its children with the renderer only uploading, for so long from the visit's start.
class UploadingAhead : public Node {
public:
    std::chrono::milliseconds allowed{0};
    std::vector<bool> nothingLeft;

    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        // The deadline is counted from this visit. The mode must be ended after the children have
        // been visited, and the answer of endUploadAhead() tells whether they had nothing more to
        // upload.
        renderer.beginUploadAhead(std::chrono::steady_clock::now() + allowed);
        Node::visit(renderer, parentToWorld);
        nothingLeft.push_back(renderer.endUploadAhead());
    }
};

TEST_F(Render, UploadingAheadDrawsNothingAndTellsWhetherAPictureStillWaits)
{
    auto* ahead = make<UploadingAhead>();
    ClippingNode* clip = ClippingNode::create(box(kWhite, {0, 0, 4, 8}));
    clip->addChild(spriteOfBlocks(2, {kRed, kGreen, kBlue, kRed}));
    ahead->addChild(clip);
    ahead->addChild(box(kGreen, {0, 0, 8, 8}));

    RenderTexture* picture = RenderTexture::create({8, 8});
    for (const auto allowed : {0, 1000, 0}) {
        ahead->allowed = std::chrono::milliseconds(allowed);
        picture->render(*ahead);
    }
    // No time, then time enough, and then the picture is in GL already.
    EXPECT_THAT(ahead->nothingLeft, testing::ElementsAre(false, true, true));
    EXPECT_THAT(picture->readPixels().pixels, testing::Each(Shows(kNothing)));

    // Drawn as usual afterwards, with the stencil as it should be.
    const Handle<ClippingNode> kept = clip;
    clip->removeFromParent();
    const Image image = pictureOf(*clip, {8, 8});
    EXPECT_THAT(image.at(0, 0), Shows(kRed));
    EXPECT_THAT(image.at(5, 0), Shows(kNothing));
}

/// Notes, at each visit, whether the renderer was only uploading.
class VisitNotes : public Node {
public:
    std::string notes;

    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        notes += renderer.isUploadingAhead() ? 'u' : 'd';
        Node::visit(renderer, parentToWorld);
    }
};

TEST_F(Render, TheSceneBehindAFadeHandsOverItsPicturesFromTheFrameAfterTheOneThatBroughtItOn)
{
    // A copy, taken because the viewport is shared and must get its old size back at the end.
    const Size frame = viewport().frameSize();
    viewport().setFrameSize({16, 16});
    director().replaceScene(make<Scene>());
    director().advance(0.1f);
    auto* coming = make<Scene>();
    auto* notes = make<VisitNotes>();
    coming->addChild(notes);
    director().replaceScene(coming, 1);

    // The first frame begins the change and enters the scene; the next hands over all its pictures, which are none,
    // and those after it draw the old scene until half the fade is over.
    for (int frame = 0; frame < 8; ++frame) {
        director().advance(0.1f);
        takeScreenshot();
        notes->notes += '|';
    }
    // One bar ends each frame. The new scene is not visited in frame 1, is visited for upload in
    // frame 2, and is left alone in 3 and 4. From frame 5, at 5 * 0.1 = 0.5 s of the one-second
    // fade, it is the one drawn.
    EXPECT_EQ(notes->notes, "|u|||d|d|d|d|");
    director().shutDown();
    viewport().setFrameSize(frame);
}

} // namespace
