// The verb that reaches what the game builds but never shows by itself, such as the developers' panel.

#include "engine/scene/Director.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"

namespace drive {
namespace {

engine::Node* firstHidden(engine::Node& node, std::string_view term)
{
    if (!node.isVisible() && (node.getName() == term || classOf(node) == term))
        return &node;
    for (engine::Node* child : node.getChildren())
        if (engine::Node* found = firstHidden(*child, term))
            return found;
    return nullptr;
}

void unveil(Client& client, Step& step)
{
    const std::string term = step.word();
    engine::Node* scene = engine::director().runningScene();
    engine::Node* node = scene ? firstHidden(*scene, term) : nullptr;
    if (!node)
        fail("no hidden {} in the running scene", term);
    node->setVisible(true);
    client.frame();
}

const Verbs kVerbs{
    {"unveil", "NAME", "shows the first hidden node of that name or class in the running scene", unveil},
};

} // namespace
} // namespace drive
