/*
 * Tests skeletons that answer events from their animations, and the effects that such events or
 * skills bring onto the field. Events are sent by hand as text with parts divided by bars, and the
 * effects are then counted on the scene. Effects are held through weak references, which turn
 * false once the effect is destroyed, so its lifetime can be measured. Most effect tests write a
 * record first, call one of the static placing functions and step time to known moments.
 */
#include "battleview/skeleton/CustomStreak.h"
#include "engine/audio/Audio.h"
#include "tests/battleview/FieldTest.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;
using Result = Effect::ELineMoveResult;

// Works on the monster's own skeleton, so what it spawns appears on the same scene as the unit.
class Skeleton : public FieldTest {
protected:
    // Raises an animation event with the given text. A number of 2 makes the skeleton ignore it,
    // as the tests below show.
    void send(const std::string& text, int number = 0) { node->EVENT_DISPATCH(0, {0, "", number, text}); }

    CustomSpAnim* node = monster->getSpineAnim();
};

TEST_F(Skeleton, FallsBackAsAsked)
{
    using enum CustomSpAnim::EReplacement;
    const auto create = [](auto replacement) {
        return CustomSpAnim::createWithFile("aldric.json", "absent.atlas", 1, replacement);
    };
    EXPECT_TRUE(create(ErrorRole)->haveAnimation("attack"));
    EXPECT_TRUE(create(Empty)->isUsingFallback());
    EXPECT_FALSE(create(Empty)->haveAnimation("attack"));
    EXPECT_EQ(create(None), nullptr);
}

TEST_F(Skeleton, SharesItsFilesUntilNobodyShowsThem)
{
    // The key is the skeleton's file name followed directly by the atlas's.
    const std::string key = "orcWarlord.jsonorcWarlord.atlas";
    AtlasCache& cache = *AtlasCache::getInstance();
    EXPECT_EQ(&CustomSpAnim::createWithName("orcWarlord")->data(), &node->data());
    wait(kFrame);
    cache.removeUnusedAtlasCache();
    EXPECT_NE(cache.getCache(key), nullptr);

    // The first sweep kept the entry because the monster still used it; with the monster gone the
    // next one drops it.
    monster->removeFromParent();
    wait(kFrame);
    cache.removeUnusedAtlasCache();
    EXPECT_EQ(cache.getCache(key), nullptr);
}

TEST_F(Skeleton, OutlivesTheSweepsWhileHeldAndGoesWithTheFirstAfter)
{
    const std::string key = "orcWarlord.jsonorcWarlord.atlas";
    AtlasCache& cache = *AtlasCache::getInstance();
    const spAtlasHolder* shown = cache.getCache(key);
    ASSERT_NE(shown, nullptr);
    auto held = cache.holdAll();
    monster->removeFromParent();
    wait(kFrame);
    cache.removeUnusedAtlasCache();
    ASSERT_EQ(cache.getCache(key), shown);
    EXPECT_EQ(&CustomSpAnim::createWithName("orcWarlord")->data(), shown->data.get()); // not read again

    // Letting go of the hold does not remove the entry by itself; that is left to the next sweep.
    held.clear();
    wait(kFrame);
    EXPECT_EQ(cache.getCache(key), shown); // until the next sweep
    cache.removeUnusedAtlasCache();
    EXPECT_EQ(cache.getCache(key), nullptr);
}

// The mark must stand at the very end, in either case of letters. A name shorter than the mark
// does not match, and an empty mark matches nothing.
TEST(SlotNames, EndInTheOutlineMarkWhateverTheirCase)
{
    const std::pair<const char*, int> cases[] = {{"cape_NSIL", 1}, {"_nsil", 1}, {"cape_nsi", 0}, {"nsil", 0}, {"", 0}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(postfixCmp(name, "_nsil"), expected) << name;
    EXPECT_EQ(postfixCmp("cape", ""), 0);
}

TEST_F(Skeleton, SpawnsALoopingEffectOnceForEachAnimationAndCarriesIt)
{
    effectRecord().loop = 1;
    send("SpawnEffect|60000|top_dum|DummyRot|x");
    // The name of the event is read without regard to case. This is the same effect on the same
    // bone during the same animation, so no second one appears.
    send("spawneffect|60000|top_dum|FreeRot|x");
    ASSERT_THAT(childrenOf(scene), SizeIs(1));
    const Weak<Effect> effect = childrenOf(scene)[0];
    monster->setPositionX(300);
    wait(kFrame);
    EXPECT_THAT(effect->getPosition(), IsAt(300, 400 + monster->getRoleHeight() + 0.4f));
    EXPECT_FLOAT_EQ(effect->getRotation(), 180);

    // A new body animation lets the old effect fade out and allows the same event to spawn once
    // more. After 1.1 s only the new one is left.
    monster->playAnim(Role::BodyTrack, Role::ANIM_MOVE, true);
    send("SpawnEffect|60000|top_dum|FreeRot|x");
    wait(1.1f);
    EXPECT_FALSE(effect);
    EXPECT_THAT(childrenOf(scene), SizeIs(1));

    monster->removeFromParent();
    wait(1.1f);
    EXPECT_THAT(childrenOf(scene), IsEmpty());
}

TEST_F(Skeleton, AFrozenOneHoldsItsPoseAndWhatItCarriesButLetsItsEventEffectsGo)
{
    effectRecord().loop = 1;
    send("SpawnEffect|60000|top_dum|DummyRot|x");
    const Weak<Effect> spawned = childrenOf(scene).at(0);
    Node* carried = make<Node>();
    node->attachToBone(carried, "top_dum", CustomSpAnim::EAttachmentRot::FreeRot);
    wait(0.3f);

    node->setAnimFreeze(true);
    const float time = node->trackTime(Role::BodyTrack);
    const Vec2 at = carried->getPosition();
    // The unit is moved while its skeleton is frozen, yet the carried node must keep the position
    // it had.
    monster->setPositionX(300);
    wait(0.9f);
    EXPECT_TRUE(spawned && spawned->getOpacity() < 60); // fading out over a second
    wait(0.2f);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(node->trackTime(Role::BodyTrack), time);
    EXPECT_THAT(carried->getPosition(), IsAt(at.x, at.y));

    // A frozen skeleton still answers events. The earlier effect has been let go, so the same one
    // may appear again in the same animation.
    send("SpawnEffect|60000|top_dum|DummyRot|x");
    EXPECT_THAT(childrenOf(scene), SizeIs(1));
}

TEST_F(Skeleton, LetsGoOnlyOfTheEventEffectsThatStillStandOnTheField)
{
    effectRecord().loop = 1;
    send("SpawnEffect|60000|top_dum|DummyRot|x");
    send("SpawnEffect|60000|hit|DummyRot|x");
    ASSERT_THAT(childrenOf(scene), SizeIs(2));
    const Weak<Effect> left = childrenOf(scene)[0];
    const Weak<Effect> standing = childrenOf(scene)[1];
    // Taken off the scene but still held by the skeleton, so the weak reference stays valid.
    left->removeFromParent();

    // Freezing releases the effect that is on the scene; the one taken off it stays with the
    // skeleton until the unit goes.
    node->setAnimFreeze(true);
    wait(1.1f);
    EXPECT_FALSE(standing);
    ASSERT_TRUE(left);
    node->setVisible(false); // still carried
    EXPECT_FALSE(left->isVisible());

    monster->removeFromParent();
    wait(kFrame);
    EXPECT_FALSE(left);
}

TEST_F(Skeleton, IgnoresEventsThatAreMalformedOrUnwanted)
{
    effectRecord();
    // In order: a part too few, a part too many, an id that is no number, an unknown bone, another
    // kind of event and no text at all.
    for (const char* text : {"SpawnEffect|60000|hit", "SpawnEffect|60000|hit|a|b|c", "SpawnEffect|x|hit|a|b",
                             "SpawnEffect|60000|nowhere|a|b", "SpawnParticle|60000|hit|a|b", ""})
        send(text);
    send("SpawnEffect|60000|hit|a|b", 2);
    node->addSkipEventFx(kOwn);
    send("SpawnEffect|60000|hit|a|b");
    // 125536 - 65536 = 60000, so cutting the id to 16 bits must not give a way round the skip
    // list.
    send("SpawnEffect|125536|hit|a|b"); // the same id in 16 bits
    // The skip list is cleared first, so that only the stop flag can hold the next event back.
    node->clearSkipEventFx();
    node->setStopEvent(true);
    send("SpawnEffect|60000|hit|a|b");
    EXPECT_THAT(childrenOf(scene), IsEmpty());

    node->setStopEvent(false);
    // An empty last part still counts as a part. That this one appears also shows that the events
    // above were not refused for want of a record.
    send("SpawnEffect|60000|hit|a|");
    EXPECT_THAT(childrenOf(scene), SizeIs(1));
}

TEST_F(Skeleton, SoundsOnlyWhileItAndItsUnitAreShown)
{
    std::vector<std::string> played;
    engine::Audio::instance().setObserver([&](std::string_view file) { played.emplace_back(file); });
    send("playsound|sound_blast");
    // Refused for its extra part; the next one is refused for its number.
    send("PlaySound|sound_hit_2|x");
    send("PlaySound|sound_hit_3", 2);
    monster->setVisible(false);
    send("PlaySound|sound_hit_4");
    // The unit is shown again, so the last event is silenced by the skeleton's own visibility
    // alone.
    monster->setVisible(true);
    node->setVisible(false);
    send("PlaySound|sound_hit_5");
    // The observer refers to a local list and must not outlive it.
    engine::Audio::instance().setObserver({});
    EXPECT_THAT(played, testing::ElementsAre("sound_blast.ogg"));
}

TEST_F(Skeleton, ASecondPauseDoesNotFreezeItForGood)
{
    node->setTimeScale(2);
    scene->pauseTraversal(true);
    // The monster is already paused through the scene. If this second pause stored the current
    // scale of 0 as the one to restore, the skeleton would never move again.
    monster->pauseTraversal(true);
    EXPECT_EQ(node->getTimeScale(), 0);
    monster->resumeTraversal(true);
    EXPECT_EQ(node->getTimeScale(), 2);
    EXPECT_FALSE(monster->isPaused());
}

class Effects : public FieldTest {
protected:
    /// To the frame.
    float lifeOf(int id)
    {
        // Counts frames until the effect has destroyed itself. After 200 frames it gives up, so an
        // effect that never ends returns that limit.
        const Weak<Effect> effect = Effect::createWithEffectID(id);
        scene->addChild(effect);
        int frames = 0;
        for (; effect && frames < 200; ++frames)
            wait(kFrame);
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(Effects, EachKindRemovesItselfWhenItHasPlayed)
{
    effectRecord();
    EXPECT_NEAR(lifeOf(kOwn), 0.9f, 0.03f);

    auto& record = effectRecord();
    record.kind = 2;
    record.resource = "crackle";
    record.frameCount = 9; // there are four
    // Playback ends with the last picture that exists: four pictures at 15 a second. Only the
    // first absent one is asked for.
    EXPECT_NEAR(lifeOf(kOwn), 4 / 15.0f, 0.03f);
    EXPECT_THAT(std::exchange(missing, {}), testing::ElementsAre("crackle_5.pkm"));
    // A single picture does not remove itself, so the count runs into the limit of lifeOf.
    record.frameCount = 1;
    EXPECT_GT(lifeOf(kOwn), 3.9f);

    record.kind = 3;
    record.resource = "fx_sparks";
    EXPECT_NEAR(lifeOf(kOwn), 0.1f + 0.6f + 0.2f + 1, 0.03f);

    // A bundle without parts has nothing to play and leaves almost at once.
    record.kind = 4;
    EXPECT_LT(lifeOf(kOwn), 0.1f);
    record.kind = 5;
    EXPECT_EQ(Effect::createWithEffectID(kOwn), nullptr);
}

TEST_F(Effects, ABundlePausesItsPartsAndLeavesItselfOut)
{
    auto& part = effectRecord(kOwn + 2);
    part.tinted = 1;
    part.tint = {10, 20, 30};
    for (const int id : {kOwn, kOwn + 1})
        effectRecord(id).kind = 4;
    // The bundle lists itself and a second bundle that lists the first. Both mentions must be
    // passed over, or creating it would never end; that leaves two children, the second of them
    // empty.
    tables.add<TABLES::EffectData>(kOwn).numbers = {kOwn + 2, kOwn, kOwn + 1};
    tables.add<TABLES::EffectData>(kOwn + 1).numbers = {kOwn};

    Effect* bundle = Effect::createWithEffectID(kOwn);
    ASSERT_THAT(childrenOf(bundle), SizeIs(2));
    EXPECT_THAT(childrenOf(childrenOf(bundle)[1]), IsEmpty());

    const CustomSpAnim* skeleton = childrenOf<SpineEffect>(bundle).at(0)->getSkeleton();
    bundle->pauseWithColor({100, 100, 100});
    // A second pause must not replace the first colour, and one resume is enough to undo both.
    bundle->pauseWithColor(kBlack);
    EXPECT_EQ(skeleton->getColor(), (Color{100, 100, 100}));
    EXPECT_EQ(skeleton->getTimeScale(), 0);
    bundle->resumeWithColor(kWhite);
    // The record's tint comes back, not the white that was passed in.
    EXPECT_EQ(skeleton->getColor(), (Color{10, 20, 30}));
    EXPECT_EQ(skeleton->getTimeScale(), 1);
}

TEST_F(Effects, DepthFollowsTheGroundDownToAFloor)
{
    effectRecord();
    Effect* effect = Effect::createWithEffectID(kOwn);
    // 40 is the lowest depth allowed. At y 1100 the effect is still above it with 46; 20 points
    // further up it stops at 40.
    effect->setAutoZ(true, 40);
    effect->setGroundDist(10);
    for (const auto& [y, z] : {std::pair{1100.0f, 46}, {1120.0f, 40}}) {
        effect->setPositionY(y);
        effect->update(0);
        EXPECT_EQ(effect->getLocalZOrder(), z);
    }
}

TEST_F(Effects, LandWhereTheirRecordSaysAndFaceAsTheirSourceDoes)
{
    struct Case {
        std::uint8_t placement, zMode;
        Vec2 inWorld;
        int z;
    };
    // The hero stands at (100, 400), away from its idle position; its muzzle is 55 ahead and 75 up.
    const Case cases[] = {
        {0, 0, {130, 410}, 6},    {1, 2, {185, 485}, 1},     {2, 0, {100, 400}, 6},    {20, 0, {290, 510}, 737},
        {21, 1, {120, 510}, 735}, {22, 2, {-20, 30}, 2},     {23, 3, {70, 410}, 1136}, {24, 4, {125, 485}, 651},
        {25, 0, {170, 310}, 837}, {26, 3, {290, 560}, 1136}, {27, 3, {0, 0}, 1136},
    };
    // Kept apart from where the hero stands, so a placement that uses the idle position can be
    // told from one that uses the current one.
    hero->setIdlePos({200, 300});
    auto& record = effectRecord();
    record.bone = "shoot_dum";
    // Placement 0 adds the offset: 100 + 30 = 130 and 400 + 10 = 410. Placement 23 takes the 30
    // away and gives x 70, and 25 does the same from the idle position: 200 - 30 = 170.
    record.offsetX = 30;
    record.offsetY = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(+c.placement);
        record.placement = c.placement;
        record.zMode = c.zMode;
        Effect* effect = Effect::createWithEffectID(kOwn);
        Effect::behSinglePoint(kOwn, effect, hero, monster);
        // Placements below 20 hang on the unit and move with it; the others stand on the scene.
        EXPECT_EQ(effect->getParent(), c.placement < 20 ? static_cast<Node*>(hero) : scene);
        EXPECT_THAT(effect->getWorldPosition(), IsAt(c.inWorld.x, c.inWorld.y));
        EXPECT_EQ(effect->getLocalZOrder(), c.z);
        EXPECT_FALSE(CommonUtility::getXFlipRecursive(effect));
        effect->removeFromParent();
    }

    // With placement switched off, a hit must not leave an effect behind either.
    record.placementOff = 1;
    Effect::handleHitFx(kOwn, EHitSourceType::Skill, 1, hero);
    record.placement = 24;
    Effect::behCampSinglePoint(kOwn, nullptr, scene, ECamp::Player, ECampGrid::Front1);
    EXPECT_THAT(childrenOf(scene), IsEmpty());
}

TEST_F(Effects, RainFallsWithinItsRectangle)
{
    auto& record = effectRecord();
    record.loop = 1;
    record.placement = 21;
    record.offsetX = 20;
    record.numbers = {100, 0, 1, 1, 0, 1}; // no height; every 0.3 s; on the other camp
    Effect::behRectSpawnInterval(kOwn, 25, hero, ECamp::Enemy);
    Effect::behRectSpawnInterval(kOwn, 1, hero, ECamp::Enemy);
    wait(2);
    ASSERT_THAT(childrenOf(scene), SizeIs(4));
    for (const Effect* drop : childrenOf(scene)) {
        // The rectangle is 100 wide, so a drop lies at most 50 to either side of its middle.
        EXPECT_NEAR(drop->getPositionX(), 170, 50);
        EXPECT_EQ(drop->getLocalZOrder(), 636);
        EXPECT_LT(drop->getScaleX(), 0);
    }

    record.numbers = {0, 0, 0, 0, 1};
    Effect::behRectSpawnInterval(kOwn, 0.0095f, hero, ECamp::Enemy);
    wait(0.1f);
    // The four looping drops are still there, so 14 means ten new ones in a tenth of a second.
    EXPECT_THAT(childrenOf(scene), SizeIs(14));
}

TEST_F(Effects, AFanSpreadsAboutTheCampsMiddle)
{
    effectRecord().numbers = {2, 400, 3, 100, 10}; // two waves of three, 0.1 s apart, with 0.4 s between the waves
    monster->setPositionY(500);
    Effect::behBigHorn(kOwn, monster, ECamp::Player);
    wait(kFrame);
    EXPECT_THAT(childrenOf(scene), SizeIs(1));
    wait(0.2f);
    EXPECT_THAT(childrenOf(scene), SizeIs(3));
    // The shots start at 0, 0.1 and 0.2 s and the next wave at 0.6 s. This check comes shortly
    // before that and the next one shortly after.
    wait(0.34f);
    EXPECT_THAT(childrenOf(scene), SizeIs(3));
    wait(0.08f);
    // The second wave sweeps on from where the first ended.
    const auto shots = childrenOf(scene);
    ASSERT_THAT(shots, SizeIs(4));
    // The rotations are 10, 0 and -10 for the first wave, and the second goes on with -20.
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i]->getRotation(), 10 - 10 * static_cast<float>(i), 0.01f);
}

TEST_F(Effects, AShotFollowsItsTargetAndItsTrailEndsWithIt)
{
    auto& record = effectRecord();
    record.loop = 1;
    record.endName = "loop";                       // 2 s
    record.numbers = {0, 0, 0, 0, 400, 0, 0, 180}; // which begins on arrival
    Effect::behLineMove(kOwn, 0.4f, hero, monster, Result::Moving);
    const Weak<Effect> shot = childrenOf(scene).at(0);
    EXPECT_THAT(childrenOf<CustomStreak>(scene), SizeIs(1));

    // Moved after the shot was fired. The way from (100, 400) to (400, 700) rises at 45 degrees,
    // which is a rotation of -45.
    monster->setPosition({400, 700});
    wait(0.4f);
    EXPECT_THAT(shot->getPosition(), IsAt(400, 700));
    EXPECT_NEAR(shot->getRotation(), -45, 0.01f);
    // The flight of 0.4 s and the end animation of 2 s make 2.4 s. The checks fall at 2.3 and 2.5
    // s.
    wait(1.9f);
    EXPECT_TRUE(shot);
    wait(0.2f);
    EXPECT_FALSE(shot);
    EXPECT_THAT(childrenOf<CustomStreak>(scene), IsEmpty());
}

TEST_F(Effects, AMissFliesOnAtItsSpeedOrIsNotShown)
{
    auto& record = effectRecord();
    record.loop = 1;
    // Marks the shot as a miss. A lob is then not shown at all, and neither is a straight shot
    // whose start and target are the same.
    record.numbers[6] = 1;
    Effect::behParabolaMove(kOwn, 0.4f, hero, monster, Result::Moving);
    Effect::behLineMove(kOwn, 0.4f, hero, hero, Result::Moving); // straight up
    EXPECT_THAT(childrenOf(scene), IsEmpty());

    Effect::behLineMove(kOwn, 0.4f, hero, monster, Result::Moving);
    wait(0.8f);
    // It covers the 400 points to the monster in 0.4 s and keeps that speed, so after 0.8 s it is
    // at 100 + 800 = 900.
    EXPECT_THAT(childrenOf(scene).at(0)->getPosition(), IsAt(900, 400));
}

TEST_F(Effects, ALobBurstsOnItsTargetUnlessThatIsGone)
{
    effectRecord(kOwn + 1);
    auto& record = effectRecord();
    record.loop = 1;
    record.numbers = {100, 0, 0, 0, 0, kOwn + 1};
    Effect::behParabolaMove(kOwn, 0.4f, hero, monster, Result::Standing);
    wait(0.2f);
    // Halfway in time it is halfway across, at x 300, and at the full height of 100 above the
    // line.
    EXPECT_THAT(childrenOf(scene).at(0)->getPosition(), IsAt(300, 500));
    wait(0.22f);
    // The burst becomes a child of the target, so it moves along with it.
    EXPECT_THAT(childrenOf(monster), SizeIs(1));

    Effect::behParabolaMove(kOwn, 0.4f, hero, monster, Result::Standing);
    // The target leaves during the flight, so the shot must end without a burst.
    monster->removeFromParent();
    wait(0.5f);
    EXPECT_THAT(childrenOf(scene), IsEmpty());
}

TEST_F(Effects, EverySampleEffectHasItsFilesAndItsAnimation)
{
    for (const auto& record : TABLES::EffectData::all()) {
        SCOPED_TRACE(record.id);
        Effect* effect = Effect::createWithEffectID(record.id);
        EXPECT_EQ(effect != nullptr, record.kind != 0); // trails have no kind
        // The cast gives null for other kinds and for a null effect, so only skeleton effects have
        // their animation checked.
        if (const auto* spine = dynamic_cast<SpineEffect*>(effect)) {
            EXPECT_GT(spine->getDuration(record.animation), 0);
        }
    }
}
