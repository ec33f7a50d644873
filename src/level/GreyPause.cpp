/*
 * Walks a tree of nodes, stops them and greys the skeletons among them, then gives back what it
 * found. Both walks pass over the same spared nodes, and a map keyed by address holds each
 * skeleton's colour and speed between them.
 */
#include "level/GreyPause.h"

#include "battleview/effects/Effect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "engine/render/Sprite.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalBaseNode.h"

using namespace engine;

namespace {

bool isSpared(const Node* node)
{
    // Null counts as spared, so a caller may pass the result of a failed cast.
    return !node || node->isPauseExempt() || dynamic_cast<const UIGlobalBaseNode*>(node);
}

} // namespace

void GreyPause::pauseWithColor(Node* node, Color colour)
{
    if (isSpared(node))
        return;
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->pauseWithColor(colour);
    if (dynamic_cast<Sprite*>(node))
        return;

    if (dynamic_cast<CustomSpAnim*>(node))
        grey(*node, colour);
    for (Node* child : node->getChildren())
        pauseWithColor(child, colour);
    if (!dynamic_cast<SceneLayer*>(node))
        node->pause();
}

void GreyPause::resumeWithColor(Node* node, Color colour)
{
    if (isSpared(node))
        return;
    // Only effects use this colour; other nodes return to the one remembered for them.
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->resumeWithColor(colour);

    restore(*node);
    for (Node* child : node->getChildren())
        resumeWithColor(child, colour);
    node->resume();
}

void GreyPause::grey(Node& node, Color colour)
{
    auto* skeleton = dynamic_cast<CustomSpAnim*>(&node);
    // A second pause would otherwise remember the grey and the speed of 0 as the node's own.
    if (Look& look = remembered_[&node]; !look.node)
        look = {&node, node.getColor(), skeleton ? skeleton->getTimeScale() : 1};
    if (skeleton)
        skeleton->setTimeScale(0);
    node.setColor(colour);
}

void GreyPause::restore(Node& node)
{
    // Taking the entry out lets the next pause remember afresh.
    const auto entry = remembered_.extract(&node);
    if (!entry || !entry.mapped().node)
        return;
    const Look& look = entry.mapped();
    // A skeleton that has been given a speed meanwhile, as by a death, keeps it.
    if (auto* skeleton = dynamic_cast<CustomSpAnim*>(&node); skeleton && skeleton->getTimeScale() == 0)
        skeleton->setTimeScale(look.timeScale);
    node.setColor(look.colour);
}
