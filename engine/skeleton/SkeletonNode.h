// A jointed figure that plays animations on tracks, each over those below it.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <deque>

namespace engine {

/// Where a bone is now, in the skeleton node's space.
struct PosedBone {
    Transform transform;
    Vec2 scale{1, 1};
    float rotation = 0; // counter-clockwise

    Vec2 position() const { return transform.origin; }
};

enum class TrackChange { Start, End, Complete, Event };

/// It advances itself while it runs; after unscheduleUpdate() its owner calls update(). An unknown animation or
/// track number changes nothing.
class SkeletonNode : public Node {
public:
    static constexpr int kTracks = 3;

    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// Replaces what the track plays and has queued. The pose follows at the next update().
    bool setAnimation(int track, std::string_view name, bool loop);
    /// Follows the track's last animation when that has played once, moved by `delay` if that is 0 or less;
    /// otherwise `delay` seconds after that one began.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    /// Null once an animation that does not loop has ended. On track 0 its last pose stays.
    const SkeletonAnimation* currentAnimation(int track) const;
    float trackTime(int track) const { return currentAnimation(track) ? tracks_[track].current.time : 0; }

    /// How long the pose takes to blend from one animation into the next; 0 unless set.
    void setMix(std::string_view from, std::string_view to, float seconds);
    void setDefaultMix(float seconds) { defaultMix_ = seconds; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Drops a held last pose and the attachments set by hand.
    void setToSetupPose();
    bool setSkin(std::string_view name);
    /// An empty attachment name clears the slot. It lasts, except while an animation has keys for that slot.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot shows now; empty for nothing.
    std::string_view attachmentOf(std::string_view slot) const;

    /// Null for an unknown name; valid for the node's life, and current after each update().
    const PosedBone* findBone(std::string_view name) const;
    /// Around all attachments.
    Rect getBoundingBox() const override;

    bool getDrawSilhouette() const { return drawsSilhouette_; }
    void setDrawSilhouette(bool on) { drawsSilhouette_ = on; }
    void setDebugBones(bool on) { drawsBones_ = on; }

    /// An animation ends when it is replaced or cleared, and right after it completes if it does not loop.
    std::function<void(int track)> onStart;
    std::function<void(int track)> onEnd;
    std::function<void(int track, int loopCount)> onComplete;
    std::function<void(int track, const SkeletonEvent&)> onEvent;

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    /// Calls the four functions above. `event` is set for TrackChange::Event only.
    virtual void onTrackChange(TrackChange change, int track, const SkeletonEvent* event, int loopCount);

private:
    struct Playing {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float time = 0; // while queued, when it takes over, in its predecessor's time
        std::size_t nextEvent = 0;
        int loopCount = 0;
        bool ended = false;
    };
    struct Track {
        Playing current;
        Playing fading;
        std::deque<Playing> queue;
        float mixTime = 0;
        float mixDuration = 0;
        unsigned changes = 0; // tells a step that a callback has set or cleared the track
    };

    static bool isTrack(int track) { return track >= 0 && track < kTracks; }
    float mixBetween(const SkeletonAnimation* from, const SkeletonAnimation* to) const;
    bool end(int track);
    void begin(int index, const Playing& next);
    void advance(int index, float seconds);
    bool playEvents(int track);
    void updatePose();
    const Attachment* findAttachment(std::size_t slot) const;
    void drawSlots(Renderer& renderer, const Transform& world, bool silhouette) const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Skin* defaultSkin_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::array<Track, kTracks> tracks_;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> mixes_;
    std::vector<SlotPose> restingSlots_;
    SkeletonPose pose_;
    SkeletonPose fadingPose_;
    std::vector<PosedBone> bones_;
    float defaultMix_ = 0;
    float timeScale_ = 1;
    bool drawsSilhouette_ = false;
    bool drawsBones_ = false;
};

} // namespace engine
