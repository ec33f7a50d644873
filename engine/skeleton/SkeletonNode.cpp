// SkeletonNode: the pose and its drawing.

#include "engine/skeleton/SkeletonNode.h"

#include "engine/render/Program.h"

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr Color kBoneColor{255, 0, 0};
constexpr Color kJointColor{0, 255, 0};
constexpr float kSilhouetteWidth = 2; // pixels of the picture

/// Moves `pose` back towards `from`: all the way at a share of 0, not at all at 1.
void blend(const SkeletonPose& from, SkeletonPose& pose, float share)
{
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        BonePose& bone = pose.bones[i];
        bone.position = glm::mix(from.bones[i].position, bone.position, share);
        bone.scale = glm::mix(from.bones[i].scale, bone.scale, share);
        // std::remainder picks the shorter way round: with 350 in `from`, 10 in `pose` and a share
        // of 0.25 it yields -20, of which -15 is applied, giving -5, the same angle as 355.
        bone.rotation += std::remainder(from.bones[i].rotation - bone.rotation, 360.0f) * (1 - share);
    }
    // Attachments cannot be mixed, so `pose` keeps its own.
    for (std::size_t i = 0; i < pose.slots.size(); ++i)
        pose.slots[i].color = mix(from.slots[i].color, pose.slots[i].color, share);
}

} // namespace

// `data` must not be null. data_ is declared first and so is ready for the other initializers,
// which could not use the moved-from `data`.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), defaultSkin_(data_->findSkin("default")), bones_(data_->bones.size())
{
    setToSetupPose();
    scheduleUpdate();
}

void SkeletonNode::setToSetupPose()
{
    restingSlots_ = data_->setup.slots;
    // Only track 0 holds the pose of an ended animation, as updatePose() skips the higher tracks
    // once they have ended. Running animations go on.
    if (tracks_[0].current.ended)
        tracks_[0].current = {};
    updatePose();
}

bool SkeletonNode::setSkin(std::string_view name)
{
    const SkeletonData::Skin* skin = data_->findSkin(name);
    // An unknown name leaves the skin as it was. No new pose is needed, because findAttachment()
    // searches the skins anew at each call.
    if (skin)
        skin_ = skin;
    return skin;
}

bool SkeletonNode::setAttachment(std::string_view slotName, std::string_view attachment)
{
    const auto slot = data_->findSlot(slotName);
    if (!slot)
        return false;
    std::string_view lasting; // the data's own copy of the name
    for (const SkeletonData::Skin* skin : {defaultSkin_, skin_})
        if (skin && (*skin)[*slot].contains(attachment))
            lasting = (*skin)[*slot].find(attachment)->first;
    // An unknown name leaves `lasting` empty and fails here, while an empty name equals it and
    // clears the slot.
    if (lasting != attachment)
        return false;
    // pose_ shows the change at once; restingSlots_ carries it through the next updatePose(),
    // which starts from there.
    pose_.slots[*slot].attachment = restingSlots_[*slot].attachment = lasting;
    return true;
}

std::string_view SkeletonNode::attachmentOf(std::string_view slotName) const
{
    const auto slot = data_->findSlot(slotName);
    return slot ? pose_.slots[*slot].attachment : std::string_view();
}

const PosedBone* SkeletonNode::findBone(std::string_view name) const
{
    const auto bone = data_->findBone(name);
    return bone ? &bones_[*bone] : nullptr;
}

void SkeletonNode::updatePose()
{
    // Rebuilt from the setup each time, so that nothing adds up from frame to frame.
    pose_.bones = data_->setup.bones;
    pose_.slots = restingSlots_;
    for (const Track& track : tracks_) {
        if (!track.current.animation || (track.current.ended && &track != &tracks_[0]))
            continue;
        // The first comparison also keeps the division below from a divisor of 0.
        const bool mixing = track.mixTime < track.mixDuration && !track.current.ended;
        if (mixing) {
            // Both animations start from what the lower tracks left, so a channel that only one of
            // them has keys for blends with that. At 0.1 s into a mix of 0.4 s the share is 0.25:
            // a quarter new, three quarters old.
            fadingPose_ = pose_;
            track.fading.animation->apply(track.fading.time, data_->setup, fadingPose_);
        }
        track.current.animation->apply(track.current.time, data_->setup, pose_);
        if (mixing)
            blend(fadingPose_, pose_, track.mixTime / track.mixDuration);
    }

    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& local = pose_.bones[i];
        // A parent comes earlier in the list, so its entry already holds this pass's result.
        const PosedBone parent = data_->bones[i].parent ? bones_[*data_->bones[i].parent] : PosedBone{};
        bones_[i] = {parent.transform * local.transform(), parent.scale * local.scale,
                     parent.rotation + local.rotation};
    }
}

// The chosen skin goes before the default one, which fills in what it lacks. Null when neither has
// the slot's current name.
const Attachment* SkeletonNode::findAttachment(std::size_t slot) const
{
    for (const SkeletonData::Skin* skin : {skin_, defaultSkin_})
        if (skin)
            if (const auto found = (*skin)[slot].find(pose_.slots[slot].attachment); found != (*skin)[slot].end())
                return &found->second;
    return nullptr;
}

Rect SkeletonNode::getBoundingBox() const
{
    // Empty until the first corner, which then serves as both low and high; starting from zeros
    // would pull the node's origin into the box.
    std::optional<std::pair<Vec2, Vec2>> bounds;
    for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
        const Attachment* attachment = findAttachment(slot);
        if (!attachment)
            continue;
        for (const Vertex& corner : attachment->corners) {
            const Vec2 point = bones_[data_->slots[slot].bone].transform.apply(corner.position);
            const auto [low, high] = bounds.value_or(std::pair(point, point));
            bounds = {glm::min(low, point), glm::max(high, point)};
        }
    }
    const auto [low, high] = bounds.value_or(std::pair(Vec2(0), Vec2(0)));
    return toParent().apply(Rect(low.x, low.y, high.x - low.x, high.y - low.y));
}

void SkeletonNode::draw(Renderer& renderer, const Transform& world)
{
    // The silhouette of the whole figure goes first, so that no part's outline is drawn over
    // another part.
    if (drawsSilhouette_)
        drawSlots(renderer, world, true);
    drawSlots(renderer, world, false);

    for (std::size_t i = 0; drawsBones_ && i < bones_.size(); ++i) {
        if (const auto parent = data_->bones[i].parent)
            renderer.drawLine(world, bones_[*parent].position(), bones_[i].position(), 2, kBoneColor);
        renderer.drawPoint(world, bones_[i].position(), 6, kJointColor);
    }
}

void SkeletonNode::drawSlots(Renderer& renderer, const Transform& world, bool silhouette) const
{
    Program* shader = silhouette ? ProgramCache::instance().getGLProgram(ProgramCache::kOutline) : program();
    const Color tint = silhouette ? displayedColor() * kBlack : displayedColor();

    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const SkeletonData::Slot& slot = data_->slots[i];
        const Attachment* attachment = findAttachment(i);
        const Color color = pose_.slots[i].color * tint;
        if (!attachment || color.a == 0 || (silhouette && slot.noSilhouette))
            continue;
        if (silhouette) {
            // Texture coordinates depend on the picture, so the width is converted anew for each
            // attachment.
            const Vec2 spread = attachment->texture->texCoord(Vec2(kSilhouetteWidth));
            shader->setUniform("u_spread", spread.x, spread.y);
        }
        // A copy, because the skeleton data is shared between nodes and the colour belongs to this
        // one.
        std::array<Vertex, 4> corners = attachment->corners;
        for (Vertex& corner : corners)
            corner.color = color;
        renderer.drawQuads({attachment->texture, shader, slot.blend}, world * bones_[slot.bone].transform, corners);
    }
}

} // namespace engine
