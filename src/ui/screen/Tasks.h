// Work that is spread over the coming frames, one piece a frame, and dropped when the node it is for is gone.
#pragma once

#include "engine/scene/Node.h"

void queueTask(engine::Node* owner, std::function<void()> task);
void cancelTasks(engine::Node* owner);

/// Calls `addRow` with 0, 1, 2... and then `done`. Rows still due from an earlier filling of the list are dropped;
/// emptying the list is the caller's.
void fillRows(engine::Node* list, int count, std::function<void(int row)> addRow, std::function<void()> done = {});

/// The same, calling `addRow` with each of a copy of the entries.
template <class Entry, std::invocable<const Entry&> AddRow>
void fillRows(engine::Node* list, std::vector<Entry> entries, AddRow addRow, std::function<void()> done = {})
{
    const int count = static_cast<int>(entries.size());
    fillRows(
        list, count, [entries = std::move(entries), addRow](int row) { addRow(entries[row]); }, std::move(done));
}
