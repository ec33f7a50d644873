// The registry of the live views, and the keeper of scene changes, queued UI tasks and red-point events.
#pragma once

#include "engine/input/Events.h"
#include "session/GameState.h"
#include "ui/core/RedPoint.h"
#include "ui/core/Singleton.h"
#include "ui/core/UIGlobalBaseNode.h"

#include <array>
#include <deque>

class TownLayer;
class UINotificationNode;

class UIGlobalManager : public Singleton<UIGlobalManager> {
public:
    using Task = std::function<void()>;
    using Progress = std::function<void(int percent)>;

    UIGlobalManager();
    ~UIGlobalManager();
    /// Destroys the stack and every controller first.
    static void destroyInstance();

    // ---- Views. A view that is destroyed or leaves its parent is withdrawn without being asked.

    /// On the layer and at the z-order that the screen table gives.
    void addRegister(eUIName name, engine::Node* view);
    void addRegister(eUIName name, engine::Node* view, eUIGlobalNodeType layer, int z);
    /// Withdraws the view, empties it and stops it.
    void unRegister(eUIName name, engine::Node* view, eUIGlobalNodeType layer);
    UIGlobalBaseNode* getGlobalBaseNode(eUIGlobalNodeType layer) const;
    UIGlobalBaseNode* getGlobalNode() const { return globalNode_; }
    void cleanUIPointer(eUIName name, engine::Node* view);
    void restoreUIPointer(eUIName name, engine::Node* view);

    void destroyUIBeforeChangeScene();
    void destroyMainMenuSceneUI();
    void destroySceneUI(engine::Scene* scene);
    void clearMainmenuUILayoutCache();
    void showCurrentNodeChildrenCount() const;

    void registerAsGlobal(engine::Node* node);
    void unregisterFromGlobal(engine::Node* node);

    // ---- Scenes (UIGlobalScenes.cpp). A stage change calls cleanTasklets, cleanCurrentNodeUIPointer, then
    // preloadNextNodeUIPointer or CreateUISceneNode, builds its scene and calls changeScene.

    void cleanCurrentNodeUIPointer();
    void preloadNextNodeUIPointer(engine::Scene* scene);
    void CreateUISceneNode();
    /// `stage` is None for a scene that was not built ahead.
    void changeScene(engine::Scene* scene, int mode, bool first, GameConst::GameStage stage);
    void registerNodeAsCurrentScene(engine::Scene* scene);
    void prepareChangeScene();
    void completeChangeScene();
    void addUIGlobalNodeToRegisterNode();
    void addUIGlobalNodeToRunningLayer();
    void setNodeZorder(int z);
    void openUIwhenChangeSceneCompleted();
    void changeToMainMenuScene(engine::Scene* scene, int mode);
    void changeToMainMenuDemo(engine::Scene* scene);
    /// `SceneLayer` calls this as it is destroyed.
    void PurgeUISceneNode(engine::Node* mainLayer);
    void shiftUI(double y);

    /// For the stages from the opening story to the home town.
    void setPreloadScene(GameConst::GameStage stage, engine::Scene* scene);
    engine::Scene* getPreloadScene(GameConst::GameStage stage) const;
    void purgePreloadScene();

    // ---- Tasks (UIGlobalTasks.cpp), run one a frame.

    /// The task is dropped if its owner is gone before its turn.
    void addTask(engine::Node& owner, Task task);
    void cancelTasks(const engine::Node& owner);
    std::size_t taskCount() const { return tasks_.size(); }
    /// Queues the building of the town's heaviest screens. Either callback may be empty.
    void preLoadUI(Task onComplete, Progress onProgress);
    /// Attaches the callbacks to whatever is queued.
    void delayLoadUI(Task onComplete, Progress onProgress);
    void runTasklets();
    /// Runs all that are left, now.
    void cleanTasklets();

    // ---- Red points (UIGlobalRedPoints.cpp).

    /// Events are gathered until a second has passed without one.
    void dispatchRedPointEvent(ERedPointEvent event);
    void broadcastRedPointEvents();
    void handleRedPointEvent(ERedPointEvent event);
    void checkPlayerMagicMineData(TownLayer* town);

private:
    struct QueuedTask {
        engine::Weak<engine::Node> owner;
        Task run;
    };

    void initRedPointSystem();
    void runNextTask();
    void destroyViews(ViewRemoval besidesBoth);
    void disposeGlobalNode();
    bool isGlobalNodeParked() const;
    void showScene(engine::Scene* scene, int mode, GameConst::GameStage stage);
    engine::Action* completionSteps(engine::Scene* scene, int mode);

    UINotificationNode* heartbeat_ = nullptr; // the director holds it, and it reports its end
    engine::Handle<UIGlobalBaseNode> globalNode_;
    engine::Weak<UIGlobalBaseNode> previousNode_;
    engine::Handle<UIGlobalBaseNode> currentNode_;
    engine::Handle<UIGlobalBaseNode> nextNode_;
    engine::Weak<engine::Scene> currentScene_;
    int globalZ_ = 1;

    std::map<GameConst::GameStage, engine::Handle<engine::Scene>> preloadedScenes_;
    engine::Weak<engine::Scene> townScene_; // still known once it has been shown
    bool preloading_ = false;

    std::deque<QueuedTask> tasks_;
    Task onComplete_;
    Progress onProgress_;
    int taskTotal_ = 0;

    // One byte a flag: events 1 to 7 raise flags 0 to 6, and the eighth is spare.
    std::array<std::uint8_t, 8> dirtyFlags_{};
    std::vector<engine::Events::Id> redPointListeners_;
    bool eventsPageShown_ = false;
};
