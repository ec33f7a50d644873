// The story that a new player is told first.
#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "ui/core/SceneLayer.h"

class OpStory final : public SceneLayer {
public:
    static engine::Scene* createScene() { return sceneWith(engine::make<OpStory>(), SceneTag::None); }

    OpStory();

    void OnEnterOpStory();
    void showWord();
    void touchSkipBtn();
    void gotoChooseCharacter();

private:
    void onEnter() override;
    engine::Node* addCover();
    void addSkipButton();

    // Null if its files could not be loaded; the story then runs without words.
    engine::SkeletonNode* words_ = nullptr;
    bool skipRequested_ = false;
    // Set by whichever comes first, the skip or the story's end, and not reset, as the scene is
    // left once.
    bool left_ = false;
};
