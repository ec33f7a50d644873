// The flight over the town, from its sky down to its gate, before the town opens. A touch skips it.
#pragma once

#include "engine/scene/ParallaxNode.h"
#include "ui/core/SceneLayer.h"

class MainMenuDemo final : public SceneLayer {
public:
    static engine::Scene* createScene() { return sceneWith(engine::make<MainMenuDemo>(), SceneTag::TownFlyOver); }

    MainMenuDemo();

    void initAnimation();
    void closeAnimation();

private:
    void onEnter() override;
    void onFadedIn() override { initAnimation(); }

    engine::ParallaxNode* town_ = engine::make<engine::ParallaxNode>();
};
