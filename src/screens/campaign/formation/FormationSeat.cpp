/*
 * Stands a hero on one place of the ring and shows its state: fades, glow, burst, auras, hp and
 * the list of gained and lost abilities. An occupant and a weak pointer to the figure hold that
 * state; seat, vacate and swapHeroes change both, then showOccupancy brings touch, marker and glow
 * into line. Dragging moves the whole widget, while stepping aside moves just the hero and its
 * list within it. Afterwards settle returns the widget and the hero to their places, and
 * clearPropertyDelta returns the list.
 */
#include "screens/campaign/formation/FormationSeat.h"

#include "battleview/effects/Effect.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"
#include "screens/campaign/formation/UIPropertyDelta.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/widgets/Pieces.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Size kSeatSize(120, 200);
// Works out to (60, 40), the same point as the widget's anchor of 0.5 and 0.2, so the widget's
// position in the ring is where the hero's feet stand.
const Vec2 kFeet(kSeatSize.width * 0.5f, kSeatSize.height * 0.2f);
const Vec2 kOverhead(0, kSeatSize.height * 0.8f);

constexpr int kJoinBurst = 4;
constexpr int kEmptyGlow = 14;
constexpr std::array kLeaderEffects{1031, 1032};
constexpr std::array kFollowerEffects{1045, 1046};

// Tags are looked up on one node at a time, so a fade and a step can run together on the holder,
// while a new step replaces just the step before it.
enum ActionTag { StepTag = 100, FadeTag = 101 };
enum ChildTag { FrontAuraTag = 10000, BackAuraTag = 10001 };
constexpr int kFigureZ = 5;
constexpr float kStepSeconds = 0.1f;

} // namespace

MyParticleSystem* addParticles(Node* holder, int number)
{
    MyParticleSystem* particles = MyParticleSystem::create(number);
    return addAt(holder, particles ? particles : MyParticleSystem::create(), {0, 0});
}

void runTagged(Node* node, int tag, Action* action)
{
    node->stopActionsByTag(tag);
    node->runAction(action->withTag(tag));
}

// PT names count from 1 and UI names from 0: seat 0 takes PT_04_1 but UI_038_010_1_0. The order of
// the fields in the class matters, because glow_ is built on glowHolder_, and burst_, holder_ and
// changes_ on widget_.
FormationSeat::FormationSeat(const Panel& ring, int number)
    : number_(number), widget_(ring.find(fmt::format("PT_04_{}", number + 1))),
      picture_(ring.find(fmt::format("UI_038_010_1_{}", number))),
      emptyMarker_(ring.find(fmt::format("UI_038_002_{}", number))),
      glowHolder_(ring.find(fmt::format("PT_014_{}", number + 1))), glow_(addParticles(glowHolder_, kEmptyGlow)),
      burst_(addParticles(widget_, kJoinBurst)), holder_(addAt(widget_, Layout::create(), kFeet, kFigureZ)),
      changes_(addAt(widget_, UIPropertyDelta::create(), kOverhead, 10)), home_(widget_->getPosition()),
      homeZ_(widget_->getLocalZOrder())
{
    widget_->setTag(number);
    widget_->setContentSize(kSeatSize);
    widget_->setAnchorPoint({0.5f, 0.2f});
    holder_->setTouchEnabled(false);
    burst_->setPosition({kFeet.x, 0});
    burst_->setLocalZOrder(100);
    burst_->stopEmitting();
}

Role* FormationSeat::figure() const
{
    // The cast holds because figure_ is filled from Role::createWithRoleID alone. The result is
    // null for an empty seat or once the node is gone.
    return static_cast<Role*>(figure_.get());
}

void FormationSeat::reset(bool exists)
{
    // Must come before settle, which takes the widget's touch state from the occupant.
    occupant_.reset();
    open_ = false;
    figure_.reset();
    // Also removes auras and a figure that vacate left fading, neither of which figure_ points to.
    holder_->removeAllChildren();
    clearPropertyDelta();
    widget_->stopAllActions();
    widget_->setOpacity(255);
    settle();

    picture_->setVisible(exists);
    // A fade still running would go on to change the opacity set below.
    emptyMarker_->stopAllActions();
    emptyMarker_->setVisible(false);
    emptyMarker_->setOpacity(255);
    glowHolder_->setVisible(exists);
    if (exists)
        glow_->startSystem();
    else
        glow_->stopEmitting();
}

void FormationSeat::setOpen(bool open)
{
    open_ = open;
    setGrey(picture_, !open);
    emptyMarker_->setVisible(open);
}

void FormationSeat::tradePlaces(FormationSeat& other)
{
    const auto trade = [](Node* a, Node* b) {
        const Vec2 position = a->getPosition();
        a->setPosition(b->getPosition());
        b->setPosition(position);
    };
    // Occupants, figures and numbers stay with their seats. Without the new home_, the next settle
    // would send the widget back to its old place.
    std::swap(home_, other.home_);
    trade(widget_, other.widget_);
    trade(picture_, other.picture_);
    trade(emptyMarker_, other.emptyMarker_);
    trade(glowHolder_, other.glowHolder_);
}

void FormationSeat::seat(Occupant occupant, int heroId, bool withBurst)
{
    occupant_ = occupant;
    onJoinTeamMemberSpineShow(heroId, withBurst);
    showOccupancy();
    holder_->setOpacity(0);
    runTagged(holder_, FadeTag, act::fadeIn(2));
}

void FormationSeat::onJoinTeamMemberSpineShow(int heroId, bool withBurst)
{
    if (figure_)
        figure_->removeFromParent();
    figure_ = Role::createWithRoleID(heroId, GameConst::EActor::Hero);
    if (Role* role = figure()) {
        role->setCamp(ECamp::Player);
        role->setCascadeOpacity(true);
        holder_->addChild(role, kFigureZ);
    }
    if (withBurst) {
        burst_->startSystem();
        // The tagged action is a timer here: seating again within 2 seconds drops the old
        // countdown, which would otherwise cut the new burst short.
        runTagged(burst_, FadeTag,
                  act::sequence({act::delay(2), act::call([burst = burst_] { burst->stopEmitting(); })}));
    }
}

void FormationSeat::vacate()
{
    occupant_.reset();
    // The seat forgets the figure at once, though it remains a child of the holder for the half
    // second of its fade. A hero seated meanwhile gets a figure of its own.
    if (Node* leaving = std::exchange(figure_, {}))
        leaving->runAction(act::sequence({act::fadeOut(0.5f), act::removeSelf()}));
    showOccupancy();
}

void FormationSeat::swapHeroes(FormationSeat& other)
{
    std::swap(occupant_, other.occupant_);
    std::swap(figure_, other.figure_);
    for (const FormationSeat* seat : {this, &other}) {
        seat->holder_->addChild(seat->figure_.get(), kFigureZ);
        // The fade-in begun by seat may still be running and would overwrite the opacity set next.
        seat->holder_->stopActionsByTag(FadeTag);
        seat->holder_->setOpacity(255);
        seat->play(Role::ANIM_IDLE);
        seat->showOccupancy();
    }
}

void FormationSeat::showOccupancy() const
{
    widget_->setTouchEnabled(occupant_.has_value());
    // The marker is faded, not hidden, so setOpen must have made it visible for the fade back to
    // be seen.
    runTagged(emptyMarker_, FadeTag, occupant_ ? act::fadeOut(1) : act::fadeIn(1));
    if (occupant_)
        glow_->stopEmitting();
    else
        glow_->startSystem();
}

void FormationSeat::play(std::string_view animation, bool loop) const
{
    if (Role* role = figure())
        role->playAnim(Role::BodyTrack, animation, loop);
}

void FormationSeat::updateHeroHP(const UIFormationHeroData& hero, bool shown) const
{
    Role* role = figure();
    if (!role)
        return;
    role->showHpBar(shown, false, false, false, shown);
    // A maximum of 0 or less is raised to 1, so the bars always have a positive scale.
    role->setHp(hero.crusadeHp, std::max(hero.maxHp, 1));
    role->setSP(hero.crusadeMp, std::max(hero.maxSp, 1));
}

void FormationSeat::showLeaderAura(bool on) const
{
    if (!open_)
        return;
    const auto& effectIds = number_ == kLeaderSeat ? kLeaderEffects : kFollowerEffects;
    for (const int tag : {FrontAuraTag, BackAuraTag}) {
        // Done even when the aura is being switched off, and keeps repeated calls from stacking
        // effects.
        holder_->removeChildByTag(tag);
        // The tag doubles as an index: on the leader's seat 10000 gives effect 1031 at depth 10
        // and 10001 gives 1032 at depth 0, in front of and behind the figure at depth 5.
        if (Effect* effect = on ? Effect::createWithEffectID(effectIds[tag - FrontAuraTag]) : nullptr) {
            effect->setCascadeOpacity(true);
            holder_->addChild(effect, tag == FrontAuraTag ? 10 : 0, tag);
            effect->runAction(act::sequence({act::delay(3), act::fadeOut(0.4f), act::removeSelf()}));
        }
    }
}

void FormationSeat::setPropertyDelta(const std::vector<Buff_Ability>& changes, bool animate) const
{
    clearPropertyDelta();
    for (const Buff_Ability& change : changes) {
        // An ability both gained and lost cancels out and neither entry is shown, as when an
        // aura's giver is replaced by a hero with an equal aura.
        Buff_Ability opposite = change;
        opposite.gained = !change.gained;
        if (std::ranges::find(changes, opposite) == changes.end())
            changes_->addBuff(change);
    }
    if (animate)
        changes_->playEnterAnimation();
}

void FormationSeat::clearPropertyDelta() const
{
    changes_->clearAllBuff();
    // A step still running would pull the list away from the position set next.
    changes_->stopActionsByTag(StepTag);
    changes_->setPosition(kOverhead);
}

void FormationSeat::playPropertyDeltaExit() const
{
    changes_->playExitAnimation();
}

void FormationSeat::carryTo(Vec2 point) const
{
    widget_->setLocalZOrder(100);
    widget_->setPosition(point);
}

void FormationSeat::stepAsideTo(Vec2 point) const
{
    // Both points are in the ring's space and the holder is in the widget's, so their difference
    // is added. From a home of (300, 100) to (420, 100), the feet go from (60, 40) to (180, 40).
    // The widget stays, and with it the area that takes touches.
    const Vec2 feet = kFeet + point - home_;
    runTagged(holder_, StepTag, act::moveTo(kStepSeconds, feet));
    runTagged(changes_, StepTag, act::moveTo(kStepSeconds, feet + Vec2(-kFeet.x, kOverhead.y)));
}

void FormationSeat::stepBack() const
{
    runTagged(holder_, StepTag, act::moveTo(kStepSeconds, kFeet));
    runTagged(changes_, StepTag, act::moveTo(kStepSeconds, kOverhead));
}

void FormationSeat::settle() const
{
    widget_->setPosition(home_);
    widget_->setLocalZOrder(homeZ_);
    widget_->setTouchEnabled(occupant_.has_value());
    holder_->stopActionsByTag(StepTag);
    holder_->setPosition(kFeet);
}
