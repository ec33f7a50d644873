// The opening battle's grey pause, on a field with a hero and a monster standing in for the scripted units.
#include "battleview/hud/UIGamePlay.h"
#include "engine/render/Sprite.h"
#include "level/LevelTypes.h"
#include "level/opening/DemoManager.h"
#include "tests/battleview/FieldTest.h"
#include "ui/core/UIGlobalBaseNode.h"

using namespace engine;

namespace {

constexpr Color kGrey{100, 100, 100};
constexpr Color kRed{200, 40, 40};
constexpr Color kBlue{40, 40, 200};

} // namespace

// The fixture puts on the field one node of each kind that the pause treats in its own way: a HUD,
// a screen with a page, a sprite, a plain node and a node carried by the hero's skeleton. The
// hero's red and half speed are the values that a resume has to bring back.
class OpeningPause : public FieldTest {
protected:
    OpeningPause()
    {
        // The manager gets the scene while the nodes below are still missing from it, yet the
        // pause has to reach them: what counts is who is on the field when PauseAll is called.
        demo->RunDemoOP(scene);
        scene->addChild(hud, BattleZ::Hud);
        scene->addChild(screens);
        screens->addChild(page);
        scene->addChild(picture);
        picture->setColor(kRed);
        scene->addChild(plain);
        heroSkeleton()->setColor(kRed);
        heroSkeleton()->setTimeScale(0.5f);
        heroSkeleton()->addChild(carried);
    }
    // The manager is a singleton, so without this the next test's getInstance would return the
    // same one, with whatever it remembered of this field.
    ~OpeningPause() override { DemoManager::destroyInstance(); }

    CustomSpAnim* heroSkeleton() const { return hero->getSpineAnim(); }
    CustomSpAnim* monsterSkeleton() const { return monster->getSpineAnim(); }

    DemoManager* demo = DemoManager::getInstance();
    UIGamePlay* hud = UIGamePlay::create();
    UIGlobalBaseNode* screens = UIGlobalBaseNode::create();
    Node* page = make<Node>();
    Sprite* picture = Sprite::create("shadow.pkm");
    Node* plain = make<Node>();
    Node* carried = make<Node>();
};

TEST_F(OpeningPause, StopsAndGreysTheFieldButTheLayerAndTheHud)
{
    demo->PauseAll();

    EXPECT_EQ(heroSkeleton()->getColor(), kGrey);
    EXPECT_EQ(heroSkeleton()->getTimeScale(), 0);
    EXPECT_TRUE(heroSkeleton()->isPaused());
    EXPECT_EQ(picture->getColor(), kGrey);
    EXPECT_FALSE(picture->isPaused());
    EXPECT_TRUE(plain->isPaused());
    EXPECT_TRUE(hero->isPaused());
    // A screen is greyed with the rest; only the newbie guide's is spared.
    EXPECT_TRUE(page->isPaused());
    EXPECT_TRUE(screens->isPaused());

    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(hud->isPaused());
    EXPECT_FALSE(carried->isPaused()) << "a skeleton is one node";
}

TEST_F(OpeningPause, FadesSkeletonsBackToWhatTheyWereAndSpritesToWhite)
{
    // A pause forgets what the one before remembered.
    demo->PauseAll();
    // Blue and 0.75 are set while the first pause still holds, so the second one has to remember
    // these in place of red and 0.5.
    heroSkeleton()->setColor(kBlue);
    heroSkeleton()->setTimeScale(0.75f);
    demo->PauseAll();
    demo->ResumeAll();

    EXPECT_EQ(heroSkeleton()->getTimeScale(), 0.75f);
    EXPECT_FALSE(heroSkeleton()->isPaused());
    EXPECT_FALSE(hero->isPaused());
    EXPECT_EQ(heroSkeleton()->getColor(), kGrey) << "the fade has not begun";
    // Two waits of 0.26 s bracket the fade: after the first the colour is neither grey nor blue,
    // after the second it is blue. Speed and running state, unlike the colour, came back at once.
    wait(0.26f);
    EXPECT_NE(heroSkeleton()->getColor(), kGrey);
    EXPECT_NE(heroSkeleton()->getColor(), kBlue);
    wait(0.26f);
    EXPECT_EQ(heroSkeleton()->getColor(), kBlue);
    EXPECT_EQ(picture->getColor(), kWhite) << "a sprite is not remembered";
    EXPECT_FALSE(plain->isPaused());
}

TEST_F(OpeningPause, ResumesWhatItNeverPausedAtNormalSpeedAndInWhite)
{
    demo->PauseAll();
    // Placed after PauseAll, this unit has no remembered values, so its own 0.25 and red give way
    // to 1 and white.
    Role* late = place(kOwn, EActor::Npc, ECamp::Enemy, {300, 400});
    late->getSpineAnim()->setTimeScale(0.25f);
    late->getSpineAnim()->setColor(kRed);

    demo->ResumeAll();
    wait(0.52f);
    EXPECT_EQ(late->getSpineAnim()->getTimeScale(), 1);
    EXPECT_EQ(late->getSpineAnim()->getColor(), kWhite);
}

TEST_F(OpeningPause, AUnitResumedAloneGetsItsValuesAgainWithTheRest)
{
    demo->PauseAll();
    // This call must not use up the hero's remembered values: ResumeAll further down needs them a
    // second time.
    demo->ResumeOne(hero);
    EXPECT_FALSE(heroSkeleton()->isPaused());
    EXPECT_EQ(heroSkeleton()->getTimeScale(), 0.5f);
    EXPECT_TRUE(monsterSkeleton()->isPaused());
    wait(0.52f);
    EXPECT_EQ(heroSkeleton()->getColor(), kRed);

    // Its super skill speeds it up and lights it; the rest coming back sets both back.
    heroSkeleton()->setTimeScale(2);
    heroSkeleton()->setColor(kWhite);
    demo->ResumeAll();
    EXPECT_EQ(heroSkeleton()->getTimeScale(), 0.5f);
    wait(0.52f);
    EXPECT_EQ(heroSkeleton()->getColor(), kRed);
    EXPECT_FALSE(monsterSkeleton()->isPaused());
}

TEST_F(OpeningPause, ASkeletonGoneAndAnotherAtItsPlaceIsNotTakenForIt)
{
    demo->PauseAll();
    hero->removeFromParent();
    hero = nullptr;
    // Once the old skeleton is freed, the new unit's may be given the same address. A memory
    // looked up by pointer alone would then hand it the old red and 0.5 instead of white and 1.
    wait(kFrame); // frees it
    Role* next = place(kOwn, EActor::Hero, ECamp::Player, {100, 400});
    next->getSpineAnim()->setColor(kRed);
    demo->ResumeAll();
    wait(0.52f);
    EXPECT_EQ(next->getSpineAnim()->getColor(), kWhite);
    EXPECT_EQ(next->getSpineAnim()->getTimeScale(), 1);
}
