/*
 * Turns lists of keys into a pose at a given time, and finds the parts of a skeleton by name. For
 * bones and colours, apply() takes the value from sample(), which eases between the two keys
 * around the time with along(). The searches rely on keys sorted by time.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

using Curve = SkeletonAnimation::Curve;
template <class T>
using Keys = std::vector<SkeletonAnimation::Key<T>>;

// `t` runs from 0 to 1 between two keys. Step holds the earlier value until the next key; at 0.5,
// In gives 0.25 and Out 0.75.
float along(Curve curve, float t)
{
    switch (curve) {
    case Curve::Linear: break;
    case Curve::Step: return 0;
    case Curve::Smooth: return t * t * (3 - 2 * t);
    case Curve::In: return t * t;
    case Curve::Out: return t * (2 - t);
    }
    return t;
}

template <class T>
auto firstKeyAfter(const Keys<T>& keys, float time)
{
    return std::ranges::upper_bound(keys, time, {}, &SkeletonAnimation::Key<T>::time);
}

template <class T>
T sample(const Keys<T>& keys, float time)
{
    // There must be at least one key: outside their range, the first or last value holds.
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const auto& key = next[-1];
    // The divisor is above 0 even when keys share a time, since key.time <= time < next->time.
    // Between keys at 1 and 3, a time of 1.5 gives 0.25 before the curve.
    const float t = along(key.curve, (time - key.time) / (next->time - key.time));
    if constexpr (std::is_same_v<T, Color>)
        return mix(key.value, next->value, t);
    else
        return key.value + (next->value - key.value) * t;
}

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    return found != list.end() ? std::optional<std::size_t>(found - list.begin()) : std::nullopt;
}

} // namespace

Transform BonePose::transform() const
{
    const Vec2 direction =
        rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(toRadians(rotation)), std::sin(toRadians(rotation)));
    // The y axis is the x axis turned a quarter counter-clockwise: 90 degrees with a scale of (2,
    // 1) give (0, 2) and (-1, 0).
    return {direction * scale.x, Vec2(-direction.y, direction.x) * scale.y, position};
}

void SkeletonAnimation::apply(float time, const SkeletonPose& setup, SkeletonPose& pose) const
{
    for (const BoneKeys& keys : bones) {
        // Bone keys are relative to the setup pose and not to `pose`, so a channel keyed here
        // replaces what was there instead of adding to it.
        const BonePose& rest = setup.bones[keys.bone];
        BonePose& bone = pose.bones[keys.bone];
        if (!keys.move.empty())
            bone.position = rest.position + sample(keys.move, time);
        if (!keys.rotate.empty())
            bone.rotation = rest.rotation + sample(keys.rotate, time);
        if (!keys.scale.empty())
            bone.scale = rest.scale * sample(keys.scale, time);
    }
    for (const SlotKeys& keys : slots) {
        SlotPose& slot = pose.slots[keys.slot];
        if (!keys.color.empty())
            slot.color = sample(keys.color, time);
        // Names do not blend: the last key reached counts, and before the first one the slot keeps
        // what it had.
        if (const auto next = firstKeyAfter(keys.attachment, time); next != keys.attachment.begin())
            slot.attachment = next[-1].value;
    }
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const
{
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const
{
    return indexOf(slots, name);
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const
{
    const auto index = indexOf(animations, name);
    return index ? &animations[*index] : nullptr;
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const
{
    const auto found = skins.find(name);
    return found != skins.end() ? &found->second : nullptr;
}

float SkeletonData::eventTime(std::string_view name) const
{
    float time = 0;
    // Later matches overwrite earlier ones, whatever their times: 0.8 in one animation and 0.3 in
    // a later one give 0.3.
    for (const SkeletonAnimation& animation : animations)
        for (const SkeletonEvent& event : animation.events)
            if (event.name == name)
                time = event.time;
    return time;
}

} // namespace engine

int postfixCmp(std::string_view text, std::string_view suffix)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The lengths are compared before substr(), whose start would wrap around for a suffix longer
    // than the text.
    return !suffix.empty() && suffix.size() <= text.size() &&
           std::ranges::equal(text.substr(text.size() - suffix.size()), suffix, {}, lower, lower);
}
