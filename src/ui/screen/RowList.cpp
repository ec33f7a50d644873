/*
 * Keeps a column of row nodes in step with a count of entries. Filling and removing set the
 * counts, resize the container, place the rows and then schedule buildNext for the rest. Rows
 * below `filled_` are up to date, and `filled_` never exceeds the rows made or `count_`, which
 * lets buildNext take it as the next index.
 */
#include "ui/screen/RowList.h"

#include <fmt/format.h>

RowList::RowList(engine::ScrollView* list, float pitch, MakeRow make, FillRow fill, std::function<void()> done)
    : list_(list), pitch_(pitch), make_(std::move(make)), fill_(std::move(fill)), done_(std::move(done))
{}

void RowList::fill(int count)
{
    fill(count, 0);
}

void RowList::fill(int count, int keepFilled)
{
    if (!list_)
        return;
    count_ = std::max(0, count);
    while (static_cast<int>(rows_.size()) > count_) {
        rows_.back()->stopAllActions();
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    filled_ = std::clamp(keepFilled, 0, count_);
    // Placing reads the container's height, so the container is fitted first.
    fitContainer(false);
    place();
    // The task captures `this`: the object must stay at its address while rows are due.
    fillRows(
        list_, count_ - filled_, [this](int) { buildNext(); }, done_);
}

void RowList::buildNext()
{
    if (filled_ >= count_)
        return;
    const int index = filled_;
    if (index >= static_cast<int>(rows_.size())) {
        engine::Node* row = make_(index);
        row->setName(fmt::format("Row{}", index + 1));
        list_->addChild(row);
        rows_.emplace_back(row);
        place();
    }
    fill_(rows_[index].get(), index);
    ++filled_;
}

// With 10 entries and 4 filled rows, removing entry 2 leaves 9 and 3, so 6 are due; removing entry
// 7 just lowers the count. Rows that move up are renamed but not refilled, so the caller drops the
// same entry from its own data.
bool RowList::remove(int index)
{
    if (index < 0 || index >= count_)
        return false;
    if (index < static_cast<int>(rows_.size())) {
        rows_[index]->stopAllActions();
        rows_[index]->removeFromParent();
        rows_.erase(rows_.begin() + index);
        for (int later = index; later < static_cast<int>(rows_.size()); ++later)
            rows_[later]->setName(fmt::format("Row{}", later + 1));
    }
    --count_;
    if (index < filled_)
        --filled_;
    filled_ = std::clamp(filled_, 0, count_);
    fitContainer(true);
    place();
    // Rows still due were counted before the removal.
    fillRows(
        list_, count_ - filled_, [this](int) { buildNext(); }, done_);
    return true;
}

void RowList::restart()
{
    if (list_)
        cancelTasks(list_);
    filled_ = 0;
}

void RowList::clear()
{
    cancelTasks(list_);
    for (const auto& row : rows_) {
        row->stopAllActions();
        row->removeFromParent();
    }
    rows_.clear();
    count_ = filled_ = 0;
    if (list_)
        fitContainer(true);
}

engine::Node* RowList::row(int index) const
{
    return index >= 0 && index < static_cast<int>(rows_.size()) ? rows_[index].get() : nullptr;
}

void RowList::fitContainer(bool scrollUp)
{
    const engine::Size own = list_->getContentSize();
    // At a pitch of 160, 5 entries want 800; up to 3 take the list's own height, which is also the
    // minimum.
    const float wanted = count_ > 3 ? pitch_ * static_cast<float>(count_) : own.height;
    list_->setInnerContainerSize({own.width, std::max(wanted, own.height)});
    if (scrollUp && count_ < 4)
        list_->scrollToTop(0.01f);
}

void RowList::place()
{
    const float height = list_->getInnerContainerSize().height;
    // Heights count from the bottom: in a container of 800 with a pitch of 160, row 0 lies at 640
    // and row 4 at 0.
    for (int index = 0; index < static_cast<int>(rows_.size()); ++index)
        rows_[index]->setPosition({0, height - static_cast<float>(index + 1) * pitch_});
}
