// The opening battle, step by step. Player 0 leads, 4 to 6 begin on the field and 1 to 3 in reserve; enemy 0 is the
// boss.
#include "battleview/Field.h"
#include "battleview/effects/Effect.h"
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "level/BattleSceneManager.h"
#include "level/CourseLog.h"
#include "level/opening/DemoManager.h"
#include "ui/resources/AudioManager.h"

#include <optional>

using namespace engine;
using enum OPDataChangeFormat::Kind;

namespace {

constexpr int kGround = 7;
constexpr int kBossAttack = 20095;
constexpr int kRescueEffect = 50;
constexpr float kMarkSeconds = 3;

/// Buff records that are only shown.
namespace Mark {
enum : int { None = 0, Wounded = 11, Cursed = 12, Weakened = 15, Parry = 17, LeaderSwitch = 1001, MemberSwitch = 1002 };
}

/// Story words.
enum class Line {
    Challenge = 21001,
    Taunt = 21002,
    FallBack = 21005,
    BossRage = 21010,
    Rescued = 21011,
    BossShaken = 21015,
    Resolve = 21017,
};

/// In seconds.
struct SkillTimes {
    float delay;
    float approach;
    float firstHit;
    float gap;
    int rounds; ///< Shares its field with `firstHit`.
};

// Empty when the skill has no row. The callers then leave out the blows but still hand over to the
// next step, so a missing row cannot stop the script.
std::optional<SkillTimes> timesOf(int skillId)
{
    using field::thousandths;
    const auto* skill = TABLES::SkillData::find(skillId);
    if (!skill)
        return std::nullopt;
    // One column serves two readings: a firstHit of 3 is 0.003 seconds as a time and 3 as a number
    // of rounds.
    return SkillTimes{thousandths(skill->effectDelay), thousandths(skill->approachTime), thousandths(skill->firstHit),
                      thousandths(skill->secondHit), skill->firstHit};
}

/// Runs on the node, and so waits while that is paused.
void at(Node* node, float seconds, std::function<void()> action)
{
    node->runAction(act::sequence({act::delay(seconds), act::call(std::move(action))}));
}

void say(Role* unit, EBubbleKind kind, Line line)
{
    const Vec2 offset = unit->getCamp() == ECamp::Player ? Vec2(20, 50) : Vec2(-20, -150);
    ProcedureEffect::bubbleWithStoryWord(unit, kind, static_cast<int>(line), 2.5f, offset);
}

void walkHome(Role* unit)
{
    unit->playAnim(Role::BodyTrack, Role::ANIM_MOVE, true);
    // The walk and the timer below must last equally long, or the unit would slide while idle or
    // march on the spot. Both run on the unit, so a pause holds them together.
    unit->runAction(act::moveTo(1, unit->getIdlePos()));
    at(unit, 1, [unit] { unit->playAnim(Role::BodyTrack, Role::ANIM_IDLE, true); });
}

/// The last one loops.
void playInTurn(Role* unit, std::initializer_list<std::string_view> animations)
{
    // The place in the list is found by comparing addresses, so the name has to be a reference; a
    // copy would match neither end. A list of one name plays once without looping, because the
    // first test takes it.
    for (const std::string_view& name : animations) {
        if (&name == animations.begin())
            unit->playAnim(Role::BodyTrack, name, false);
        else
            unit->addAnim(Role::BodyTrack, name, &name == animations.end() - 1);
    }
}

void blend(Role* unit, std::string_view from, std::string_view to)
{
    // The mix holds for this pair in this direction, so each change of animation that should flow
    // needs a call of its own.
    if (CustomSpAnim* skeleton = unit->getSpineAnim())
        skeleton->setMix(from, to, 0.2f);
}

void attack(Role* attacker, int skillId, const std::vector<Role*>& targets)
{
    attacker->performAttack(skillId, {targets.begin(), targets.end()}, false);
}

void hit(Role* target, int skillId, EHitKind kind = EHitKind::Damage)
{
    target->performHit(EHitSourceType::Skill, skillId, kind);
}

float superInSeconds(const Role* unit)
{
    // The unit must have a skeleton; callers test for one first.
    return unit->getSpineAnim()->getDuration("super_in");
}

} // namespace

/// An ordinary attack: when it lands, the targets are marked and hit, and the numbers change.
struct DemoManager::Strike {
    Role* attacker;
    int skillId;
    Roles targets;
    std::vector<OPDataChangeFormat> changes;
    Node* waitsOn = nullptr; ///< The node whose pause holds the blow back: the container unless named.
    bool immediate = false;  ///< Lands without the skill's delay.
    int mark = Mark::None;
    bool hits = true;
};

void DemoManager::play(const Strike& strike)
{
    attack(strike.attacker, strike.skillId, strike.targets);
    const auto times = timesOf(strike.skillId);
    // The attack animation has been started by now, but without times nothing lands and no numbers
    // change.
    if (!times)
        return;
    // With a delay of 0.4 and an approach of 0.3 seconds the blow lands after 0.7, or after 0.3
    // when it is immediate.
    const float landing = (strike.immediate ? 0 : times->delay) + times->approach;
    Node* node = strike.waitsOn ? strike.waitsOn : container_.get();
    // The strike is copied, since the caller's own is a temporary that has gone by the time the
    // blow lands.
    at(node, landing, [this, strike] {
        if (strike.mark != Mark::None)
            for (Role* target : strike.targets)
                target->PerformAddBuff(strike.mark);
        if (strike.hits)
            for (Role* target : strike.targets)
                hit(target, strike.skillId);
        for (const OPDataChangeFormat& change : strike.changes)
            OPDataChange(change);
    });
    // Queued now, on the same node as the blow: a pause shifts both alike, and the mark still
    // lasts its 3 seconds.
    if (strike.mark != Mark::None)
        for (Role* target : strike.targets)
            at(node, landing + kMarkSeconds, [target, mark = strike.mark] { target->PerformRemoveBuff(mark); });
}

// The show

void DemoManager::opshowAction1()
{
    BattleSceneManager::getInstance()->loadSpineByID(layer_, kGround);
    // A node of its own, because the layer is not paused: blows queued here stand still with the
    // field while the steps on the layer run on. It has to exist before the first strike.
    container_ = make<Node>();
    layer_->addChild(container_);
    createUnits();
    opshowAction2();
}

void DemoManager::opshowAction2()
{
    // The three reserves stay beyond the left edge until the switch brings them in.
    for (const int index : {0, 4, 5, 6})
        walkHome(player(index));
    // The challenge comes as the one-second walk ends.
    at(player(0), 1, [this] { say(player(0), EBubbleKind::Hero, Line::Challenge); });
    nextAfter(2.5f, &DemoManager::opshowAction3);
}

void DemoManager::opshowAction3()
{
    // Enemy 0 was placed at its home and has no way to walk.
    for (const int index : {1, 2, 3})
        walkHome(enemy(index));
    nextAfter(2, &DemoManager::opshowAction4);
}

void DemoManager::opshowAction4()
{
    say(enemy(0), EBubbleKind::Roar, Line::Taunt);
    nextAfter(3, &DemoManager::opshowAction5);
}

void DemoManager::opshowAction5()
{
    Role* leader = player(0);
    // Called directly and not through play: this blow is parried and costs no HP. The stats are
    // not even filled before addFightUI, and a change made now would be lost.
    attack(enemy(0), kBossAttack, {leader});
    blend(leader, "super", Role::ANIM_IDLE);
    at(leader, 1, [leader] { playInTurn(leader, {"super", Role::ANIM_IDLE}); });
    at(leader, 1.2f, [leader] {
        AudioManager::getInstance()->playEff("OD_opsp");
        leader->addAnim(Role::BodyTrack, Role::ANIM_IDLE, true);
    });
    // The parry mark stands from 1.33 to 2.33 seconds and so has gone before the next step at 2.5.
    at(leader, 1.33f, [leader] { leader->PerformAddBuff(Mark::Parry); });
    at(leader, 2.33f, [leader] { leader->PerformRemoveBuff(Mark::Parry); });
    nextAfter(2.5f, &DemoManager::opshowAction6);
}

void DemoManager::opshowAction9()
{
    // From here on the numbers count, so strikes with changes must come after this step.
    addFightUI();
    nextAfter(2.5f, &DemoManager::opBattleAction1);
}

// The first team is beaten back

void DemoManager::opBattleAction1()
{
    constexpr int kSkill = 156;
    attack(player(5), kSkill, {enemy(1)});
    if (const auto times = timesOf(kSkill)) {
        // The hit comes at the later of the two times, but the numbers change only if the approach
        // is not the longer one. With an approach of 0.3 and a first hit at 0.5 the blow lands at
        // 0.5 and counts; with 0.6 and 0.5 it lands at 0.6 and is only shown.
        at(container_, std::max(times->approach, times->firstHit), [this, counts = times->approach <= times->firstHit] {
            hit(enemy(1), kSkill);
            if (!counts)
                return;
            // The fields are actor, targets, HP, SP and kind: player 5 takes 4813 HP from enemy 1
            // and earns 100 SP. The refill below lifts player 2, still in reserve, from 500 to 650
            // SP.
            OPDataChange({5, {1}, 4813, 100, PlayerAttacks});
            OPDataChange({0, {2}, 0, 150, PlayerRefilled});
        });
    }
    nextAfter(1, &DemoManager::opBattleAction2);
}

void DemoManager::opBattleAction2()
{
    // In a hurt the actor is the enemy's index and earns nothing; the target gains the 50 SP. The
    // reserves are charged on the side in these first steps, here player 3 from 500 to 700.
    play({enemy(2), 620, {player(0)}, {{2, {0}, 5649, 50, PlayerHurt}, {0, {3}, 0, 200, PlayerRefilled}}});
    nextAfter(1, &DemoManager::opBattleAction3);
}

void DemoManager::opBattleAction3()
{
    play({player(6), 391, {enemy(1)}, {{6, {1}, 5108, 100, PlayerAttacks}, {0, {1}, 0, 250, PlayerRefilled}}});
    nextAfter(1.2f, &DemoManager::opBattleAction4);
}

void DemoManager::opBattleAction4()
{
    // The blow that forces the retreat leaves everyone standing: the leader, already down to
    // 94351, keeps 56194, and the three members keep 11843 each.
    play({enemy(0),
          kBossAttack,
          {player(0), player(4), player(5), player(6)},
          {{0, {0, 4, 5, 6}, 38157, 0, PlayerHurt}}});
    nextAfter(2, &DemoManager::opshowAction10);
}

void DemoManager::opshowAction10()
{
    constexpr float kCall = 2.5f;
    // The switch's three phases added up; the marks come off and the next step is timed by this
    // sum, so they follow if a phase changes.
    constexpr float kTurn = Role::SWITCH_BEGIN_TIME + Role::SWITCH_AUTO_TIME + Role::SWITCH_END_TIME;
    // Takes the method as a parameter, so adding and removing give each unit the same mark. A
    // different one on removal would leave the first in place.
    const auto markAll = [this](void (Role::*perform)(int)) {
        for (Role* unit : players_)
            (unit->*perform)(unit == player(0) ? Mark::LeaderSwitch : Mark::MemberSwitch);
    };

    say(player(0), EBubbleKind::Hero, Line::FallBack);
    at(layer_, kCall, [this, markAll] {
        constexpr int kFirstReserve = static_cast<int>(ELineupPos::Reserve1);
        // Without a wheel the HUD still turns and the marks still show, and the battle goes on.
        if (wheel_)
            wheel_->doAutoSwitchByHead(kPlayerBattlePos, players_, kFirstReserve);
        // The HUD counts members without the leader, hence one less than the place.
        hud_->turnMoveToMember(kFirstReserve - 1, false);
        markAll(&Role::PerformAddBuff);
    });
    at(layer_, kCall + kTurn, [markAll] { markAll(&Role::PerformRemoveBuff); });
    nextAfter(kCall + kTurn + 0.3f, &DemoManager::opBattleAction5);
}

// The reserves fight on

void DemoManager::opBattleAction5()
{
    // Each of the four enemies loses 5612, while the leader earns the 100 SP once. The refill
    // gives player 4, now resting, 2000 HP back; the later steps do the same for players 5 and 6.
    play({.attacker = player(0),
          .skillId = 21,
          .targets = allEnemies(),
          .changes = {{0, {0, 1, 2, 3}, 5612, 100, PlayerAttacks}, {0, {4}, 2000, 150, PlayerRefilled}},
          .waitsOn = player(0),
          .mark = Mark::Weakened});
    nextAfter(1.2f, &DemoManager::opBattleAction6);
}

void DemoManager::opBattleAction6()
{
    play({player(2), 320, {enemy(2)}, {{2, {2}, 4813, 100, PlayerAttacks}, {0, {6}, 2000, 150, PlayerRefilled}}});
    nextAfter(1.2f, &DemoManager::opBattleAction7);
}

void DemoManager::opBattleAction7()
{
    play({.attacker = enemy(3),
          .skillId = 286,
          .targets = {player(3)},
          .changes = {{3, {3}, 5427, 50, PlayerHurt}},
          .immediate = true});
    nextAfter(1.2f, &DemoManager::opBattleAction8);
}

void DemoManager::opBattleAction8()
{
    play({.attacker = player(3),
          .skillId = 171,
          .targets = {enemy(1)},
          .changes = {{3, {1}, 5108, 200, PlayerAttacks}, {0, {4}, 2000, 150, PlayerRefilled}},
          .immediate = true});
    nextAfter(1.8f, &DemoManager::opBattleAction9);
}

void DemoManager::opBattleAction9()
{
    play({enemy(0), kBossAttack, {player(2)}, {{0, {2}, 5573, 50, PlayerHurt}}});
    nextAfter(1.2f, &DemoManager::opBattleAction10);
}

void DemoManager::opBattleAction10()
{
    // The curse takes its HP and shows its mark, but the target plays no hit. Waiting on the
    // caster ties the moment to her own pause and not to the container's.
    play({.attacker = enemy(2),
          .skillId = 621,
          .targets = {player(2)},
          .changes = {{2, {2}, 5219, 50, PlayerHurt}, {0, {5}, 2000, 150, PlayerRefilled}},
          .waitsOn = enemy(2),
          .mark = Mark::Cursed,
          .hits = false});
    nextAfter(1.2f, &DemoManager::opBattleAction11);
}

void DemoManager::opBattleAction11()
{
    play({.attacker = enemy(1),
          .skillId = 126,
          .targets = {player(0)},
          .changes = {{1, {0}, 5318, 50, PlayerHurt}},
          .waitsOn = enemy(1),
          .immediate = true,
          .mark = Mark::Wounded});
    nextAfter(1.2f, &DemoManager::opBattleAction12);
}

void DemoManager::opBattleAction12()
{
    play({player(1), 541, {enemy(0)}, {{1, {0}, 4651, 100, PlayerAttacks}, {0, {6}, 2000, 150, PlayerRefilled}}});
    nextAfter(1.8f, &DemoManager::opBattleAction13);
}

// Its blows fill the three reserves' SP.
void DemoManager::opBattleAction13()
{
    constexpr int kSkill = 618;
    constexpr int kTargets = 4;
    // Twelve blows go round the four targets: blow 5 strikes player 1 in the second round. Each
    // target takes three, which makes 6924 HP lost and 450 SP gained.
    constexpr int kRounds = 3;
    attack(enemy(2), kSkill, frontPlayers());
    // The skeleton is tested here because the length of its lead-in is read in the next line.
    if (const auto times = timesOf(kSkill); times && enemy(2)->getSpineAnim()) {
        const float first = superInSeconds(enemy(2)) + times->approach;
        for (int blow = 0; blow < kRounds * kTargets; ++blow) {
            // A round lasts one gap, shared among the targets: with a gap of 0.4 seconds a blow
            // falls every 0.1. If all earlier strikes have landed, players 1, 2 and 3 stand at
            // 850, 850 and 950 SP before this, and the 450 takes each to the cap of 1000.
            at(container_, first + blow * times->gap / kTargets, [this, target = blow % kTargets] {
                hit(player(target), kSkill);
                OPDataChange({2, {target}, 2308, 150, PlayerHurt});
            });
        }
    }
    nextAfter(3.5f, &DemoManager::opBattleAction14);
}

// The player's three skills

void DemoManager::opBattleAction14()
{
    // The field stays grey for as long as the cue waits, since the next step hangs on the cue and
    // not on a timer.
    PauseAll();
    // The number is a HUD slot and not a player index: the cues for 5, 3 and 4 lead to casts by
    // players 3, 1 and 2.
    cue(5, &DemoManager::opBattleAction15);
}

// Starts a super skill and frames its lead-in with the grey pause. The caller adds the blows, and
// only when this returns true: both the skill's times and the caster's skeleton are then known to
// exist.
bool DemoManager::castSuper(int caster, int skillId, const Roles& targets, Pause pause)
{
    Role* unit = player(caster);
    playerStats_[caster].sp = 0;
    // The caster is still frozen from the cue, and the sequence that lifts the pause runs on the
    // caster. Without this it would not start and the field would stay grey.
    if (pause == Pause::AlreadyGrey)
        ResumeOne(unit);
    attack(unit, skillId, targets);
    const bool lands = timesOf(skillId) && unit->getSpineAnim();
    std::vector<Action*> steps;
    if (pause == Pause::GreyNow)
        steps.push_back(act::call([this, unit] {
            PauseAll();
            // PauseAll has just stopped the caster too, with the very sequence that is running; it
            // must be resumed at once or ResumeAll below would not be reached.
            ResumeOne(unit);
        }));
    // The grey lasts as long as the lead-in animation. With nothing to time it by, it is lifted
    // straight away.
    steps.push_back(act::delay(lands ? superInSeconds(unit) : 0));
    steps.push_back(act::call([this] { ResumeAll(); }));
    unit->runAction(act::sequence(steps));
    return lands;
}

void DemoManager::opBattleAction15()
{
    constexpr int kSkill = 168;
    if (castSuper(3, kSkill, {enemy(2)}, Pause::AlreadyGrey)) {
        // The container has stood still since the cue, so the 0.8 seconds begin when the pause is
        // lifted. The knock-back is queued ahead of the first blow, which falls at the same
        // moment.
        at(container_, 0.8f, [this] { enemy(2)->performInterrupted(EInterruptKind::KnockedBack); });
        // Blows fall from 0.8 to 1.76 seconds, 0.24 apart, and take 20155 HP in all.
        for (int blow = 0; blow < 5; ++blow) {
            at(container_, 0.8f + blow * 0.24f, [this, blow] {
                hit(enemy(2), kSkill);
                OPDataChange({3, {2}, 4031, blow == 0 ? -900 : 0, PlayerAttacks});
            });
        }
    }
    // Runs on the layer from the moment of the cast, so the 3 seconds include the lead-in as well
    // as the blows.
    nextAfter(3, &DemoManager::opBattleAction16);
    logCourseOnce(Course::OpeningSkill1);
}

void DemoManager::opBattleAction17()
{
    constexpr int kSkill = 543;
    if (castSuper(1, kSkill, frontPlayers(), Pause::GreyNow)) {
        // Can be read without a test, since castSuper returned true only because the row was
        // found.
        const SkillTimes times = *timesOf(kSkill);
        for (int round = 0; round < times.rounds; ++round) {
            // The delay is left out here, unlike in the next skill. Each round heals all four
            // players by 14383, up to their maximum, but the caster earns SP in the first round
            // alone.
            at(container_, times.approach + round * times.gap, [this, round] {
                for (Role* unit : frontPlayers())
                    hit(unit, kSkill, EHitKind::Heal);
                OPDataChange({1, {0, 1, 2, 3}, 14383, round == 0 ? 100 : 0, PlayerHealed});
            });
        }
    }
    nextAfter(3, &DemoManager::opBattleAction18);
    logCourseOnce(Course::OpeningSkill2);
}

void DemoManager::opBattleAction19()
{
    constexpr int kSkill = 318;
    constexpr int kBlows = 12;
    constexpr int kEnemyCount = 4;
    Roles targets;
    // The list names the enemies in the order of the blows, 0 to 3 three times over. The hits
    // below use the same remainder and must keep to it, or the animation and the numbers would
    // part.
    for (int blow = 0; blow < kBlows; ++blow)
        targets.push_back(enemy(blow % kEnemyCount));

    if (castSuper(2, kSkill, targets, Pause::GreyNow)) {
        const SkillTimes times = *timesOf(kSkill);
        const float first = times.delay + times.approach;
        for (int blow = 0; blow < kBlows; ++blow) {
            at(container_, first + blow * times.gap, [this, blow] {
                hit(enemy(blow % kEnemyCount), kSkill);
                // Each enemy is struck three times and loses 9603 HP, while the 100 SP is given
                // for the first blow only.
                OPDataChange({2, {blow % kEnemyCount}, 3201, blow == 0 ? 100 : 0, PlayerAttacks});
            });
        }
        // One gap after the last blow, which falls at 11 gaps. The death is staged and does not
        // follow from the numbers: with all strikes landed, enemy 2 would still have 9817 HP.
        at(container_, first + kBlows * times.gap, [this] { enemy(2)->performDeath(false, {}); });
    }
    nextAfter(6, &DemoManager::afterBattleAction1);
    logCourseOnce(Course::OpeningSkill3);
}

// After the battle

// The boss turns on player 2, and the leader throws herself between them, in slow motion.
void DemoManager::afterBattleAction1()
{
    // The scene is timed in frames, 30 to the second: frame 78 is 2.6 seconds and frame 91 about
    // 3.03.
    constexpr float kFrame = 1.0f / 30;
    Role* boss = enemy(0);
    Role* leader = player(0);
    Role* saved = player(2);
    const Vec2 home = saved->getIdlePos();

    // The mixes are set before the animations start, one for each change that the two heroes go
    // through below.
    blend(leader, Role::ANIM_IDLE, "op_move");
    blend(leader, "op_move", "op_switch");
    blend(saved, Role::ANIM_IDLE, "op_move");
    blend(saved, "op_move", "op_idle");

    say(boss, EBubbleKind::Roar, Line::BossRage);
    at(leader, 2.5f, [=, this] {
        PauseAll();
        // The three carry the rest of the scene on their own timers, the leader even the one that
        // ends the pause. Left frozen, they would not reach their cues.
        for (Role* unit : {boss, leader, saved})
            ResumeOne(unit);
    });
    at(boss, 78 * kFrame, [=] { playInTurn(boss, {"op_super_in", "op_super", Role::ANIM_IDLE}); });
    at(leader, 91 * kFrame, [=] {
        playInTurn(leader, {"op_move", "op_switch", Role::ANIM_IDLE});
        // Both moves start from the home of player 2, so they fit together wherever it lies. The
        // leader arrives 90 to the left of it at frame 131, and player 2 is pushed 200 to the left
        // between frames 155 and 181.
        leader->runAction(act::moveTo(40 * kFrame, home + Vec2(-90, 1)));
    });
    // Both changes of speed sit on the layer, which the pause leaves running. The slow motion
    // covers frames 91 to 169: those 78 frames take 5.2 seconds at half speed and not 2.6.
    at(layer_, 91 * kFrame, [] { scheduler().setTimeScale(0.5f); });
    at(saved, 145 * kFrame, [=] { playInTurn(saved, {"op_move", "op_idle"}); });
    at(saved, 155 * kFrame, [=] { saved->runAction(act::moveTo(26 * kFrame, home + Vec2(-200, 0))); });
    at(layer_, 169 * kFrame, [] { scheduler().setTimeScale(1); });
    at(leader, 177 * kFrame, [=] { Effect::behSinglePoint(kRescueEffect, nullptr, leader, leader); });
    // Frame 283 is about 9.43 seconds, before the next step at 11, which therefore finds the field
    // moving again.
    at(leader, 283 * kFrame, [this] { ResumeAll(); });
    nextAfter(11, &DemoManager::afterBattleAction2);
}

void DemoManager::afterBattleAction2()
{
    say(player(0), EBubbleKind::Hero, Line::Rescued);
    nextAfter(3, &DemoManager::afterBattleAction3);
}

void DemoManager::afterBattleAction6()
{
    // Only an animation: without performHit or OPDataChange the boss keeps its HP.
    enemy(0)->playAnim(Role::BodyTrack, Role::ANIM_HIT, true);
    enemy(0)->addAnim(Role::BodyTrack, Role::ANIM_IDLE, true);
    say(enemy(0), EBubbleKind::Monster, Line::BossShaken);
    nextAfter(3, &DemoManager::afterBattleAction7);
}

void DemoManager::afterBattleAction8()
{
    // The leader's last bubble; two talks follow, and the second hands over to DemoEnd.
    say(player(0), EBubbleKind::Hero, Line::Resolve);
    nextAfter(3, &DemoManager::afterBattleAction9);
}
