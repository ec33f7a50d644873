// Small services for nodes: finding one by path, mirroring, and telling a tap from a drag.
#pragma once

#include "engine/scene/Node.h"

class CommonUtility {
public:
    /// Follows names separated by "/". Null, unreported, when the path is empty or leads nowhere.
    static engine::Node* GetChildByPath(const engine::Node* node, std::string_view path);

    /// Whether the node is mirrored on screen.
    static bool getXFlipRecursive(const engine::Node* node);
    /// Keeps the node's orientation and side under a mirrored parent.
    static void igonreParentXFlip(engine::Node* node);
    /// Mirrors the node when the reference is mirrored.
    static void doNodeXFlip(const engine::Node* reference, engine::Node* node);

    static void setCascadeRecursive(engine::Node* node, bool cascade);
    static void pauseRecursive(engine::Node* node, bool pause);

    /// Both ignore the case of ASCII letters, and are true for a match.
    static bool iStrCmp(std::string_view a, std::string_view b);
    static bool iPrefixStrCmp(std::string_view text, std::string_view prefix);

    static bool checkTwoPosCanClick(engine::Vec2 first, engine::Vec2 second, float distance);
};

namespace tool {

class Angle {
public:
    /// The angle of `first` about the centre less that of `second`, in degrees between -360 and 360.
    static float getRotateAngle(engine::Vec2 centre, engine::Vec2 first, engine::Vec2 second);
};

} // namespace tool
