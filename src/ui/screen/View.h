// The base of every view, row and cell that is built from a layout file (docs/screens.md).
#pragma once

#include "ui/core/ScreenTable.h"
#include "ui/screen/Panel.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/Tasks.h"

#include <concepts>
#include <initializer_list>
#include <ranges>

/// Holds the layout as its child and has its size. Anchored at its bottom-left corner and untouchable at first.
class View : public engine::Widget, public Panel {
public:
    /// False when the file was missing. A controller drops such a view.
    bool hasLayout() const { return dynamic_cast<engine::LayoutRoot*>(root()) != nullptr; }

    /// For a view without a controller of its own; a controller registers the view that it makes.
    void registerAs(eUIName name);

protected:
    /// How the view gets its layout: a copy from the layout cache, or the file read afresh.
    enum class Reading { Cached, Fresh };

    explicit View(std::string_view layoutFile, Reading reading = Reading::Cached);

    /// Makes the whole view swallow the touches that none of its widgets takes.
    void blockTouches();
    void fit(Part part, uicommon::EFixUIPosition kind) { uicommon::fitToScreen(find<engine::Node>(part), kind); }
    /// Moves the parts up by `height`, or down when it is negative, as a short screen's pages do with what they bring
    /// in from the bars.
    void moveUp(Part part, float height) const;
    void moveUp(std::initializer_list<Part> parts, float height) const
    {
        for (const Part& part : parts)
            moveUp(part, height);
    }
    template <std::ranges::input_range Parts>
    requires(!std::convertible_to<const Parts&, Part>) void moveUp(const Parts& parts, float height) const
    {
        for (const auto& part : parts)
            moveUp(Part(part), height);
    }
};
