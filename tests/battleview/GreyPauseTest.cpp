// The battlefield's grey pause around a super skill.
#include "level/GreyPause.h"
#include "FieldTest.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/BattleScene.h"

namespace {

using engine::Color;

constexpr Color kFieldColour{255, 255, 255};

// Two skeletons of the same kind, one below a BattleScene and one below a plain sprite, so that
// only the parent can explain a difference between them. They are created after FieldTest's
// constructor has run, when the resource paths are set.
class GreyPauses : public FieldTest {
protected:
    GreyPauses()
    {
        ground->addChild(groundLook);
        scene->addChild(ground);
        sprite->addChild(spriteLook);
        scene->addChild(sprite);
        // Differs from the usual 1, so a resume that merely reset the speed would be noticed.
        heroLook()->setTimeScale(1.5f);
    }

    CustomSpAnim* heroLook() const { return hero->getSpineAnim(); }

    GreyPause pause;
    BattleScene* ground = BattleScene::create();
    CustomSpAnim* groundLook = CustomSpAnim::createWithName("orcWarlord");
    engine::Sprite* sprite = engine::Sprite::create();
    CustomSpAnim* spriteLook = CustomSpAnim::createWithName("orcWarlord");
};

TEST_F(GreyPauses, StillAndGreyTheSkeletonsOfTheFieldButNotThoseOfItsBuffGround)
{
    // The same GreyPause has to resume the field, since it remembers the speeds.
    pause.pauseWithColor(scene, GreyPause::kGrey);

    for (const CustomSpAnim* look : {heroLook(), spriteLook}) {
        EXPECT_EQ(look->getTimeScale(), 0);
        EXPECT_EQ(look->getColor(), GreyPause::kGrey);
    }
    EXPECT_EQ(sprite->getColor(), kFieldColour); // a plain picture keeps its colour
    EXPECT_EQ(groundLook->getTimeScale(), 1);
    EXPECT_EQ(groundLook->getColor(), kFieldColour);

    pause.resumeWithColor(scene, GreyPause::kWhite);
    EXPECT_EQ(heroLook()->getTimeScale(), 1.5f);
    EXPECT_EQ(heroLook()->getColor(), kFieldColour);
    EXPECT_EQ(spriteLook->getTimeScale(), 1);
}

TEST_F(GreyPauses, LeaveTheUnitsActionsRunningAndGiveBackTheRememberedSpeed)
{
    // The action moves the unit's node, whereas the pause sets the time scale of its skeleton to
    // 0; after half a second the unit must have moved on.
    hero->runAction(engine::act::moveBy(1, {100, 0}));
    const float startX = hero->getPositionX();
    pause.pauseWithColor(scene, GreyPause::kGrey);
    EXPECT_FALSE(hero->isPaused());
    wait(0.5f);
    EXPECT_GT(hero->getPositionX(), startX);

    heroLook()->setTimeScale(0.5f); // as a death does, while the field is grey
    pause.resumeWithColor(scene, GreyPause::kWhite);
    // The 0.5 set during the pause is lost: resuming writes back the 1.5 from before it.
    EXPECT_EQ(heroLook()->getTimeScale(), 1.5f);
}

} // namespace
