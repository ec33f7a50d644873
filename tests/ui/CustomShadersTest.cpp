#include "ui/shaders/CustomShaders.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Program.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {

Program* programOf(std::string_view key)
{
    CustomShaders::loadCustomShaders();
    return ProgramCache::instance().getGLProgram(key);
}

Color premultiplied(float r, float g, float b, float a)
{
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    return {byte(r * a), byte(g * a), byte(b * a), byte(a)};
}

TEST(CustomShaders, TheTwinLookUpGivesTheEtc1FormWhereThereIsOne)
{
    const auto& cache = ProgramCache::instance();
    Program* twin = programOf("ShaderSpineFreezeETC1");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(cache.etc1Twin(programOf("ShaderSpineFreeze")), twin);
    EXPECT_EQ(cache.etc1Twin(twin), twin);
    EXPECT_EQ(cache.etc1Twin(programOf("ShaderKernelBlur")), programOf("ShaderKernelBlur"));
    EXPECT_FALSE(programOf("ShaderWrapRepeatETC1")->isEtc1());
}

TEST(CustomShaders, EveryTintComputesItsColourFromBothKindsOfTexture)
{
    // The texel is (0.8, 0.4, 0.2, 1): its mean is 0.467 and its luminance 0.497.
    const std::pair<std::string_view, Color> tints[] = {
        {"ShaderPositionTextureColor", premultiplied(0.8, 0.4, 0.2, 1)},
        {"ShaderGrayScale", premultiplied(0.497, 0.497, 0.497, 1)},
        {"ShaderSpineGrayScale", premultiplied(0.497, 0.497, 0.497, 1)},
        {"ShaderSpineWhiteGhost", premultiplied(0.646, 0.646, 0.646, 0.5)},
        {"ShaderSpineRock", premultiplied(0.28, 0.28, 0.28, 1)},
        {"ShaderSpineFreeze", premultiplied(0.56, 0.84, 1, 1)},
        {"ShaderSpineWaterBlue", premultiplied(0.64, 0.4, 0.36, 1)},
        {"ShaderSpineDeepBlue", premultiplied(0.4, 0.32, 0.4, 1)},
        {"ShaderSpineToxinGreen", premultiplied(0.72, 0.52, 0.16, 1)},
        {"ShaderSpineGreenGhost", premultiplied(0.42, 0.56, 0.373, 0.567)},
    };
    RenderTexture* plain = RenderTexture::create({8, 4});
    plain->render(*ColorLayer::create({204, 102, 51}, {4, 4}));
    plain->setAnchorPoint({0, 0});
    Sprite* etc1 = spriteOfBlocks(2, {{204, 102, 51}, {204, 102, 51, 0}});

    for (const auto& [key, color] : tints) {
        for (Sprite* sprite : {static_cast<Sprite*>(plain), etc1}) {
            sprite->setProgram(programOf(key));
            const Image image = pictureOf(*sprite, {8, 4});
            EXPECT_THAT(image.at(1, 1), Shows(color)) << key;
            EXPECT_EQ(image.at(6, 1).a, 0) << key;
        }
    }
}

TEST(CustomShaders, GreyReachesAWholeSubtreeAndTheOrdinaryProgramRestoresIt)
{
    Node* root = make<Node>();
    Node* branch = make<Node>();
    root->addChild(branch);
    branch->addChild(spriteOfBlocks(1, {{255, 0, 0}}));

    root->setGLProgramTraversal(programOf("ShaderGrayScale"));
    EXPECT_THAT(pictureOf(*root, {4, 4}).at(1, 1), Shows(premultiplied(0.299, 0.299, 0.299, 1)));
    root->setGLProgramTraversal(programOf("ShaderPositionTextureColor"));
    EXPECT_THAT(pictureOf(*root, {4, 4}).at(1, 1), Shows(Color{255, 0, 0}));
}

TEST(CustomShaders, TheKernelBlurAveragesEightNeighboursAndNotThePixelItself)
{
    RenderTexture* source = RenderTexture::create({16, 16});
    Node* spot = ColorLayer::create(kWhite, {2, 2});
    spot->setPosition({7, 7});
    source->render(*spot);
    source->setAnchorPoint({0, 0});
    source->setProgram(programOf("ShaderKernelBlur"));
    source->program()->setUniform("p_Size", 1.0f / 16, 1.0f / 16);

    const Image image = pictureOf(*source, {16, 16});
    EXPECT_EQ(image.at(7, 7).a, 0);
    for (const auto& [column, row] : {std::pair{4, 7}, {11, 7}, {7, 4}, {4, 4}, {11, 11}})
        EXPECT_NEAR(image.at(column, row).a, 32, 2) << column << ", " << row;
}

TEST(CustomShaders, TheKernelBlurOfAPictureTakesItsAlphaAndStopsAtItsEdges)
{
    // Opaque red over transparent black, 4 by 8, blurred by texels of its own: the samples 3.5 rows away fall between
    // the red and the black rows, those beyond the picture on its edge rows.
    Sprite* sprite = spriteOfBlocks(1, {{255, 0, 0}, {0, 0, 0, 0}});
    sprite->setProgram(programOf("ShaderKernelBlur"));
    sprite->program()->setUniform("p_Size", 1.0f / 4, 1.0f / 8);
    const Image image = pictureOf(*sprite, {4, 8});
    EXPECT_THAT(image.at(1, 0), Shows(premultiplied(0.8125, 0, 0, 0.8125))); // 5 whole samples and 3 halves
    EXPECT_THAT(image.at(1, 7), Shows(premultiplied(0.1875, 0, 0, 0.1875))); // 3 halves
}

TEST(CustomShaders, TheRarelyUsedProgramsDrawWhatTheyPromise)
{
    Sprite* sprite = spriteOfBlocks(1, {{255, 0, 0}, {0, 255, 0, 0}});
    sprite->setTextureRect({0, 0, 4, 16});
    sprite->setProgram(programOf("ShaderWrapRepeatETC1"));
    const Image repeated = pictureOf(*sprite, {4, 16});
    EXPECT_THAT(repeated.at(1, 9), Shows(Color{255, 0, 0}));
    EXPECT_EQ(repeated.at(1, 13).a, 0);

    // Three times as tall, the rows beside each seam between the copies and at the ends sample a third of a texel past
    // an edge of the picture: that takes the edge row, not the other end of the picture.
    sprite->setScaleY(3);
    const Image stretched = pictureOf(*sprite, {4, 48});
    for (const int row : {0, 24})
        EXPECT_THAT(stretched.at(1, row), Shows(Color{255, 0, 0})) << "row " << row;
    for (const int row : {23, 47})
        EXPECT_EQ(stretched.at(1, row).a, 0) << "row " << row;
    sprite->setScaleY(1);

    sprite->setTextureRect({0, 0, 4, 8});
    sprite->setColor({0, 0, 255});
    sprite->setProgram(programOf("ShaderQuickBlur"));
    EXPECT_THAT(pictureOf(*sprite, {4, 8}).at(1, 7), Shows(Color{0, 0, 255}));
}

TEST(CustomShaders, TheOutlineSpreadsAPictureAndNotPastItsEdges)
{
    // 4 by 8, spread by two rows: the rows within two of the opaque block take the outline's colour, and a spread
    // past the top or bottom edge reads the edge row, not the other end.
    const struct {
        std::vector<Color> blocks;
        int outlined, bare, edge;
    } pictures[] = {
        {{{255, 0, 0}, {0, 255, 0, 0}}, 5, 6, 7},
        {{{0, 255, 0, 0}, {255, 0, 0}}, 2, 1, 0},
    };
    for (const auto& [blocks, outlined, bare, edge] : pictures) {
        Sprite* sprite = spriteOfBlocks(1, blocks);
        sprite->setColor({0, 0, 255});
        sprite->setProgram(programOf("Dilate_frag"));
        const Vec2 spread = sprite->frame().texture->texCoord({0, 2});
        sprite->program()->setUniform("u_spread", spread.x, spread.y);
        const Image outline = pictureOf(*sprite, {4, 8});
        EXPECT_THAT(outline.at(1, outlined), Shows(Color{0, 0, 255})) << "row " << outlined;
        EXPECT_EQ(outline.at(1, bare).a, 0) << "row " << bare;
        EXPECT_EQ(outline.at(1, edge).a, 0) << "row " << edge;
    }
}

} // namespace
