// The game's skeleton node: it stands in for missing files, carries nodes on its bones and acts on animation events.
#pragma once

#include "engine/skeleton/SkeletonNode.h"

class spAtlasHolder;

class CustomSpAnim : public engine::SkeletonNode {
public:
    /// Whether a node on a bone turns with it.
    enum class EAttachmentRot { DummyRot = 0, FreeRot = 1 };
    /// What is shown when a file is missing.
    enum class EReplacement { ErrorRole = 0, Empty = 1, None = 2 };

    static constexpr std::string_view FREEROT = "FreeRot";
    static constexpr std::string_view DUMMYROT = "DummyRot";
    static constexpr std::string_view ERROR_ROLE = "role_errorrole";
    static constexpr std::string_view ERROR_EMPTYSP = "erroremptysp";
    static constexpr std::string_view EVENT_SPAWNPARTICLE = "SpawnParticle";
    static constexpr std::string_view EVENT_SPAWNEFFECT = "SpawnEffect";
    static constexpr std::string_view EVENT_PLAYSOUND = "PlaySound";

    /// Null when neither the files nor their replacement can be read.
    static CustomSpAnim* createWithFile(std::string_view skeletonFile, std::string_view atlasFile, float scale,
                                        EReplacement replacement);
    /// From "NAME.json" and "NAME.atlas", at scale 1.
    static CustomSpAnim* createWithName(std::string_view name, EReplacement replacement = EReplacement::Empty);
    static CustomSpAnim* createWithFile(std::string_view skeletonFile, const engine::Atlas& atlas, float scale);
    static CustomSpAnim* createWithData(std::shared_ptr<const engine::SkeletonData> data);

    bool isUsingFallback() const { return usingFallback_; }

    // ---- Animations and bones. An unknown name gives 0 or false.

    float getDuration(std::string_view animation) const;
    bool haveAnimation(std::string_view animation) const { return data().findAnimation(animation); }
    std::string getFirstAnimation() const;
    void getAllAnimation(std::vector<std::string>& names) const;
    bool isPlayingAnimation(std::string_view animation, int track) const;
    float getEventTime(std::string_view event) const { return data().eventTime(event); }
    /// In the skeleton's own space; `scaled` multiplies that by this node's scale and its parent's.
    engine::Vec2 getBonePosition(std::string_view name, bool scaled = false) const;

    void setAnimationActionCB(int track, std::string_view name, bool loop) { setAnimation(track, name, loop); }
    void hideSlotAttachment(std::string_view slot) { setAttachment(slot, {}); }
    /// Holds the pose and what is on the bones; either way the effects of events leave.
    void setAnimFreeze(bool frozen);
    bool isAnimFrozen() const { return animFreeze_; }

    // ---- Nodes on bones. They become siblings of this node, or of the unit or effect that it belongs to, so this
    // node must be in its place first.

    void attachToBone(engine::Node* node, std::string_view bone, EAttachmentRot rotation);
    /// Without `follow` the node is placed once. False when there is nowhere to add it; a missing bone counts as done.
    bool addFx(std::string_view bone, engine::Node* node, EAttachmentRot rotation, bool follow);
    /// Fades out the effects that events have put on bones.
    void clearEventEffect();
    void stopAllAttachParticle();

    // ---- Events: "SpawnEffect|ID|BONE|DummyRot|-" and "PlaySound|NAME".

    void EVENT_DISPATCH(int track, const engine::SkeletonEvent& event);
    void ESpawnParticle(int /*track*/, const engine::SkeletonEvent&) {}
    void EPlaySpawnEffect(int track, const engine::SkeletonEvent& event);
    void EPlaySound(int track, const engine::SkeletonEvent& event);

    /// Keeps events from spawning that effect.
    void addSkipEventFx(std::uint16_t effectId);
    void clearSkipEventFx() { skipEventFx_.clear(); }
    virtual bool inLoopFxLists(int effectId, std::string_view bone) const;
    void setStopEvent(bool stopped) { stopEvent_ = stopped; }
    /// Silences the start, end and complete callbacks as well.
    void setMuteStateEvents(bool muted) { muteStateEvents_ = muted; }

    void setVisible(bool visible) override;
    void update(float seconds) override;
    /// Both always include this node, and hold or restore its time scale.
    void pauseTraversal(bool spareSelf = false) override;
    void resumeTraversal(bool spareSelf = false) override;

protected:
    /// Skeleton data for a subclass's constructor, with the share in the cache that keeps it there.
    struct Source {
        std::shared_ptr<const engine::SkeletonData> data;
        engine::Handle<spAtlasHolder> holder;
        bool isFallback = false;

        explicit operator bool() const { return data != nullptr; }
    };
    static Source load(std::string_view skeletonFile, std::string_view atlasFile, float scale,
                       EReplacement replacement);

    explicit CustomSpAnim(Source source);
    ~CustomSpAnim() override;

    void onTrackChange(engine::TrackChange change, int track, const engine::SkeletonEvent* event,
                       int loopCount) override;

private:
    struct AttachInfo {
        engine::Handle<engine::Node> node;
        const engine::PosedBone* bone;
        EAttachmentRot rotation;
    };
    struct loopFxLog {
        int effectId;
        std::string bone;
    };

    /// The node whose siblings the nodes on bones are: the owning unit or effect, or else this one.
    const engine::Node& body() const;
    void place(const AttachInfo& attachment) const;

    engine::Handle<spAtlasHolder> holder_;
    std::vector<AttachInfo> attachments_;
    std::vector<loopFxLog> loopFxLogs_;
    std::vector<std::uint16_t> skipEventFx_;
    std::optional<float> savedTimeScale_; // while the subtree is paused
    bool animFreeze_ = false;
    bool stopEvent_ = false;
    bool muteStateEvents_ = false;
    bool usingFallback_ = false;
};
