/*
 * Helpers for walking and changing trees of scene nodes, along with small comparisons of text,
 * points and angles. They keep no state, and those that take nodes accept null.
 */
#include "ui/nodes/CommonUtility.h"

#include <algorithm>

using engine::Node;
using engine::Vec2;

// Goes down one name per round and ends with null as soon as a child is missing. Empty names are
// skipped, so "a//b" means "a/b", while an empty path or "/" gives null, not the starting node.
Node* CommonUtility::GetChildByPath(const Node* node, std::string_view path)
{
    Node* found = nullptr;
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (!name.empty())
            node = found = node->getChildByName(name);
    }
    return found;
}

// Two mirrored levels cancel out: a node with a negative x scale under a parent with one counts as
// not flipped.
bool CommonUtility::getXFlipRecursive(const Node* node)
{
    return node && (node->getScaleX() < 0) != getXFlipRecursive(node->getParent());
}

// Mirrors scale and position against the parent's flip. The parent stays flipped, so a second call
// undoes the first.
void CommonUtility::igonreParentXFlip(Node* node)
{
    if (!node || !getXFlipRecursive(node->getParent()))
        return;
    node->setScaleX(-node->getScaleX());
    node->setPositionX(-node->getPositionX());
}

void CommonUtility::doNodeXFlip(const Node* reference, Node* node)
{
    if (node && getXFlipRecursive(reference))
        node->setScaleX(-node->getScaleX());
}

void CommonUtility::setCascadeRecursive(Node* node, bool cascade)
{
    if (!node)
        return;
    node->setCascadeColor(cascade);
    node->setCascadeOpacity(cascade);
    for (Node* child : node->childrenInDrawOrder())
        setCascadeRecursive(child, cascade);
}

void CommonUtility::pauseRecursive(Node* node, bool pause)
{
    if (!node)
        return;
    if (pause)
        node->pause();
    else
        node->resume();
    for (Node* child : node->childrenInDrawOrder())
        pauseRecursive(child, pause);
}

// Only the letters A to Z are folded; other bytes must match exactly, and different lengths are
// never equal.
bool CommonUtility::iStrCmp(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool CommonUtility::iPrefixStrCmp(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a shorter text, so "ab" doesn't match the prefix "abc"; an empty
    // prefix matches every text.
    return iStrCmp(text.substr(0, prefix.size()), prefix);
}

bool CommonUtility::checkTwoPosCanClick(Vec2 first, Vec2 second, float distance)
{
    return engine::length(first - second) < distance;
}

float tool::Angle::getRotateAngle(Vec2 centre, Vec2 first, Vec2 second)
{
    const auto angleOf = [centre](Vec2 point) {
        return engine::toDegrees(std::atan2(point.y - centre.y, point.x - centre.x));
    };
    // Positive when the first point has the larger angle. The result keeps its sign and isn't
    // brought into the half circle: 170 and -170 degrees give 340, not -20.
    return std::fmod(angleOf(first) - angleOf(second), 360.0f);
}
