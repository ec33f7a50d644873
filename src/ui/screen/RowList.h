// A scrolling list of rows of one height, built a row a frame, whose rows close up when one is removed.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/screen/Tasks.h"

#include <functional>
#include <vector>

/// The list keeps the rows and the count of entries; the entries themselves are the caller's. The first row lies at
/// the top. With more rows than fit, the inner container is `pitch` a row high; otherwise it is the list's own height.
class RowList {
public:
    /// Makes row `index`: a node whose origin is the row's bottom-left corner, with its widgets below it.
    using MakeRow = std::function<engine::Node*(int index)>;
    /// Fills row `index` from entry `index`.
    using FillRow = std::function<void(engine::Node* row, int index)>;

    RowList() = default;
    RowList(engine::ScrollView* list, float pitch, MakeRow make, FillRow fill, std::function<void()> done = {});

    /// Lists `count` entries: surplus rows go at once, and rows are refilled from the top, one a frame, made when
    /// missing. `done` runs once every entry has a filled row.
    void fill(int count);
    /// Appends entries to a list that is already filled, and fills their rows one a frame.
    void grow(int added) { fill(count_ + added, filled_); }
    /// Lists `count` entries as `fill` does, but goes on from the rows already filled instead of the top.
    void fillOn(int count) { fill(count, filled_); }
    /// Removes entry `index` and its row, if it has one; the rows below move up. False when there is no such entry.
    bool remove(int index);
    /// Stops filling and counts no row filled: the rows stay, to be refilled in place by the next `fill`.
    void restart();
    /// Drops every row.
    void clear();

    int count() const { return count_; }
    int filled() const { return filled_; }
    bool building() const { return filled_ < count_; }
    /// Null for a row that has not been made yet.
    engine::Node* row(int index) const;
    /// Whatever `make` put there, by name.
    template <class Kind = engine::Node>
    Kind* part(int index, std::string_view name) const
    {
        engine::Node* found = row(index);
        return found ? dynamic_cast<Kind*>(found->getChildByName(name)) : nullptr;
    }
    template <class Each>
    void forEachRow(Each each) const
    {
        for (int index = 0; index < static_cast<int>(rows_.size()); ++index)
            each(rows_[index].get(), index);
    }
    engine::ScrollView* scrollView() const { return list_; }

private:
    void fill(int count, int keepFilled);
    void buildNext();
    void fitContainer(bool scrollUp);
    void place();

    engine::ScrollView* list_ = nullptr;
    float pitch_ = 160;
    MakeRow make_;
    FillRow fill_;
    std::function<void()> done_;
    std::vector<engine::Handle<engine::Node>> rows_;
    int count_ = 0;
    int filled_ = 0;
};
