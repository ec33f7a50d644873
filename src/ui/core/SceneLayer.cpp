/*
 * Builds tagged scenes around a layer, and reports the layer's end to the UI registry if that
 * still exists.
 */
#include "ui/core/SceneLayer.h"

#include "engine/scene/Director.h"
#include "ui/core/UIGlobalManager.h"

engine::Scene* SceneLayer::sceneWith(engine::Node* layer, SceneTag tag)
{
    if (!layer)
        return nullptr;
    auto* scene = engine::make<engine::Scene>();
    scene->setTag(static_cast<int>(tag));
    scene->addChild(layer, 0, kTag);
    return scene;
}

SceneLayer::~SceneLayer()
{
    if (UIGlobalManager* registry = UIGlobalManager::existing())
        registry->PurgeUISceneNode(this);
}

TownLayer* TownLayer::running()
{
    // The cast gives null both without a layer and for another kind.
    return dynamic_cast<TownLayer*>(of(engine::director().runningScene()));
}
