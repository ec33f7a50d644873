// A skeleton as it is put together from lines of text, and written as ".json" and ".atlas".
#pragma once

#include "content/packer/art/Pictures.h"

namespace pack {

// A place in a bone's space. As in the skeleton files, y points up and turns are counter-clockwise degrees.
struct Placement {
    double x = 0;
    double y = 0;
    double turn = 0;
    double scaleX = 1;
    double scaleY = 1;
};

class Skeleton {
public:
    using Words = std::vector<std::string>;

    Skeleton();

    // A "bone", "pose" or "animation" line, or one of the keys of the last animation. A bone or a pose that is
    // given again replaces the earlier one.
    void read(const Line& line);

    void addSlot(const Place& place, const std::string& name, const std::string& bone, Colour colour, bool additive);
    void attach(const std::string& skin, const std::string& slot, Picture picture, Placement placement);

    bool hasPose(const std::string& name) const { return poses_.contains(name); }

    // From a bone's space into the skeleton's, both with y pointing down as on a canvas.
    cairo_matrix_t canvasMatrix(const Place& place, const std::string& name, const std::string& pose = {}) const;

    void pack(Packer& packer, Pictures& pictures, const Place& place, const std::string& path) const;

private:
    struct Bone {
        std::string name;
        std::string parent;
        Placement setup;
    };
    struct Slot {
        std::string name;
        std::string bone;
        Colour colour;
        bool additive;
    };
    struct Attachment {
        Picture picture;
        Placement placement;
    };
    struct Animation {
        std::string name;
        double duration;
        std::vector<Line> keys;
    };
    using Pose = std::map<std::string, Placement>;                        // by bone, on top of its setup
    using Channels = std::map<std::string, std::map<std::string, Words>>; // JSON keys by bone or slot, and channel

    const Bone& bone(const Place& place, const std::string& name) const;
    void readBone(const Place& place, const Words& words);
    void readPose(const Place& place, const Words& words);
    void addPoseKeys(const Place& place, const Words& words, Channels& bones) const;
    void addChannelKeys(const Place& place, const Words& words, Channels& bones, Channels& slots) const;
    std::string animationJson(const Animation& animation) const;

    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::map<std::string, std::map<std::string, Attachment>> skins_;
    std::map<std::string, Pose> poses_;
    std::vector<Animation> animations_;
};

// One line for each value of the braces in the word after its keyword.
std::vector<Line> expandSubject(const Line& line);

} // namespace pack
