/*
 * Checks the fighters drawn on the battlefield, their HP bars and shadows, and the actions that
 * move them. The tests start from the hero, monster and scene of the shared fixture, change table
 * records or call the role, let time pass with wait() or a direct update(), and read back
 * positions, opacities, percentages or animation names. Order matters: the boss and layout data
 * are in place before the bar that depends on them is created, and gradual changes need a frame
 * before they can be read. Where a bar has to ask for buffs, a stub fighter supplies them in place
 * of real battle logic.
 */
#include "battle/buffs/TblDefBuff.h"
#include "battle/units/DummyAI.h"
#include "battleview/effects/Effect.h"
#include "battleview/units/HpBar.h"
#include "battleview/units/RoleActions.h"
#include "battleview/units/RoleShadow.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Widgets.h"
#include "tests/battleview/FieldTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Tag = Role::RoleActionTag;

using Unit = FieldTest;

TEST_F(Unit, ShowsItsSecondSkeletonOnlyOnceTransformed)
{
    // The record gets its second form before the role is placed, so both skeletons can be fetched
    // below while one is still hidden.
    heroRecord().superForm = 2;
    Role* role = place(kOwn, EActor::Hero, ECamp::Player, {0, 0});
    CustomSpAnim* first = role->getSpineAnim();
    CustomSpAnim* second = role->getSpineAnim(Role::ERoleSpine::Transform);
    EXPECT_TRUE(first->isVisible() && !second->isVisible());

    role->doTrans();
    EXPECT_TRUE(!first->isVisible() && second->isVisible());
    // Without an argument getSpineAnim() follows the current form: it gave the first skeleton
    // before doTrans() and gives the second now.
    EXPECT_EQ(role->getSpineAnim(), second);
}

TEST_F(Unit, KeepsItsBarReadableWhicheverWayItFaces)
{
    EXPECT_TRUE(hero->facesRight());
    // The flip is taken over the whole chain of parents, so a bar that merely inherited the turned
    // body's mirroring would fail here.
    EXPECT_FALSE(CommonUtility::getXFlipRecursive(hero->getHpBar()));
    hero->performWithdraw();
    EXPECT_FALSE(hero->facesRight());
    EXPECT_FALSE(CommonUtility::getXFlipRecursive(hero->getHpBar()));
}

TEST_F(Unit, StandsInForWhatIsMissing)
{
    EXPECT_EQ(Role::createWithRoleID(0, EActor::Hero), nullptr);

    // The neighbouring id still yields a role, unlike id 0 above: its skeleton reports the
    // fallback and one ImageView hangs directly under it.
    Role* unknown = place(kOwn + 1, EActor::Hero, ECamp::Enemy, {0, 0});
    EXPECT_TRUE(unknown->getSpineAnim()->isUsingFallback());
    EXPECT_THAT(childrenOf<ImageView>(unknown), testing::SizeIs(1));

    // Emptying the selected battle first is what leaves the next role without a bar; the HP change
    // must then work with getHpBar() being null.
    GameObjs::setSelectBattleData({});
    Role* onAScreen = place(kOwn, EActor::Npc, ECamp::Enemy, {0, 0});
    onAScreen->setHp(5, 10);
    onAScreen->performHPChange(-1, AgainstResistance::None, false);
    EXPECT_EQ(onAScreen->getHpBar(), nullptr);

    // Without a bar there is no share of HP lost to speak of.
    npcRecord().talkText = TABLES::StoryWord::all().front().id;
    npcRecord().talkParameter = 30;
    onAScreen->setTalkCounter(0);
    // The text and parameter are filled in so that a missing HP share is what keeps both
    // conditions quiet; the counter staying at 0 shows that no talk was counted.
    for (const std::uint8_t condition : {3, 4}) {
        npcRecord().talkCondition = condition;
        onAScreen->performGameTalk(EGameTalkKind::Hit);
    }
    EXPECT_EQ(onAScreen->getTalkCounter(), 0);
}

TEST_F(Unit, ReservesWaitOffTheirOwnSide)
{
    // Reserves stand further out than members: the enemy's Reserve1 is at x 840 against 500 for
    // Member2, and the player's Reserve3 lies beyond the left edge at x -200.
    monster->setIdlePos(kEnemyFormation, ELineupPos::Member2);
    EXPECT_THAT(monster->getIdlePos(), IsAt(500, 300));
    monster->setIdlePos(kEnemyFormation, ELineupPos::Reserve1);
    EXPECT_THAT(monster->getIdlePos(), IsAt(840, 400));
    hero->setIdlePos(kPlayerFormation, ELineupPos::Reserve3);
    EXPECT_THAT(hero->getIdlePos(), IsAt(-200, 300));
}

TEST_F(Unit, KeepsItsDepthAndItsShadowOnTheGroundWhileLifted)
{
    Node* shadow = childrenOf<SpriteShadow>(monster).at(0)->getChildren().at(0);
    // The y position includes the lift, so 350 with a ground distance of 50 means the feet belong
    // at 300. Depth has to follow that ground line, or a lifted fighter would change its drawing
    // order.
    monster->setPosition({500, 350});
    monster->setGroundDist(50);
    wait(kFrame);
    EXPECT_EQ(monster->getLocalZOrder(), 836);
    EXPECT_NEAR(shadow->getOpacity(), 180, 1);
    // The shadow is placed relative to the lifted role, so it has to go down as the role goes up:
    // 50 of lift leaves it at -45.
    EXPECT_FLOAT_EQ(shadow->getPositionY(), -45);

    const float width = shadow->getScaleX();
    // The record changes after the shadow was made, so this passes only if the shadow reads it
    // again while updating. A scaleX of 15 gives 1.5 times the width, and a shiftX of 110 gives x
    // -10. Advancing by 0 triggers that update without moving time on.
    npcRecord().shadow = {.scaleX = 15, .shiftX = 110};
    director().advance(0);
    EXPECT_NEAR(shadow->getScaleX(), 1.5f * width, 0.01f);
    EXPECT_FLOAT_EQ(shadow->getPositionX(), -10);
}

TEST_F(Unit, ShadowsOfItsOwnShapeSinkAndFadeAsItRises)
{
    // The lift is set after creation and updateShadow() is called by hand, so no frame has to
    // pass. The three kinds sink equally, to -45, but the soft one ends much fainter, at 58
    // against 162.
    const std::array<RoleShadow*, 3> shadows{SpineShadow::create(monster), StencilShadow::create(monster),
                                             SoftShadow::create(monster)};
    const std::array opacities{162, 162, 58};
    monster->setGroundDist(50);
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(shadows[i], nullptr);
        shadows[i]->updateShadow();
        EXPECT_FLOAT_EQ(shadows[i]->getChildren().back()->getPositionY(), -45);
        EXPECT_NEAR(shadows[i]->getChildren().back()->getOpacity(), opacities[i], 1);
    }
}

TEST_F(Unit, OnlyASuperSkillCutsAnAttackAndNothingCutsThat)
{
    // The one-second delay tagged as an attack with skill 1 keeps the hero busy, so a normal
    // attack and a hit animation are both turned down.
    hero->runRoleAction(act::delay(1), Tag::Attack, 1);
    EXPECT_FALSE(hero->preparePerformAttack(1));
    EXPECT_FALSE(hero->preparePerformHitAnim());
    // The call has a side effect as well as an answer: granting the super skill drops the running
    // attack, which is why the state is Idle straight after.
    ASSERT_TRUE(hero->preparePerformAttack(kOwnSuper));
    EXPECT_EQ(hero->getState(), State::Idle);

    hero->runRoleAction(act::delay(1), Tag::Attack, kOwnSuper);
    EXPECT_FALSE(hero->preparePerformAttack(kOwnSuper));
    hero->runRoleAction(act::delay(0), Tag::Death);
    // Two seconds outlast the one-second super, so the hero is dead here whether death cut the
    // super short or waited for it.
    wait(2);
    EXPECT_TRUE(hero->isDead());
}

TEST_F(Unit, ClearingTheHitTrackLeavesTheBodyPlaying)
{
    monster->playAnim(Role::HitTrack, Role::ANIM_HIT, false);
    EXPECT_EQ(playing(monster, Role::HitTrack), Role::ANIM_HIT);
    // ANIM_CLEARTRACK goes through playAnim() like an animation name but empties the given track;
    // idle on the body track must survive it.
    monster->playAnim(Role::HitTrack, Role::ANIM_CLEARTRACK, false);
    EXPECT_EQ(playing(monster, Role::HitTrack), "");
    EXPECT_EQ(playing(monster), Role::ANIM_IDLE);
}

TEST_F(Unit, ForgetsAFighterThatIsGone)
{
    {
        // The inner block ends the fighter's life while the hero still refers to it. The frame
        // that follows runs with the fighter gone, and getUnit() must then give null instead of a
        // dangling pointer.
        DummyAI fighter;
        hero->setUnit(&fighter);
        EXPECT_EQ(hero->getUnit(), &fighter);
    }
    wait(kFrame);
    EXPECT_EQ(hero->getUnit(), nullptr);
}

/// A fighter that does nothing but show its buffs.
class ShowingFighter final : public BattleUnitProtocol {
public:
    ShowingFighter() : BattleUnitProtocol(UnitKind::Dummy) {}

    // Raw pointers that are not owned: the buffs have to outlive the fighter, so tests declare
    // them before it.
    std::vector<TblDefBuff*> shown;

    // Returns a copy of the list whatever the argument, so a test controls what the bar gets by
    // assigning to shown.
    std::vector<TblDefBuff*> GetShownBuffs(int) const override { return shown; }
    void Update(int) override {}
    int TimeToNextChange() override { return 0; }
    void HPEffectedWithValue(BattleHint, int, EHitSourceType, bool) override {}
    void SPEffectedWithValue(int, bool) override {}
    void AttackMissed(BattleHint, bool) override {}
    void AttackDodged(BattleHint, bool) override {}
    bool IsDead() const override { return false; }
    bool IsHealthy() const override { return true; }
    bool IsWithdraw() const override { return false; }
    bool IsSuperEnabled() const override { return false; }
    bool IsDisabled() const override { return false; }
    bool IsInvulnerable() const override { return false; }
    bool IsSilenced() const override { return false; }
    bool IsUsingSuper() const override { return false; }
    bool IsFullSP() const override { return false; }
    bool IsRecoverable() const override { return false; }
    bool IsMoving(int) override { return false; }
    bool IsHavingBuff(std::initializer_list<BuffKind>) const override { return false; }
    SystemBuff* GetSystemBuff(SystemBuffId) const override { return nullptr; }
    int GetTotalBuffCount() const override { return static_cast<int>(shown.size()); }
    int GetActionSkillID(SkillInfo&) override { return 0; }
    int GetPredictActionMode(int) override { return 0; }
    void visit(TblDefBuff&) override {}
    void visit(SystemBuff&) override {}
    void visit(BuffManager&) override {}
};

// Looks into the hero's bar by widget name. Tests may point bar at another one, and later lookups
// follow it.
class Bars : public FieldTest {
protected:
    template <class Kind = Widget>
    Kind* widget(const char* name) const
    {
        // Gives null when the name is absent or the widget is of another kind, and the search
        // starts at the bar's first child, the root of its layout.
        return dynamic_cast<Kind*>(bar->getChildren().at(0)->getChildByName(name));
    }

    // Initialised after the base fixture's constructor has run, so the hero must already exist
    // with its bar by then.
    HpBar* bar = hero->getHpBar();
};

TEST_F(Bars, DamageShowsAtOnceAndHealingCatchesUp)
{
    const auto* trail = widget<LoadingBar>("ProgressBar_2");
    hero->setHp(1000, 1000);
    bar->modifyHP(-300);
    wait(kFrame);
    // The front bar drops at once to 700 of 1000, or 70, while the trail behind it loses half a
    // point per frame, from 100 to 99.5.
    EXPECT_FLOAT_EQ(bar->getHpBarPercent(), 70);
    EXPECT_FLOAT_EQ(trail->getPercent(), 99.5f);

    // Healing beyond the maximum stops at 1000, yet the front bar climbs by half a point per
    // frame, from 70 to 70.5. A loss beyond what is left stops at 0.
    bar->modifyHP(5000);
    wait(kFrame);
    EXPECT_EQ(bar->getNowHP(), 1000);
    EXPECT_FLOAT_EQ(bar->getHpBarPercent(), 70.5f);
    bar->modifyHP(-5000);
    EXPECT_EQ(bar->getNowHP(), 0);
}

TEST_F(Bars, PercentagesAreWholeEvenForARaidBoss)
{
    // 666 million of 2 billion is 33.3 percent, shown as 33. Multiplying such HP by 100 in 32 bits
    // would overflow, so the values also guard the arithmetic.
    hero->setHp(666'000'000, 2'000'000'000);
    EXPECT_FLOAT_EQ(bar->getHpBarPercent(), 33);
    // A zero in the pair must not turn into a division by zero; the bar reads 100.
    hero->setShield(7, 0);
    hero->showShieldBar(true);
    wait(kFrame);
    EXPECT_FLOAT_EQ(bar->getShieldBarPercent(), 100);
}

TEST_F(Bars, OneThatTheLayoutLacksStandsAtNothing)
{
    // A layout with the shield bar alone.
    TempFolder folder;
    folder.write("GUI/HpBar/BloodBar_2.ExportJson", R"({"root": {"kind": "layout", "size": [118, 60], "children": [
        {"kind": "loadingBar", "name": "ProgressBar_4"}]}})");
    std::vector<std::string> paths{folder.path()};
    // The temporary folder comes first in the search order, so its layout hides the regular one of
    // the same name. Dropping the layout cache afterwards makes sure the file is read again.
    paths.insert(paths.end(), kResourceFolders.begin(), kResourceFolders.end());
    engine::files::setSearchPaths(paths);
    LayoutCache::destroyInstance();

    HpBar* lacking = HpBar::createWithParam(kOwn, EActor::Hero, 500);
    ASSERT_NE(lacking, nullptr);
    lacking->setMaxShield(10);
    lacking->setNowShield(4);
    lacking->setShieldBarVisible(true);
    // This bar was never added to the scene, so it is updated by hand. The shield reads 4 of 10,
    // or 40, while the bars absent from the layout read 0.
    lacking->update(0);
    EXPECT_FLOAT_EQ(lacking->getHpBarPercent(), 0);
    EXPECT_FLOAT_EQ(lacking->getASBarPercent(), 0);
    EXPECT_FLOAT_EQ(lacking->getSPBarPercent(), 0);
    EXPECT_FLOAT_EQ(lacking->getShieldBarPercent(), 40);
    EXPECT_THAT(missing, testing::Contains(testing::StartsWith("ProgressBar_1 ")));
    // The reports of absent widgets were expected here, so they are dropped once checked.
    missing.clear();
}

TEST_F(Bars, CloseUpAroundThoseThatAreHidden)
{
    // Hiding the shield bar moves the rest up by 3, from 37 to 40, and hiding the action bar moves
    // it down by 3, to 34; with both hidden the shifts cancel out. The first entry spells out
    // std::tuple so that the others can be plain braces.
    for (const auto& [action, shield, y] :
         {std::tuple{true, true, 37}, {true, false, 40}, {false, true, 34}, {false, false, 37}}) {
        hero->showHpBar(true, false, action, shield, false);
        EXPECT_THAT(widget("ProgressBar_2")->getPosition(), IsAt(71, y));
        EXPECT_THAT(widget("Bg_2")->getPosition(), IsAt(71, y - 7));
        EXPECT_THAT(widget("ProgressBar_4")->getPosition(), IsAt(71, y + 8));
    }
}

TEST_F(Bars, AutoHidingOnesFlashAtAChange)
{
    // Reads the alpha as displayed, so fading done on a parent can count as well.
    const auto opacity = [this] { return widget("Bg_1")->displayedColor().a; };
    hero->setHp(100, 100);
    hero->showHpBar(true, true, false, false, false);
    // At 100 of 100, healing changes nothing and so must not make the bar flash. The loss of 10
    // does: still opaque after 1.8 seconds, gone by 2.3.
    bar->modifyHP(10);
    EXPECT_EQ(opacity(), 0);
    bar->modifyHP(-10);
    wait(1.8f);
    EXPECT_EQ(opacity(), 255);
    wait(0.5f);
    EXPECT_EQ(opacity(), 0);
}

TEST_F(Bars, MarkTheLeaderAndTheBoss)
{
    EXPECT_EQ(widget("BossPic")->getOpacity(), 0);
    hero->setOrganizePos(ELineupPos::Leader);
    EXPECT_EQ(widget("BossPic")->getOpacity(), 255);

    // Being the boss comes from the layout of battle 1's boss wave, so that record is added before
    // the role is placed. Reassigning bar makes widget() search the new role's bar.
    const int layout = TABLES::BattleData::find(1)->bossWave().npcLayout;
    tables.add<TABLES::NPCLayout>(layout).boss = kOwn;
    bar = place(kOwn, EActor::Npc, ECamp::Enemy, {0, 0})->getHpBar();
    EXPECT_EQ(widget("BossPic")->getOpacity(), 255);
}

TEST_F(Bars, AskTheirFighterForItsBuffsFromTheFrameAfterTheyMeetIt)
{
    tables.add<TABLES::BuffData>(kOwn).icon = 13;
    TblDefBuff stun;
    stun.id = kOwn;
    const auto iconShown = [this] { return widget("Mode_1")->isVisible(); };
    {
        ShowingFighter fighter;
        fighter.shown = {&stun};
        hero->setUnit(&fighter);
        // The first update after setUnit() does not show the buffs yet; the second does.
        bar->update(0);
        EXPECT_FALSE(iconShown());
        bar->update(0);
        EXPECT_TRUE(iconShown());
    }
    bar->update(0);
    EXPECT_FALSE(iconShown()) << "the fighter is gone";
}

TEST_F(Bars, ShowTheIconsOfBuffsThatHaveOne)
{
    tables.add<TABLES::BuffData>(kOwn).icon = 13;
    tables.add<TABLES::BuffData>(kOwn + 1);
    TblDefBuff plain, stun;
    plain.id = kOwn + 1;
    stun.id = kOwn;
    // A buff keeps the slot of its place in the list: the one without an icon leaves the first
    // slot hidden, and the other stays in the second instead of moving up. Icon 13 is padded to
    // three digits in the picture name.
    bar->setMode({&plain, &stun});
    EXPECT_FALSE(widget("Mode_1")->isVisible());
    EXPECT_TRUE(widget("Mode_2")->isVisible());
    EXPECT_EQ(widget("Mode_2")->shownPicture(), "UI_056_013.pkm");
    bar->setMode({});
    EXPECT_FALSE(widget("Mode_2")->isVisible());
}

using Moves = FieldTest;

TEST_F(Moves, AJumpArcsAboveAStraightGroundLine)
{
    // Height 440 with a lift of 40 puts the ground line at 400, level with the target.
    hero->setPositionY(440);
    hero->setGroundDist(40);
    Action* jump = hero->runAction(RoleJumpTo::create(0.2f, {200, 400}, 30, 0, 1));
    // update() takes progress from 0 to 1, not seconds. Halfway, the starting lift has shrunk from
    // 40 to 20 and the arc adds its full 30, giving 50, while the ground point is midway between x
    // 100 and 200.
    jump->update(0.5f);
    EXPECT_EQ(hero->getGroundDist(), 50);
    EXPECT_THAT(hero->getRolePosition(), IsAt(150, 400));
    wait(0.2f);
    EXPECT_EQ(hero->getGroundDist(), 0);
    EXPECT_EQ(hero->getPosition(), Vec2(200, 400));
}

TEST_F(Moves, TwoHopsTouchTheGroundHalfwayAndAWalkMovesOnlyUnits)
{
    hero->setPosition({100, 400});
    Action* hops = hero->runAction(RoleJumpTo::create(1, {300, 400}, 40, 0, 2));
    const struct {
        float progress;
        Vec2 position;
        int lift;
    } steps[] = {{0.25f, {150, 440}, 40}, {0.5f, {200, 400}, 0}, {0.75f, {250, 440}, 40}, {1, {300, 400}, 0}};
    for (const auto& [progress, position, lift] : steps) {
        SCOPED_TRACE(progress);
        hops->update(progress);
        EXPECT_THAT(hero->getPosition(), IsAt(position.x, position.y));
        EXPECT_EQ(hero->getGroundDist(), lift);
    }

    effectRecord();
    const Handle<Effect> effect = Effect::createWithEffectID(kOwn); // held, should it end itself
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);
    effect->setPosition({10, 20});
    // An effect is no role, so the move runs its time without changing position or lift.
    effect->runAction(RoleMoveTo::create(0.1f, {200, 200}, 30));
    wait(0.2f);
    EXPECT_EQ(effect->getPosition(), Vec2(10, 20));
    EXPECT_EQ(effect->getGroundDist(), 0);
}

TEST_F(Moves, AProjectileTopsOutAtTheApexAndPointsAlongItsWay)
{
    Node* stone = make<Node>();
    stone->setPosition({400, 100});
    // The 500 is an absolute height, not a rise above the start at 100: halfway the stone is at y
    // 500, having climbed 400.
    Action* arc = stone->runAction(RotateJumpTo::create(1, {0, 300}, 0, 500, true, 1));
    arc->update(0.5f);
    EXPECT_THAT(stone->getPosition(), IsAt(200, 500));
    EXPECT_NEAR(stone->getRotation(), 63.4f, 0.1f); // clockwise from facing left: 400 up in 200 along
}

TEST_F(Moves, ARunnerTakesToTheAirAfterALiftedTarget)
{
    hero->playAnim(Role::BodyTrack, Role::ANIM_MOVE, true);
    hero->runAction(TrackRole::create(0.2f, monster, "", {-130, 0}, false, false));
    // The target moves after the chase has begun, so the runner must follow its current place: 450
    // - 130 = 320, with the lift of 60 taken over and the running animation replaced by the jump.
    monster->setPosition({450, 460});
    monster->setGroundDist(60);
    wait(0.2f);
    EXPECT_THAT(hero->getPosition(), IsAt(320, 460));
    EXPECT_EQ(hero->getGroundDist(), 60);
    EXPECT_EQ(playing(hero), "jump");

    // With the last flag set the runner goes to the ground below the target instead: 460 - 60 =
    // 400, with no lift.
    hero->runAction(TrackRole::create(0.2f, monster, "", {-130, 0}, false, true));
    wait(0.2f);
    EXPECT_THAT(hero->getPosition(), IsAt(320, 400));
    EXPECT_EQ(hero->getGroundDist(), 0);
}

TEST_F(Moves, AShakeLeavesTheNodeWhereItWas)
{
    hero->runAction(Shake::create(0.2f, 10.0f));
    // Halfway through the shake the hero is displaced; after 0.3 seconds in total the 0.2-second
    // action is over and must have restored the exact start.
    wait(0.1f);
    EXPECT_NE(hero->getPosition(), Vec2(100, 400));
    wait(0.2f);
    EXPECT_EQ(hero->getPosition(), Vec2(100, 400));
}
