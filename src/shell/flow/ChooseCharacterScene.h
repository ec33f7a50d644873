// The empty stage on which the character choice opens.
#pragma once

#include "ui/core/SceneLayer.h"

class ChooseCharacterScene final : public SceneLayer {
public:
    static engine::Scene* createScene();

private:
    void onEnter() override;
};
