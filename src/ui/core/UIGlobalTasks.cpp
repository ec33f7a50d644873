// The queue that spreads the building of heavy screens over many frames.
// Tasks and callbacks are moved out before they run: they may queue more, or change the stage and so flush the queue.
#include "data/tables/Tables.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIGlobalManager.h"

namespace {

constexpr int kAllDone = 100;

uicontroler::ViewOwner* controllerWithoutView(eUIName name)
{
    auto* controller = ScreenRegistry::instance().controller(name);
    return controller && controller->getUINodes().empty() ? controller : nullptr;
}

void preloadScreen(eUIName name)
{
    if (auto* controller = controllerWithoutView(name))
        controller->createUI();
}

void preloadHeroInfo(int position)
{
    const auto* record = TABLES::Hero::at(position);
    if (record && GameObjs::GetPlayerInfoMgr().GetHero(record->id) && controllerWithoutView(eUIName::HeroInfo))
        ScreenRegistry::instance().hooks().preloadHeroInfo(record->id);
}

} // namespace

void UIGlobalManager::addTask(engine::Node& owner, Task task)
{
    tasks_.push_back({&owner, std::move(task)});
}

void UIGlobalManager::cancelTasks(const engine::Node& owner)
{
    std::erase_if(tasks_, [&](const QueuedTask& task) { return task.owner == &owner; });
}

void UIGlobalManager::preLoadUI(Task onComplete, Progress onProgress)
{
    preloading_ = true;
    // Without the global node the heartbeat has gone too: nothing would run the tasks, and the views would have no
    // layer to stand on. The callbacks are still kept, for the next flush.
    if (globalNode_) {
        if (controllerWithoutView(eUIName::HeroList))
            addTask(*globalNode_, [] { preloadScreen(eUIName::HeroList); });
        for (int position = 0; position < static_cast<int>(TABLES::Hero::count()); ++position)
            addTask(*globalNode_, [position] { preloadHeroInfo(position); });
        if (controllerWithoutView(eUIName::StagePageBg))
            addTask(*globalNode_, [] { preloadScreen(eUIName::StagePageBg); });
    }
    delayLoadUI(std::move(onComplete), std::move(onProgress));
}

void UIGlobalManager::delayLoadUI(Task onComplete, Progress onProgress)
{
    onComplete_ = std::move(onComplete);
    onProgress_ = std::move(onProgress);
    taskTotal_ = static_cast<int>(tasks_.size());
}

void UIGlobalManager::runNextTask()
{
    while (!tasks_.empty()) {
        const QueuedTask task = std::move(tasks_.front());
        tasks_.pop_front();
        if (const engine::Handle<engine::Node> owner = task.owner.get()) {
            task.run();
            return;
        }
    }
}

void UIGlobalManager::runTasklets()
{
    if (const int left = static_cast<int>(tasks_.size()); left > 0) {
        if (const Progress onProgress = onProgress_; onProgress && taskTotal_ > left)
            onProgress((taskTotal_ - left) * kAllDone / taskTotal_);
        runNextTask();
        return;
    }
    preloading_ = false;
    taskTotal_ = 0;
    const Progress onProgress = std::exchange(onProgress_, {});
    if (const Task onComplete = std::exchange(onComplete_, {}))
        onComplete();
    if (onProgress)
        onProgress(kAllDone);
}

void UIGlobalManager::cleanTasklets()
{
    while (!tasks_.empty())
        runNextTask();
    if (const Progress onProgress = std::exchange(onProgress_, {}))
        onProgress(kAllDone);
    if (const Task onComplete = std::exchange(onComplete_, {}))
        onComplete();
}
