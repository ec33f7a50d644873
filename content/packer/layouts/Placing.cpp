/*
 * Gives the widgets of a layout their size, anchor and position, the position being that of the
 * anchor in the parent's space. Placing one widget first places whatever it depends on: its
 * parent, the box it is put in and the neighbours it is pinned to. The list's order therefore does
 * not matter, and a circle of dependencies is an error. Widgets under different parents are
 * compared by way of the root's space. Along each axis the code first finds the edge or middle
 * that a widget leans to, then steps from there to its anchor.
 */
#include "content/packer/art/Pictures.h"
#include "content/packer/layouts/Draft.h"

#include <glm/common.hpp>

#include <set>

namespace pack {
namespace {

using engine::Vec2;

constexpr float kLineHeight = 1.2f; // in font sizes; the real height is known only to the game
constexpr float kDefaultFontSize = 20;

struct Extent {
    Vec2 low;
    Vec2 high;

    Vec2 size() const { return high - low; }
    // A share of 0 is the low edge and 1 the high one: from 10 to 110, a share of 0.5 lies at 60.
    float at(int axis, float share) const { return low[axis] + size()[axis] * share; }
};

// Takes the space of a widget's children to the root's. Rotation plays no part in placing.
struct Space {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
};

Vec2 naturalSize(const WidgetDraft& widget, const Extent& box)
{
    // Two lines in font size 20 give a height of 48. The width stays 0 unless the words set one.
    if (widget.isText()) {
        const float fontSize = valueAt(widget.properties, "fontSize").asFloat(kDefaultFontSize);
        return {0, std::round(fontSize * kLineHeight) * static_cast<float>(widget.textLines)};
    }
    if (widget.picture)
        return {widget.picture->width, widget.picture->height};
    return widget.isContainer() ? box.size() : Vec2(0, 0);
}

// Containers hang by their corner and pictures by their middle, as game code expects. A text hangs by the edge that it
// was placed by, so that it grows away from it.
Vec2 defaultAnchor(const WidgetDraft& widget)
{
    if (widget.isContainer())
        return {0, 0};
    if (!widget.isText())
        return {0.5f, 0.5f};
    // With a width of its own the text hangs by the edges it leans to; otherwise it hangs by its
    // vertical middle, half the estimated height from such an edge.
    if (widget.isSized[0])
        return widget.leaning;
    return {widget.textAlign.value_or(widget.leaning.x), 0.5f};
}

class Placer {
public:
    explicit Placer(LayoutDraft& layout) : layout_(layout) {}

    void place(WidgetDraft& widget)
    {
        if (placed_.contains(&widget))
            return;
        // Begun but not yet placed means that the recursion has come back to this widget.
        if (!begun_.insert(&widget).second)
            fail(widget.place, "the place of {} depends on itself", widget.path);

        // Either box is in the parent's space and unscaled by the parent, as is the position.
        const Extent box = widget.box.empty() ? parentExtent(widget) : extentOf(widget.box, widget);
        widget.size = naturalSize(widget, box);
        Vec2 pinned{0, 0};
        for (const int axis : {0, 1})
            pinned[axis] = placeAlong(axis, widget, box);

        // This must follow placeAlong for both axes, since the default anchor depends on the
        // sizing and leaning found there.
        widget.anchor = widget.askedAnchor.value_or(defaultAnchor(widget));
        for (const int axis : {0, 1}) {
            const float scale = widget.scale[axis];
            // A negative scale mirrors the widget about its anchor, so an anchor of 0.2 lies 0.8
            // of the way from the low edge. A widget 100 wide that leans to its left edge then has
            // its anchor 80 to the right of it.
            const float anchorFromLow = scale < 0 ? 1 - widget.anchor[axis] : widget.anchor[axis];
            const float pinToAnchor = (anchorFromLow - widget.leaning[axis]) * widget.size[axis] * std::abs(scale);
            widget.position[axis] = widget.axes[axis].anchorAt.value_or(pinned[axis] + pinToAnchor);
        }
        widget.position += spreadOffset(widget) + widget.nudge;
        placed_.insert(&widget);
    }

private:
    // Settles the size and the leaning along one axis, and answers where the edge that it leans to lies.
    float placeAlong(int axis, WidgetDraft& widget, const Extent& box)
    {
        const AxisPlan& plan = widget.axes[axis];
        const auto edge = [&](const Pin& pin, float side) {
            // A neighbour is met at its facing edge: a low pin with a gap of 10 beside a neighbour
            // that ends at 200 gives 210.
            const float from =
                pin.neighbour.empty() ? box.at(axis, side) : extentOf(pin.neighbour, widget).at(axis, 1 - side);
            return side == 0 ? from + pin.gap : from - pin.gap;
        };
        float& size = widget.size[axis];
        float& leaning = widget.leaning[axis];
        const bool stretches = plan.low && plan.high;
        widget.isSized[axis] = plan.length || stretches;
        // A length is the size before scaling; half of a box of 400 gives 200.
        if (plan.length)
            size = plan.length->amount * (plan.length->isShare ? box.size()[axis] : 1);

        if (stretches) {
            // Two pins override a length. Room of 300 at a scale of 2 gives a size of 150, which
            // fills the room once scaled.
            const float room = edge(*plan.high, 1) - edge(*plan.low, 0);
            if (room < 0)
                fail(widget.place, "{} has no room between its edges", widget.path);
            size = room / std::abs(widget.scale[axis]);
        }
        if (plan.low || plan.high) {
            const bool byHighEdge = stretches ? axis == 1 : plan.high.has_value(); // like a page: from the top left
            leaning = byHighEdge ? 1 : 0;
            return edge(byHighEdge ? *plan.high : *plan.low, leaning);
        }
        // With a neighbour on the other axis and no words for this one, the widget lines up with
        // that neighbour: by the middles if beside it, by the side the neighbour leans to if above
        // or below.
        if (const std::string neighbour = neighbourAlong(1 - axis, widget); !neighbour.empty() && !plan.isPlaced()) {
            const Extent extent = extentOf(neighbour, widget);
            // The leaning is settled by now, because extentOf has placed the neighbour.
            leaning = axis == 0 ? lookUp(neighbour, widget).leaning.x : 0.5f;
            return extent.at(axis, leaning);
        }
        // The leaning keeps its initial 0.5 here. A widget with "anchorAt" also ends up here, but
        // place() ignores this result.
        return box.at(axis, 0.5f) + plan.fromCentre.value_or(0);
    }

    static std::string neighbourAlong(int axis, const WidgetDraft& widget)
    {
        for (const std::optional<Pin>& pin : {widget.axes[axis].high, widget.axes[axis].low})
            if (pin && !pin->neighbour.empty())
                return pin->neighbour;
        return {};
    }

    // The first widget is at the top left. "at" places that one; any other words place the whole group.
    static Vec2 spreadOffset(const WidgetDraft& widget)
    {
        // The names bind by position, in the order of Spread's members.
        const auto& [series, columns, pitch] = widget.spread;
        const Vec2 cell(series.index % columns, series.index / columns);
        const Vec2 lastCell(std::min(series.count, columns) - 1, (series.count - 1) / columns);
        const Vec2 pinnedShare(widget.axes[0].anchorAt ? 0 : widget.leaning.x,
                               widget.axes[1].anchorAt ? 0 : 1 - widget.leaning.y);
        // Rows run downwards while y grows upwards. Five widgets in three columns, centred, with a
        // pitch of 100 by 40, put the last one at (0, -20) from the group's middle.
        return (cell - lastCell * pinnedShare) * Vec2(pitch.x, -pitch.y);
    }

    Extent parentExtent(const WidgetDraft& widget)
    {
        if (widget.path.empty())
            return {{0, 0}, {0, 0}};
        WidgetDraft& parent = *layout_.find(widget.parentPath());
        place(parent);
        // Children of a scrolling widget are placed in its whole inner area, where that is larger
        // than the widget.
        return {{0, 0}, glm::max(parent.size, parent.innerSize.value_or(parent.size))};
    }

    // A name is looked for beside the widget, then beside each of its ancestors.
    WidgetDraft& lookUp(const std::string& name, const WidgetDraft& from)
    {
        if (name == "root")
            return layout_.widgets.front();
        // From "Panel/Row/Icon", the name "Title" tries "Panel/Row/Title", "Panel/Title" and
        // "Title".
        for (const WidgetDraft* beside = &from; !beside->path.empty(); beside = layout_.find(beside->parentPath())) {
            const std::string parent = beside->parentPath();
            if (WidgetDraft* found = layout_.find(parent.empty() ? name : parent + '/' + name))
                return *found;
        }
        fail(from.place, "there is no {} to place {} by", name, from.path);
    }

    Space spaceOf(WidgetDraft& widget)
    {
        place(widget);
        const Space outer = widget.path.empty() ? Space{} : spaceOf(*layout_.find(widget.parentPath()));
        // The children's origin, which under a negative scale is the widget's high side.
        const Vec2 corner = widget.position - widget.anchor * widget.size * widget.scale;
        return {outer.origin + corner * outer.scale, outer.scale * widget.scale};
    }

    // In the space of the parent of `from`.
    Extent extentOf(const std::string& name, const WidgetDraft& from)
    {
        WidgetDraft& other = lookUp(name, from);
        const Space theirs = spaceOf(other);
        const Space ours = spaceOf(*layout_.find(from.parentPath()));
        // With their origin at 300, ours at 100 and our scale 2, the corner lies at 100.
        const Vec2 one = (theirs.origin - ours.origin) / ours.scale;
        const Vec2 opposite = one + other.size * theirs.scale / ours.scale;
        // Mirroring can swap the two corners.
        return {glm::min(one, opposite), glm::max(one, opposite)};
    }

    LayoutDraft& layout_;
    // Both sets hold addresses, so the widget list must not grow while a Placer is at work.
    std::set<const WidgetDraft*> begun_;
    std::set<const WidgetDraft*> placed_;
};

} // namespace

void placeWidgets(LayoutDraft& layout)
{
    Placer placer(layout);
    for (WidgetDraft& widget : layout.widgets)
        placer.place(widget);
}

} // namespace pack
