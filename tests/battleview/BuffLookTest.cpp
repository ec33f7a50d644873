/*
 * Puts two buffs on a unit and takes them off again to see which of them decides how it looks.
 * Tint, skin, figure, looping animation and effects each follow the same pattern: the later buff
 * wins while it lasts, and the earlier one shows again afterwards. Pushes and marks on the ground
 * are tested apart, since they depend on time and on the camp. The records are changed in place
 * before the buffs are added.
 */
#include "engine/render/Program.h"
#include "level/BattleScene.h"
#include "tests/battleview/FieldTest.h"
#include "tests/support/TestPictures.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps references to two buff records, which the tests fill with the one kind of look they are
// about.
class BuffLook : public FieldTest {
protected:
    static constexpr int kFirst = kOwn, kSecond = kOwn + 1;

    BuffLook()
    {
        first.visualMode = second.visualMode = 1;
        effectRecord().loop = 1;
    }

    /// Puts both buffs on the monster and takes the later off first. Gives what is seen after each of the four steps.
    template <class Look>
    auto looksThrough(Look look)
    {
        std::vector<decltype(look())> seen;
        // The buffs present at the four steps are the first, both, the first again and none. A
        // result for the third step that differs from the first means the later buff left
        // something behind.
        for (const auto& [add, id] : {std::pair{true, kFirst}, {true, kSecond}, {false, kSecond}, {false, kFirst}}) {
            add ? monster->PerformAddBuff(id) : monster->PerformRemoveBuff(id);
            // A second is enough for start and end animations to finish, so what is seen is the
            // lasting look.
            wait(1);
            seen.push_back(look());
        }
        return seen;
    }

    TABLES::TBuffDataType& first = tables.add<TABLES::BuffData>(kFirst);
    TABLES::TBuffDataType& second = tables.add<TABLES::BuffData>(kSecond);
};

TEST_F(BuffLook, TheLatestTintShows)
{
    first.tintShader = 2;
    second.tintShader = 5;
    EXPECT_THAT(looksThrough([&] { return ProgramCache::instance().keyOf(monster->getSpineAnim()->program()); }),
                testing::ElementsAre("ShaderSpineFreezeETC1", "ShaderSpineToxinGreenETC1", "ShaderSpineFreezeETC1",
                                     testing::StartsWith("ShaderPositionTextureColor")));
}

// An unknown shader number falls back to the ordinary program, while a buff id of 0 creates
// nothing.
TEST_F(BuffLook, AnUnknownTintIsNone)
{
    Program* plain = ProgramCache::instance().getGLProgram(ProgramCache::kOrdinary);
    EXPECT_EQ(RoleBuff::getBuffShader(RoleBuff::ERoleBuffShader{9}, false), plain);
    EXPECT_EQ(RoleBuff::createWithBuffID(0), nullptr);
    EXPECT_EQ(SceneBuff::createWithBuffID(0), nullptr);
}

TEST_F(BuffLook, AUnitWithoutASkinOfItsOwnGetsItsPlainLookBack)
{
    first.skin = "enraged";
    second.skin = "default";
    // Asks for the idle again and updates by no time before each picture, so that a difference
    // comes from the skin and not from the pose.
    const auto looks = [&] {
        monster->playAnim(Role::BodyTrack, Role::ANIM_IDLE, true);
        monster->getSpineAnim()->update(0);
        return pictureOf(*monster->getSpineAnim(), {64, 200}).pixels;
    };
    const auto plain = looks();
    // The second buff's skin is "default", which looks the same as no buff; hence true while both
    // are on.
    EXPECT_THAT(looksThrough([&] { return looks() == plain; }), testing::ElementsAre(false, true, false, true));
}

TEST_F(BuffLook, TheLatestFigureShows)
{
    first.overlaySkeleton = "slime";
    second.overlaySkeleton = "bat";
    // Writes one digit for each skeleton on the unit, its own first. "001" means that its own and
    // the slime are hidden and the bat is shown.
    const auto shown = [&] {
        std::string which;
        for (const CustomSpAnim* skeleton : childrenOf<CustomSpAnim>(monster))
            which += skeleton->isVisible() ? '1' : '0';
        return which;
    };
    EXPECT_THAT(looksThrough(shown), testing::ElementsAre("01", "001", "01", "1"));
}

TEST_F(BuffLook, TheLatestLoopPlaysAndAnyFreezeHolds)
{
    first.loopAnimation = "move";
    second.startAnimation = "hit";
    second.loopAnimation = "win";
    second.endAnimation = "hit";
    EXPECT_THAT(looksThrough([&] { return playing(monster, Role::BuffTrack); }),
                testing::ElementsAre("move", "win", "move", ""));

    // The third result is the one that matters: removing one freeze must not release the unit
    // while the other lasts.
    first.freezesAnimation = second.freezesAnimation = 1;
    EXPECT_THAT(looksThrough([&] { return monster->getSpineAnim()->isAnimFrozen(); }),
                testing::ElementsAre(true, true, true, false));
}

TEST_F(BuffLook, NewEffectsHideOlderOnesThatAreNotKept)
{
    first.lastingEffects = {kOwn};
    second.lastingEffects = {kOwn, kOwn};
    const auto shown = [&] { return std::ranges::count_if(childrenOf(monster), &Node::isVisible); };
    // The first buff brings one effect and the second two. With both on, 2 are visible when the
    // first is hidden and 3 when it is kept.
    EXPECT_THAT(looksThrough(shown), testing::ElementsAre(1, 2, 1, 0));
    first.keepVisible = 1;
    EXPECT_THAT(looksThrough(shown), testing::ElementsAre(1, 3, 1, 0));
}

TEST_F(BuffLook, HiddenEffectsLeaveWithTheirBuff)
{
    first.lastingEffects = second.lastingEffects = {kOwn};
    monster->PerformAddBuff(kFirst);
    monster->PerformAddBuff(kSecond);
    wait(kFrame);
    // There is no wait before the check: an effect that is already hidden goes at once.
    monster->PerformRemoveBuff(kFirst);
    EXPECT_THAT(childrenOf(monster), SizeIs(1));
}

TEST_F(BuffLook, PushesGoBackwardsOneAtATimeAndAUnitWalksHome)
{
    first.motion = 2;
    second.motion = 3;
    // The monster gets the push twice but moves by 40 once, from 500 to 540. The hero faces the
    // other way and goes from 100 to 60.
    for (Role* unit : {hero, monster, monster})
        unit->PerformAddBuff(kFirst);
    wait(0.3f);
    EXPECT_THAT(hero->getPosition(), IsAt(60, 400));
    EXPECT_THAT(monster->getPosition(), IsAt(540, 400));

    first.motion = 4;
    hero->PerformAddBuff(kFirst);
    hero->PerformAddBuff(kSecond);
    wait(0.3f);
    EXPECT_THAT(hero->getPosition(), IsAt(0, 400));
    // Once this buff is gone the unit returns by itself to its place at x 100 and must end
    // upright.
    hero->PerformRemoveBuff(kSecond);
    wait(0.6f);
    EXPECT_THAT(hero->getPosition(), IsAt(100, 400));
    EXPECT_EQ(hero->getSpineAnim()->getRotation(), 0);

    first.motion = 1;
    monster->PerformAddBuff(kFirst);
    wait(0.24f);
    EXPECT_NEAR(monster->getGroundDist(), 400, 2);
}

TEST_F(BuffLook, ATotemMarksThePlayersCampAndCells)
{
    auto& mark = tables.add<TABLES::EffectData>(kOwn);
    mark.placement = 23;
    first.campLastingEffects = first.cellLastingEffects = {kOwn};
    BattleScene* ground = BattleScene::create();
    scene->addChild(ground);

    const CellList cells{ECampGrid::Front2, ECampGrid::Back3};
    ground->performAddBuff(kFirst, ECamp::Player, cells);
    // One mark for the camp and one for each of the two cells make three.
    ASSERT_THAT(childrenOf(scene), SizeIs(3));
    EXPECT_THAT(childrenOf(scene)[2]->getPosition(), IsAt(100, 600));
    EXPECT_EQ(childrenOf(scene)[2]->getLocalZOrder(), 537);
    wait(kFrame);

    // The same buff and cells in the other camp: the player's marks must survive this.
    ground->performRemoveBuff(kFirst, ECamp::Enemy, cells);
    EXPECT_NE(ground->getCampGridBuff(kFirst, ECamp::Player, ECampGrid::Back3), nullptr);
    ground->performRemoveBuff(kFirst, ECamp::Player, cells);
    wait(0.6f);
    EXPECT_THAT(childrenOf(scene), IsEmpty());
}
