// Role: its making, its skeletons, its place and its state.

#include "battleview/units/Role.h"

#include "battle/units/BattleUnitProtocol.h"
#include "battleview/Field.h"
#include "battleview/LevelPort.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/BuffLooks.h"
#include "battleview/units/HpBar.h"
#include "battleview/units/RoleShadow.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "ui/core/SceneLayer.h"
#include "ui/resources/MyPicManager.h"

using namespace engine;

namespace {

/// Reserves wait off the screen.
constexpr float kPlayerReserveX = -200;
constexpr float kEnemyReserveX = 840;

// The shade sits one step under the raised unit, so it covers whatever in the same layer has a
// z-order below 1139 and leaves the unit itself undimmed.
constexpr int kRaisedZ = 1140;
constexpr int kShadeZ = 1139;
constexpr int kShadeTag = 1;
constexpr Color kShade{0, 0, 0, 170};

// A mix holds for one direction only, from the first animation to the second. Skills blend with
// idle both ways, while attacks have an entry for going to idle but none for coming from it.
void setMixes(CustomSpAnim& skeleton)
{
    constexpr float kSlow = 0.2f;
    constexpr float kQuick = 0.1f;
    for (const auto attack : {Role::ANIM_ATTACK, Role::ANIM_ATTACK1, Role::ANIM_ATTACK2, Role::ANIM_ATTACK3}) {
        skeleton.setMix(attack, Role::ANIM_IDLE, kSlow);
        skeleton.setMix(attack, Role::ANIM_JUMP, kSlow);
        skeleton.setMix(Role::ANIM_MOVE, attack, kSlow);
        skeleton.setMix(Role::ANIM_JUMP, attack, kQuick);
    }
    for (const auto skill : {Role::ANIM_SKILL_1, Role::ANIM_SKILL_2, Role::ANIM_SKILL_3, Role::ANIM_SKILL_4}) {
        skeleton.setMix(skill, Role::ANIM_IDLE, kSlow);
        skeleton.setMix(Role::ANIM_IDLE, skill, kSlow);
    }
    skeleton.setMix(Role::ANIM_MOVE, Role::ANIM_IDLE, kSlow);
    skeleton.setMix(Role::ANIM_JUMP, Role::ANIM_JUMPOUT, kSlow);
    skeleton.setMix(Role::ANIM_JUMPOUT, Role::ANIM_IDLE, kSlow);
    skeleton.setMix(Role::ANIM_JUMP, Role::ANIM_IDLE, kQuick);
    skeleton.setMix(Role::ANIM_IDLE, Role::ANIM_JUMP, kQuick);
    skeleton.setMix(Role::ANIM_IDLE, Role::ANIM_MOVE, kQuick);
}

/// A record that names no skin means the skeleton's own.
void wear(CustomSpAnim* skeleton, const std::string& skin)
{
    if (skeleton)
        skeleton->setSkin(skin.empty() ? "default" : skin);
}

// Adding and removing a look both ask this, so an end is passed on under the same condition as its
// beginning. A buff without a record counts as not shown.
bool showsOnUnit(int buffId)
{
    constexpr int kShownOnUnit = 1;
    const auto* buff = TABLES::BuffData::find(buffId);
    return buff && buff->visualMode == kShownOnUnit;
}

} // namespace

// ---- Making.

Role::Role() = default;
Role::~Role() = default;

Role* Role::createWithRoleID(int id, GameConst::EActor kind)
{
    // The role goes to keepForFrame() before it is initialized, so the failing path can return
    // null without deleting anything itself.
    Role* role = keepForFrame(new Role());
    return role->initialize(id, kind) ? role : nullptr;
}

bool Role::initialize(int id, GameConst::EActor kind)
{
    if (id == 0)
        return false;
    // The id and kind come first because the record getters used from here on look the unit up by
    // them.
    id_ = id;
    kind_ = kind;
    setScale(getRoleDataScale());
    setCascadeColor(true);
    setCascadeOpacity(true);

    mainSkeleton_ = addSkeleton(false);
    // Only a unit whose record names a transformed form gets a second skeleton; for others the
    // handle stays null, which the methods below check for.
    if (getRoldeDataTransID() != 0)
        transformSkeleton_ = addSkeleton(true);
    addFallbackMarker();
    // This has to follow the main skeleton, since the bar is placed at the height of that
    // skeleton's top bone.
    addHpBar();
    addChild(SpriteShadow::create(this), ShadowZ);
    scheduleUpdate();
    return true;
}

CustomSpAnim* Role::addSkeleton(bool transformed)
{
    auto* skeleton =
        CustomSpAnim::createWithName(getRoleDataFileName(transformed), CustomSpAnim::EReplacement::ErrorRole);
    if (!skeleton)
        return nullptr;
    wear(skeleton, getRoleDataSkinName(transformed));
    skeleton->setAnimation(BodyTrack, ANIM_IDLE, true);
    skeleton->setDrawSilhouette(false);
    skeleton->setVisible(!transformed);
    // A step of no time applies the first idle frame, so that bone positions can be read right
    // away, as addHpBar() does through getRoleHeight().
    skeleton->update(0);
    setMixes(*skeleton);
    addChild(skeleton, SkeletonZ);
    return skeleton;
}

void Role::addFallbackMarker()
{
    const auto isFallback = [](const CustomSpAnim* skeleton) { return skeleton && skeleton->isUsingFallback(); };
    // One marker serves both skeletons, and a missing skeleton does not count as a fallback.
    if (!isFallback(mainSkeleton_) && !isFallback(transformSkeleton_))
        return;
    ImageView* marker = ImageView::create();
    manager::MyPicManager::loadToImageView(marker, "UI_002_040.pkm");
    marker->setPosition({0, 50});
    addChild(marker, BubbleZ);
    fallbackMarker_ = marker;
}

void Role::addHpBar()
{
    hpBar_ = HpBar::createWithParam(id_, kind_, 1);
    if (!hpBar_)
        return;
    hpBar_->setPosition({0, getRoleHeight()});
    showHpBar(false, false, false, false, false);
    addChild(hpBar_, BarZ, BarTag);
}

void Role::setUnit(BattleUnitProtocol* unit)
{
    unit_ = unit;
    // The weak pointer lets getUnit() answer null once the fighter is gone, without this view
    // keeping it alive. Passing null empties both members.
    unitLife_ = unit ? unit->lifetime() : std::weak_ptr<const void>();
}

void Role::update(float seconds)
{
    updateRoleZOrder();
    // The countdown runs only while it is above zero and may end slightly below: 0.01 left and a
    // frame of 0.016 gives -0.006, which isBeingDisplaced() takes as over.
    if (isBeingDisplaced())
        displacementCooldown_ -= seconds;
    // The counter is -1 before the unit has entered, so the line that greets the player waits for
    // both the entry and the unit's coming inside the right edge.
    if (getPositionX() < field::kWidth && talkCounter_ == 0)
        performGameTalk(EGameTalkKind::OnScreen);
}

// ---- Its place.

void Role::setCamp(ECamp camp)
{
    // Turning negates the current scale instead of setting a fixed sign, so a second call for the
    // player's camp would turn the unit back.
    if (camp == ECamp::Player)
        turnAround();
    camp_ = camp;
}

void Role::turnAround()
{
    setScaleX(-getScaleX());
    // These children inherit the unit's mirroring, so negating their own scale and x as well
    // cancels it. Bar and bubble are found by tag and may be absent; one added after the turn is
    // not corrected here.
    for (Node* upright : {getChildByTag(BarTag), getChildByTag(BubbleTag), fallbackMarker_.get()}) {
        if (!upright)
            continue;
        upright->setScaleX(-upright->getScaleX());
        upright->setPositionX(-upright->getPositionX());
    }
}

void Role::setOrganizePos(ELineupPos position)
{
    organizePos_ = position;
    if (position == ELineupPos::Leader && hpBar_)
        hpBar_->setLeader();
}

// An unknown formation leaves both the place and the point as they were. Otherwise the place is
// recorded first, and LineupSwitch reads it straight afterwards to choose between doRest() and
// doBattle().
void Role::setIdlePos(int battlePosId, ELineupPos position)
{
    const auto* formation = TABLES::BattlePos::find(battlePosId);
    if (!formation)
        return;
    const auto pointOf = [formation](ELineupPos place) {
        return field::pointOf(formation->places[static_cast<std::size_t>(place)]);
    };

    lineupPos_ = position;
    if (position >= ELineupPos::Leader && position <= ELineupPos::Member3) {
        idlePos_ = pointOf(position);
    } else if (camp_ == ECamp::Player || camp_ == ECamp::Enemy) {
        // A reserve takes only its height from the formation: the first waits level with Member3,
        // others level with Member2. An enemy in Reserve1 thus gets x 840 and Member3's y. A unit
        // of neither camp keeps its old point.
        idlePos_.x = camp_ == ECamp::Player ? kPlayerReserveX : kEnemyReserveX;
        idlePos_.y = pointOf(position == ELineupPos::Reserve1 ? ELineupPos::Member3 : ELineupPos::Member2).y;
    }
}

void Role::doRest()
{
    // Resting is only a flag here; the unit is neither hidden nor moved.
    if (!isDead())
        resting_ = true;
}

void Role::doBattle()
{
    // The dead are passed over so that a turn of the line-up does not make a fallen unit visible
    // again.
    if (isDead())
        return;
    setVisible(true);
    resting_ = false;
}

int Role::getRoleHeight() const
{
    return mainSkeleton_ ? static_cast<int>(mainSkeleton_->getBonePosition(BONE_TOP, true).y) : 0;
}

Vec2 Role::getBonePosition(std::string_view bone, bool local) const
{
    const CustomSpAnim* skeleton = getSpineAnim();
    Vec2 offset = skeleton ? skeleton->getBonePosition(bone) : Vec2(0);
    // The skeleton knows nothing of its parent's mirroring, so the offset is flipped by hand. With
    // a bone at (30, 80), a player's unit at (200, 150) gives (170, 230) and an enemy there (230,
    // 230). Without a skeleton the result is the unit's own point.
    if (camp_ == ECamp::Player)
        offset.x = -offset.x;
    return local ? offset : getPosition() + offset;
}

void Role::updateRoleZOrder()
{
    // Depth follows the point on the ground, so a unit lifted into the air keeps its order among
    // the others. A raised unit is left alone, or the next update() would drop it behind the
    // shade.
    if (!raised_)
        setLocalZOrder(field::depthAt(getRolePosition().y));
}

void Role::raiseToForeground()
{
    raised_ = true;
    setLocalZOrder(kRaisedZ);
    // The shade becomes a child of the unit's parent, not of the unit, and its tag is how
    // reverseRaiseToForeground() finds it again. Each raise adds one shade and each reverse takes
    // one away by tag, so calls should come in pairs.
    if (Node* layer = getParent())
        layer->addChild(ColorLayer::create(kShade, {field::kWidth, field::kHeight}), kShadeZ, kShadeTag);
}

void Role::reverseRaiseToForeground()
{
    raised_ = false;
    setLocalZOrder(field::depthAt(getPositionY()));
    if (Node* layer = getParent())
        layer->removeChildByTag(kShadeTag);
}

CustomSpAnim* Role::getDummySwitch(ECamp camp)
{
    const Scene* scene = director().runningScene();
    const bool isOpening = scene && scene->getTag() == static_cast<int>(SceneTag::OpeningBattle);
    // The opening battle has a single wheel whatever the camp; elsewhere each camp is asked for
    // its own.
    return isOpening ? LevelPort::current().openingWheel() : LevelPort::current().wheelOf(camp);
}

// ---- Skeletons.

CustomSpAnim* Role::getSpineAnim(ERoleSpine which) const
{
    // Active follows the flag kept by setTrans(), not which skeleton is visible. The result is
    // null when the unit lacks the skeleton asked for.
    const bool transformed = which == ERoleSpine::Active ? showingTransform_ : which == ERoleSpine::Transform;
    return transformed ? transformSkeleton_ : mainSkeleton_;
}

void Role::forEachSkeleton(const std::function<void(CustomSpAnim&)>& act) const
{
    for (CustomSpAnim* skeleton : {mainSkeleton_.get(), transformSkeleton_.get()})
        if (skeleton)
            act(*skeleton);
}

void Role::playAnim(int track, std::string_view name, bool loop)
{
    CustomSpAnim* skeleton = getSpineAnim();
    if (!skeleton || name.empty())
        return;
    // The setup pose comes first so that bones and attachments the new animation does not key are
    // not left as the last one had them.
    skeleton->setToSetupPose();
    if (name == ANIM_CLEARTRACK)
        skeleton->clearTrack(track);
    else
        skeleton->setAnimation(track, name, loop);
}

void Role::addAnim(int track, std::string_view name, bool loop, float delay)
{
    // The clear name is refused because it is no animation and cannot be queued; only playAnim()
    // gives it a meaning.
    if (CustomSpAnim* skeleton = getSpineAnim(); skeleton && !name.empty() && name != ANIM_CLEARTRACK)
        skeleton->addAnimation(track, name, loop, delay);
}

void Role::transSpine(bool toTransform)
{
    // With only one skeleton nothing changes, as hiding it would leave no figure to see.
    if (!mainSkeleton_ || !transformSkeleton_)
        return;
    mainSkeleton_->setVisible(!toTransform);
    transformSkeleton_->setVisible(toTransform);
}

void Role::doTrans()
{
    // Visibility and flag are separate: transSpine() swaps what is seen, setTrans() decides which
    // skeleton later animations and bone lookups go to.
    transSpine(true);
    setTrans(true);
}

void Role::setRoleSkin(std::string_view skin)
{
    forEachSkeleton([skin](CustomSpAnim& skeleton) { skeleton.setSkin(skin); });
}

void Role::setDefaultSkin()
{
    wear(mainSkeleton_, getRoleDataSkinName(false));
    wear(transformSkeleton_, getRoleDataSkinName(true));
}

void Role::setRoleGLProgram(Program* program)
{
    forEachSkeleton([program](CustomSpAnim& skeleton) { skeleton.setProgram(program); });
}

void Role::setRoleBuffFreeze(bool frozen)
{
    forEachSkeleton([frozen](CustomSpAnim& skeleton) { skeleton.setAnimFreeze(frozen); });
}

void Role::setRoleAnimStop(bool stopped)
{
    // Resuming sets the normal speed of 1, not whatever speed the skeleton had before the stop.
    forEachSkeleton([stopped](CustomSpAnim& skeleton) { skeleton.setTimeScale(stopped ? 0 : 1); });
}

// ---- Actions.

void Role::changeState(State state)
{
    if (!isDead())
        state_ = state;
}

bool Role::isSuperSkill(int skillId, bool transformed) const
{
    return skillId == getRoleDataSkillID(ERoleSkill::Super, transformed) ||
           skillId == getRoleDataSkillID(ERoleSkill::LeaderSuper, transformed);
}

void Role::runRoleAction(Action* sequence, RoleActionTag tag, int skillId)
{
    if (!sequence)
        return;
    // Each hook goes through changeState() when it runs, so a sequence that ends after the unit
    // has died cannot put it back to Idle.
    const auto become = [this](State state) { return [this, state] { changeState(state); }; };
    switch (tag) {
    case RoleActionTag::Attack:
        // Whether the attack counts as super is settled now, from the form shown at this call, not
        // when the sequence starts.
        sequence->withHooks(become(isSuperSkill(skillId, showingTransform_) ? State::Super : State::Attacking),
                            become(State::Idle));
        break;
    case RoleActionTag::Hit: sequence->withHooks(become(State::Hit), become(State::Idle)); break;
    // Death, Win and Leave have no closing hook, so the unit stays out of action when their
    // sequence is over.
    case RoleActionTag::Death: sequence->withHooks(become(State::Dead), {}); break;
    case RoleActionTag::NextPhase: sequence->withHooks({}, become(State::Idle)); break;
    case RoleActionTag::Win: sequence->withHooks(become(State::Winning), {}); break;
    case RoleActionTag::Enter: sequence->withHooks(become(State::Entering), become(State::Idle)); break;
    case RoleActionTag::Leave: sequence->withHooks(become(State::Leaving), {}); break;
    default: break;
    }
    runAction(sequence->withTag(static_cast<int>(tag)));
}

bool Role::preparePerformAttack(int skillId)
{
    if (state_ == State::Super || isOutOfAction())
        return false;
    // An ordinary attack gives way only to a super skill. A pending transformation counts as done,
    // so the transformed form's super is recognized before the skeletons are swapped.
    if (state_ == State::Attacking && !isSuperSkill(skillId, showingTransform_ || transformPending_))
        return false;
    // This stops the tags from None to Hit, 0 to 10; those from Death on are left running.
    for (int tag = 0; tag <= static_cast<int>(RoleActionTag::Hit); ++tag)
        stopActionsByTag(tag);
    return true;
}

bool Role::preparePerformHitAnim()
{
    // A unit that is attacking does not flinch, while one already flinching starts over.
    if (state_ != State::Idle && state_ != State::Hit)
        return false;
    stopActionsByTag(static_cast<int>(RoleActionTag::Hit));
    return true;
}

bool Role::stopForGood()
{
    // The state changes only when the performance's sequence starts, through runRoleAction(); from
    // then on this refuses, so a dead unit cannot go on to win or leave.
    if (isOutOfAction())
        return false;
    stopAllActions();
    return true;
}

void Role::stopPerform()
{
    stopAllActions();
    setScale(getFinalScale());
}

// ---- Buff looks.

void Role::addBuff(RoleBuff* buff)
{
    if (buff)
        buffs_.emplace_back(buff);
}

RoleBuff* Role::getBuff(int buffId) const
{
    const auto found = std::ranges::find(buffs_, buffId, [](const RoleBuff* buff) { return buff->getBuffID(); });
    return found != buffs_.end() ? found->get() : nullptr;
}

void Role::removeBuff(int buffId)
{
    const Handle<RoleBuff> buff = getBuff(buffId);
    // An unknown id gives a null handle, which matches nothing because addBuff() lets no null in.
    // If two looks share an id, only the older one goes.
    std::erase(buffs_, buff);
}

void Role::PerformAddBuff(int buffId)
{
    if (showsOnUnit(buffId))
        LevelPort::current().beginUnitBuff(buffId, *this);
}

void Role::PerformRemoveBuff(int buffId)
{
    if (showsOnUnit(buffId))
        LevelPort::current().endUnitBuff(buffId, *this);
}
