// The sample content as the build packed it, read through the engine.
#include "content/packer/Source.h"
#include "engine/base/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Returns the paths of the matching files without their extension, so that a caller can add the
// one it needs, such as .atlas and .json for the same skeleton. An empty folder name searches the
// whole content.
std::vector<std::string> packed(const std::string& folder, std::string_view extension)
{
    std::vector<std::string> stems;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORNHALE_CONTENT "/" + folder))
        if (entry.path().extension() == extension)
            stems.push_back(std::filesystem::path(entry.path()).replace_extension());
    // An empty list would let the loops of the callers pass without checking anything.
    EXPECT_THAT(stems, testing::Not(testing::IsEmpty())) << folder << ' ' << extension;
    return stems;
}

// Gives null when either half is missing, so the callers need only one check. The atlas comes
// first because the skeleton data is loaded against it.
std::shared_ptr<const engine::SkeletonData> skeleton(const std::string& stem)
{
    const auto atlas = engine::Atlas::load(stem + ".atlas");
    return atlas ? engine::SkeletonData::load(stem + ".json", *atlas) : nullptr;
}

TEST(SampleArt, EveryPictureSheetFontSkeletonAndParticleLoads)
{
    for (const std::string& stem : packed("", ".pkm"))
        EXPECT_TRUE(engine::SpriteFrame::fromFile(stem + ".pkm")) << stem;
    // Sheets and particle effects share the extension .plist; only the folder tells them apart.
    for (const std::string& stem : packed("", ".plist"))
        if (stem.find("/Particle/") != std::string::npos)
            EXPECT_TRUE(engine::ParticleSystem::create(stem + ".plist")) << stem;
        else
            EXPECT_TRUE(engine::SpriteFrameCache::instance().addSheet(stem + ".plist")) << stem;
    for (const std::string& stem : packed("", ".atlas"))
        EXPECT_TRUE(skeleton(stem)) << stem;
    for (const std::string& stem : packed("", ".fnt")) {
        // Ten digits must come out wider than 100, so more than 10 each on average. A font that
        // loads but lacks the digits would fail here.
        const engine::BitmapLabel* label = engine::BitmapLabel::create("1234567890", stem + ".fnt");
        EXPECT_TRUE(label && label->getContentSize().width > 100) << stem;
    }
    // The sheets added above would otherwise stay loaded for later tests in the same process.
    engine::SpriteFrameCache::instance().clear();
    engine::TextureCache::instance().clear();
}

TEST(SampleArt, EveryFigureHasTheBonesAndAnimationLengthsThatBattlesRelyOn)
{
    constexpr std::pair<const char*, float> kSeconds[] = {
        {"idle", 1.8f},      {"move", 0.56f},     {"attack", 0.6f},    {"attack1", 0.6f},    {"attack2", 0.6f},
        {"attack3", 0.6f},   {"skill_1", 0.9f},   {"skill_2", 0.9f},   {"skill_3", 0.9f},    {"skill_4", 0.9f},
        {"hit", 0.3f},       {"die", 0.8f},       {"win", 1},          {"enter", 3.8f},      {"jump", 0.4f},
        {"jump_in", 0.1f},   {"jump_out", 0.2f},  {"super_in", 0.6f},  {"super_dash", 0.3f}, {"super", 0.8f},
        {"super_out", 0.4f}, {"super01", 0.266f}, {"super02", 0.266f}, {"super03", 0.266f},  {"super04", 0.266f},
        {"super05", 0.266f}};
    // Every figure has to offer all of these bones and animations, since the same lists are
    // checked for each.
    for (const std::string& stem : packed("Role", ".atlas")) {
        SCOPED_TRACE(stem);
        const auto data = skeleton(stem);
        ASSERT_TRUE(data);
        for (const char* bone :
             {"root", "top_dum", "center_dum", "super_dum", "shoot_dum", "hit", "waist", "chest", "head", "global"})
            EXPECT_TRUE(data->findBone(bone)) << bone;
        for (const auto& [name, seconds] : kSeconds) {
            const engine::SkeletonAnimation* animation = data->findAnimation(name);
            // A missing animation counts as 0 seconds, which matches no entry of the table, so it
            // fails with its name instead of crashing.
            EXPECT_FLOAT_EQ(animation ? animation->duration : 0, seconds) << name;
        }
    }
}

// What the player holds and the signs that every page shows are drawn in the game's own art: a lettered emoji
// (the "icon" and "glyph" layers) reads as a placeholder there.
TEST(SampleArt, ItemsAndTheHomeBarsSignsAreDrawnNotLettered)
{
    constexpr std::string_view kDrawn[] = {"iicon", "PageBtn_00", "UI_005_002", "UI_005_003", "Frame_011"};
    // Compares only the beginning of the picture's name: "iicon0001" belongs to the drawn ones
    // through "iicon".
    const auto isDrawn = [&](std::string_view name) {
        return std::ranges::any_of(kDrawn, [&](std::string_view prefix) { return name.starts_with(prefix); });
    };
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORNHALE_CONTENT_SOURCE)) {
        if (entry.path().extension() != ".pictures")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        for (const pack::Line& line : pack::splitLines(entry.path().string(), text.str())) {
            // Ranges are opened first, so a line such as "PageBtn_001_{1..2} tab" counts as two
            // pictures, each with its own layers.
            for (const std::string& picture : pack::expandRanges(line.place, line.text)) {
                const std::vector<std::string> words = pack::split(picture);
                if (words.empty() || !isDrawn(words[0]))
                    continue;
                ++seen;
                // All words of a layer are looked at, not only the first, because the first layer
                // begins with the picture's name. Whole words are compared, so "iicon0001" is not
                // taken for "icon".
                for (const std::string& layer : pack::split(picture, '|'))
                    for (const std::string& word : pack::split(layer))
                        EXPECT_TRUE(word != "icon" && word != "glyph") << line.place.text() << ": " << picture;
            }
        }
    }
    EXPECT_GT(seen, 90); // the items of the sample world, the seven page buttons in two states, and the rest
}

TEST(SampleArt, AWheelMovesEachUnitOnePlaceEveryHalfSecond)
{
    for (const int places : {4, 5, 6}) {
        const auto data = skeleton(fmt::format(VORNHALE_CONTENT "/Effect/Spine/linepos_switch_{}", places));
        ASSERT_TRUE(data);
        const auto wheel = engine::make<engine::SkeletonNode>(data);
        // Starts the animation afresh for every reading, so that time counts from its beginning
        // and not from the last call.
        const auto at = [&](int place, float time) {
            wheel->setAnimation(0, "animation", false);
            wheel->update(time);
            return wheel->findBone(fmt::format("linepos_{}", place))->position();
        };
        // One step takes half a second, so a wheel of four places turns once in 2 seconds.
        EXPECT_FLOAT_EQ(data->findAnimation("animation")->duration, places * 0.5f);
        for (int place = 1; place <= places; ++place) {
            // Makes sure that there is movement at all: with every place on one spot the next
            // check would hold as well.
            EXPECT_NE(at(place, 0.5f), at(place, 0));
            // After one step a unit stands where the next one began. The remainder closes the
            // circle: with four places, 4 % 4 + 1 leads from the last back to 1.
            EXPECT_EQ(at(place, 0.5f), at(place % places + 1, 0));
        }
    }
}

TEST(SampleArt, EverySoundDecodesAndIsAudibleButQuiet)
{
    for (const std::string& stem : packed("Sound", ".ogg")) {
        OggVorbis_File file;
        ASSERT_EQ(ov_fopen((stem + ".ogg").c_str(), &file), 0) << stem;
        float peak = 0;
        float** channels = nullptr;
        // Each call returns the number of samples for each channel, 0 at the end and less than 0
        // on an error, so either ends the loop. The buffer belongs to the decoder and is not freed
        // here. The peak is taken from the first channel.
        for (long count = 0; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;)
            peak = std::max(peak, *std::max_element(channels[0], channels[0] + count));
        // Closes the file as well as freeing the decoder.
        ov_clear(&file);
        // Full volume is 1, so a peak has to lie between a tenth and six tenths of it.
        EXPECT_GT(peak, 0.1f) << stem;
        EXPECT_LT(peak, 0.6f) << stem;
    }
}

} // namespace
