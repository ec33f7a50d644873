// The scene between the logo and the game: it updates the resources, follows the log-in and builds the next scenes.
#pragma once

#include "session/GameState.h"
#include "shell/update/AssetsManager.h"
#include "ui/core/SceneLayer.h"
#include "ui/screen/Panel.h"

class UpgradeScene final : public SceneLayer, public AssetsManagerDelegateProtocol {
public:
    static engine::Scene* createScene();
    /// Null when the scene is not up.
    static UpgradeScene* getInstance() { return instance_; }

    UpgradeScene();

    /// The player's data has arrived.
    void gotoMenu();

    void onError(AssetsManager::ErrorCode error) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    void setPackageCnt(int count) override { packageCount_ = count; }

private:
    ~UpgradeScene() override;
    void onEnter() override;

    void setObject();
    /// Where the widgets stand over a tip of this height.
    void placeObjects(float tipHeight);
    void showObject();
    void stateCallback();
    void updateData();
    AssetsManager& getAssetsManager();
    void showPackagesDone(int percent);
    void queueScene(GameConst::GameStage stage, engine::Scene* (*create)());
    void preloadUI(GameConst::GameStage nextStage);

    static inline engine::Weak<UpgradeScene> instance_;

    Panel loading_;
    engine::Text* progressWord_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Text* stateWord_ = nullptr;
    engine::Text* tip_ = nullptr;
    engine::Text* version_ = nullptr;
    engine::Button* support_ = nullptr;

    std::unique_ptr<AssetsManager> pAssetsManager;
    int packageCount_ = 0;
    int packagesDone_ = 0;
    bool menuStarted_ = false;
};
