// The verbs that tell whether a picture stands across the edge of a frame that clips it, or over another one.

#include "engine/scene/Viewport.h"
#include "engine/widgets/Layout.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"

#include <cmath>
#include <optional>

namespace drive {
namespace {

/// Half a point of slack, for the rounding of the boxes' corners.
constexpr float kSlack = 0.5f;

/// The box that a node draws in, on the screen: a figure's reaches past its node's own size.
engine::Rect drawnBox(const engine::Node& node)
{
    const engine::Node* parent = node.getParent();
    return parent ? parent->toWorld().apply(node.getBoundingBox()) : node.getBoundingBox();
}

/// Empty when the node is wholly inside every frame that clips it, and the screen, or wholly outside one of them.
std::string whyAcrossAnEdge(const engine::Node& node)
{
    const engine::Rect box = drawnBox(node);
    std::string across;
    const auto check = [&](const engine::Rect& frame, const std::string& name) {
        if (box.right() <= frame.left() + kSlack || box.left() >= frame.right() - kSlack ||
            box.top() <= frame.bottom() + kSlack || box.bottom() >= frame.top() - kSlack)
            return true; // out of sight behind this one, whatever the others do
        const bool inside = box.left() >= frame.left() - kSlack && box.right() <= frame.right() + kSlack &&
                            box.bottom() >= frame.bottom() - kSlack && box.top() <= frame.top() + kSlack;
        if (!inside && across.empty())
            across = fmt::format("stands across the edge of {}: {:.0f},{:.0f} to {:.0f},{:.0f} in {:.0f},{:.0f} to "
                                 "{:.0f},{:.0f}",
                                 name, box.left(), box.bottom(), box.right(), box.top(), frame.left(), frame.bottom(),
                                 frame.right(), frame.top());
        return false;
    };
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        const auto* layout = dynamic_cast<const engine::Layout*>(holder);
        if (layout && layout->isClippingEnabled() && check(layout->getWorldBox(), pathOf(*layout)))
            return "";
    }
    if (check(engine::viewport().visibleRect(), "the screen"))
        return "";
    return across;
}

void expectFramed(Client& client, Step& step)
{
    std::vector<std::string> paths;
    while (!step.atEnd())
        paths.push_back(step.word());
    if (paths.empty())
        fail("expected a PATH");
    client.waitFor([&]() -> std::string {
        for (const std::string& path : paths) {
            if (const engine::Node* node = findShown(path)) {
                if (std::string why = whyAcrossAnEdge(*node); !why.empty())
                    return path + " " + why;
            } else if (!findAny(path)) {
                return path + " names nothing, shown or hidden";
            }
        }
        return "";
    });
}

/// Both shown, and the boxes that they draw in do not meet, as a mark that must leave a number clear.
void expectApart(Client& client, Step& step)
{
    const std::string first = step.word();
    const std::string second = step.word();
    client.waitFor([&]() -> std::string {
        const engine::Node* one = findShown(first);
        const engine::Node* other = findShown(second);
        if (!one || !other)
            return (one ? second : first) + " is not shown";
        const engine::Rect a = drawnBox(*one);
        const engine::Rect b = drawnBox(*other);
        if (a.right() <= b.left() + kSlack || b.right() <= a.left() + kSlack || a.top() <= b.bottom() + kSlack ||
            b.top() <= a.bottom() + kSlack)
            return "";
        return fmt::format("{} ({:.0f},{:.0f} to {:.0f},{:.0f}) meets {} ({:.0f},{:.0f} to {:.0f},{:.0f})", first,
                           a.left(), a.bottom(), a.right(), a.top(), second, b.left(), b.bottom(), b.right(), b.top());
    });
}

/// Its box leaves the place where it stood when the step began, as over a heaving ground.
void expectMoving(Client& client, Step& step)
{
    const std::string path = step.word();
    std::optional<engine::Rect> start;
    client.waitFor([&]() -> std::string {
        const engine::Node* node = findShown(path);
        if (!node)
            return path + " is not shown";
        const engine::Rect box = drawnBox(*node);
        if (!start)
            start = box;
        if (std::abs(box.bottom() - start->bottom()) > 1 || std::abs(box.left() - start->left()) > 1)
            return "";
        return fmt::format("{} stays at {:.0f},{:.0f}", path, box.left(), box.bottom());
    });
}

/// The box that it draws in is that high in design points, to within one, as a background that grows with its text.
void expectHeight(Client& client, Step& step)
{
    const std::string path = step.word();
    const float height = step.number();
    client.waitFor([&]() -> std::string {
        const engine::Node* node = findShown(path);
        if (!node)
            return path + " is not shown";
        const float drawn = drawnBox(*node).size.height;
        if (std::abs(drawn - height) <= 1)
            return "";
        return fmt::format("{} is {:.1f} high", path, drawn);
    });
}

const Verbs kVerbs{
    {"expect framed", "PATH...",
     "each is wholly in sight or wholly hidden by a frame that clips it, or by the screen's edge; one that is there "
     "but "
     "not shown passes",
     expectFramed},
    {"expect apart", "PATH PATH", "both are shown, and the boxes that they draw in do not meet", expectApart},
    {"expect moving", "PATH", "it is shown, and its box leaves the place where it stood when the step began",
     expectMoving},
    {"expect height", "PATH POINTS", "it is shown, and the box that it draws in is that high, to within a point",
     expectHeight},
};

} // namespace
} // namespace drive
