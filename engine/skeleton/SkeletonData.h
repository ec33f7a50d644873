// What a skeleton file holds (".json", docs/formats.md). Any number of nodes share one.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/Atlas.h"

#include <optional>

namespace engine {

/// A place in the parent bone's space. Skeletons turn counter-clockwise, in degrees.
struct BonePose {
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;

    Transform transform() const;
};

struct Attachment {
    Handle<Texture> texture;
    std::array<Vertex, 4> corners; // in the bone's space
};

struct SlotPose {
    Color color;
    std::string_view attachment; // points into the skeleton data; empty for none
};

struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

struct SkeletonEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    std::string stringValue;
};

struct SkeletonAnimation {
    enum class Curve { Linear, Step, Smooth, In, Out };

    template <class T>
    struct Key {
        float time;
        T value;
        Curve curve; // towards the next key
    };
    struct BoneKeys {
        std::size_t bone;
        std::vector<Key<Vec2>> move;
        std::vector<Key<float>> rotate;
        std::vector<Key<Vec2>> scale;
    };
    struct SlotKeys {
        std::size_t slot;
        std::vector<Key<Color>> color;
        std::vector<Key<std::string>> attachment;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<SkeletonEvent> events; // by time

    /// Overwrites the channels of `pose` that this animation has keys for.
    void apply(float time, const SkeletonPose& setup, SkeletonPose& pose) const;
};

class SkeletonData {
public:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; // always an earlier bone
    };
    struct Slot {
        std::string name;
        std::size_t bone;
        std::string setupAttachment;
        BlendMode blend;
        bool noSilhouette;
    };
    /// For each slot, its attachments by name.
    using Skin = std::vector<std::map<std::string, Attachment, std::less<>>>;

    /// Null, and reported, when the file is missing or damaged. `scale` multiplies every length.
    static std::shared_ptr<const SkeletonData> load(std::string_view file, const Atlas& atlas, float scale = 1);

    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    /// The time of the last key of that event in the file, or 0.
    float eventTime(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    SkeletonPose setup;
    std::map<std::string, Skin, std::less<>> skins;
    std::vector<SkeletonAnimation> animations;
};

} // namespace engine

/// 1 when the text ends in the suffix, whatever the case of their letters; 0 otherwise, and for an empty suffix.
int postfixCmp(std::string_view text, std::string_view suffix);
