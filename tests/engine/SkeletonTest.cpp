/*
 * These tests write small pictures, atlases and descriptions to a temporary folder, load them
 * through the engine and step the result by calling update directly, without a director. What
 * comes out is checked in one of three ways: by pixels of a rendered picture, by the rounded
 * position of a bone, or by counts and callback traces. A single red picture serves skeleton,
 * particles and streak alike.
 */
#include "engine/base/Value.h"
#include "engine/particles/MotionStreak.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kClear{0, 0, 0, 0};

// The root is at (8, 8) and the hand 6 to its right, at (14, 8). A key starts with its time:
// attack turns the root by 90 degrees in one second, and hit holds it 2 to the right. Both give no
// duration and last until their final key.
constexpr std::string_view kFigure = R"({
  "bones": [{"name": "root", "x": 8, "y": 8}, {"name": "hand", "parent": "root", "x": 6}],
  "slots": [{"name": "glove", "bone": "hand", "attachment": "red"}],
  "skins": {"default": {"glove": {"red": {}}}},
  "animations": [
    {"name": "idle", "duration": 1, "events": [{"time": 0.5, "name": "e", "string": "breath"}]},
    {"name": "attack", "bones": {"root": {"rotate": [[0, 0], [1, 90]]}}},
    {"name": "hit", "bones": {"root": {"move": [[0, 2, 0], [0.5, 2, 0]]}}}
  ]})";

class Animated : public testing::Test {
protected:
    Animated()
    {
        folder.write("red.pkm", pkmOfBlocks(1, {kRed}));
        // The atlas has to exist before load() is called, since that dereferences it.
        atlas = Atlas::load(folder.write("figure.atlas", "picture red.pkm\nregion red 0 0 4 4\n"));
        figure = make<SkeletonNode>(load(kFigure));
    }
    std::shared_ptr<const SkeletonData> load(std::string_view json)
    {
        return SkeletonData::load(folder.write("figure.json", json), *atlas);
    }
    Vec2 hand() const
    {
        // Rounded because a turn by 90 degrees leaves tiny errors from the trigonometry, while the
        // tests compare for equality.
        return {std::round(figure->findBone("hand")->position().x), std::round(figure->findBone("hand")->position().y)};
    }

    // Declared first and so destroyed last, after everything loaded from its files.
    TempFolder folder;
    std::shared_ptr<const Atlas> atlas;
    Handle<SkeletonNode> figure;
};

} // namespace

TEST_F(Animated, ASkeletonIsDrawnInItsPoseAndHoldsTheLastOne)
{
    EXPECT_THAT(pictureOf(*figure, {16, 16}).at(14, 8), Shows(kRed));
    figure->setAnimation(0, "attack", false);
    figure->update(3);
    const Image raised = pictureOf(*figure, {16, 16});
    // The turned hand is at (8, 14). Picture rows count from the top, so it shows in row 16 - 14 =
    // 2. The update of three seconds goes well past the end, and the last pose holds.
    EXPECT_THAT(raised.at(8, 2), Shows(kRed));
    EXPECT_THAT(raised.at(14, 8), Shows(kClear));

    figure->setAttachment("glove", "");
    figure->update(1);
    EXPECT_THAT(pictureOf(*figure, {16, 16}).at(8, 2), Shows(kClear));
}

TEST_F(Animated, AHigherTrackOverlaysOnlyWhileItPlaysAndAMixBlends)
{
    figure->setAnimation(0, "attack", false);
    figure->update(1);
    figure->setAnimation(2, "hit", false);
    figure->update(0.25f);
    // Attack holds the hand at (8, 14) on track 0, and hit on track 2 adds its 2 in x. After
    // another 0.25 hit is over and its offset disappears.
    EXPECT_EQ(hand(), Vec2(10, 14));
    figure->update(0.25f);
    EXPECT_EQ(hand(), Vec2(8, 14));

    figure->setMix("idle", "hit", 0.5f);
    figure->setAnimation(0, "idle", true);
    figure->setAnimation(0, "hit", true);
    figure->update(0.25f);
    // Halfway through the mix of 0.5 seconds, hit counts for half: 2 * 0.5 = 1, so the hand goes
    // from 14 to 15. The turn left by attack is gone, as no mix was set from attack to idle.
    EXPECT_EQ(hand(), Vec2(15, 8));
}

TEST_F(Animated, CallbacksFollowTheQueueAndTheLoops)
{
    std::string trace;
    figure->onStart = [&](int) { trace += "start "; };
    figure->onEnd = [&](int) { trace += "end "; };
    figure->onComplete = [&](int, int loops) { trace += std::to_string(loops) + " "; };
    figure->onEvent = [&](int, const SkeletonEvent& event) { trace += event.stringValue + " "; };

    figure->setAnimation(0, "attack", false);
    figure->addAnimation(0, "idle", true);
    EXPECT_FALSE(figure->setAnimation(0, "unknown", false));
    for (int frame = 0; frame < 12; ++frame)
        figure->update(0.25f);
    figure->clearTrack(0);
    // Twelve frames are three seconds: one for attack, then two loops of idle with the event in
    // the middle of each. The unknown animation leaves the queue as it was, and the last "end"
    // comes from clearing the track.
    EXPECT_EQ(trace, "start 1 end start breath 1 breath 2 end ");
}

TEST_F(Animated, DamagedSkeletonsYieldNothing)
{
    // In order: text cut off midway, a bone that is its own parent, a slot on an unknown bone, a
    // skin for an unknown slot, and a move key with two numbers instead of three.
    for (const std::string_view json : {
             kFigure.substr(0, 200),
             std::string_view(R"({"bones": [{"name": "a", "parent": "a"}]})"),
             std::string_view(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})"),
             std::string_view(R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {"red": {}}}}})"),
             std::string_view(R"({"bones": [{"name": "a"}], "animations": [{"bones": {"a": {"move": [[0, 1]]}}}]})"),
         })
        EXPECT_FALSE(load(json)) << json;
    EXPECT_FALSE(Atlas::load(folder.write("cut.atlas", "picture red.pkm\nregion red 0 0")));
}

TEST_F(Animated, ParticlesSkipABurstStopAtTheirDurationAndOutliveARestart)
{
    const std::string file = folder.path() + "sparks.plist";
    writeDictionary(file, {{"texture", "red.pkm"}, {"duration", 2}, {"rate", 10}, {"life", 5}});
    ParticleSystem* sparks = ParticleSystem::create(file);
    sparks->skipBurst();
    // The skipped second emits nothing but still counts towards the duration of 2, so emission
    // ends after the next update with 10 particles rather than 20.
    sparks->update(1);
    EXPECT_EQ(sparks->particleCount(), 0u);
    sparks->update(1);
    EXPECT_EQ(sparks->particleCount(), 10u);
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_THAT(pictureOf(*sparks, {4, 4}).at(1, 2), Shows(kRed));

    sparks->restartEmitting();
    sparks->update(0.5f);
    // Half a second at a rate of 10 adds 5. The earlier 10 are at most 1.5 seconds old, well
    // within their life of 5, and the restart keeps them.
    EXPECT_EQ(sparks->particleCount(), 15u);
    EXPECT_FALSE(ParticleSystem::create("absent.plist"));
}

TEST_F(Animated, AStreakFollowsItsHeadAndFadesAway)
{
    auto* streak = make<MotionStreak>();
    ASSERT_TRUE(streak->initialize(1, 1, 4, kWhite, folder.path() + "red.pkm"));
    for (const float x : {0.0f, 16.0f}) {
        streak->setPosition({x, 8});
        // Zero seconds let the streak record its head without ageing. The two points span the
        // picture at y = 8, and one second later the trail has faded.
        streak->update(0);
    }
    EXPECT_THAT(pictureOf(*streak, {16, 16}).at(8, 8), Shows(kRed));
    streak->update(1);
    EXPECT_THAT(pictureOf(*streak, {16, 16}).at(8, 8), Shows(kClear));
}
