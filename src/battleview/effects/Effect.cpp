/*
 * Builds effects from table records, and pauses, moves and removes them. The general factory picks
 * a creator by the record's kind and schedules updates once an effect exists. Kinds of a single
 * node hand that node to a shared routine for scale, mirroring, tint and sound, then queue their
 * own removal unless the record loops. Bundles make their children through the same general
 * factory and go when none is left.
 */
#include "battleview/effects/Effect.h"

#include "battleview/Field.h"
#include "battleview/effects/EffectKinds.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "battleview/units/RoleActions.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "ui/resources/AudioManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

enum EffectKind { kSkeleton = 1, kFrames = 2, kParticles = 3, kCombined = 4 };

constexpr int kDefaultFramesPerSecond = 15;
constexpr float kParticleGraceSeconds = 1;
constexpr Color kPausedParticles{100, 100, 100};

// The kind is checked again here because a kind's own creator can be called directly, with an id
// that belongs to another kind.
const TABLES::TEffectDataType* recordOf(int id, EffectKind kind)
{
    const auto* record = TABLES::EffectData::find(id);
    return record && record->kind == kind ? record : nullptr;
}

template <class Kind>
Kind* create(int id)
{
    Kind* effect = make<Kind>();
    return effect->initialize(id) ? effect : nullptr;
}

void removeEffectAfter(Node& content, Action* playing)
{
    content.runAction(act::sequence({playing, RemoveEffect::create(true)}));
}

/// Up to the first picture that is missing.
std::vector<SpriteFrame> framesOf(const TABLES::TEffectDataType& record)
{
    std::vector<SpriteFrame> frames;
    // Pictures are numbered from 1. With a count of 3 and the second picture missing, only the
    // first is kept, even if the third exists.
    for (int number = 1; number <= record.frameCount; ++number) {
        SpriteFrame frame = SpriteFrame::fromFile(fmt::format("{}_{}.pkm", record.resource.view(), number));
        if (!frame)
            break;
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace

// ---- Every effect.

Effect::Effect()
{
    setCascadeColor(true);
    setCascadeOpacity(true);
}

Effect* Effect::createWithEffectID(int id)
{
    const auto* record = TABLES::EffectData::find(id);
    Effect* effect = nullptr;
    // An unknown id counts as kind 0, which no case takes, so the result stays null.
    switch (record ? record->kind : 0) {
    case kSkeleton: effect = SpineEffect::createWithEffectID(id); break;
    case kFrames: effect = FrameSeqEffect::createWithEffectID(id); break;
    case kParticles: effect = ParticleEffect::createWithEffectID(id); break;
    case kCombined: effect = CombineEffect::createWithEffectID(id); break;
    }
    // The kinds' own creators do not schedule updates. An effect made directly through one of them
    // has no automatic depth or bone following until someone does, and a bundle does not notice
    // that it is empty.
    if (effect)
        effect->initialize();
    return effect;
}

void Effect::setAutoZ(bool on, int floor)
{
    autoZ_ = on;
    zFloor_ = floor;
}

void Effect::update(float)
{
    // Example: at y 400 with a ground distance of 100, the effect sorts as if it stood at 300,
    // which is depth 836. A floor of 900 would win over that.
    if (autoZ_)
        setLocalZOrder(std::max(zFloor_, field::depthAt(getPositionY() - static_cast<float>(zOffset_))));
    if (!followBone_.empty())
        followBone();
}

void Effect::followBone()
{
    // The parent is looked up on every update, so the effect may be attached after the bone is
    // set. Without a unit, skeleton or bone it stays as it was.
    const auto* unit = dynamic_cast<Role*>(getParent());
    const CustomSpAnim* skeleton = unit ? unit->getSpineAnim() : nullptr;
    const PosedBone* bone = skeleton ? skeleton->findBone(followBone_) : nullptr;
    if (!bone)
        return;
    setPosition(bone->position());
    // Bone and node turn in opposite senses: 30 degrees on the bone become -30 here. The scale
    // below replaces the effect's own on each update, while the record's scale survives because it
    // sits on the content node.
    setRotation(-bone->rotation);
    setScaleX(bone->scale.x);
    setScaleY(bone->scale.y);
}

// ---- Effects of one node.

void SingleEffect::show(Node* content, const TABLES::TEffectDataType& record)
{
    content_ = content;
    addChild(content);
    if (record.scale != 0)
        content->setScale(field::thousandths(record.scale));
    // Must follow setScale, which sets both axes and would undo the flip. Negating keeps the size:
    // 1.5 becomes -1.5.
    if (record.mirrored)
        content->setScaleX(-content->getScaleX());
    if (record.tinted) {
        // Remembered because pausing overwrites the node's colour. Content without a tint goes
        // back to the default Color on resuming.
        restoreColor_ = {record.tint.red, record.tint.green, record.tint.blue};
        content->setColor(restoreColor_);
    }
    if (const std::string_view sound = field::textOf(record.sound); !sound.empty())
        AudioManager::getInstance()->playEff(sound);
}

void SingleEffect::pauseWithColor(Color color)
{
    if (std::exchange(held_, true))
        return;
    content_->setColor(color);
    hold(true);
}

void SingleEffect::resumeWithColor(Color)
{
    if (!std::exchange(held_, false))
        return;
    content_->setColor(restoreColor_);
    hold(false);
}

void SingleEffect::hold(bool held)
{
    held ? pause() : resume();
}

SpineEffect* SpineEffect::createWithEffectID(int id)
{
    return create<SpineEffect>(id);
}

bool SpineEffect::initialize(int id)
{
    const auto* record = recordOf(id, kSkeleton);
    skeleton_ = record ? CustomSpAnim::createWithName(record->resource) : nullptr;
    if (!skeleton_)
        return false;
    show(skeleton_, *record);

    const float duration = getDuration(record->animation);
    if (!record->loop)
        removeEffectAfter(*skeleton_, act::delay(duration));
    skeleton_->setAnimation(0, record->animation, record->loop);
    // Takes up the first pose now, so that the effect is never drawn in its setup pose.
    skeleton_->setToSetupPose();
    // The draw needs a range above 0, hence the test. An animation of 1.2 seconds is advanced by 0
    // to 1199 ms.
    if (const int milliseconds = static_cast<int>(duration * 1000); record->randomStart && milliseconds > 0)
        skeleton_->update(field::thousandths(engine::random().below(milliseconds)));
    return true;
}

float SpineEffect::getDuration(std::string_view animation) const
{
    return skeleton_ ? skeleton_->getDuration(animation) : 0;
}

void SpineEffect::stopSystem()
{
    skeleton_->stopAllAttachParticle();
}

void SpineEffect::setStopEvent(bool stopped)
{
    skeleton_->setStopEvent(stopped);
}

void SpineEffect::hold(bool held)
{
    // The animation runs on the child skeleton, so pausing the effect node is not enough. Resuming
    // sets the speed to 1; any other speed from before the pause is lost.
    skeleton_->setTimeScale(held ? 0 : 1);
    SingleEffect::hold(held);
}

FrameSeqEffect* FrameSeqEffect::createWithEffectID(int id)
{
    return create<FrameSeqEffect>(id);
}

bool FrameSeqEffect::initialize(int id)
{
    const auto* record = recordOf(id, kFrames);
    const std::vector<SpriteFrame> frames = record ? framesOf(*record) : std::vector<SpriteFrame>();
    if (frames.empty())
        return false;
    Sprite* picture = Sprite::createWithFrame(frames.front());
    // The record gives the anchor in hundredths: 50 and 0 mean the middle of the lower edge.
    picture->setAnchorPoint(Vec2(record->anchorX, record->anchorY) / 100.0f);
    show(picture, *record);

    // The record's count decides, not the number of pictures found. If only the first of three
    // exists, an effect that does not loop still plays that one frame and then removes itself.
    if (record->frameCount > 1) {
        // A rate of 0 means none was given; without the default it would end up as a divisor
        // below.
        const int rate = record->framesPerSecond ? record->framesPerSecond : kDefaultFramesPerSecond;
        Action* playing = act::animate(frames, 1.0f / static_cast<float>(rate));
        if (record->loop)
            picture->runAction(act::forever(playing));
        else
            removeEffectAfter(*picture, playing);
    }
    return true;
}

ParticleEffect* ParticleEffect::createWithEffectID(int id)
{
    return create<ParticleEffect>(id);
}

bool ParticleEffect::initialize(int id)
{
    const auto* record = recordOf(id, kParticles);
    particles_ = record ? ParticleSystem::create(record->resource.str() + ".plist") : nullptr;
    if (!particles_)
        return false;
    show(particles_, *record);

    if (!record->loop) {
        const ParticleRecipe& recipe = particles_->recipe();
        // The last particle may be born at the very end and live longest. A duration of 2 seconds
        // and a life of 1 give or take 0.5 make 3.5, and the grace second brings removal to 4.5.
        const float lastOneGone = recipe.duration + recipe.life.value + recipe.life.variance;
        removeEffectAfter(*particles_, act::delay(lastOneGone + kParticleGraceSeconds));
    }
    return true;
}

void ParticleEffect::pauseWithColor(Color)
{
    SingleEffect::pauseWithColor(kPausedParticles);
}

void ParticleEffect::skipBurst()
{
    particles_->skipBurst();
}

void ParticleEffect::stopSystem()
{
    particles_->stopEmitting();
}

void ParticleEffect::hold(bool held)
{
    // The base version is not called: only the particle system stops, while the effect node goes
    // on updating its depth and its place on a bone.
    held ? particles_->pause() : particles_->resume();
}

// ---- Bundles.

CombineEffect* CombineEffect::createWithEffectID(int id)
{
    return create<CombineEffect>(id);
}

bool CombineEffect::initialize(int id)
{
    // A bundle that contains itself, however indirectly, is refused at the second meeting.
    static std::vector<int> beingBuilt;
    const auto* record = recordOf(id, kCombined);
    if (!record || std::ranges::count(beingBuilt, id) > 0)
        return false;

    // An id is listed only while its own children are made. The same bundle may thus appear twice
    // side by side; only nesting inside itself is refused.
    beingBuilt.push_back(id);
    for (const int childId : record->numbers)
        addChild(Effect::createWithEffectID(childId));
    beingBuilt.pop_back();
    return true;
}

void CombineEffect::pauseWithColor(Color color)
{
    for (Node* child : getChildren())
        if (auto* effect = dynamic_cast<Effect*>(child))
            effect->pauseWithColor(color);
}

void CombineEffect::resumeWithColor(Color color)
{
    for (Node* child : getChildren())
        if (auto* effect = dynamic_cast<Effect*>(child))
            effect->resumeWithColor(color);
}

void CombineEffect::update(float seconds)
{
    Effect::update(seconds);
    // Also ends a bundle that never got a child, at its first update.
    if (getChildren().empty())
        runAction(act::removeSelf());
}
