/*
 * Runs units through attacks, supers, deaths, entrances, wheel rides and floating numbers, and
 * checks what the field shows at chosen moments. The tests set fields of a skill or unit record,
 * start a performance, let time pass with wait, then read animation, state, position and effects.
 * Several skill tests go through the fixture's watch, which samples a whole performance into a
 * Show. The skill record is held by reference, so a field changed halfway through a test counts
 * from the next performance on and stays changed for those after it. Many waits end just before or
 * just after a change, so a shifted duration makes the test fail.
 */
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/skills/SkillMode.h"
#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "tests/battleview/FieldTest.h"

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

// One skill record serves all modes: the constructor fills the fields that the modes read, and a
// test changes only what it is about. The fields have no fixed meaning across modes, so a value
// set for one mode may mean something else to another.
class Performances : public FieldTest {
protected:
    Performances()
    {
        skill.animation = "attack";
        skill.attackEffect = skill.extraEffect = kOwn;
        skill.hitEffect = kOwn + 1;
        skill.effectDelay = skill.approachTime = skill.secondHit = skill.returnTime = 300;
        skill.firstHit = 3;
        effectRecord(kOwn).numbers = {2, 0, 0, 1}; // a fan of two shots, or a rain every 0.3 s
        effectRecord(kOwn + 1).placement = 23;
    }

    // Used both as the record of what was seen and, in the table of modes, as what is expected;
    // the order of the fields matters there, since the rows are filled by position.
    struct Show {
        std::string animations; // the hero's, in order
        int effects = 0;
        int hits = 0;
        float furthestX = 0;
    };

    /// Lets the hero use the skill on the monster and a second one, and watches for six seconds.
    Show watch(int mode, bool showHits = true)
    {
        skill.performMode = static_cast<std::uint16_t>(mode);
        hero->performAttack(kOwnSuper, {monster, other}, showHits);
        Show show;
        // The hero stands idle before it starts, so taking idle as already seen keeps that first
        // stance out of the list.
        std::string last = "idle";
        for (int frame = 0; frame < 300; ++frame) {
            wait(kFrame);
            // The exchange stores the new name and yields the previous one, so a name is added
            // only when it changes. Frames showing idle, super_in, super_in, nothing, super, idle
            // give "super_in super idle "; a frame with nothing playing leaves the last name as it
            // was.
            if (const std::string now = playing(hero); !now.empty() && now != std::exchange(last, now))
                show.animations += now + ' ';
            show.furthestX = std::max(show.furthestX, hero->getPositionX());
            // An effect may hang on the field or on one of the units, so all four parents are
            // searched in each frame.
            for (const Node* parent : std::array<Node*, 4>{scene, hero, monster, other})
                for (Effect* effect : childrenOf(parent))
                    if (effect->getTag() == kNoTag) {
                        // The tag marks an effect as counted; without it, one that stays for fifty
                        // frames would count fifty times. Effects that already carry a tag of
                        // their own are passed over.
                        effect->setTag(0);
                        // Only the drawing depth tells a hit from the other effects here: those at
                        // 737 go to hits.
                        ++(effect->getLocalZOrder() == 737 ? show.hits : show.effects);
                    }
        }
        return show;
    }

    TABLES::TSkillDataType& skill = tables.add<TABLES::SkillData>(kOwnSuper);
    Role* other = place(kOwn, EActor::Npc, ECamp::Enemy, {560, 400});
};

// Runs every listed mode with the same hero, one after the other. Each has to bring the hero home
// and to rest, or the next row would start from the wrong place and its furthest x would be off.
TEST_F(Performances, EveryModePlaysItsPartsAndEndsAtHome)
{
    const std::string dash = "super_in super_dash super jump jump_out idle ";
    const std::string cast = "super_in super idle ";
    const std::string channel = "super_in super super_out idle ";
    // Each row gives the mode, the animations, the effects, the hits and the furthest x; 100 means
    // that the hero never went beyond its own place, and 500 is where the monster stands. Mode 110
    // comes last because its list ends in super without idle: a super still playing would be taken
    // for a new animation by the next watch.
    const std::pair<int, Show> modes[] = {
        {0, {"", 0, 0, 100}},
        {1, {"move attack jump_in jump jump_out idle ", 0, 2, 370}},
        {2, {"attack idle ", 2, 2, 100}},
        {3, {"attack idle ", 1, 2, 100}},
        {4, {"", 0, 0, 100}},
        {7, {"attack idle ", 2, 0, 100}},
        {8, {"move attack jump_in jump idle ", 0, 1, 500}},
        {9, {"attack idle ", 2, 0, 100}}, // three volleys, but only two targets
        {10, {"attack idle ", 0, 0, 100}},
        {100, {channel, 3, 0, 100}},
        {101, {cast, 3, 0, 100}},
        {102, {cast, 1, 0, 100}},
        {103, {dash, 1, 0, 250}},
        {104, {cast, 0, 0, 100}},
        {105, {dash, 0, 0, 400}},
        {106, {cast, 2, 0, 100}},
        {107, {cast, 0, 0, 100}},
        {108, {dash, 0, 0, 300}},
        {109, {cast, 2, 0, 100}},
        {111, {cast, 2, 2, 100}},
        {112, {channel, 6, 0, 100}},
        {113, {"super_in move super jump jump_out idle ", 0, 0, 370}},
        {114, {cast, 3, 0, 100}},
        {115, {"super_in super01 super02 super_out jump_in jump jump_out idle ", 0, 3, 500}},
        {116, {cast, 0, 0, 100}}, // rains of no length
        {117, {cast, 1, 0, 100}},
        {118, {dash, 0, 0, 370}},
        {119, {"super_in move attack jump jump_out idle ", 0, 0, 370}},
        {120, {dash, 0, 0, 320}},
        {121, {"super_in super_out idle ", 0, 0, 100}},
        {255, {"", 0, 0, 100}},
        {110, {"super_in super ", 0, 0, 100}},
    };
    skill.approachTime = 280;
    for (const auto& [mode, expected] : modes) {
        SCOPED_TRACE(mode);
        const Show show = watch(mode);
        EXPECT_EQ(show.animations, expected.animations);
        EXPECT_EQ(show.effects, expected.effects);
        EXPECT_EQ(show.hits, expected.hits);
        EXPECT_NEAR(show.furthestX, expected.furthestX, 0.5f);
        EXPECT_EQ(hero->getPosition(), hero->getIdlePos());
        EXPECT_EQ(hero->getState(), State::Idle);
    }
}

TEST_F(Performances, TheRecordsSpareFieldsAddWavesAndTargets)
{
    // The changes in this test add up, and each count is to be read against the table of modes:
    // mode 3 goes from 1 effect to 2 and mode 7 from 2 to 3.
    skill.finalGap = 1;
    EXPECT_EQ(watch(3).effects, 2);
    skill.returnTime = 1;
    EXPECT_EQ(watch(7).effects, 3);
    // Mode 116 showed nothing while this field was 0, since it takes it for the length of its
    // rains. Mode 100 below takes the same field for the number of a further effect, which doubles
    // its 3 effects to 6.
    skill.thirdHit = 500;
    EXPECT_EQ(watch(116).effects, 2 + 2);
    skill.attackEffect = 0;
    skill.thirdHit = kOwn;
    EXPECT_EQ(watch(100).effects, 3 * 2);

    // Mode 104 does not leave its place, so a hero that starts at home goes straight from super to
    // idle. Started 50 away from home, it has to put in a jump back first.
    hero->setPositionX(50);
    EXPECT_EQ(watch(104).animations, "super_in super jump idle ");
    EXPECT_EQ(hero->getPosition(), hero->getIdlePos());
}

TEST_F(Performances, ADashToACampThatHasNoPlacesIsNotEvenBegun)
{
    // Only the player's formation is left, so the enemy camp has no places to dash to. The row is
    // copied into the list before the table is replaced.
    tables.set<TABLES::BattlePos>({*TABLES::BattlePos::find(kPlayerFormation)});
    skill.superScale = 1500;
    skill.performMode = 120;
    hero->performAttack(kOwnSuper, {monster}, false);
    wait(0.2f); // within the opening, where the caster would swell
    EXPECT_EQ(playing(hero), "idle");
    // The hero is drawn mirrored, so its own size is -1 in x; a swell to 1500 thousandths would be
    // on its way to -1.5.
    EXPECT_FLOAT_EQ(hero->getScaleX(), -1);
    EXPECT_EQ(hero->getState(), State::Idle);
}

TEST_F(Performances, TheTargetsReactOnlyWhenAsked)
{
    // These are the modes whose rows in the table of modes count hits; for the others a 0 would
    // prove nothing.
    for (const int mode : {1, 2, 3, 8, 111, 115}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(watch(mode, false).hits, 0);
    }
}

TEST_F(Performances, ASkillWithoutARecordOrTargetCutsShortWhatTheCasterDidAndShowsNothing)
{
    // The first round has a target but a skill number without a record, the second has the record
    // but no target. Both must end the caster's movement, a delay of 5 s that could not have run
    // out by itself.
    for (const RoleList& targets : {RoleList{monster}, RoleList{}}) {
        hero->runRoleAction(act::delay(5), Role::RoleActionTag::Movement);
        SkillMode::executeSkillMode(1, hero, targets.empty() ? kOwnSuper : kOwnSuper + 1, targets, true);
        // Checked before any time passes: the movement has to be stopped within the call, not in a
        // later frame.
        EXPECT_EQ(hero->getActionByTag(static_cast<int>(Role::RoleActionTag::Movement)), nullptr);
        wait(0.5f);
        EXPECT_EQ(playing(hero), "idle");
        EXPECT_THAT(childrenOf(scene), IsEmpty());
    }
    // A number without a routine leaves it be.
    hero->runRoleAction(act::delay(5), Role::RoleActionTag::Movement);
    SkillMode::executeSkillMode(11, hero, kOwnSuper, {monster}, true);
    EXPECT_NE(hero->getActionByTag(static_cast<int>(Role::RoleActionTag::Movement)), nullptr);
}

TEST_F(Performances, StepsPassOverATargetThatIsGone)
{
    skill.performMode = 2;
    hero->performAttack(kOwnSuper, {monster, other}, true);
    // The monster goes after the steps are set up but before the first of them runs, so a step
    // meets a target that was there when it was planned. Of the two effects that mode 2 shows,
    // only the other unit's is left.
    monster->removeFromParent();
    wait(0.4f);
    EXPECT_THAT(childrenOf(scene), SizeIs(1));
}

TEST_F(Performances, ASuperTakesTheNumberedVariantsThatTheFigureHas)
{
    // The hero's figure once more, with an opening numbered 2 but no such main animation.
    const std::string key = "aldric.jsonaldric.atlas";
    AtlasCache& cache = *AtlasCache::getInstance();
    const spAtlasHolder* plain = cache.getCache(key);
    ASSERT_NE(plain, nullptr);
    auto variant = std::make_shared<SkeletonData>();
    variant->bones = plain->data->bones;
    variant->slots = plain->data->slots;
    variant->setup = plain->data->setup;
    variant->skins = plain->data->skins;
    variant->animations = plain->data->animations;
    variant->animations.push_back(*plain->data->findAnimation("super_in"));
    variant->animations.back().name = "super_in2";
    // The variant takes the place of the plain figure under the same key. The hero placed earlier
    // was made from the plain one, so it has to be placed anew to get the variant.
    cache.addCache(plain->atlas, variant, key);
    hero->removeFromParent();
    hero = place(kOwn, EActor::Hero, ECamp::Player, {100, 400});

    skill.animationSuffix = 2;
    // With suffix 2 the opening is found as super_in2, while super2 does not exist and the plain
    // super is played instead. Mode 100 keeps to the plain super_in although the numbered one is
    // there.
    EXPECT_EQ(watch(104).animations, "super_in2 super idle ");
    EXPECT_EQ(watch(100).animations, "super_in super super_out idle ");
}

TEST_F(Performances, ATransformationComesFirstAndAnInterruptedCasterShrinksBack)
{
    heroRecord().superForm = 2;
    Role* leader = place(kOwn, EActor::Hero, ECamp::Player, {100, 600});
    skill.performMode = 104;
    skill.superScale = 1500;
    leader->performTransform(kOwnSuper, {monster});
    // The two waits bracket the transformation: after 0.8 s it is not done and the super has not
    // begun, after 1.4 s the form has changed and the opening is playing at full swell.
    wait(0.8f);
    EXPECT_FALSE(leader->getTrans());
    EXPECT_EQ(playing(leader), "idle");
    wait(0.6f);
    EXPECT_TRUE(leader->getTrans());
    EXPECT_EQ(playing(leader), "super_in");
    EXPECT_FLOAT_EQ(leader->getScaleX(), -1.5f);

    leader->performInterrupted(EInterruptKind::Stopped);
    EXPECT_FLOAT_EQ(leader->getScaleX(), -1);
    EXPECT_EQ(leader->getState(), State::Idle);

    // One that falls while it swells, which nothing else brings back to its size, falls at its own size.
    hero->performAttack(kOwnSuper, {monster}, false);
    // Caught in the middle of the swell, already beyond 1.1 but with the death still to come. The
    // size has to be back as soon as performDeath returns, without a frame in between.
    wait(0.2f);
    EXPECT_LT(hero->getScaleX(), -1.1f);
    hero->performDeath(false, {});
    EXPECT_FLOAT_EQ(hero->getScaleX(), -1);
    EXPECT_FLOAT_EQ(hero->getScaleY(), 1);
}

TEST_F(Performances, TheSpotlightHoldsEverybodyElse)
{
    SkillMode::doForeground(hero, true);
    wait(0.1f);
    EXPECT_TRUE(monster->isPaused() && !hero->isPaused());
    // The node tagged 1 is there only while the spotlight is on. The hero has to be drawn above
    // it, and its depth goes back to 736 when the light goes out.
    EXPECT_GT(hero->getLocalZOrder(), scene->getChildByTag(1)->getLocalZOrder());
    SkillMode::doForeground(hero, false);
    EXPECT_FALSE(monster->isPaused());
    EXPECT_EQ(hero->getLocalZOrder(), 736);
    EXPECT_EQ(scene->getChildByTag(1), nullptr);
}

TEST_F(Performances, AHitOverlaysTheBodyAndAHealDoesNot)
{
    monster->performHit(EHitSourceType::Skill, kOwnSuper, EHitKind::Heal);
    EXPECT_EQ(monster->getState(), State::Idle);
    monster->performHit(EHitSourceType::Skill, kOwnSuper, EHitKind::Damage);
    wait(0.2f);
    // The second blow lands 0.2 s after the first. At 0.4 s the monster is still in its hit state,
    // and at 0.6 s it is out of it.
    monster->performHit(EHitSourceType::Skill, kOwnSuper, EHitKind::Damage);
    wait(0.2f);
    EXPECT_EQ(monster->getState(), State::Hit);
    // The hit plays on a track of its own while the main track goes on with idle, so the two names
    // joined give "hitidle".
    EXPECT_EQ(playing(monster, Role::HitTrack) + playing(monster), "hitidle");
    EXPECT_THAT(childrenOf(scene), SizeIs(3));
    wait(0.2f);
    EXPECT_EQ(monster->getState(), State::Idle);
}

TEST_F(Performances, TheDeadFallFadeOrFlee)
{
    // Raised by 50 and told so, the hero has to come down to 400 as it dies, and it is thrown 120
    // back, from 100 to -20.
    hero->setPositionY(450);
    hero->setGroundDist(50);
    hero->performDeath(false, {});
    wait(0.5f);
    EXPECT_EQ(playing(hero), "die");
    EXPECT_THAT(hero->getPosition(), IsAt(-20, 400));
    wait(2.2f);
    EXPECT_TRUE(hero->isVisible());
    wait(0.2f);
    EXPECT_FALSE(hero->isVisible());

    // Three ways to die: the hero above falls with its die animation, the unit with this buff
    // fades out while still idle and loses its buffs, and the monster, whose record has it leave,
    // turns right and covers 520 in 2.08 s.
    tables.add<TABLES::BuffData>(Role::CONST_BUFFID_1) = {.id = Role::CONST_BUFFID_1, .visualMode = 1};
    other->PerformAddBuff(Role::CONST_BUFFID_1);
    other->performDeath(false, {});
    npcRecord().leavesInsteadOfDying = 1;
    monster->performDeath(false, {});
    wait(2.08f);
    EXPECT_EQ(playing(other), "idle");
    EXPECT_TRUE(!other->isVisible() && other->getBuffs().empty());
    EXPECT_TRUE(monster->isDead() && monster->facesRight());
    EXPECT_THAT(monster->getPosition(), IsAt(500 + 520, 400));
}

TEST_F(Performances, ABossEntersAndChangesItsFormAtItsDeathSpeed)
{
    npcRecord().deathSpeed = 500;
    auto& phase = tables.add<TABLES::NextPhase>(kOwn);
    // The whole record is assigned, which would reset the id to its default, so the id it was
    // added with is passed back in. At a death speed of 500 the animation runs at half speed: 1.6
    // s take 3.2 s, hence the checks at 3.1 s and 3.3 s.
    phase = {.id = phase.id, .npc = kOwn, .nextNpc = kOwn, .animation = "phase"}; // 1.6 s
    monster->setVisible(false);
    monster->performBossEnter();
    EXPECT_TRUE(monster->isVisible());
    wait(3.7f);
    // The animation's name and the state's number are compared as one text, so a failure shows
    // both.
    EXPECT_EQ(playing(monster) + std::to_string(static_cast<int>(monster->getState())), "enter6");
    wait(0.2f);
    EXPECT_EQ(monster->getState(), State::Idle);

    monster->performNextPhase(kOwn);
    EXPECT_FLOAT_EQ(monster->getSpineAnim()->getTimeScale(), 0.5f);
    wait(3.1f);
    EXPECT_EQ(playing(monster), "phase");
    wait(0.2f);
    EXPECT_EQ(playing(monster), "idle");

    std::vector<std::string> logged;
    // The previous sink is put back right after the call, because this one writes to a local
    // vector and must not outlive the test.
    const auto sink = engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    monster->performNextPhase(kOwn + 1);
    engine::setLogSink(sink);
    EXPECT_THAT(logged, testing::ElementsAre("Data Error: nextPhase id(60001) is wrong!"));
    EXPECT_EQ(playing(monster), "idle");
}

TEST_F(Performances, AnInterruptedUnitHopsHomeOrDropsBackwards)
{
    monster->setPosition({560, 450});
    monster->performInterrupted(EInterruptKind::KnockedBack);
    wait(0.2f);
    EXPECT_EQ(playing(monster), "hit");
    wait(0.45f); // two hops of 0.3 s
    EXPECT_THAT(monster->getPosition(), IsAt(500, 400));
    EXPECT_EQ(playing(monster), "idle");

    // Both units start 50 above the ground and are pushed 120 away from each other, the hero to
    // -20 and the monster to 620, while their height drops from 450 to 400.
    for (Role* unit : {hero, monster}) {
        unit->setGroundDist(50);
        unit->setPositionY(450);
        unit->performInterrupted(EInterruptKind::Dropped);
    }
    wait(0.25f);
    EXPECT_THAT(hero->getPosition(), IsAt(100 - 120, 400));
    EXPECT_THAT(monster->getPosition(), IsAt(500 + 120, 400));
    EXPECT_EQ(monster->getGroundDist(), 0);
}

TEST_F(Performances, AMonsterSpeaksOnceForEachShareThatItLoses)
{
    npcRecord().talkText = TABLES::StoryWord::all().front().id;
    npcRecord().talkCondition = 3;
    monster->performEnterScene();
    // Returns the counter after the call, not whether this call spoke, so the same number twice
    // means silence.
    const auto linesAt = [&](int hp) {
        monster->setHp(hp, 100);
        monster->performGameTalk(EGameTalkKind::Hit);
        return monster->getTalkCounter();
    };
    EXPECT_EQ(linesAt(50), 0); // a share of 0
    // Shares of 30 end at 70, 40 and 10. Exactly 70 is not yet a loss, 65 speaks once and does not
    // repeat. A drop to 5 passes both 40 and 10, but one call speaks for one share only, so it
    // takes two calls to go from 1 to 3. The braces evaluate the calls from left to right, which
    // this depends on.
    npcRecord().talkParameter = 30;
    // The fourth share would end at -20 %: there is none, however low the bar goes.
    EXPECT_THAT((std::array{linesAt(70), linesAt(65), linesAt(65), linesAt(5), linesAt(5), linesAt(0), linesAt(-50)}),
                testing::ElementsAre(0, 1, 1, 2, 3, 3, 3));
    EXPECT_NE(monster->getChildByTag(Role::BubbleTag), nullptr);
}

TEST_F(Performances, AMemberRidesTheWheelAndStepsOff)
{
    wheel = CustomSpAnim::createWithName("linepos_switch_4");
    wheel->setAnimation(0, "animation", false);
    // An update of no length puts the skeleton into the animation's first pose before the hero
    // looks for its seat. The test then turns the wheel by hand: the seat moves from 130 right of
    // the centre to 30 right and 150 above.
    wheel->update(0);
    wheel->setPosition({100, 520});
    hero->setIdlePos(kPlayerFormation, ELineupPos::Member2);
    hero->performBeginSwitch();
    wait(0.4f);
    EXPECT_THAT(hero->getPosition(), IsAt(230, 520));
    wheel->update(0.5f);
    wait(0.5f);
    EXPECT_THAT(hero->getPosition(), IsAt(130, 670));
    hero->performEndSwitch();
    wait(0.5f);
    EXPECT_THAT(hero->getPosition(), IsAt(100, 300));
    EXPECT_EQ(playing(hero), "idle");
}

using Numbers = FieldTest;

TEST_F(Numbers, TakeTurnsAtTheirOwnPaceAndOutliveTheirUnit)
{
    // The doubled game speed must not hurry the labels, whose times below are their own.
    scheduler().setTimeScale(2);
    monster->performHPChange(-57, AgainstResistance::WeakPoint, true);
    monster->performHPChange(0, AgainstResistance::None, false);
    const auto labels = childrenOf<BitmapLabel>(scene);
    ASSERT_THAT(labels, SizeIs(2));
    // The label shows 57 without its sign; the weak point shows in the font. A change of 0 gets a
    // label too, which waits its turn.
    EXPECT_EQ(labels[0]->text() + labels[0]->fontFile(), "57GUI/WordColor/CriticalWord.fnt");
    wait(0.08f);
    EXPECT_TRUE(labels[0]->isVisible() && !labels[1]->isVisible());
    wait(0.68f);
    EXPECT_EQ(monster->getRoleTopLabelCount(), 1);
    // One label is still running when its unit goes; it has to finish and remove itself without
    // the unit.
    monster->removeFromParent();
    wait(0.1f);
    EXPECT_THAT(childrenOf<BitmapLabel>(scene), IsEmpty());
}

TEST_F(Numbers, OfReservesAndOfKillsShowAtTheMembersIcon)
{
    hero->setIdlePos(kPlayerFormation, ELineupPos::Member2);
    // 299 shows above the unit, at 548, and 300 at the member's icon. Of the two changes made
    // while the hero rests only one leaves a label, so four calls make three.
    hero->performSPChange(299);
    hero->performSPChange(300);
    hero->doRest();
    hero->performHPChange(5, AgainstResistance::None, false);
    hero->performHPChange(-5, AgainstResistance::None, false);
    const auto labels = childrenOf<BitmapLabel>(scene);
    ASSERT_THAT(labels, SizeIs(3));
    EXPECT_THAT(labels[0]->getPosition(), IsAt(100, 400 + 168 - 20));
    EXPECT_THAT(labels[1]->getPosition(), IsAt(162, 127));
    EXPECT_EQ(labels[2]->getLocalZOrder(), 2000);
}

// The member icons stand on the screen's foot: a short screen raises them by what it cuts off there, and a tall one
// shows the whole design with nothing drawn below it, so they stay where the design has them.
TEST_F(Numbers, OfKillsFollowTheMembersIconOnShortAndTallScreens)
{
    hero->setIdlePos(kPlayerFormation, ELineupPos::Member2);
    // A screen of 960 lacks 176 of the design's 1136, half of it at the foot, so the icon rises by
    // 88. At 1386 nothing is cut off.
    const struct {
        float height, iconY;
    } screens[] = {{1136, 127}, {960, 127 + 88}, {1386, 127}};
    for (const auto& [height, iconY] : screens) {
        viewport().setFrameSize({640, height});
        viewport().setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
        hero->performSPChange(300);
        const auto labels = childrenOf<BitmapLabel>(scene);
        ASSERT_FALSE(labels.empty());
        // The newest label is read, since those of the screens before may still be there.
        EXPECT_THAT(labels.back()->getPosition(), IsAt(162, iconY)) << height;
    }
}
