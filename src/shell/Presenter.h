// Shows what the session asks for: scenes, music, alerts, toasts and the wait overlay.
#pragma once

#include "engine/scene/Timers.h"
#include "session/SessionPresenter.h"

// The session's way to the screen, bound and unbound by Ports. Its methods forward to singletons
// that live elsewhere, so apart from the pending timer an instance holds nothing that would be
// lost with it.
class Presenter final : public SessionPresenter {
public:
    void resetTimeScale() override;
    void cleanTasklets() override;
    void destroyUIBeforeChangeScene() override;
    void cleanCurrentNodeUIPointer() override;
    void preloadNextNodeUIPointer(GameConst::GameStage stage) override;
    void CreateUISceneNode() override;
    void setStackStatus(StackStatus status, int parameter) override;
    void playMusic(const std::string& track) override;
    void setVolumes(float volume) override;
    // preloaded does not change which scene is shown, only whether the registry is told of a
    // preloaded stage.
    void changeScene(GameConst::GameStage stage, int parameter, bool firstScene, bool preloaded) override;

    void ShowLoading(Wait kind) override;
    void CancelLoading(Wait kind) override;
    void ChangeLoading(Wait kind) override;

    void showToast(const std::string& text) override;
    // Returns without waiting for the player; the answer is handed to the box, which has a single
    // button.
    void showMessageBox(const std::string& title, const std::string& text, const std::string& button,
                        Answer answer) override;
    void openNotice(Notice kind, Answer answer) override;
    void closeNotice() override;
    void openNoticeInfo() override;
    void closeNoticeInfo() override;

    void gotoMenu() override;
    void refreshSettings() override;
    void setChatUserId(std::int64_t id) override;
    void dispatchRedPointEvent(int kind) override;
    UIGlobalManager* uiRegistry() override;

    // Replaces a task that is still waiting.
    void scheduleOnce(float seconds, std::function<void()> task) override;
    void endApplication() override;
    ScreenFit screenFit() override;

    int deviceLanguage() override;
    int getIniDLLanguage() override;
    int getDefaultLanguage() override;

private:
    // Holds at most the one task of scheduleOnce, which empties it before adding.
    engine::Timers timers_;
};
