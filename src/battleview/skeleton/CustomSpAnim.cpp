/*
 * Builds skeleton nodes from files or ready data, turns the events in their animations into
 * effects and sounds, and keeps attached nodes on their bones. An event passes through
 * EVENT_DISPATCH to its handler; an effect then goes to addFx, which places it and, if it follows
 * its bone, lists it for update to move. Attached nodes are children of the body's parent, not of
 * this node, so visibility and removal have to be passed on to them by hand.
 */
#include "battleview/skeleton/CustomSpAnim.h"

#include "battleview/effects/EffectKinds.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/resources/AudioManager.h"

#include <algorithm>
#include <charconv>

using namespace engine;

namespace {

constexpr float kDismissSeconds = 1;
constexpr int kFollowsItsBone = 1; // of an effect record's `loop`

/// The fields of an event's text; none unless there are so many and the event's number is 0 or 1.
std::vector<std::string_view> fieldsOf(const SkeletonEvent& event, std::size_t count)
{
    std::vector<std::string_view> fields;
    const std::string_view text = event.stringValue;
    // "a|b" gives two fields, an empty text one empty field, and a closing bar an empty last
    // field. The views point into the event's text and are valid only as long as it is.
    for (std::size_t begin = 0; begin <= text.size(); begin += fields.back().size() + 1)
        fields.push_back(text.substr(begin, text.find('|', begin) - begin));
    if (fields.size() != count || (event.intValue != 0 && event.intValue != 1))
        fields.clear();
    return fields;
}

void stopIfParticles(Node* node)
{
    if (auto* particles = dynamic_cast<ParticleEffect*>(node))
        particles->stopSystem();
}

/// Effects fade out, unless the frame is already being cleared away.
void dismiss(Node* node)
{
    if (!node->getParent())
        return;
    if (!dynamic_cast<Effect*>(node) || framePool::isDraining())
        return node->removeFromParent();
    // Emission stops first, so that no new particles appear during the second of fading.
    stopIfParticles(node);
    node->runAction(act::sequence({act::fadeOut(kDismissSeconds), act::removeSelf()}));
}

} // namespace

CustomSpAnim::Source CustomSpAnim::load(std::string_view skeletonFile, std::string_view atlasFile, float scale,
                                        EReplacement replacement)
{
    if (files::exists(skeletonFile) && files::exists(atlasFile))
        if (spAtlasHolder* holder = AtlasCache::getInstance()->load(skeletonFile, atlasFile, scale))
            return {holder->data, holder};
    if (replacement != EReplacement::ErrorRole && replacement != EReplacement::Empty)
        return {};

    const std::string name(replacement == EReplacement::ErrorRole ? ERROR_ROLE : ERROR_EMPTYSP);
    // Asking with None ends the recursion after one step: if the fallback cannot be loaded either,
    // the source comes back without data.
    Source fallback = load(name + ".json", name + ".atlas", scale, EReplacement::None);
    fallback.isFallback = true;
    return fallback;
}

CustomSpAnim* CustomSpAnim::createWithFile(std::string_view skeletonFile, std::string_view atlasFile, float scale,
                                           EReplacement replacement)
{
    Source source = load(skeletonFile, atlasFile, scale, replacement);
    return source ? keepForFrame(new CustomSpAnim(std::move(source))) : nullptr;
}

CustomSpAnim* CustomSpAnim::createWithName(std::string_view name, EReplacement replacement)
{
    return createWithFile(std::string(name) + ".json", std::string(name) + ".atlas", 1, replacement);
}

CustomSpAnim* CustomSpAnim::createWithFile(std::string_view skeletonFile, const Atlas& atlas, float scale)
{
    const auto data = SkeletonData::load(skeletonFile, atlas, scale);
    // Only data that loaded is cached; after a failure createWithData turns the null into a null
    // node.
    if (data)
        SkeletonDataCache::getInstance()->addCache(data, std::string(skeletonFile));
    return createWithData(data);
}

CustomSpAnim* CustomSpAnim::createWithData(std::shared_ptr<const SkeletonData> data)
{
    return data ? keepForFrame(new CustomSpAnim({std::move(data), nullptr})) : nullptr;
}

CustomSpAnim::CustomSpAnim(Source source)
    : SkeletonNode(std::move(source.data)), holder_(std::move(source.holder)), usingFallback_(source.isFallback)
{
    onEvent = [this](int track, const SkeletonEvent& event) { EVENT_DISPATCH(track, event); };
}

CustomSpAnim::~CustomSpAnim()
{
    // These nodes hang under another parent and would otherwise stay on the field after this one
    // is gone.
    for (const AttachInfo& attachment : attachments_)
        dismiss(attachment.node);
}

// ---- Animations and bones.

float CustomSpAnim::getDuration(std::string_view animation) const
{
    const SkeletonAnimation* found = data().findAnimation(animation);
    return found ? found->duration : 0;
}

std::string CustomSpAnim::getFirstAnimation() const
{
    return data().animations.empty() ? std::string() : data().animations.front().name;
}

void CustomSpAnim::getAllAnimation(std::vector<std::string>& names) const
{
    names.clear();
    for (const SkeletonAnimation& animation : data().animations)
        names.push_back(animation.name);
}

bool CustomSpAnim::isPlayingAnimation(std::string_view animation, int track) const
{
    const SkeletonAnimation* current = currentAnimation(track);
    return current && current->name == animation;
}

Vec2 CustomSpAnim::getBonePosition(std::string_view name, bool scaled) const
{
    const PosedBone* bone = findBone(name);
    Vec2 position = bone ? bone->position() : Vec2(0);
    // Applies this node's scale and its parent's, but no offset or rotation. A bone at (10, 20)
    // with an own scale of 2 and a parent mirrored in x gives (-20, 40). An unknown bone gives the
    // origin.
    if (scaled) {
        position *= Vec2(getScaleX(), getScaleY());
        if (const Node* parent = getParent())
            position *= Vec2(parent->getScaleX(), parent->getScaleY());
    }
    return position;
}

void CustomSpAnim::setAnimFreeze(bool frozen)
{
    // Runs on thawing as well as on freezing, so effects spawned by events survive neither change.
    clearEventEffect();
    animFreeze_ = frozen;
}

void CustomSpAnim::update(float seconds)
{
    if (animFreeze_)
        return;
    // An event raised during the update may release this node; the handle keeps it alive until the
    // attachments have been placed.
    const Handle<Node> self = this;
    SkeletonNode::update(seconds);
    // Comes after the skeleton's own update, so the nodes take this frame's pose and not the last
    // one's.
    for (const AttachInfo& attachment : attachments_)
        place(attachment);
}

void CustomSpAnim::pauseTraversal(bool)
{
    if (isPauseExempt())
        return;
    SkeletonNode::pauseTraversal();
    // Only the first of several pauses saves the scale. A second would save 0, and resuming would
    // leave the animation standing.
    if (!savedTimeScale_)
        savedTimeScale_ = getTimeScale();
    setTimeScale(0);
}

void CustomSpAnim::resumeTraversal(bool)
{
    if (isPauseExempt())
        return;
    SkeletonNode::resumeTraversal();
    // Taking the saved value empties it, so a resume without a pause leaves the current time scale
    // alone.
    if (const auto saved = std::exchange(savedTimeScale_, std::nullopt))
        setTimeScale(*saved);
}

// ---- Nodes on bones.

const Node& CustomSpAnim::body() const
{
    // Inside a Role or an Effect that parent counts as the body, so attachments become its
    // siblings and take its order and x scale.
    const Node* parent = getParent();
    const bool owned = dynamic_cast<const Role*>(parent) || dynamic_cast<const Effect*>(parent);
    return owned ? *parent : *this;
}

void CustomSpAnim::place(const AttachInfo& attachment) const
{
    const auto& [node, bone, rotation] = attachment;
    const Node& owner = body();
    if (!owner.getParent())
        return;
    // The bone's position is taken into the space of this node's parent and, if that parent is the
    // body, one step further out, to the space where the attached node lives.
    const Vec2 inParent = toParent().apply(bone->position());
    node->setPosition(&owner == this ? inParent : owner.toParent().apply(inParent));
    node->setLocalZOrder(owner.getLocalZOrder());
    // The body's x scale is included, so a body mirrored with -1 mirrors the attachment too.
    node->setScaleX(owner.getScaleX() * bone->scale.x);
    node->setScaleY(bone->scale.y);
    // A bone at 30 degrees turns the node to 150; with FreeRot the node keeps its own rotation.
    if (rotation == EAttachmentRot::DummyRot)
        node->setRotation(180 - bone->rotation);
}

void CustomSpAnim::attachToBone(Node* node, std::string_view bone, EAttachmentRot rotation)
{
    addFx(bone, node, rotation, true);
}

bool CustomSpAnim::addFx(std::string_view boneName, Node* node, EAttachmentRot rotation, bool follow)
{
    if (boneName.empty() || !node)
        return false;
    // A bone the skeleton lacks counts as handled although nothing is added. EPlaySpawnEffect then
    // logs a looping effect and does not build it again each round.
    const AttachInfo attachment{node, findBone(boneName), rotation};
    if (!attachment.bone)
        return true;
    Node* host = body().getParent();
    if (!host)
        return false;

    host->addChild(node);
    place(attachment);
    // A node that does not follow stays where it was just placed, and since it is not listed,
    // neither clearEventEffect nor the destructor touches it.
    if (follow)
        attachments_.push_back(attachment);
    return true;
}

void CustomSpAnim::clearEventEffect()
{
    // One that has already left the field stays listed until this node goes.
    std::erase_if(attachments_, [](const AttachInfo& attachment) {
        auto* effect = dynamic_cast<Effect*>(attachment.node.get());
        if (!effect || !effect->isSpawnedByEvent() || !effect->getParent())
            return false;
        // Once dismissed it also leaves the list, so it fades where it is and no longer moves with
        // the bone.
        dismiss(effect);
        return true;
    });
    // With the log empty, the next animation may spawn the same looping effects again.
    loopFxLogs_.clear();
}

void CustomSpAnim::stopAllAttachParticle()
{
    for (const AttachInfo& attachment : attachments_)
        stopIfParticles(attachment.node);
}

void CustomSpAnim::setVisible(bool visible)
{
    SkeletonNode::setVisible(visible);
    // Only effects take over the visibility; other attached nodes keep their own.
    for (const AttachInfo& attachment : attachments_)
        if (dynamic_cast<Effect*>(attachment.node.get()))
            attachment.node->setVisible(visible);
}

// ---- Events.

void CustomSpAnim::onTrackChange(TrackChange change, int track, const SkeletonEvent* event, int loopCount)
{
    if (muteStateEvents_)
        return;
    SkeletonNode::onTrackChange(change, track, event, loopCount);
    // Only the main track clears the effects; an animation that ends on another track leaves them
    // running.
    if (change == TrackChange::End && track == 0)
        clearEventEffect();
}

void CustomSpAnim::EVENT_DISPATCH(int track, const SkeletonEvent& event)
{
    if (stopEvent_)
        return;
    // The start of the text picks the handler, which splits the fields itself; a text with no
    // known keyword is ignored.
    if (CommonUtility::iPrefixStrCmp(event.stringValue, EVENT_SPAWNPARTICLE))
        ESpawnParticle(track, event);
    else if (CommonUtility::iPrefixStrCmp(event.stringValue, EVENT_SPAWNEFFECT))
        EPlaySpawnEffect(track, event);
    else if (CommonUtility::iPrefixStrCmp(event.stringValue, EVENT_PLAYSOUND))
        EPlaySound(track, event);
}

void CustomSpAnim::EPlaySpawnEffect(int, const SkeletonEvent& event)
{
    // The order is that of the fields in the text. Spare is not read, but a text without it has
    // four fields and is rejected.
    enum Field { Keyword, Id, Bone, Rotation, Spare, Count };
    const auto fields = fieldsOf(event, Count);
    if (fields.empty())
        return;
    long number = 0;
    // Text that is not a number leaves 0, which is then looked up like any other id.
    std::from_chars(fields[Id].data(), fields[Id].data() + fields[Id].size(), number);
    // Effect ids are 16 bits wide, here as in the table, the skip list and the log.
    const auto id = static_cast<std::uint16_t>(number);

    const auto* record = TABLES::EffectData::find(id);
    // A looping effect already logged on this bone is not spawned twice, while one that does not
    // loop appears at each event.
    if (!record || std::ranges::count(skipEventFx_, id) > 0 || (record->loop && inLoopFxLists(id, fields[Bone])))
        return;
    Effect* effect = Effect::createWithEffectID(id);
    if (!effect)
        return;
    // The mark is what lets clearEventEffect tell this effect from nodes attached by other
    // callers.
    effect->markSpawnedByEvent();
    effect->skipBurst();
    effect->setVisible(isVisible());

    const bool turns = CommonUtility::iStrCmp(fields[Rotation], DUMMYROT);
    const bool added = addFx(fields[Bone], effect, turns ? EAttachmentRot::DummyRot : EAttachmentRot::FreeRot,
                             record->loop == kFollowsItsBone);
    // Scenery loops one animation for good, so the log must not grow with every round.
    if (added && !inLoopFxLists(id, fields[Bone]))
        loopFxLogs_.push_back({id, std::string(fields[Bone])});
}

void CustomSpAnim::EPlaySound(int, const SkeletonEvent& event)
{
    enum Field { Keyword, Name, Count };
    const auto fields = fieldsOf(event, Count);
    // A sound needs this node and its parent to be visible, so a node without a parent stays
    // silent.
    if (!fields.empty() && isVisible() && getParent() && getParent()->isVisible())
        AudioManager::getInstance()->playEff(fields[Name]);
}

void CustomSpAnim::addSkipEventFx(std::uint16_t effectId)
{
    if (std::ranges::count(skipEventFx_, effectId) == 0)
        skipEventFx_.push_back(effectId);
}

bool CustomSpAnim::inLoopFxLists(int effectId, std::string_view bone) const
{
    // Both id and bone have to match, so one effect may loop on two bones at once.
    return std::ranges::any_of(loopFxLogs_,
                               [&](const loopFxLog& log) { return log.effectId == effectId && log.bone == bone; });
}
