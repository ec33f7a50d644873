#include "level/GreyPause.h"

#include "battleview/effects/Effect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "level/BattleScene.h"
#include "ui/core/UIGlobalBaseNode.h"

using namespace engine;

namespace {

// The screens and the HUD go on, and the field's buff ground stays as it is.
bool isSpared(const Node* node)
{
    return !node || node->isPauseExempt() || dynamic_cast<const UIGlobalBaseNode*>(node) ||
           dynamic_cast<const BattleScene*>(node);
}

} // namespace

// Only the skeletons are stilled and greyed; the effects pause themselves, and every node's actions run on.
void GreyPause::pauseWithColor(Node* node, Color colour)
{
    if (isSpared(node))
        return;
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->pauseWithColor(colour);

    if (dynamic_cast<CustomSpAnim*>(node))
        grey(*node, colour);
    for (Node* child : node->getChildren())
        pauseWithColor(child, colour);
}

void GreyPause::resumeWithColor(Node* node, Color colour)
{
    if (isSpared(node))
        return;
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->resumeWithColor(colour);

    restore(*node);
    for (Node* child : node->getChildren())
        resumeWithColor(child, colour);
}

void GreyPause::grey(Node& node, Color colour)
{
    auto* skeleton = dynamic_cast<CustomSpAnim*>(&node);
    if (Look& look = remembered_[&node]; !look.node)
        look = {&node, node.getColor(), skeleton ? skeleton->getTimeScale() : 1};
    if (skeleton)
        skeleton->setTimeScale(0);
    node.setColor(colour);
}

void GreyPause::restore(Node& node)
{
    const auto entry = remembered_.extract(&node);
    if (!entry || !entry.mapped().node)
        return;
    const Look& look = entry.mapped();
    if (auto* skeleton = dynamic_cast<CustomSpAnim*>(&node))
        skeleton->setTimeScale(look.timeScale);
    node.setColor(look.colour);
}
