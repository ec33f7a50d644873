// The port through which the session reaches what the player sees and hears.
#pragma once

#include "session/GameState.h"

#include <cstdint>
#include <functional>
#include <string>

class UIGlobalManager;

/// The shell binds one implementation at start-up. Until then this base class stands in, and shows nothing.
class SessionPresenter {
public:
    using Answer = std::function<void(bool)>;

    enum class Wait { Connection = 8, Reply = 36 };
    enum class Notice { Maintenance = 1, UpdateOffered = 2, UpdateRequired = 3 };
    /// The statuses of the controller stack that a stage sets.
    enum class StackStatus { Unchanged = 0, FlyOver = 2, HomeTown, Arena, Crusade, Campaign, Raid };

    /// How design points map to screen pixels.
    struct ScreenFit {
        float visibleOriginX = 0;
        float visibleOriginY = 0;
        float scaleX = 1;
        float scaleY = 1;
    };

    static SessionPresenter& current();
    /// The presenter must outlive its binding; null unbinds it.
    static void bind(SessionPresenter* presenter);

    virtual ~SessionPresenter() = default;

    // The steps of a stage change, in the order in which they are taken.
    virtual void resetTimeScale() {}
    virtual void cleanTasklets() {}
    virtual void destroyUIBeforeChangeScene() {}
    virtual void cleanCurrentNodeUIPointer() {}
    /// Makes the controllers take the views of the scene that was built ahead for the stage.
    virtual void preloadNextNodeUIPointer(GameConst::GameStage) {}
    virtual void CreateUISceneNode() {}
    virtual void setStackStatus(StackStatus, int /*parameter*/) {}
    /// The track is named without its extension: "bg001".
    virtual void playMusic(const std::string& /*track*/) {}
    /// Sets the volume of both the music and the effects.
    virtual void setVolumes(float) {}
    /// Builds the stage's scene (stages 5 to 9 take the one built ahead) and, when there is one, fades to it.
    virtual void changeScene(GameConst::GameStage, int /*parameter*/, bool /*firstScene*/, bool /*preloaded*/) {}

    // The wait overlay.
    virtual void ShowLoading(Wait) {}
    virtual void CancelLoading(Wait) {}
    virtual void ChangeLoading(Wait) {}

    // Messages.
    virtual void showToast(const std::string& /*text*/) {}
    // A presenter keeps the answers and tasks that it is given, so they come by value; this one drops them.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    /// A message box with a single button.
    virtual void showMessageBox(const std::string& /*title*/, const std::string& /*text*/,
                                const std::string& /*button*/, Answer)
    {}
    /// The maintenance or update page (`CUINotice`).
    virtual void openNotice(Notice, Answer) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual void closeNotice() {}
    /// The page of announcements (`CUINoticeInfo`).
    virtual void openNoticeInfo() {}
    virtual void closeNoticeInfo() {}

    // Single screens.
    /// The player's data has arrived, so the update scene may go on to the game.
    virtual void gotoMenu() {}
    virtual void refreshSettings() {}
    virtual void setChatUserId(std::int64_t) {}
    virtual void dispatchRedPointEvent(int /*kind*/) {}
    virtual UIGlobalManager* uiRegistry() { return nullptr; }

    // The application and its view.
    /// Runs the task once after the delay, in place of one that this call scheduled earlier and that still waits.
    virtual void scheduleOnce(float /*seconds*/, std::function<void()>) {} // NOLINT(performance-unnecessary-*)
    virtual void endApplication() {}
    virtual ScreenFit screenFit() { return {}; }

    // Languages, by the engine's language numbers.
    virtual int deviceLanguage() { return 0; }
    /// The language that a first start chooses for this device.
    virtual int getIniDLLanguage() { return 0; }
    virtual int getDefaultLanguage() { return 0; }
};
