#include "tests/driver/Tree.h"

#include "engine/render/Program.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "level/LevelTypes.h"
#include "tests/driver/Step.h"
#include "ui/core/SceneLayer.h"
#include "ui/screen/View.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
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

void collect(Node* node, std::vector<Node*>& nodes)
{
    if (!node || !node->isVisible())
        return;
    const auto& children = node->childrenInDrawOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collect(*child, nodes);
    nodes.push_back(node);
    for (; child != children.end(); ++child)
        collect(*child, nodes);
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

Node* findShown(std::string_view path)
{
    const std::vector<Node*> shown = shownNodes();
    std::vector<Node*> found;
    do {
        const std::size_t length = lengthUntil(path, '/');
        found = select(shown, found, path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    } while (!path.empty() && !found.empty());
    return found.empty() ? nullptr : found.back();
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

std::string whyUntouchableAt(Node& node, engine::Vec2 point)
{
    if (!engine::viewport().visibleRect().contains(point) || point.y < 0 ||
        point.y > engine::viewport().designSize().height)
        return "is off the screen";
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (widget && widget->isTouchEnabled() && !takesTouchAt(widget, point))
        return "is disabled or clipped";

    const std::vector<Node*> shown = shownNodes();
    for (auto front = shown.rbegin(); front != shown.rend() && *front != &node; ++front)
        if (takesTouchAt(*front, point))
            return isWithin(*front, &node) ? "" : "is covered by " + pathOf(**front);
    return "";
}

// A finger a little inside a corner still presses the button; its very edge may be rounded off or shadowed.
constexpr float kCornerInset = 4;
// The widest gap between the points of a widget that are tried: narrower than any button or picture that could cover
// a part of it.
constexpr float kSpacing = 8;

/// The shown screen that a node belongs to, or null.
const Node* screenOf(const Node* node)
{
    for (; node && node->getParent(); node = node->getParent())
        if (classOf(*node->getParent()) == "UIGlobalBaseNode")
            return node;
    return nullptr;
}

bool isBar(const Node* screen)
{
    return screen && isBarScreen(classOf(*screen));
}

/// Whether the node draws a picture or a text that can be seen at the point.
bool drawsAt(const Node& node, engine::Vec2 point)
{
    return (!pictureOf(node).empty() || !textOf(node).empty()) && node.displayedColor().a > 0 &&
           node.getWorldBox().contains(point);
}

/// The frontmost shown node that takes a touch at the point, or null.
const Node* frontTakerAt(const std::vector<Node*>& shown, engine::Vec2 point)
{
    const auto front = std::ranges::find_if(shown.rbegin(), shown.rend(),
                                            [point](const Node* node) { return takesTouchAt(node, point); });
    return front == shown.rend() ? nullptr : *front;
}

// How far a label or an icon may stand over its widget's edge and still count as the widget's own.
constexpr float kOwnPartSlack = 1;

/// Whether a node of the widget's screen that is not its child is one of its parts all the same: a label or an icon
/// that a layout places on the widget as its sibling, within the widget's box.
bool liesWithin(const Node& part, const engine::Rect& box)
{
    const engine::Rect own = part.getWorldBox();
    return own.left() >= box.left() - kOwnPartSlack && own.right() <= box.right() + kOwnPartSlack &&
           own.bottom() >= box.bottom() - kOwnPartSlack && own.top() <= box.top() + kOwnPartSlack;
}

/// What is drawn over the node at the point: a picture or a text of another screen in front of it, or of its own
/// screen drawn after it that is neither inside it nor within its box (a frame or an ornament that takes no touch);
/// or a bar's picture behind it, since a popup drawn over the bars can stand on them without being covered.
const Node* coverAt(const std::vector<Node*>& shown, const Node& node, engine::Vec2 point)
{
    const Node* own = screenOf(&node);
    const engine::Rect box = node.getWorldBox();
    bool inFront = false;
    for (const Node* other : shown) {
        if (other == &node)
            inFront = true;
        if (isWithin(other, &node) || !drawsAt(*other, point))
            continue;
        if (screenOf(other) == own) {
            if (own && inFront && !liesWithin(*other, box))
                return other;
            continue;
        }
        if (inFront || (isBar(screenOf(other)) && !pictureOf(*other).empty()))
            return other;
    }
    return nullptr;
}

/// Points all over the box, no more than the spacing apart, the centre first.
std::vector<std::pair<std::string, engine::Vec2>> pointsAllOver(const engine::Rect& box)
{
    std::vector<std::pair<std::string, engine::Vec2>> points{{"centre", box.centre()}};
    const float width = std::max(0.0f, box.size.width - 2 * kCornerInset);
    const float height = std::max(0.0f, box.size.height - 2 * kCornerInset);
    const int across = 1 + static_cast<int>(std::ceil(width / kSpacing));
    const int up = 1 + static_cast<int>(std::ceil(height / kSpacing));
    for (int row = 0; row <= up; ++row)
        for (int column = 0; column <= across; ++column) {
            const float x = kCornerInset + width * static_cast<float>(column) / static_cast<float>(across);
            const float y = kCornerInset + height * static_cast<float>(row) / static_cast<float>(up);
            points.emplace_back(fmt::format("point {:.0f},{:.0f} from its lower left corner", x, y),
                                engine::Vec2(box.left() + x, box.bottom() + y));
        }
    return points;
}

} // namespace

std::string whyUntouchable(Node& node)
{
    return whyUntouchableAt(node, centreOf(node));
}

std::string whyNotTouchableAllOver(Node& node)
{
    const std::vector<Node*> shown = shownNodes();
    for (const auto& [where, point] : pointsAllOver(node.getWorldBox())) {
        if (std::string why = whyUntouchableAt(node, point); !why.empty())
            return fmt::format("{} at its {}", why, where);
        // Here the node itself must take the touch, not a backdrop behind a button that does not listen yet.
        if (const Node* taker = frontTakerAt(shown, point); !isWithin(taker, &node))
            return fmt::format("takes no touch at its {}{}", where, taker ? ", but " + pathOf(*taker) + " does" : "");
        if (const Node* other = coverAt(shown, node, point))
            return fmt::format("meets {} at its {}", pathOf(*other), where);
    }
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
