/*
 * Plays keyed animations on the nodes under a layout. A description is read once into a clip of
 * tracks, each a property setter with keys sorted by frame, and the clip is shared unchanged by
 * the animations that use it. An animation pairs every track with one target node at construction,
 * then keeps only its own position in frames, its loop flag and its speed. A timer feeds elapsed
 * seconds to `advance`, which turns them into frames and calls `poseAt`, the one place that moves
 * the position and writes to the nodes.
 */
#include "engine/layout/LayoutAnimation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kTimer = "play";
constexpr float kDefaultUnitTime = 0.1f;
constexpr float kTolerance = 1e-3f; // of a frame: frame times do not add up exactly

using Pose = std::array<float, 3>;
using Setter = void (*)(Node&, const Pose&);
using Ease = float (*)(float);

// Clamping comes first because an ease such as "back" can overshoot: 255.4 and 280 both give 255,
// and -3 gives 0.
std::uint8_t toByte(float level)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.f, 255.f)));
}

void setScales(Node& node, const Pose& pose)
{
    node.setScaleX(pose[0]);
    node.setScaleY(pose[1]);
}

constexpr std::pair<std::string_view, Setter> kProperties[] = {
    {"position",
     [](Node& node, const Pose& pose) {
         node.setPosition({pose[0], pose[1]});
     }},
    {"scale", setScales},
    {"rotation", [](Node& node, const Pose& pose) { node.setRotation(pose[0]); }},
    {"opacity", [](Node& node, const Pose& pose) { node.setOpacity(toByte(pose[0])); }},
    {"color",
     [](Node& node, const Pose& pose) {
         node.setColor({toByte(pose[0]), toByte(pose[1]), toByte(pose[2])});
     }},
};

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"sine", [](float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }},
    {"hold", [](float) { return 0.f; }},
};

// Null for a name that the table lacks. For a property that makes `readClip` drop the track, for
// an ease it means even motion.
template <class Function, std::size_t Count>
Function named(const std::pair<std::string_view, Function> (&table)[Count], const Value& name)
{
    for (const auto& [key, function] : table)
        if (key == name.asString())
            return function;
    return nullptr;
}

struct Key {
    float frame = 0;
    Pose pose{};
    Ease ease = nullptr; // on the way to this key; null is even
};

struct Track {
    std::string path;
    Setter set = nullptr;
    std::vector<Key> keys;

    // Needs at least one key, which `readClip` makes sure of. Frames before the first key or after
    // the last take that key's pose.
    Pose poseAt(float frame) const
    {
        // The first key strictly after the frame. Of several keys at one frame the last therefore
        // counts, and the divisor below is above 0.
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        if (next == keys.begin())
            return next->pose;
        const Key& last = *(next - 1);
        if (next == keys.end())
            return last.pose;

        // With keys at frames 10 and 20 holding 0 and 100, frame 15 gives time 0.5: the pose is 50
        // when even, 25 with "in".
        const float time = (frame - last.frame) / (next->frame - last.frame);
        Pose pose;
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = std::lerp(last.pose[i], next->pose[i], next->ease ? next->ease(time) : time);
        return pose;
    }
};

Track readTrack(const Value& description)
{
    Track track{description["widget"].asString(), named(kProperties, description["property"]), {}};
    for (const Value& entry : description["keys"].asList()) {
        Key key{entry["frame"].asFloat(), {}, named(kEases, entry["ease"])};
        const ValueList& numbers = entry["value"].asList();
        // Numbers after the third are ignored and absent ones stay 0, so a "scale" key has to give
        // both axes.
        for (std::size_t i = 0; i < std::min(numbers.size(), key.pose.size()); ++i)
            key.pose[i] = numbers[i].asFloat();
        track.keys.push_back(key);
    }
    // Stable, so that keys at the same frame stay in file order, which makes a sudden jump
    // possible.
    std::ranges::stable_sort(track.keys, {}, &Key::frame);
    return track;
}

// Follows names downwards: "panel/icon" is the child "icon" of the child "panel". An empty path is
// the starting node itself, and a name that is not found ends the walk with null.
Node* nodeAt(Node* node, std::string_view path)
{
    while (node && !path.empty()) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        node = node->getChildByName(path.substr(0, slash));
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return node;
}

} // namespace

struct LayoutAnimation::Clip {
    std::string name;
    std::vector<Track> tracks;
    float frames = 0;
    float unitTime = kDefaultUnitTime;
    bool loops = false;
};

std::shared_ptr<const LayoutAnimation::Clip> LayoutAnimation::readClip(const Value& description)
{
    auto clip = std::make_shared<Clip>();
    clip->name = description["name"].asString();
    clip->loops = description["loop"].asBool();
    clip->frames = std::max(description["frames"].asFloat(), 0.f);
    if (const float unitTime = description["unitTime"].asFloat(); unitTime > 0)
        clip->unitTime = unitTime;
    for (const Value& entry : description["tracks"].asList()) {
        Track track = readTrack(entry);
        if (!track.set || track.keys.empty())
            continue;
        // A key beyond the stated length extends it: 10 frames with a last key at 15 become 15.
        // Tracks that were dropped above do not count.
        clip->frames = std::max(clip->frames, track.keys.back().frame);
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

// `clip_` is declared before the members that are initialised from it and must stay so.
LayoutAnimation::LayoutAnimation(std::shared_ptr<const Clip> clip, Node& root)
    : clip_(std::move(clip)), timers_(&root), unitTime_(clip_->unitTime), loops_(clip_->loops)
{
    for (const Track& track : clip_->tracks)
        targets_.emplace_back(nodeAt(&root, track.path));
}

const std::string& LayoutAnimation::name() const
{
    return clip_->name;
}

void LayoutAnimation::play(std::function<void()> onEnd)
{
    onEnd_ = std::move(onEnd);
    poseAt(0);
    resume();
}

void LayoutAnimation::stop()
{
    pause();
    onEnd_ = {};
}

// Position and end callback are kept, so `resume` goes on from here.
void LayoutAnimation::pause()
{
    timers_.cancel(kTimer);
}

void LayoutAnimation::resume()
{
    timers_.every(kTimer, 0, [this](float seconds) { advance(seconds); });
}

bool LayoutAnimation::isPlaying() const
{
    return timers_.isScheduled(kTimer);
}

void LayoutAnimation::setUnitTime(float seconds)
{
    // Other values are ignored, since elapsed seconds are divided by this one. The position stays
    // at the same frame.
    if (seconds > 0)
        unitTime_ = seconds;
}

float LayoutAnimation::getTotalTime() const
{
    return clip_->frames * unitTime_;
}

void LayoutAnimation::setCurrentTime(float seconds)
{
    poseAt(seconds > 0 ? std::min(seconds / unitTime_, clip_->frames) : 0);
}

void LayoutAnimation::advance(float seconds)
{
    // At 0.1 seconds a frame, a step of 0.05 seconds moves half a frame.
    const float frame = frame_ + seconds / unitTime_;
    if (frame + kTolerance < clip_->frames)
        return poseAt(frame);

    // Copied because `stop` clears the member, and because the callback may itself call `play`
    // with another one.
    const std::function<void()> onEnd = onEnd_;
    if (loops_ && clip_->frames > 0) {
        // In a clip of 10 frames, 10.4 wraps to 0.4. The tolerance also lets 9.9995 in, which
        // `max` lifts to 10 so that it wraps to 0 and not back to the end. A clip without length
        // goes the other way, as `fmod` by 0 is no number.
        poseAt(std::fmod(std::max(frame, clip_->frames), clip_->frames));
    } else {
        poseAt(clip_->frames);
        stop();
    }
    if (onEnd)
        onEnd();
}

void LayoutAnimation::poseAt(float frame)
{
    frame_ = frame;
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (Node* target = targets_[i])
            clip_->tracks[i].set(*target, clip_->tracks[i].poseAt(frame));
}

} // namespace engine
