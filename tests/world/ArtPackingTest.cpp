/*
 * Packs small text recipes for pictures, fonts, skeletons and particles into a temporary folder,
 * then loads the results through the engine and checks pixels, sizes, positions and settings. The
 * fixture's pack() writes the sources, runs the whole packer over them and returns its errors, so
 * a test first asserts that the list is empty and then looks at the output. The output folder
 * outlives a single pack() call within a test, which is how repeated runs are compared. The
 * engine's search paths and caches are shared by the whole process, so the fixture points them at
 * the output and resets them afterwards.
 */
#include "content/packer/Steps.h"
#include "content/packer/art/Lettering.h"
#include "content/packer/art/Pictures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr engine::Color kClear{0, 0, 0, 0};

// Packs a few source files and reads the result through the engine.
class ArtPacking : public testing::Test {
protected:
    // The members are ready before this body runs, so output already holds its path.
    ArtPacking() { engine::files::setSearchPaths({output}); }
    // The body runs before the members are destroyed, so the caches are emptied and the search
    // path dropped while the temporary folder is still there.
    ~ArtPacking() override
    {
        forgetLoaded();
        engine::files::setSearchPaths({});
    }

    // Maps file names to their texts; the extension of a name tells the packer which kind of
    // recipe the file holds. The errors are returned rather than asserted, because some tests
    // expect them.
    std::vector<std::string> pack(const std::map<std::string, std::string>& files)
    {
        // Sources of an earlier call must not take part in this run. The output is left alone, so
        // that the packer can find what it wrote before.
        engine::files::remove(folder.path() + "content");
        for (const auto& [name, text] : files)
            folder.write("content/" + name, text);

        pack::Packer packer(folder.path() + "content", output);
        pack::Pictures pictures(packer);
        pack::packEverything(packer, pictures);
        // Kept for the test that compares runs.
        written = packer.writtenCount();
        // Without this, a test that packs twice could be shown pictures or file look-ups from
        // before the second run.
        forgetLoaded();
        return packer.errors();
    }

    static void forgetLoaded()
    {
        engine::SpriteFrameCache::instance().clear();
        engine::TextureCache::instance().clear();
        engine::files::forgetLookUps();
    }

    // Draws the sprite alone into a picture of exactly its own scaled size, so that pixel
    // coordinates in the tests are those of the frame times the scale. A null sprite gives an
    // empty image.
    static engine::Image shown(engine::Sprite* sprite, float scale = 1)
    {
        if (!sprite)
            return {};
        // With the anchor in the corner the sprite starts at the picture's origin. A centred
        // anchor would leave most of it outside.
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(scale);
        const engine::Size size = sprite->frame().size();
        return pictureOf(*sprite, {size.width * scale, size.height * scale});
    }

    // Must stay declared before output, whose initializer uses its path; members are set up in the
    // order of their declaration.
    TempFolder folder;
    std::string output = folder.path() + "packed";
    size_t written = 0;
};

TEST(Ranges, LaterBracesStepAlongWithThoseOfTheName)
{
    // The range in the name sets how many lines come out, three here. A later list starts again
    // when it runs out, so the third star is red, and {} repeats the current value with its
    // leading zero.
    EXPECT_THAT(pack::expandRanges({}, "star{08..10} star {red,blue} | text {}"),
                ElementsAre("star08 star red | text 08", "star09 star blue | text 09", "star10 star red | text 10"));
}

TEST_F(ArtPacking, AFrameKeepsItsColoursAndAlphaAndStretchesWithoutMeetingItsNeighbours)
{
    // Frame_2 is packed with two blue frames. Their red is 0, so an edge pixel mixed half and half
    // with one of them would have a red of about 102 instead of 204, far beyond the tolerance of
    // 8.
    ASSERT_THAT(pack({{"a.pictures", "Frame_{1,3} 9x7 fill #0000ff\n"
                                     "Frame_2 9x7 fill #cc4400\n"
                                     "iicon0001 16x32 fill #88cc44 at=50%,8 size=16x16"}}),
                IsEmpty());
    // The recipes name no sheet: the beginnings of the names, Frame and iicon, decide which sheet
    // each picture goes to.
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSheet("GUI/Frame0.plist"));
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSheet("GUI/ItemPicBox/ItemPicBox0.plist"));

    // Stretched ten times, 9x7 becomes 90x70, so (0, 0) and (89, 69) are opposite corners, where a
    // neighbour would show first.
    const engine::Image stretched = shown(engine::Sprite::createWithFrameName("Frame_2.pkm"), 10);
    EXPECT_NEAR(stretched.at(0, 0).r, 0xcc, 8);
    EXPECT_NEAR(stretched.at(89, 69).r, 0xcc, 8);
    EXPECT_EQ(stretched.at(89, 69).a, 255);

    // The fill is 16 high and centred at 8, so it covers rows 0 to 16 of 32: row 4 is green and
    // row 28 stays transparent.
    const engine::Image half = shown(engine::Sprite::createWithFrameName("iicon0001.pkm"));
    EXPECT_NEAR(half.at(8, 4).g, 0xcc, 8);
    EXPECT_THAT(half.at(8, 28), Shows(kClear));
}

// A drawing fills only its own shapes: the medal's round below it keeps its colour.
TEST_F(ArtPacking, AnSvgDrawingOverAnotherLayerPaintsOnlyItsOwnShapes)
{
    ASSERT_THAT(pack({{"a.pictures", "Frame_1 84x84 medal slate | svg dot.svg size=20x20"},
                      {"dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )"
                                  R"(viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="#ff0000"/></svg>)"}}),
                IsEmpty());
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSheet("GUI/Frame0.plist"));
    const engine::Image medal = shown(engine::Sprite::createWithFrameName("Frame_1.pkm"));
    EXPECT_GT(medal.at(42, 42).r, 0xe0) << "the dot";
    // The drawing is 20x20 in the middle of 84x84 and so spans 32 to 52 both ways. These three
    // points lie outside it, on the medal alone.
    for (const auto& [x, y] : {std::pair(42, 16), std::pair(16, 42), std::pair(42, 68)})
        EXPECT_LT(medal.at(x, y).r, 0xa0) << "the medal's slate at " << x << ", " << y;
}

TEST_F(ArtPacking, ANameWithAFolderIsAFileInEachLanguageThatItNames)
{
    // The star stands for the language, so one line gives one file for each. White at 50 percent
    // has an alpha of about 128, and (12, 9) is the last pixel of 13x10.
    ASSERT_THAT(pack({{"a.pictures", "i18n/*/GUI/title 13x10 fill white/50"}}), IsEmpty());
    for (const std::string language : {"en_us", "ja_jp"}) {
        const engine::Image image = shown(engine::Sprite::create("i18n/" + language + "/GUI/title.pkm"));
        EXPECT_EQ(std::pair(image.width, image.height), std::pair(13, 10));
        EXPECT_NEAR(image.at(12, 9).a, 128, 6);
    }
}

TEST_F(ArtPacking, AFullSheetIsFollowedByTheNextNumber)
{
    // No sheet holds two pictures of this size, so three of them need three sheets. The %d in the
    // name is filled from 0 upwards.
    ASSERT_THAT(pack({{"a.pictures", "sheet GUI/Big%d\nbig{1..3} 600x600 fill red"}}), IsEmpty());
    EXPECT_THAT(engine::files::list("GUI"),
                ElementsAre("Big0.pkm", "Big0.plist", "Big1.pkm", "Big1.plist", "Big2.pkm", "Big2.plist"));
}

TEST_F(ArtPacking, ARunWritesOnlyWhatChangedAndRemovesWhatIsGone)
{
    // Only GUI/a uses the layer "mark" from this kit, so changing the kit's colour alters that one
    // picture although its own line in a.pictures stays the same.
    const std::string kit = "layer mark draw pebble\ndrawing pebble\n  solid {} O0 0 9 9";
    // The text becomes a format string only at run time, hence fmt::runtime; its one {} takes the
    // colour.
    const auto withKit = [&](const char* colour, const char* pictures) {
        return std::map<std::string, std::string>{{"a.kit", fmt::format(fmt::runtime(kit), colour)},
                                                  {"a.pictures", pictures}};
    };
    ASSERT_THAT(pack(withKit("red", "GUI/a mark\nGUI/b star\nGUI/c lock")), IsEmpty());
    pack(withKit("red", "GUI/a mark\nGUI/b star\nGUI/c lock"));
    // The same sources again: every output is already there and up to date, so nothing is written.
    EXPECT_EQ(written, 0U);

    pack(withKit("blue", "GUI/a mark\nGUI/b star"));
    // Only a.pkm is written again. The file of c, whose line is gone, is removed, and a removal
    // does not count as a write.
    EXPECT_EQ(written, 1U);
    EXPECT_THAT(engine::files::list("GUI"), ElementsAre("a.pkm", "b.pkm"));

    // An output deleted by hand has to come back even though its recipe has not changed, so the
    // packer cannot go by the recipes alone.
    engine::files::remove(output + "/GUI/b.pkm");
    pack(withKit("blue", "GUI/a mark\nGUI/b star"));
    EXPECT_THAT(engine::files::list("GUI"), ElementsAre("a.pkm", "b.pkm"));
}

TEST_F(ArtPacking, AMistakeIsReportedWithItsFileAndLine)
{
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"a.pictures", "# comment\n\na buton", "a.pictures:3: the kit has no layer \"buton\""},
        {"a.pictures", "a button reed", "a.pictures:1: reed is no colour"},
        {"a.pictures", "a fill red line=reed", "a.pictures:1: \"reed\" is not a colour"},
        {"a.pictures", "a star\na star red", "a.pictures:2: a.pkm already has another recipe"},
        {"a.pictures", "a 9000x9 star", "a.pictures:1: a picture's sides"},
        {"a.pictures", "a portrait nobody", "a.pictures:1: there is no figure"},
        {"a.pictures", "../a star", "a.pictures:1: ../a.pkm lies outside"},
        {"a.kit", "drawing d\n  solid red M0 0 Q1 1", "a.kit:2: this is not an outline"},
        {"a.fonts", "a.ttf No Such Family", "a.fonts:1: the font"},
        {"a.sounds", "a bell 8 H4", "a.sounds:1: \"H4\" does not start with a note"},
        {"a.particles", "a sped=3 = glow", "a.particles:1: sped=3 is not a setting"},
        {"a.figures", "someone 1 swrod", "a.figures:1: \"swrod\" is neither"},
        {"a.skeletons", "skeleton s\nanimation a 1\nturn arm 0:1", "a.skeletons:3: there is no bone \"arm\""},
    };
    // ElementsAre with a single matcher demands exactly one error, so a mistake must not drag
    // further messages after it.
    for (const auto& [file, text, error] : cases)
        EXPECT_THAT(pack({{file, text}}), ElementsAre(HasSubstr(error))) << text;
}

TEST_F(ArtPacking, ALetteredBitmapFontSetsItsWordsInTheCaptionsFace)
{
    ASSERT_THAT(pack({{"a.fonts", "GUI/heavy.fnt 24 white \"m\"\nGUI/lettered.fnt 24 white lettered \"m\""}}),
                IsEmpty());
    // A glyph line: "glyph CODE X Y WIDTH HEIGHT XOFFSET YOFFSET ADVANCE".
    const auto advanceOfM = [](const std::string& font) {
        const std::string text = engine::files::readText(font).value_or("");
        const auto at = text.find("glyph 109 ");
        std::istringstream line(text.substr(at == std::string::npos ? text.size() : at));
        std::string word;
        int value = 0;
        for (int i = 0; i < 9 && line >> word; ++i)
            value = std::atoi(word.c_str());
        return value;
    };
    // The width that the outline of "m" has in either face, scaled to the font size of 24 and
    // rounded up: a width of 0.8 would give 19.2 and so 20.
    const auto advanceIn = [](bool heavy) {
        return static_cast<int>(std::ceil(pack::Letters("m", heavy).line.w * 24));
    };
    EXPECT_EQ(advanceOfM("GUI/heavy.fnt"), advanceIn(true));
    EXPECT_EQ(advanceOfM("GUI/lettered.fnt"), advanceIn(false));
    // If both faces were equally wide, the two checks above could not tell which one a font was
    // set in.
    EXPECT_NE(advanceIn(true), advanceIn(false));
}

TEST_F(ArtPacking, ASkeletonMovesAsItsKeysAndPosesSay)
{
    // At rest the hub is at x = 10 and the rim 20 further, at 30. The piece can be found later as
    // a bone under its own name, which lets the test read where it is.
    ASSERT_THAT(pack({{"a.skeletons", "skeleton wheel\n"
                                      "  bone hub root 10,0\n"
                                      "  piece rim hub 20,0 = 8x8 fill red\n"
                                      "  pose rest\n"
                                      "  pose raised hub=90 hub=0,5\n"
                                      "  animation slide 1\n"
                                      "    move hub 0:0,0 1:40,0\n"
                                      "    event 0.25 PlaySound|tick\n"
                                      "  animation raise 1\n"
                                      "    poses 0:rest 0.5:raised"}}),
                IsEmpty());
    const auto data = engine::SkeletonData::load("wheel.json", *engine::Atlas::load("wheel.atlas"));
    ASSERT_TRUE(data);
    const auto node = engine::make<engine::SkeletonNode>(data);
    std::string heard;
    // The update to 0.5 steps over the event at 0.25, which must still be reported.
    node->onEvent = [&](int, const engine::SkeletonEvent& event) { heard = event.stringValue; };

    node->setAnimation(0, "slide", false);
    node->update(0.5f);
    // Halfway through the slide the hub has moved 20 of its 40, so the rim is at 10 + 20 + 20 =
    // 50.
    EXPECT_NEAR(node->findBone("rim")->position().x, 50, 0.01);
    EXPECT_EQ(heard, "PlaySound|tick");

    // Starting another animation on the same track must drop the slide's shift, or x would come
    // out wrong below.
    node->setAnimation(0, "raise", false);
    node->update(0.75f);
    // The raised pose is reached at 0.5 and held until the end. It lifts the hub by 5 and turns it
    // by 90 degrees, so the rim's 20 now point upwards: x is 10 and y is 5 + 20 = 25.
    EXPECT_NEAR(node->findBone("rim")->position().x, 10, 0.01);
    EXPECT_NEAR(node->findBone("rim")->position().y, 25, 0.01);
}

TEST_F(ArtPacking, AParticleLineOverridesItsPreset)
{
    // The preset stands in a file that sorts after the one using it, so presets must be known
    // before any line is resolved. Speed comes from the preset; life is replaced as a whole, with
    // 2 as its value and 0.5 as its variance.
    ASSERT_THAT(
        pack({{"a.particles", "PT_07 slow life=2~0.5 = glow"}, {"b.particles", "preset slow speed=5 life=9~9"}}),
        IsEmpty());
    const engine::ParticleSystem* system = engine::ParticleSystem::create("Effect/Particle/PT_07.plist");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->recipe().speed.value, 5);
    EXPECT_EQ(system->recipe().life.value, 2);
    EXPECT_EQ(system->recipe().life.variance, 0.5f);
}

} // namespace
