// The logo, which shows for a second after the launch.
#pragma once

#include "ui/core/SceneLayer.h"

class InitGame final : public SceneLayer {
public:
    static engine::Scene* createScene() { return sceneWith(engine::make<InitGame>(), SceneTag::Logo); }

    InitGame();

private:
    void updateCustom();
};
