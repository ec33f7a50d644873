#include "level/GreyPause.h"

#include "battleview/effects/Effect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/BattleScene.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalBaseNode.h"

using namespace engine;

namespace {

constexpr float kFadeBackSeconds = 0.5f;

bool isSpared(const Node* node)
{
    return !node || node->isPauseExempt() || dynamic_cast<const UIGlobalBaseNode*>(node);
}

} // namespace

// A fight stills and greys only its skeletons, and lets the effects pause themselves; the field's buffs stay as they
// are. The opening greys its pictures too and stops every node's actions.
bool GreyPause::passesOver(const Node* node) const
{
    return isSpared(node) || (style_ == Style::Fight && dynamic_cast<const BattleScene*>(node));
}

void GreyPause::pauseWithColor(Node* node, Color colour)
{
    if (passesOver(node))
        return;
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->pauseWithColor(colour);
    if (dynamic_cast<Sprite*>(node) && style_ == Style::Opening) {
        grey(*node, colour);
        return;
    }

    if (dynamic_cast<CustomSpAnim*>(node))
        grey(*node, colour);
    for (Node* child : node->getChildren())
        pauseWithColor(child, colour);
    if (style_ == Style::Opening && !dynamic_cast<SceneLayer*>(node))
        node->pause();
}

void GreyPause::resumeWithColor(Node* node, Color colour)
{
    if (passesOver(node))
        return;
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->resumeWithColor(colour);

    restore(*node);
    for (Node* child : node->getChildren())
        resumeWithColor(child, colour);
    if (style_ == Style::Opening)
        node->resume();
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
    // In the opening, a skeleton that has been given a speed meanwhile, as by a death, keeps it.
    if (auto* skeleton = dynamic_cast<CustomSpAnim*>(&node);
        skeleton && (style_ == Style::Fight || skeleton->getTimeScale() == 0))
        skeleton->setTimeScale(look.timeScale);
    if (style_ == Style::Opening)
        node.runAction(act::tintTo(kFadeBackSeconds, look.colour));
    else
        node.setColor(look.colour);
}
