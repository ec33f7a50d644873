#include "tests/driver/Tree.h"

#include "engine/platform/Screen.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Program.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "level/LevelTypes.h"
#include "tests/driver/Step.h"
#include "ui/core/SceneLayer.h"
#include "ui/screen/View.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <optional>
#include <typeindex>

namespace drive {

bool isBarScreen(std::string_view screen)
{
    // The button bars, the currency bar and the chat ticker.
    constexpr std::string_view kBars[] = {"UIMainButton1", "UIMainButton2", "UIInfoBar", "UITalkMessage"};
    return std::ranges::find(kBars, screen) != std::end(kBars);
}

namespace {

using engine::Node;
using engine::Widget;

void collect(Node* node, std::vector<Node*>& nodes, bool hiddenToo = false)
{
    if (!node || (!hiddenToo && !node->isVisible()))
        return;
    const auto& children = node->childrenInDrawOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collect(*child, nodes, hiddenToo);
    nodes.push_back(node);
    for (; child != children.end(); ++child)
        collect(*child, nodes, hiddenToo);
}

bool isWithin(const Node* node, const Node* ancestor)
{
    return node && (node == ancestor || isWithin(node->getParent(), ancestor));
}

bool matches(const Node& node, std::string_view term)
{
    if (term.starts_with('"'))
        return node.displayedColor().a > 0 && textOf(node).find(unquoted(term)) != std::string_view::npos;
    if (term.starts_with('@'))
        return pictureOf(node).starts_with(term.substr(1));
    return node.getName() == term || classOf(node) == term;
}

/// "Name", "Name[2]" for the second of them, or "Name:term" for those that hold a match of another term.
std::vector<Node*> select(const std::vector<Node*>& shown, const std::vector<Node*>& scopes, std::string_view element)
{
    std::size_t index = 0;
    if (element.ends_with(']')) {
        index = std::stoul(std::string(element.substr(element.rfind('[') + 1)));
        element = element.substr(0, element.rfind('['));
    }
    const std::string_view term = element.substr(0, lengthUntil(element, ':'));
    const std::string_view held = element.substr(std::min(term.size() + 1, element.size()));

    std::vector<Node*> found;
    for (Node* node : shown) {
        const auto holdsNode = [node](const Node* scope) { return isWithin(node->getParent(), scope); };
        if (matches(*node, term) && (scopes.empty() || std::ranges::any_of(scopes, holdsNode)) &&
            (held.empty() || !select(shown, {node}, held).empty()))
            found.push_back(node);
    }
    if (index == 0)
        return found;
    return index <= found.size() ? std::vector{found[index - 1]} : std::vector<Node*>{};
}

bool takesTouchAt(const Node* node, engine::Vec2 point)
{
    const auto* widget = dynamic_cast<const Widget*>(node);
    return widget && widget->isTouchEnabled() && widget->isListening() && widget->canBeTouchedAt(point);
}

} // namespace

std::vector<Node*> shownNodes()
{
    std::vector<Node*> nodes;
    collect(engine::director().runningScene(), nodes);
    collect(engine::director().notificationNode(), nodes);
    return nodes;
}

namespace {

Node* findAmong(const std::vector<Node*>& nodes, std::string_view path)
{
    std::vector<Node*> found;
    do {
        const std::size_t length = lengthUntil(path, '/');
        found = select(nodes, found, path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    } while (!path.empty() && !found.empty());
    return found.empty() ? nullptr : found.back();
}

} // namespace

Node* findShown(std::string_view path)
{
    return findAmong(shownNodes(), path);
}

Node* findAny(std::string_view path)
{
    std::vector<Node*> nodes;
    collect(engine::director().runningScene(), nodes, true);
    collect(engine::director().notificationNode(), nodes, true);
    return findAmong(nodes, path);
}

std::vector<std::string> shownScreens()
{
    std::vector<std::string> screens;
    for (const Node* node : shownNodes())
        if (node->getParent() && classOf(*node->getParent()) == "UIGlobalBaseNode")
            screens.push_back(classOf(*node));
    return screens;
}

std::string sceneClassOf(const engine::Node* scene)
{
    const Node* layer = SceneLayer::of(scene);
    return layer ? classOf(*layer) : "";
}

bool isFightScene(const engine::Node* scene)
{
    switch (SceneLayer::tagOf(scene)) {
    case SceneTag::CampaignBattle:
    case SceneTag::ArenaBattle:
    case SceneTag::CrusadeBattle:
    case SceneTag::RaidBattle:
    case SceneTag::OpeningBattle: return SceneLayer::of(scene) != nullptr;
    default: return false;
    }
}

std::vector<std::string> shownResultViews()
{
    const Node* scene = engine::director().runningScene();
    Node* layer = SceneLayer::of(scene);
    if (!isFightScene(scene) || !scene->isVisible() || !layer->isVisible())
        return {};
    std::vector<std::string> views;
    for (const auto& child : layer->childrenInDrawOrder())
        if (child->getLocalZOrder() == BattleZ::Result && child->isVisible() && dynamic_cast<const View*>(child.get()))
            views.push_back(classOf(*child));
    return views;
}

std::string classOf(const Node& node)
{
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::string_view textOf(const Node& node)
{
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        return widget->shownText();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        return label->text();
    const auto* label = dynamic_cast<const engine::BitmapLabel*>(&node);
    return label ? label->text() : std::string_view();
}

std::string allTextOf(Node& node)
{
    std::vector<Node*> nodes;
    collect(&node, nodes);
    std::string text;
    for (const Node* part : nodes)
        text += textOf(*part);
    return text;
}

std::string_view pictureOf(const Node& node)
{
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        return widget->shownPicture();
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite ? sprite->frame().name : std::string_view();
}

std::string pathOf(const Node& node)
{
    const Node* parent = node.getParent();
    const std::string own = node.getName().empty() ? classOf(node) : node.getName();
    return parent && classOf(*parent) != "UIGlobalBaseNode" ? pathOf(*parent) + "/" + own : classOf(node);
}

engine::Vec2 centreOf(const Node& node)
{
    return node.getWorldBox().centre();
}

namespace {

// A finger a little inside a corner still presses the button; its very edge may be rounded off or shadowed.
constexpr float kCornerInset = 4;
// The widest gap between the points of a widget that are tried: narrower than any button or picture that could cover
// a part of it.
constexpr float kSpacing = 8;
// How far a label or an icon may stand over its widget's edge and still count as the widget's own.
constexpr float kOwnPartSlack = 1;

bool isBar(const Node* screen)
{
    return screen && isBarScreen(classOf(*screen));
}

/// Whether two boxes share a point, their edges included.
bool meet(const engine::Rect& one, const engine::Rect& other)
{
    return one.left() <= other.right() && other.left() <= one.right() && one.bottom() <= other.top() &&
           other.bottom() <= one.top();
}

/// Whether a node of the widget's screen that is not its child is one of its parts all the same: a label or an icon
/// that a layout places on the widget as its sibling, within the widget's box.
bool liesWithin(const engine::Rect& own, const engine::Rect& box)
{
    return own.left() >= box.left() - kOwnPartSlack && own.right() <= box.right() + kOwnPartSlack &&
           own.bottom() >= box.bottom() - kOwnPartSlack && own.top() <= box.top() + kOwnPartSlack;
}

/// The part of a node's box that can be seen: what every frame that clips its children leaves of it.
engine::Rect visibleBoxOf(const Node& node)
{
    engine::Rect box = node.getWorldBox();
    for (const Node* holder = node.getParent(); holder; holder = holder->getParent())
        if (const auto* frame = dynamic_cast<const engine::Layout*>(holder); frame && frame->isClippingEnabled())
            box = box.intersection(frame->getWorldBox());
    return box;
}

/// Whether a node of the widget's screen belongs to another widget that takes a touch, as a neighbour's badge,
/// padlock or label does, however wholly it lies on the widget.
bool belongsToAnother(const Node& part, const Node& widget)
{
    for (const Node* holder = part.getParent(); holder; holder = holder->getParent()) {
        if (isWithin(&widget, holder))
            return false; // a holder of both, as the layout that places a label on its button
        if (const auto* other = dynamic_cast<const Widget*>(holder); other && other->isTouchEnabled())
            return true;
    }
    return false;
}

/// Whether the node draws something that can be seen over its box: a picture, a text or a colour.
bool drawsSomething(const Node& node)
{
    if (node.displayedColor().a == 0)
        return false;
    if (!pictureOf(node).empty() || !textOf(node).empty() || dynamic_cast<const engine::ColorLayer*>(&node))
        return true;
    const auto* layout = dynamic_cast<const engine::Layout*>(&node);
    return layout && layout->getBackgroundColor().a > 0;
}

/// What stands at the points of a widget's box, gathered once from the shown nodes: those that could take a touch
/// there, and those that would be drawn over the widget there. Any other node cannot matter at a point of the box.
class Surroundings {
public:
    Surroundings(const Node& node, const engine::Rect& area) : widget_(dynamic_cast<const Widget*>(&node))
    {
        const std::vector<Node*> shown = shownNodes();
        const auto self = std::ranges::find(shown, &node);
        shown_ = self != shown.end();
        const Node* own = screenOf(&node);
        const engine::Rect box = node.getWorldBox();
        bool inFront = false;
        for (const Node* other : shown) {
            if (other == &node)
                inFront = true;
            const auto* widget = dynamic_cast<const Widget*>(other);
            const bool listens = widget && widget->isTouchEnabled() && widget->isListening();
            // A slider's thumb reaches out of its box; any other widget takes a touch only within it.
            const bool reachesOut = dynamic_cast<const engine::Slider*>(other) != nullptr;
            if (!listens && !drawsSomething(*other))
                continue;
            const engine::Rect reach = other->getWorldBox();
            if (!meet(reach, area) && !(listens && reachesOut))
                continue;
            // What a frame clips away, as a list's rows out of sight, cannot be seen over the widget.
            const engine::Rect seen = visibleBoxOf(*other);
            const bool within = isWithin(other, &node);
            if (listens) // a slider is asked at every point
                takers_.push_back({other, reachesOut ? area : reach, inFront, within});
            if (within || !drawsSomething(*other) || seen.size.width <= 0 || seen.size.height <= 0 || !meet(seen, area))
                continue;
            const Node* screen = screenOf(other);
            const bool covers = screen == own
                                    ? own && inFront && (!liesWithin(reach, box) || belongsToAnother(*other, node))
                                    : inFront || (isBar(screen) && !pictureOf(*other).empty());
            if (covers)
                covers_.push_back({other, seen, inFront, within});
        }
        std::ranges::reverse(takers_);
    }

    /// Why a finger at the point would not reach the node, or "".
    std::string whyUntouchableAt(engine::Vec2 point) const
    {
        if (!engine::viewport().visibleRect().contains(point) || point.y < 0 ||
            point.y > engine::viewport().designSize().height)
            return "is off the screen";
        if (!shown_)
            return "is not shown";
        if (widget_ && widget_->isTouchEnabled() && !takesTouchAt(widget_, point))
            return "is disabled or clipped";
        const Near* taker = frontTakerAt(point);
        return taker && taker->inFront && !taker->within ? "is covered by " + pathOf(*taker->node) : "";
    }

    /// The same, and why the point would not count as the node's whole: there the node, or what it holds, must take
    /// the touch itself, not a backdrop behind a button that does not listen yet, and nothing may be drawn over it.
    std::string whyNotWholeAt(engine::Vec2 point) const
    {
        if (std::string why = whyUntouchableAt(point); !why.empty())
            return why;
        if (const Near* taker = frontTakerAt(point); !taker || !taker->within)
            return fmt::format("takes no touch{}", taker ? ", but " + pathOf(*taker->node) + " does" : "");
        // What is drawn in front counts where its pixels show, not all over its box: a frame's open middle leaves
        // the widget in sight. A bar behind counts by its box, since the widget stands on it wherever it is opaque.
        const auto cover = std::ranges::find_if(covers_, [&](const Near& near) {
            return near.box.contains(point) && (!near.inFront || showsNear(near.node, point));
        });
        return cover == covers_.end() ? "" : "meets " + pathOf(*cover->node);
    }

private:
    struct Near {
        const Node* node;
        engine::Rect box;
        bool inFront; // drawn after the node
        bool within;  // the node itself or held by it
    };

    /// The shown screen that a node belongs to, or null; each node's is looked for once.
    const Node* screenOf(const Node* node)
    {
        if (!node || !node->getParent())
            return nullptr;
        if (classOf(*node->getParent()) == "UIGlobalBaseNode")
            return node;
        const auto known = screens_.find(node->getParent());
        if (known != screens_.end())
            return known->second;
        return screens_[node->getParent()] = screenOf(node->getParent());
    }

    /// Whether hiding the node changes the screen within half the points' spacing of the point. The screen is drawn
    /// once with everything and once without each node that is asked about.
    bool showsNear(const Node* node, engine::Vec2 point) const
    {
        // Smaller differences are the rounding of a texture's nearly transparent texels.
        constexpr int kVisible = 8;
        if (!drawn_)
            drawn_ = engine::takeScreenshot();
        auto without = withouts_.find(node);
        if (without == withouts_.end()) {
            auto& shown = const_cast<Node&>(*node);
            shown.setVisible(false);
            without = withouts_.emplace(node, engine::takeScreenshot()).first;
            shown.setVisible(true);
        }
        if (drawn_->empty() || without->second.empty())
            return true; // nothing to judge by on a system that cannot draw: the box stands for it
        const engine::Vec2 reach{kSpacing / 2, kSpacing / 2};
        const engine::Vec2 corner = engine::viewport().worldToPixel(point - reach);
        const engine::Vec2 far = engine::viewport().worldToPixel(point + reach);
        const auto [top, bottom] = std::minmax(corner.y, far.y);
        for (int row = static_cast<int>(top); row <= static_cast<int>(bottom); ++row) {
            for (int column = static_cast<int>(corner.x); column <= static_cast<int>(far.x); ++column) {
                const engine::Image::Pixel one = drawn_->at(column, row);
                const engine::Image::Pixel other = without->second.at(column, row);
                if (std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) >=
                    kVisible)
                    return true;
            }
        }
        return false;
    }

    /// The frontmost taker of a touch at the point, or null.
    const Near* frontTakerAt(engine::Vec2 point) const
    {
        const auto front = std::ranges::find_if(
            takers_, [point](const Near& near) { return near.box.contains(point) && takesTouchAt(near.node, point); });
        return front == takers_.end() ? nullptr : &*front;
    }

    const Widget* widget_;
    bool shown_ = false;
    std::vector<Near> takers_; // front to back
    std::vector<Near> covers_; // back to front
    std::unordered_map<const Node*, const Node*> screens_;
    mutable std::optional<engine::Image> drawn_;
    mutable std::unordered_map<const Node*, engine::Image> withouts_;
};

/// A point of a widget's box that is tried: its centre, or one of a grid over the box.
struct Spot {
    engine::Vec2 offset; // from the box's lower left corner
    int ring;            // how many rows or columns of the grid lie between it and the box's edge
    bool centre = false;

    std::string name() const
    {
        return centre ? "centre" : fmt::format("point {:.0f},{:.0f} from its lower left corner", offset.x, offset.y);
    }
};

/// Points all over the box, no more than the spacing apart: the centre first, then the grid's outer ring, where a
/// bar or a neighbour most often stands over a widget, and on inwards.
std::vector<Spot> spotsAllOver(const engine::Rect& box)
{
    std::vector<Spot> spots{{box.size.centre(), 0, true}};
    const float width = std::max(0.0f, box.size.width - 2 * kCornerInset);
    const float height = std::max(0.0f, box.size.height - 2 * kCornerInset);
    const int across = 1 + static_cast<int>(std::ceil(width / kSpacing));
    const int up = 1 + static_cast<int>(std::ceil(height / kSpacing));
    for (int row = 0; row <= up; ++row)
        for (int column = 0; column <= across; ++column)
            spots.push_back({{kCornerInset + width * static_cast<float>(column) / static_cast<float>(across),
                              kCornerInset + height * static_cast<float>(row) / static_cast<float>(up)},
                             std::min({row, up - row, column, across - column})});
    std::stable_sort(spots.begin() + 1, spots.end(), [](const Spot& a, const Spot& b) { return a.ring < b.ring; });
    return spots;
}

} // namespace

std::string whyUntouchable(Node& node)
{
    const engine::Vec2 centre = centreOf(node);
    return Surroundings(node, engine::Rect(centre, {})).whyUntouchableAt(centre);
}

std::string whyNotTouchableAllOver(Node& node)
{
    const engine::Rect box = node.getWorldBox();
    const Surroundings surroundings(node, box);
    for (const Spot& spot : spotsAllOver(box))
        if (std::string why = surroundings.whyNotWholeAt(box.origin + spot.offset); !why.empty())
            return fmt::format("{} at its {}", why, spot.name());
    return "";
}

engine::Value describe(Node& node)
{
    const engine::Rect box = node.getWorldBox();
    engine::ValueList children;
    for (Node* child : node.childrenInDrawOrder())
        if (child->isVisible())
            children.push_back(describe(*child));
    return engine::Dictionary{
        {"name", node.getName()},
        {"kind", classOf(node)},
        {"rect", engine::ValueList{box.left(), box.bottom(), box.size.width, box.size.height}},
        {"text", std::string(textOf(node))},
        {"picture", std::string(pictureOf(node))},
        {"shader", std::string(engine::ProgramCache::instance().keyOf(node.program()))},
        {"children", std::move(children)},
    };
}

void printOutline(Node& node, int depth)
{
    const std::string kind = classOf(node);
    const bool telling = !node.getName().empty() || !textOf(node).empty() || !pictureOf(node).empty() ||
                         (kind != "Node" && kind != "Widget" && kind != "Layout");
    if (telling) {
        const engine::Rect box = node.getWorldBox();
        const auto* widget = dynamic_cast<const Widget*>(&node);
        fmt::print("{:{}}{} ({}) {:.0f},{:.0f} {:.0f}x{:.0f}{}{}{}\n", "", depth, node.getName(), kind, box.centre().x,
                   box.centre().y, box.size.width, box.size.height,
                   widget && widget->isTouchEnabled() ? " touchable" : "",
                   textOf(node).empty() ? "" : fmt::format(" \"{}\"", textOf(node)),
                   pictureOf(node).empty() ? "" : fmt::format(" @{}", pictureOf(node)));
    }
    for (Node* child : node.childrenInDrawOrder())
        if (child->isVisible())
            printOutline(*child, depth + telling);
}

} // namespace drive
