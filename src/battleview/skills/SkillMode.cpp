// SkillMode: the table of routines, and those of ordinary attacks and skills.

#include "battleview/skills/SkillMode.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skills/Performance.h"
#include "battleview/units/RoleActions.h"

using Tag = Role::RoleActionTag;
using field::thousandths;

namespace {

constexpr int kFirstSuperMode = 100;
constexpr int kHudTag = 0;

void strikeInPlace(const Performance& p)
{
    p.animate(p.script().play(p.skill.animation));
}

/// Strikes anew for each volley when the record says so.
void strikeForVolleys(const Performance& p)
{
    // Repeated strikes follow the attack animation with itself, a pair that needs its own mix. A
    // skill with another animation gets none from this.
    p.blend(Role::ANIM_ATTACK, Role::ANIM_ATTACK);
    Script animations = p.script();
    // Three volleys 0.4 s apart start the animation at 0 and 0.4 s here, and the last one below at
    // 0.8 s. With one volley or none the loop is skipped and a single strike remains.
    for (int volley = 1; p.skill.thirdHit == 1 && volley < p.repeats; ++volley)
        animations.start(p.skill.animation).wait(p.interval);
    p.animate(animations.play(p.skill.animation));
}

} // namespace

// The value itself carries nothing; initialising it is what fills the table.
const bool SkillMode::s_Initialized = initialize();

bool SkillMode::initialize()
{
    // Null marks a mode without a routine, such as 0 or 11 to 99, and executeSkillMode relies on
    // it.
    s_SkillModes.fill(nullptr);
    const std::array normals{skillMode_1, skillMode_2, skillMode_3, skillMode_4, skillMode_5,
                             skillMode_6, skillMode_7, skillMode_8, skillMode_9, skillMode_10};
    // Each routine's index must equal its mode number, hence the offset of 1. A new one belongs at
    // the end of its list, since an insertion would shift those after it.
    std::ranges::copy(normals, s_SkillModes.begin() + 1);
    const std::array supers{skillMode_100, skillMode_101, skillMode_102, skillMode_103, skillMode_104, skillMode_105,
                            skillMode_106, skillMode_107, skillMode_108, skillMode_109, skillMode_110, skillMode_111,
                            skillMode_112, skillMode_113, skillMode_114, skillMode_115, skillMode_116, skillMode_117,
                            skillMode_118, skillMode_119, skillMode_120, skillMode_121};
    // These 22 routines take the places 100 to 121, so the table needs at least 122.
    std::ranges::copy(supers, s_SkillModes.begin() + kFirstSuperMode);
    return true;
}

void SkillMode::executeSkillMode(std::uint16_t mode, Role* caster, std::uint16_t skillId, const RoleList& targets,
                                 bool showHits)
{
    // The order matters: the range is checked before the table is read, and the caster is prepared
    // only once a routine is known. The empty routines need their entries for this reason, as a
    // null would return before the preparation.
    if (mode >= s_SkillModes.size() || !s_SkillModes[mode] || !caster || !caster->preparePerformAttack(skillId))
        return;
    s_SkillModes[mode](caster, skillId, targets, showHits);
}

float SkillMode::getTransEffTime()
{
    // Zero means not yet known. A missing record, or a skeleton without that animation, leaves it
    // at zero, so the next call looks again.
    const auto* effect = s_TransEffT == 0 ? TABLES::EffectData::find(TRANSEFF_ID) : nullptr;
    if (const CustomSpAnim* skeleton = effect ? CustomSpAnim::createWithName(effect->resource) : nullptr)
        s_TransEffT = skeleton->getDuration(effect->animation);
    return s_TransEffT;
}

void SkillMode::doForeground(Role* role, bool on)
{
    engine::Node* layer = role ? role->getParent() : nullptr;
    if (!layer)
        return;
    // The layer itself goes on, and the fight with it.
    if (on) {
        // The pause must come first: it reaches everything below the layer, and the HUD and the
        // role are then woken out of it.
        layer->pauseTraversal(true);
        if (engine::Node* hud = layer->getChildByTag(kHudTag))
            hud->resumeTraversal();
        role->resumeTraversal();
        role->raiseToForeground();
    } else {
        // Wakes all that was paused, so the HUD and the role need no treatment of their own.
        layer->resumeTraversal(true);
        role->reverseRaiseToForeground();
        role->updateRoleZOrder();
    }
}

/// Runs up to the target, strikes up to three times and leaps back.
void SkillMode::skillMode_1(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    // With an approach of 0.5 s, a strike of 1 s and a jump-in of 0.2 s, the run ends at 0.5 s,
    // the strike at 1.5 s and the jump-in at 1.7 s, where the leap begins.
    Script animations = p.script().loop(Role::ANIM_MOVE).wait(p.approach).play(p.skill.animation);
    p.animateLeapBack(animations);
    p.animate(animations);

    // Keeps the caster beside the target for the strike and the jump-in, 1.2 s in that example, so
    // the hop home also starts at 1.7 s. A change to either script must be matched in the other.
    const float atTarget = p.lengthOf(p.skill.animation) + p.lengthOf(Role::ANIM_JUMPIN);
    Script movements = p.script().then(p.runToTarget({p.sideOffset(), 0}));
    p.moveAndReturn(movements.then(AttachRole::create(atTarget, p.target, {p.sideOffset(), -1})));

    if (!p.showHits)
        return;
    Script hits = p.script(p.approach + p.hitTime).then(p.hit(p.target));
    // Each gap counts from the hit before it, and 0 means no such hit. With the first hit at 0.8
    // s, gaps of 200 and 0 give hits at 0.8 and 1 s only.
    for (const int gap : {p.skill.secondHit, p.skill.thirdHit})
        if (gap != 0)
            hits.wait(thousandths(gap)).then(p.hit(p.target));
    hits.run(Tag::TargetHits);
}

/// Shoots straight at every target at once.
void SkillMode::skillMode_2(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    strikeInPlace(p);
    // Each target gets scripts of its own, because steps in one script would follow each other. A
    // delay of 0.2 s and a flight of 0.5 s put each hit at 0.7 s, as the shot arrives.
    for (Role* target : p.targets) {
        p.script(p.effectDelay).then(p.shot(target)).run(Tag::Effects);
        if (p.showHits)
            p.script(p.effectDelay + p.approach).then(p.hit(target)).run(Tag::TargetHits);
    }
}

/// Casts an effect on the target.
void SkillMode::skillMode_3(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    strikeInPlace(p);
    p.showAttackEffects(0);
    if (!p.showHits)
        return;
    Script hits = p.script(p.effectDelay + p.approach);
    // No waits lie between these steps, so all the targets are struck together.
    for (Role* target : p.targets)
        hits.then(p.hit(target));
    hits.run(Tag::TargetHits);
}

// These only cut short what the caster was doing.
void SkillMode::skillMode_4(Role*, std::uint16_t, const RoleList&, bool) {}
void SkillMode::skillMode_5(Role*, std::uint16_t, const RoleList&, bool) {}
void SkillMode::skillMode_6(Role*, std::uint16_t, const RoleList&, bool) {}

/// Lobs at each target in turn, or casts on the main target again and again.
void SkillMode::skillMode_7(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    strikeForVolleys(p);
    // For this mode the field is a switch and not a time: 1 repeats the cast on the main target,
    // and other values lob at each target in turn.
    if (p.skill.returnTime != 1)
        return p.showLobs(0);
    Script effects = p.script(p.effectDelay).then(p.attackEffect(p.target));
    // The first cast is already in the script, so this adds the rest. Three volleys 0.4 s apart
    // after a delay of 0.2 s fall at 0.2, 0.6 and 1 s.
    for (int volley = 1; volley < p.repeats; ++volley)
        effects.wait(p.interval).then(p.attackEffect(p.target));
    effects.run(Tag::Effects);
}

/// Charges at the target, or right onto it.
void SkillMode::skillMode_8(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    Script animations = p.script();
    // Here secondHit is a switch as well: nonzero drops the side offset. The call starts the
    // movements itself but only appends to `animations`, so the leap has to be added after it and
    // the script run last.
    p.charge(animations, 0, p.skill.secondHit != 0 ? 0 : p.sideOffset());
    p.animateLeapBack(animations, false);
    p.animate(animations);
    // The later of the two times is when the blow falls in charge: 0.6 s both for an approach of
    // 0.6 with a hit at 0.4 and for the reverse.
    if (p.showHits)
        p.script(std::max(p.approach, p.hitTime)).then(p.hit(p.target)).run(Tag::TargetHits);
}

/// Lobs a number of volleys, each at the next target while there is one.
void SkillMode::skillMode_9(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    strikeForVolleys(p);
    Script effects = p.script(p.effectDelay).then(p.lob(p.target));
    // Bounded by both counts, which keeps the index in range: five volleys at three targets make
    // three lobs, one for each.
    for (std::size_t volley = 1; volley < std::min<std::size_t>(p.skill.firstHit, p.targets.size()); ++volley)
        effects.wait(p.interval).then(p.lob(p.targets[volley]));
    effects.run(Tag::Effects);
}

void SkillMode::skillMode_10(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    // Plays the ordinary attack whatever animation the record names, and adds no movement, effect
    // or hit.
    p.animate(p.script().play(Role::ANIM_ATTACK));
}
