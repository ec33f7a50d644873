/*
 * Walks a part of the scene tree to freeze it in a colour, and walks it again to let it go.
 * Skeletons, effects and sprites end the descent; other nodes pass the call to their children
 * before they are paused or resumed themselves. A skeleton's speed and colour go into the two maps
 * on a pause and are read back on a resume, and they stay there until forget empties the maps.
 */
#include "level/TintedPause.h"

#include "battleview/effects/Effect.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr float kFadeBackSeconds = 0.5f;

/// The first value stays, unless the skeleton it was kept for has gone.
template <class Map, class Value>
void remember(Map& saved, CustomSpAnim* skeleton, Value value)
{
    // A second pause would otherwise save the speed 0 that the first one set, and a resume would
    // leave the skeleton frozen.
    if (auto& entry = saved[skeleton]; !entry.node)
        entry = {skeleton, value};
}

template <class Map, class Value>
Value recalled(const Map& saved, const CustomSpAnim* skeleton, Value otherwise)
{
    const auto entry = saved.find(skeleton);
    return entry != saved.end() && entry->second.node ? entry->second.value : otherwise;
}

} // namespace

void TintedPause::forget()
{
    savedTimeScales_.clear();
    savedColours_.clear();
}

void TintedPause::pauseWithColor(Node* node, Color colour, const Node* layer)
{
    if (!node || spared_(*node))
        return;
    if (auto* skeleton = dynamic_cast<CustomSpAnim*>(node)) {
        remember(savedTimeScales_, skeleton, skeleton->getTimeScale());
        skeleton->setTimeScale(0);
        remember(savedColours_, skeleton, skeleton->getColor());
        skeleton->setColor(colour);
        skeleton->pause();
        return;
    }
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->pauseWithColor(colour);
    if (dynamic_cast<Sprite*>(node))
        return node->setColor(colour);

    for (Node* child : node->getChildren())
        pauseWithColor(child, colour, layer);
    if (node != layer)
        node->pause();
}

void TintedPause::resumeWithColor(Node* node, Color colour, const Node* layer)
{
    if (!node || dynamic_cast<UIGamePlay*>(node))
        return;
    if (auto* skeleton = dynamic_cast<CustomSpAnim*>(node)) {
        skeleton->setTimeScale(recalled(savedTimeScales_, skeleton, 1.0f));
        skeleton->runAction(act::tintTo(kFadeBackSeconds, recalled(savedColours_, skeleton, kWhite)));
        skeleton->resume();
        return;
    }
    if (auto* effect = dynamic_cast<Effect*>(node))
        return effect->resumeWithColor(colour);
    if (dynamic_cast<Sprite*>(node)) {
        // Nothing was remembered for a sprite, so it ends up white whatever its colour was before
        // the pause.
        node->runAction(act::tintTo(kFadeBackSeconds, kWhite));
        return;
    }

    for (Node* child : node->getChildren())
        resumeWithColor(child, colour, layer);
    if (node != layer)
        node->resume();
}
