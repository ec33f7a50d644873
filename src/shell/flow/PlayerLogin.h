// The developers' log-in, which connects with a typed account id.
#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/core/SceneLayer.h"

class PlayerLogin final : public SceneLayer {
public:
    static engine::Scene* createScene();
    /// The id in the account file; when that has none, a new one, which is written there.
    static std::uint64_t GetMyGUID();

    PlayerLogin();
    void Login();

private:
    void onEnter() override;
    void addIdBox();
    void addPlayButton();

    engine::EditBox* idBox_ = nullptr;
};
