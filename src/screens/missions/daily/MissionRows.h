// What the daily missions and achievements pages share: their entries in display order, one row each once built,
// and the count to the next 05:00 that the pages show.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace daily {

inline constexpr float kRowHeight = 160;
inline constexpr float kSlideSeconds = 0.2f;

/// The text after the word "New day in": the time left to 05:00, and 00:00:00 at 05:00:00 itself.
std::string timeToReset(int secondOfDay);

template <class Entry>
class MissionRows {
public:
    std::vector<Entry> entries;
    std::vector<engine::Widget*> rows;

    bool complete() const { return rows.size() == entries.size(); }

    int indexOf(int mission) const
    {
        const auto found = std::ranges::find(entries, mission, &Entry::id);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    /// Swaps two entries, and the places of their rows when both are built; nothing for an index beyond the entries.
    void swap(int a, int b)
    {
        const int count = static_cast<int>(entries.size());
        if (a < 0 || b < 0 || a >= count || b >= count)
            return;
        std::swap(entries[a], entries[b]);
        const int built = static_cast<int>(rows.size());
        if (a < built && b < built) {
            const engine::Vec2 place = rows[a]->getPosition();
            rows[a]->setPosition(rows[b]->getPosition());
            rows[b]->setPosition(place);
            std::swap(rows[a], rows[b]);
        }
    }

    /// Brings the complete entries before the others, each group keeping its order.
    template <class IsComplete>
    void moveCompletedUp(IsComplete isComplete)
    {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!isComplete(entries[i]))
                continue;
            for (std::size_t h = i; h >= 1; --h)
                if (!isComplete(entries[h - 1]))
                    swap(static_cast<int>(h), static_cast<int>(h - 1));
        }
    }

    /// Removes the last entry of the mission and its row; the rows below slide up into its place. Its index, or -1.
    int remove(int mission)
    {
        const auto found = std::ranges::find(entries.rbegin(), entries.rend(), mission, &Entry::id);
        if (found == entries.rend())
            return -1;
        const auto index = static_cast<std::size_t>(entries.rend() - found - 1);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        if (index < rows.size()) {
            rows[index]->removeFromParent();
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
            for (std::size_t i = index; i < rows.size(); ++i)
                rows[i]->runAction(engine::act::moveBy(kSlideSeconds, {0, kRowHeight}));
        }
        return static_cast<int>(index);
    }

    /// Makes the list's inner height `height` when that is lower, moving the rows down with it.
    void shrinkTo(engine::ScrollView* list, float height)
    {
        const engine::Size inner = list->getInnerContainerSize();
        if (height >= inner.height)
            return;
        list->setInnerContainerSize({inner.width, height});
        for (engine::Widget* row : rows)
            row->setPositionY(row->getPositionY() - (inner.height - height));
    }

    /// Makes room for every entry once more than `shown` are listed, moving the built rows up with the top.
    void growFor(engine::ScrollView* list, std::size_t shown)
    {
        const float needed = entries.size() * kRowHeight;
        const engine::Size inner = list->getInnerContainerSize();
        if (entries.size() <= shown || inner.height >= needed)
            return;
        for (engine::Widget* row : rows)
            row->setPositionY(row->getPositionY() + needed - inner.height);
        list->setInnerContainerSize({inner.width, needed});
    }
};

} // namespace daily
