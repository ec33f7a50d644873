/*
 * Shows and hides buffs through two tables of routines, indexed by mode: one pair of routines
 * works on a unit, the other on the battle ground. When a unit's buff begins, its skin, tint,
 * figure, loop animation and freeze are noted in the RoleBuff itself. When it ends, those notes
 * tell what to undo, and the newest remaining buff with the same trait takes over. The state thus
 * lives in the buffs of the unit or the ground, and this code keeps none of its own.
 */
#include "level/BuffMode.h"

#include "battleview/Field.h"
#include "battleview/effects/Effect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "battleview/units/RoleActions.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "level/BattleScene.h"

using namespace engine;
using field::textOf;
using TABLES::TBuffDataType;
using Shader = RoleBuff::ERoleBuffShader;

namespace {

// These are the values of a record's motion field. kReturnHome acts when a buff ends, the other
// three when it begins.
enum Motion { kKnockUp = 1, kKnockBack = 2, kReturnHome = 3, kSpin = 4 };

void forEachSkeleton(const Role& role, auto act)
{
    for (const auto which : {Role::ERoleSpine::Main, Role::ERoleSpine::Transform})
        if (CustomSpAnim* skeleton = role.getSpineAnim(which))
            act(*skeleton);
}

/// The newest of the unit's buffs that has a trait.
RoleBuff* latest(const Role& role, auto hasTrait)
{
    // The search runs from the back of the list, so the first hit is the newest; null means that
    // no buff has the trait.
    const auto& buffs = role.getBuffs();
    const auto found = std::find_if(buffs.rbegin(), buffs.rend(), [&](RoleBuff* buff) { return hasTrait(*buff); });
    return found != buffs.rend() ? found->get() : nullptr;
}

// ---- Effects.

Effect* putOnUnit(int effectId, Role& role)
{
    // Effect 0 stands for no effect. The result is then null, and addLastingEffects passes it on
    // to addBuffFx as it is.
    Effect* effect = effectId != 0 ? Effect::createWithEffectID(effectId) : nullptr;
    if (effect) {
        Effect::handleRoleBuffFx(effectId, effect, &role);
        effect->setFollowBone(textOf(TABLES::EffectData::find(effectId)->endName));
    }
    return effect;
}

void addLastingEffects(RoleBuff& buff, const TBuffDataType& record, Role& role)
{
    for (const int effectId : record.lastingEffects)
        buff.addBuffFx(putOnUnit(effectId, role));
    // The flag protects this buff's effects from later buffs. A buff without effects hides nobody
    // else's.
    buff.keepsEffects = record.keepVisible;
    for (RoleBuff* other : role.getBuffs())
        if (buff.hasFx() && other != &buff && !other->keepsEffects)
            other->hideFx();
}

SceneBuff* putOnGround(int buffId, int startEffect, const std::array<Le16, 2>& lastingEffects, Node* layer, ECamp camp,
                       ECampGrid cell)
{
    const auto put = [=](int effectId) {
        Effect* effect = effectId != 0 ? Effect::createWithEffectID(effectId) : nullptr;
        if (effect)
            Effect::handleSceneBuffFx(effectId, effect, layer, camp, cell);
        return effect;
    };
    // The buff is made first, so that no effect appears on the ground when it cannot be made.
    SceneBuff* buff = SceneBuff::createWithBuffID(buffId);
    if (!buff)
        return nullptr;
    for (const int effectId : lastingEffects)
        buff->addBuffFx(put(effectId));
    // The buff is not told of its start effect, so ending the buff does not reach it.
    put(startEffect);
    return buff;
}

// ---- The figure.

void tint(Role& role, Shader shader)
{
    // Every skeleton is drawn from ETC1 textures.
    if (Program* program = RoleBuff::getBuffShader(shader, true))
        role.setRoleGLProgram(program);
}

void replaceFigure(RoleBuff& buff, std::string_view skeletonName, Role& role)
{
    // If the figure cannot be made, the unit keeps its present look and the field stays null,
    // which tells endBuffMode_1 that there is nothing to restore.
    buff.skeleton = CustomSpAnim::createWithName(skeletonName);
    if (!buff.skeleton)
        return;
    buff.skeleton->setAnimation(Role::BodyTrack, Role::ANIM_IDLE, true);
    buff.skeleton->setDrawSilhouette(false);
    role.addChild(buff.skeleton, Role::SkeletonZ);
    for (RoleBuff* other : role.getBuffs())
        if (other != &buff)
            other->hideSpine();
    // Other buffs' figures and the unit's own skeletons are all hidden, which leaves the new
    // figure alone in view.
    forEachSkeleton(role, [](CustomSpAnim& skeleton) { skeleton.setVisible(false); });
}

// Needs the ended buff to be off the unit's list already, or the search could find the figure that
// is going away.
void restoreFigure(Role& role)
{
    if (RoleBuff* other = latest(role, [](const RoleBuff& buff) { return buff.skeleton != nullptr; }))
        other->showSpine();
    else if (CustomSpAnim* skeleton = role.getSpineAnim())
        skeleton->setVisible(true);
}

/// Either may be empty.
void playOnceThenLoop(Role& role, std::string_view once, std::string_view loop)
{
    if (once.empty())
        return role.playAnim(Role::BuffTrack, loop, true);
    // The loop is queued behind the single run instead of replacing it.
    role.playAnim(Role::BuffTrack, once, false);
    role.addAnim(Role::BuffTrack, loop, true);
}

void beginAnimations(RoleBuff& buff, const TBuffDataType& record, Role& role)
{
    const std::string_view start = textOf(record.startAnimation);
    const std::string_view loop = textOf(record.loopAnimation);
    const CustomSpAnim* skeleton = role.getSpineAnim();
    // Without a start animation, a loop that is already running is left alone, so a second buff
    // with the same loop does not make it jump back to its beginning.
    if (!start.empty() || (skeleton && !skeleton->isPlayingAnimation(loop, Role::BuffTrack)))
        playOnceThenLoop(role, start, loop);
    if (!loop.empty()) {
        buff.startAnimation = start;
        buff.loopAnimation = loop;
    }
}

// If the ended buff looped, the newest other loop follows its end animation: with "burn" still
// active, a buff that ends with "wake" gives "wake" once and then "burn" again. With no other loop
// and no end animation, the track is cleared, since the old loop would otherwise run on.
void endAnimations(const RoleBuff& ended, const TBuffDataType& record, Role& role)
{
    const auto loops = [](const RoleBuff& buff) { return !buff.loopAnimation.empty(); };
    const std::string_view end = textOf(record.endAnimation);
    if (const RoleBuff* other = loops(ended) ? latest(role, loops) : nullptr)
        playOnceThenLoop(role, end, other->loopAnimation);
    else
        role.playAnim(Role::BuffTrack, end.empty() && loops(ended) ? Role::ANIM_CLEARTRACK : end, false);
}

// ---- Motions. A push is always backwards, towards the unit's own edge of the screen.

void push(Role& role, float busySeconds, Action* motion)
{
    role.addDisplacementCooldown(busySeconds);
    role.runRoleAction(motion, Role::RoleActionTag::BuffPush);
}

Action* slideTo(const Role& role, float x)
{
    return RoleMoveTo::create(0.2f, {x, role.getPositionY()}, role.getGroundDist());
}

void knockBack(Role& role)
{
    constexpr float kDistance = 40;
    constexpr float kMargin = 20;
    // A unit facing right at x = 50 is pushed to max(10, 20) = 20. On a screen 960 wide, one
    // facing left at 920 stops at min(960, 940) = 940.
    const float x = role.getPositionX();
    const float rightmost = viewport().visibleSize().width - kMargin;
    push(role, 0.2f,
         slideTo(role, role.facesRight() ? std::max(x - kDistance, kMargin) : std::min(x + kDistance, rightmost)));
}

void spin(Role& role)
{
    // Bosses, both ends of the id range included, neither turn nor slide.
    if (role.getRoleID() >= Role::CONST_BOSSID_BEGIN && role.getRoleID() <= Role::CONST_BOSSID_END)
        return;
    // The turns add up to 45 - 65 + 40 - 40 + 20 = 0, so the skeleton ends upright. They take 0.65
    // seconds in all, which is the busy time given to push below, although the slide itself is
    // over after 0.25.
    forEachSkeleton(role, [](CustomSpAnim& skeleton) {
        skeleton.runAction(act::sequence({act::rotateBy(0.05f, 45), act::delay(0.2f), act::rotateBy(0.1f, -65),
                                          act::rotateBy(0.1f, 40), act::rotateBy(0.1f, -40), act::rotateBy(0.1f, 20)}));
    });
    const float edge = role.facesRight() ? 0 : viewport().visibleSize().width - 50;
    push(role, 0.65f, act::sequence({act::delay(0.05f), slideTo(role, edge)}));
}

void beginMotion(int motion, Role& role)
{
    // A unit that is already being pushed keeps its first motion, and the new one is dropped, not
    // queued.
    if (role.isBeingDisplaced() || role.isDead() || role.isLeaving())
        return;
    switch (motion) {
    // The jump lands on the unit's idle position, even if it stood elsewhere.
    case kKnockUp: return push(role, 0.5f, RoleJumpTo::create(0.5f, role.getIdlePos(), 400, 0, 1));
    case kKnockBack: return knockBack(role);
    case kSpin: return spin(role);
    }
}

void returnHome(Role& role)
{
    constexpr float kSeconds = 0.5f;
    if (role.isDead() || role.isLeaving())
        return;
    const auto play = [&role](std::string_view name) {
        // The callback holds a reference to the role, and the action that runs it belongs to that
        // same role.
        return act::call([&role, name] { role.playAnim(Role::BodyTrack, name, true); });
    };
    role.runRoleAction(act::sequence({play(Role::ANIM_MOVE), RoleMoveTo::create(kSeconds, role.getIdlePos(), 0),
                                      play(Role::ANIM_IDLE)}),
                       Role::RoleActionTag::BuffPush);
    // A spin cut off after its first 0.05 seconds would leave the skeleton at 45 degrees. It has
    // to be stopped before the reset, or it would go on turning afterwards.
    forEachSkeleton(role, [](CustomSpAnim& skeleton) {
        skeleton.stopAllActions(); // a spin that is still going
        skeleton.setScaleX(1);
        skeleton.setRotation(0);
    });
}

void execute(const auto& routines, int mode, const auto&... arguments)
{
    // A negative mode becomes a huge unsigned number and fails the size test; a slot without a
    // routine is skipped.
    if (const auto slot = static_cast<std::size_t>(mode); slot < routines.size() && routines[slot])
        routines[slot](arguments...);
}

} // namespace

// The position in the list is the mode, so 0 is left empty. The slots after the listed ones are
// null as well.
const BuffMode::Routines BuffMode::s_BeginBuffModes{nullptr, beginBuffMode_1, beginBuffMode_2};
const BuffMode::Routines BuffMode::s_EndBuffModes{nullptr, endBuffMode_1, endBuffMode_2};

void BuffMode::executeBeginBuffMode(int mode, int buffId, Node* view, ECamp camp, const CellList& cells)
{
    execute(s_BeginBuffModes, mode, buffId, view, camp, cells);
}

void BuffMode::executeEndBuffMode(int mode, int buffId, Node* view, ECamp camp, const CellList& cells)
{
    execute(s_EndBuffModes, mode, buffId, view, camp, cells);
}

void BuffMode::beginBuffMode_1(int buffId, Node* view, ECamp, const CellList&)
{
    auto* role = dynamic_cast<Role*>(view);
    const auto* record = TABLES::BuffData::find(buffId);
    RoleBuff* buff = role && record ? RoleBuff::createWithBuffID(buffId) : nullptr;
    if (!buff)
        return;
    // The buff joins the unit's list before the helpers run, which is why they skip it when they
    // hide what the others show.
    role->addBuff(buff);
    addLastingEffects(*buff, *record, *role);

    // Skin and shader are noted in the buff, so that endBuffMode_1 can compare buffs without
    // looking up their records.
    buff->skin = textOf(record->skin);
    if (!buff->skin.empty())
        role->setRoleSkin(buff->skin);
    buff->shader = static_cast<Shader>(record->tintShader);
    if (buff->shader != Shader::None)
        tint(*role, buff->shader);
    if (const std::string_view figure = textOf(record->overlaySkeleton); !figure.empty())
        replaceFigure(*buff, figure, *role);

    beginAnimations(*buff, *record, *role);
    putOnUnit(record->startEffect, *role);
    beginMotion(record->motion, *role);
    // The flag lets the end of another buff see that this one still freezes the unit.
    buff->freezes = record->freezesAnimation;
    if (buff->freezes)
        role->setRoleBuffFreeze(true);
}

void BuffMode::endBuffMode_1(int buffId, Node* view, ECamp, const CellList&)
{
    auto* role = dynamic_cast<Role*>(view);
    const auto* record = TABLES::BuffData::find(buffId);
    // The handle keeps the buff alive after its removal, since its traits are read down to the end
    // of the routine.
    const Handle<RoleBuff> ended = role && record ? role->getBuff(buffId) : nullptr;
    if (!ended)
        return;
    // Removal comes before the searches below, which would otherwise hand a trait back to the
    // ended buff.
    role->removeBuff(buffId);

    // Each trait that it had goes to the newest other buff that has it too.
    const auto hidesItsEffects = [](const RoleBuff& buff) { return buff.hasFx() && !buff.keepsEffects; };
    // Just one buff gets its effects back. If A was hidden by B and B by the ended buff, B shows
    // again and A stays hidden.
    if (RoleBuff* other = ended->hasFx() ? latest(*role, hidesItsEffects) : nullptr)
        other->showFx();
    if (!ended->skin.empty()) {
        const RoleBuff* other = latest(*role, [](const RoleBuff& buff) { return !buff.skin.empty(); });
        other ? role->setRoleSkin(other->skin) : role->setDefaultSkin();
    }
    if (ended->shader != Shader::None) {
        const RoleBuff* other = latest(*role, [](const RoleBuff& buff) { return buff.shader != Shader::None; });
        // Here None is passed on purpose, to take the old tint away; at the beginning of a buff it
        // means leaving the present one.
        tint(*role, other ? other->shader : Shader::None);
    }
    endAnimations(*ended.get(), *record, *role);
    if (ended->skeleton)
        restoreFigure(*role);
    // Two freezing buffs may overlap, and the unit moves again when the last of them ends.
    if (ended->freezes && !latest(*role, [](const RoleBuff& buff) { return buff.freezes; }))
        role->setRoleBuffFreeze(false);
    if (record->motion == kReturnHome)
        returnHome(*role);
}

void BuffMode::beginBuffMode_2(int buffId, Node* view, ECamp camp, const CellList& cells)
{
    auto* ground = dynamic_cast<BattleScene*>(view);
    const auto* record = TABLES::BuffData::find(buffId);
    if (!ground || !record || camp == ECamp::None)
        return;
    // The effects go to the ground's parent, while the ground keeps the buffs that own them.
    Node* layer = ground->getParent();
    ground->addCampBuff(
        putOnGround(buffId, record->campStartEffect, record->campLastingEffects, layer, camp, ECampGrid::Centre), camp);
    // The camp's buff and those of the cells are separate entries: a buff on three cells makes up
    // to four.
    for (const ECampGrid cell : cells)
        ground->addCampGridBuff(
            putOnGround(buffId, record->cellStartEffect, record->cellLastingEffects, layer, camp, cell), camp, cell);
}

void BuffMode::endBuffMode_2(int buffId, Node* view, ECamp camp, const CellList& cells)
{
    auto* ground = dynamic_cast<BattleScene*>(view);
    if (!ground)
        return;
    // No record is needed to end a buff, just the same camp and cells as at its beginning; a cell
    // left out here keeps its buff.
    ground->removeCampBuff(buffId, camp);
    for (const ECampGrid cell : cells)
        ground->removeCampGridBuff(buffId, camp, cell);
}
