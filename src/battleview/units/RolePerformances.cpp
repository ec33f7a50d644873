// Role: what the fight and the level have it perform.

#include "battleview/Field.h"
#include "battleview/effects/Effect.h"
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skills/SkillMode.h"
#include "battleview/units/HpBar.h"
#include "battleview/units/RoleActions.h"
#include "battleview/units/Script.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;
using Tag = Role::RoleActionTag;

namespace {

constexpr float kBossEntranceSeconds = 3.8f;
constexpr float kWalkingSpeed = 250; // points a second
// Counted from the unit's idle position, not from the edge of the field.
constexpr float kExitDistance = field::kWidth + 400;
constexpr float kTalkSeconds = 2.5f;

/// An NPC record's `talkCondition`.
enum TalkCondition { OnEntering = 1, OnDeath, EveryShareLost, BelowShare, WithSuper, WithSkill1, WithSkill2 };

/// A unit in the air drops backwards to the ground; null for one that stands.
Action* landingJump(const Role& role)
{
    // Callers hand this null straight on to Script::then() and runAction().
    if (role.getGroundDist() <= 0)
        return nullptr;
    const Vec2 backwards(role.getCamp() == ECamp::Player ? -120 : 120, 0);
    // The jump ends at lift 0, so the unit stands on the ground afterwards, 120 points behind the
    // place it hung over.
    return RoleJumpTo::create(0.2f, role.getRolePosition() + backwards, 30, 0, 1);
}

Script walk(Script script, float seconds, Vec2 to)
{
    // Extends the script it is given, so a caller can put steps before the walk, as
    // performLeaveScene() does with the landing.
    return script.loop(Role::ANIM_MOVE).then(act::moveTo(seconds, to)).idle();
}

Script fadeAway(Script script)
{
    return script.wait(1).then(act::fadeOut(1)).then(act::hide());
}

/// The skeleton keeps that speed afterwards.
Script playAtDeathSpeed(Role& role, std::string_view animation)
{
    // Needs a skeleton, which callers check for beforehand.
    const float speed = role.getRoleDataDeathTimeScale(role.getTrans());
    role.getSpineAnim()->setTimeScale(speed);
    // The wait follows the changed speed: an animation of 2 seconds at speed 0.5 takes 4. The
    // division is sound because a speed of 0 in the record is read as 1.
    return Script(role).start(animation).wait(Script::lengthOf(role, animation) / speed);
}

RoleList rolesOf(const ViewList& views)
{
    RoleList roles;
    for (AIProtocol* view : views)
        if (auto* role = dynamic_cast<Role*>(view))
            roles.push_back(role);
    return roles;
}

std::string wheelBoneOf(ELineupPos position)
{
    if (position == ELineupPos::Leader)
        return "center";
    // The bone's name contains the enum's number, so renumbering ELineupPos would point units at
    // other bones. Positions after Reserve3 get an empty name.
    return position <= ELineupPos::Reserve3 ? fmt::format("linepos_{}", static_cast<int>(position)) : "";
}

bool hasSomethingToSay(const Role& role, EGameTalkKind occasion, int condition, int share)
{
    const int said = role.getTalkCounter();
    const auto isBelow = [bar = role.getHpBar()](int percent) {
        // Compares by multiplying, which avoids rounding; 64 bits keep an HP above some 21 million
        // from overflowing. Exactly at the share is not below it: 30 of 120 HP at 25 percent gives
        // 3000 against 3000.
        return bar && std::int64_t{bar->getNowHP()} * 100 < std::int64_t{percent} * bar->getMaxHP();
    };
    // A line for each share lost: the next one is due below 100 - (said + 1) shares, and none is due at 0 or less,
    // however far below that the HP has gone. A share of 0 would never reach it.
    const auto nextShareLost = [&] {
        // With a share of 25 the lines fall due below 75, 50 and 25 percent, and a fourth would
        // need 0. A hit that crosses several thresholds brings one line; the next waits for
        // another hit.
        const int threshold = 100 - (said + 1) * share;
        return share > 0 && said >= 0 && threshold > 0 && isBelow(threshold);
    };
    using enum EGameTalkKind;
    // Lines that ask for a count of 0 are spoken once, until performEnterScene() resets the
    // counter. Entering and dying do not look at it.
    switch (condition) {
    case OnEntering: return occasion == OnScreen;
    case OnDeath: return occasion == Death;
    case EveryShareLost: return occasion == Hit && nextShareLost();
    case BelowShare: return occasion == Hit && said == 0 && isBelow(share);
    case WithSuper: return occasion == SuperRound && said == 0;
    case WithSkill1: return occasion == Skill1Round && said == 0;
    case WithSkill2: return occasion == Skill2Round && said == 0;
    default: return false;
    }
}

} // namespace

// ---- Blows given and taken.

void Role::performAttack(int skillId, const ViewList& targets, bool showHits)
{
    const auto* skill = TABLES::SkillData::find(skillId);
    const CustomSpAnim* skeleton = getSpineAnim();
    if (!skill || targets.empty() || !skeleton)
        return;
    // A fallback skeleton overrides the mode that the skill's record asks for.
    const int mode = skeleton->isUsingFallback() ? SkillMode::kFallbackMode : int{skill->performMode};
    SkillMode::executeSkillMode(mode, this, skillId, rolesOf(targets), showHits);
}

void Role::performTransform(int skillId, const ViewList& targets)
{
    const auto* skill = TABLES::SkillData::find(skillId);
    if (!skill || targets.empty() || !getSpineAnim())
        return;
    // Set after the checks, so a call that does nothing leaves no transformation pending, and
    // before the skill mode runs, so that it finds the flag already set.
    transformPending_ = true;
    SkillMode::executeSkillMode(skill->performMode, this, skillId, rolesOf(targets), false);
}

void Role::performHit(EHitSourceType sourceType, int sourceId, EHitKind kind)
{
    if (sourceId == 0 || !preparePerformHitFx())
        return;
    if (sourceType == EHitSourceType::Buff) {
        if (const auto* buff = TABLES::BuffData::find(sourceId))
            Effect::handleHitFx(buff->hitEffect, sourceType, sourceId, this);
        // A buff shows its effect but never makes the unit flinch.
        return;
    }
    if (sourceType != EHitSourceType::Skill || (kind != EHitKind::Damage && kind != EHitKind::Heal))
        return;

    if (const auto* skill = TABLES::SkillData::find(sourceId))
        Effect::handleHitFx(skill->hitEffect, sourceType, sourceId, this);
    // Healing stops at the effect; only damage goes on to the flinch, even when the skill has no
    // record.
    if (kind == EHitKind::Damage && preparePerformHitAnim() && getSpineAnim()) {
        Script flinch(*this);
        // The flinch has a track of its own, so the body's animation goes on beneath it. The track
        // is cleared once the animation's length has passed.
        flinch.start(ANIM_HIT, false, HitTrack).wait(Script::lengthOf(*this, ANIM_HIT));
        flinch.start(ANIM_CLEARTRACK, false, HitTrack).run(Tag::Hit);
    }
}

void Role::performInterrupted(EInterruptKind kind)
{
    if (isOutOfAction() || !getSpineAnim())
        return;
    // Ends whatever the unit was doing first, or an old movement would compete with the one
    // started below.
    stopAllActions();
    switch (kind) {
    case EInterruptKind::KnockedBack:
        // Two separate scripts, so that the hit animation and the two hops home are not steps of
        // one sequence.
        Script(*this).play(ANIM_HIT).idle().run();
        Script(*this).hopHome(0.3f, 50).hopHome(0.3f, 30).run();
        break;
    case EInterruptKind::Stopped: playAnim(BodyTrack, ANIM_IDLE, true); break;
    case EInterruptKind::Dropped: Script(*this).then(landingJump(*this)).idle().run(); break;
    }
}

// ---- Numbers, words and loot.

void Role::performHPChange(int change, AgainstResistance resistance, bool critical)
{
    // A change of 0 is shown as a loss. A resting unit shows no loss, yet its bar still takes the
    // change below.
    if (change > 0)
        ProcedureEffect::addHP(this, change);
    else if (!resting_)
        ProcedureEffect::lossHP(this, change, resistance, critical);
    if (hpBar_)
        hpBar_->modifyHP(change);
}

void Role::performSPChange(int change)
{
    // Unlike with HP, a change of 0 counts as a gain here.
    change < 0 ? ProcedureEffect::lossSP(this, change) : ProcedureEffect::addSP(this, change);
}

void Role::performMiss()
{
    ProcedureEffect::miss(this);
}

void Role::performDodge()
{
    ProcedureEffect::dodge(this);
}

void Role::performCriticalAttack()
{
    ProcedureEffect::critical(this);
}

void Role::performAttackInterrupts()
{
    ProcedureEffect::interrupt(this);
}

void Role::performImmnuity()
{
    ProcedureEffect::immunity(this);
}

void Role::performDropItem(LootDrop drop)
{
    ProcedureEffect::dropping(this, drop.kind, drop.value);
}

void Role::performGameTalk(EGameTalkKind kind)
{
    if (kind_ != GameConst::EActor::Npc)
        return;
    const auto* npc = TABLES::NPC::find(id_);
    if (!npc)
        return engine::logf("Data Error: npc id(%d) is wrong!", id_);
    if (npc->talkText == 0 || !hasSomethingToSay(*this, kind, npc->talkCondition, npc->talkParameter))
        return;
    ProcedureEffect::bubbleWithStoryWord(this, EBubbleKind::Monster, npc->talkText, kTalkSeconds, {0, 0});
    // Counted only once a line has been shown, because hasSomethingToSay() takes the counter for
    // the number of lines spoken.
    ++talkCounter_;
}

// ---- Endings.

void Role::performDeath(bool immediate, const std::vector<LootDrop>& drops)
{
    if (!preparePerformDeath())
        return;
    showHpBar(false, false, false, false, false);

    if (immediate) {
        setVisible(false);
        changeState(State::Dead);
    } else if (getBuff(CONST_BUFFID_1)) {
        // The unit fades without its death animation, and the buff stays on it until the fade is
        // over.
        fadeAway(Script(*this)).call([this] { PerformRemoveBuff(CONST_BUFFID_1); }).run(Tag::Death);
    } else if (!fallOrFlee()) {
        // Without a skeleton there is no fall, and the loot is not dropped either.
        return;
    }
    for (const LootDrop& drop : drops)
        if (drop.kind != EItemKind::None)
            performDropItem(drop);
}

bool Role::fallOrFlee()
{
    performGameTalk(EGameTalkKind::Death);
    const auto* npc = kind_ == GameConst::EActor::Npc ? TABLES::NPC::find(id_) : nullptr;
    if (npc && npc->leavesInsteadOfDying) {
        // performLeaveScene() sends every unit towards larger x, so one that is not in the
        // player's camp turns round first.
        if (camp_ != ECamp::Player)
            turnAround();
        performLeaveScene(0);
        // The state changes as soon as the walk has been set up, not when the unit has arrived.
        changeState(State::Dead);
        return true;
    }
    if (!getSpineAnim())
        return false;
    fadeAway(playAtDeathSpeed(*this, ANIM_DIE)).run(Tag::Death);
    // Runs beside the script rather than as a step of it, so a unit in the air drops while its
    // death animation plays.
    runAction(landingJump(*this));
    return true;
}

void Role::performNextPhase(int nextPhaseId)
{
    if (!preparePerformDeath())
        return;
    performGameTalk(EGameTalkKind::Death);
    const auto* phase = TABLES::NextPhase::find(nextPhaseId);
    if (!phase)
        return engine::logf("Data Error: nextPhase id(%d) is wrong!", nextPhaseId);
    if (!getSpineAnim())
        return;

    // The skin's name is looked up now and kept by value, since the script calls this only after
    // the phase's animation, when the local variables are gone.
    const auto changeSkin = [this, skin = getRoleDataSkinNameByID(kind_, phase->nextNpc)] { setRoleSkin(skin); };
    playAtDeathSpeed(*this, phase->animation).call(changeSkin).idle().run(Tag::NextPhase);
    runAction(landingJump(*this));
}

void Role::performWin()
{
    if (preparePerformWin())
        Script(*this).loop(ANIM_WIN).run(Tag::Win);
}

// ---- Coming and going.

void Role::performEnterScene()
{
    // Reset even if the entrance is refused below, so lines that are spoken once can be heard
    // again.
    talkCounter_ = 0;
    if (preparePerformEnterScene())
        walk(Script(*this), 1, idlePos_).run(Tag::Enter);
}

void Role::performBossEnter()
{
    stopAllActions();
    doBattle();
    // The entrance lasts a fixed time, whatever the length of its animation.
    Script(*this).start(ANIM_ENTER).wait(kBossEntranceSeconds).idle().run(Tag::Enter);
    runAction(landingJump(*this));
}

void Role::performLeaveScene(float seconds)
{
    if (!preparePerformLeaveScene())
        return;
    const Vec2 exit = idlePos_ + Vec2(kExitDistance, 0);
    if (seconds <= 0)
        seconds = length(exit - getPosition()) / kWalkingSpeed;
    walk(Script(*this).then(landingJump(*this)), seconds, exit).run(Tag::Leave);
}

void Role::performWithdraw()
{
    if (!preparePerformLeaveScene())
        return;
    // Starts from the idle position wherever the unit was, then leaves on its own camp's side.
    setPosition(idlePos_);
    turnAround();
    walk(Script(*this), 1.5f, {camp_ == ECamp::Player ? -130 : 780, idlePos_.y}).run(Tag::Leave);
}

void Role::performBeginSwitch()
{
    CustomSpAnim* wheel = getDummySwitch(camp_);
    if (isDead() || !wheel)
        return;
    stopAllActions();
    playAnim(BodyTrack, ANIM_MOVE, true);

    // The wheel is held weakly because this also runs later, from the script and the endless loop,
    // when the wheel may be gone.
    const auto toWheel = [wheel = Weak(wheel), bone = wheelBoneOf(lineupPos_)](float seconds) {
        return TrackSwitch::create(seconds, wheel, bone, {0, 0}, false, false, 0);
    };
    // Each short round starts from the unit's present position and ends on the bone, so repeating
    // it keeps the unit on a turning wheel. The loop has no end of its own.
    const auto stayOnWheel = [this, toWheel] { runAction(act::forever(toWheel(SWITCH_ATTACH_TIME))); };
    Script(*this).then(toWheel(SWITCH_BEGIN_TIME)).call(stayOnWheel).run();
}

void Role::performEndSwitch()
{
    if (isDead() || !getDummySwitch(camp_))
        return;
    // Has to come first: it ends the endless loop from performBeginSwitch(), which would pull the
    // unit back to the wheel.
    stopAllActions();
    Script(*this).loop(ANIM_MOVE).then(RoleMoveTo::create(SWITCH_END_TIME, idlePos_, 0)).idle().run();
}
