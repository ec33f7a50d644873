/*
 * Hands work to the global manager under the node that owns it; filling a list is one such task
 * for each row, in order, and a last one for the end.
 */
#include "ui/screen/Tasks.h"

#include "ui/core/UIGlobalManager.h"

void queueTask(engine::Node* owner, std::function<void()> task)
{
    if (owner)
        UIGlobalManager::getInstance()->addTask(*owner, std::move(task));
}

void cancelTasks(engine::Node* owner)
{
    if (UIGlobalManager* registry = UIGlobalManager::existing(); registry && owner)
        registry->cancelTasks(*owner);
}

void fillRows(engine::Node* list, int count, std::function<void(int row)> addRow, std::function<void()> done)
{
    // Cancelling comes first, or it would drop the new rows too.
    cancelTasks(list);
    // The tasks share one callable, so any state it holds carries over from row to row.
    const auto shared = std::make_shared<std::function<void(int)>>(std::move(addRow));
    for (int row = 0; row < count; ++row)
        queueTask(list, [shared, row] { (*shared)(row); });
    if (done)
        queueTask(list, std::move(done));
}
