// SkeletonNode: what plays when. Any callback may set or clear any track.

#include "engine/skeleton/SkeletonNode.h"

namespace engine {

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop)
{
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation || !isTrack(track))
        return false;
    // Emptied before begin(), whose callbacks may queue animations of their own; emptied
    // afterwards, the queue would lose them.
    tracks_[track].queue.clear();
    begin(track, {animation, loop});
    return true;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay)
{
    // An idle or invalid track is left to setAnimation(), which starts at once, ignoring the
    // delay, or returns false.
    if (!currentAnimation(track))
        return setAnimation(track, name, loop);
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation)
        return false;
    std::deque<Playing>& queue = tracks_[track].queue;
    const SkeletonAnimation* before = (queue.empty() ? tracks_[track].current : queue.back()).animation;
    // The time of a queued entry is its start on the clock of the animation before it. After one
    // of 2 seconds with a mix of 0.25, a delay of 0.5 gives 0.5, a delay of 0 gives 1.75 and one
    // of -0.5 gives 1.25.
    queue.push_back({animation, loop, delay > 0 ? delay : before->duration - mixBetween(before, animation) + delay});
    return true;
}

void SkeletonNode::clearTrack(int track)
{
    if (!isTrack(track))
        return;
    tracks_[track].queue.clear();
    end(track);
}

void SkeletonNode::clearTracks()
{
    for (int track = 0; track < kTracks; ++track)
        clearTrack(track);
}

const SkeletonAnimation* SkeletonNode::currentAnimation(int track) const
{
    return isTrack(track) && !tracks_[track].current.ended ? tracks_[track].current.animation : nullptr;
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds)
{
    // The pair is ordered, so a mix from one animation to another does not serve for the way back.
    const std::pair animations(data_->findAnimation(from), data_->findAnimation(to));
    if (animations.first && animations.second)
        mixes_[animations] = seconds;
}

float SkeletonNode::mixBetween(const SkeletonAnimation* from, const SkeletonAnimation* to) const
{
    const auto found = mixes_.find({from, to});
    return found != mixes_.end() ? found->second : defaultMix_;
}

/// False when the callback has started something else on the track.
bool SkeletonNode::end(int track)
{
    // Counted even on an idle track. A callback that starts or clears something comes through here
    // again, and the outer call sees the number changed.
    const unsigned changes = ++tracks_[track].changes;
    if (currentAnimation(track)) {
        // Set before the callback, so that a clearTrack() from inside it does not report the end
        // again.
        tracks_[track].current.ended = true;
        onTrackChange(TrackChange::End, track, nullptr, 0);
    }
    return changes == tracks_[track].changes;
}

void SkeletonNode::begin(int index, const Playing& next)
{
    const Handle<Node> self = this;
    Track& track = tracks_[index];
    // Copied before end() marks it as ended: an animation that is cut off gets a mix, one that was
    // already over gets none.
    const Playing previous = track.current;
    end(index);
    track.fading = previous;
    track.mixTime = 0;
    track.mixDuration = previous.animation && !previous.ended ? mixBetween(previous.animation, next.animation) : 0;
    track.current = next;
    onTrackChange(TrackChange::Start, index, nullptr, 0);
}

/// Reports the events and completions up to the track's time. False when a callback has changed the track.
bool SkeletonNode::playEvents(int track)
{
    Playing& playing = tracks_[track].current;
    const SkeletonAnimation& animation = *playing.animation;
    const unsigned changes = tracks_[track].changes;

    // Stops at the first event not yet due, so the events must be in order of time.
    while (playing.nextEvent < animation.events.size() && animation.events[playing.nextEvent].time <= playing.time) {
        onTrackChange(TrackChange::Event, track, &animation.events[playing.nextEvent++], 0);
        if (changes != tracks_[track].changes)
            return false;
    }
    // An animation that does not loop, or has no length, completes just once; the loop count keeps
    // later updates from reporting it again.
    if (playing.time < animation.duration || (playing.loopCount > 0 && (!playing.loop || animation.duration == 0)))
        return true;

    if (playing.loop && animation.duration > 0) {
        playing.time = std::fmod(playing.time, animation.duration);
        playing.nextEvent = 0;
        // The queued start moves back with the clock. With a length of 1, time 1.25 becomes 0.25
        // and a start at 1.75 becomes 0.75, still half a second away.
        if (!tracks_[track].queue.empty())
            tracks_[track].queue.front().time -= animation.duration;
    }
    onTrackChange(TrackChange::Complete, track, nullptr, ++playing.loopCount);
    return changes == tracks_[track].changes;
}

void SkeletonNode::advance(int index, float seconds)
{
    if (!currentAnimation(index))
        return;
    Track& track = tracks_[index];
    track.current.time += seconds;
    track.fading.time += seconds;
    track.mixTime += seconds;
    if (!playEvents(index))
        return;

    if (track.queue.empty()) {
        if (!track.current.loop && track.current.loopCount > 0)
            end(index);
    } else if (Playing next = track.queue.front(); track.current.time >= next.time) {
        track.queue.pop_front();
        // The next one starts as far in as its moment was passed: 0.05 for a start at 1, a time of
        // 1.05 and a step of 0.1. The step is the limit, so one queued long after its moment does
        // not skip ahead.
        next.time = std::min(track.current.time - next.time, seconds);
        begin(index, next);
    }
}

void SkeletonNode::update(float seconds)
{
    const Handle<Node> self = this;
    for (int track = 0; track < kTracks; ++track)
        advance(track, std::max(seconds * timeScale_, 0.0f));
    updatePose();
}

void SkeletonNode::onTrackChange(TrackChange change, int track, const SkeletonEvent* event, int loopCount)
{
    // Through a copy, since a callback may replace itself.
    const auto call = [track](auto callback, const auto&... arguments) {
        if (callback)
            callback(track, arguments...);
    };
    switch (change) {
    case TrackChange::Start: return call(onStart);
    case TrackChange::End: return call(onEnd);
    case TrackChange::Complete: return call(onComplete, loopCount);
    case TrackChange::Event: return call(onEvent, *event);
    }
}

} // namespace engine
