// The verbs that show the journey's author what the game shows.

#include "engine/base/Json.h"
#include "engine/scene/Director.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"

namespace drive {
namespace {

std::vector<engine::Node*> rootsNamed(Client& client, Step& step)
{
    if (!step.atEnd())
        return {&awaitShown(client, step.word())};
    std::vector<engine::Node*> roots{engine::director().runningScene(), engine::director().notificationNode()};
    std::erase(roots, nullptr);
    return roots;
}

void dump(Client& client, Step& step)
{
    engine::ValueList trees;
    for (engine::Node* root : rootsNamed(client, step))
        trees.push_back(describe(*root));
    fmt::print("{}\n", engine::printJson(trees));
}

void outline(Client& client, Step& step)
{
    for (engine::Node* root : rootsNamed(client, step))
        printOutline(*root);
}

void printModel(Client&, Step&)
{
    for (const auto& [name, value] : readModel())
        fmt::print("{} {}\n", name, value);
}

void shot(Client& client, Step& step)
{
    // Long enough for a screen's opening animation.
    constexpr double kSettlingSeconds = 0.7;
    client.advance(step.take("now") ? 0 : kSettlingSeconds);
    client.screenshot(step.text());
}

const Verbs kVerbs{
    {"shot", "[now] NAME", "writes NAME.png among the screenshots, after a moment unless \"now\"", shot},
    {"dump", "[PATH]", "prints the shown tree as JSON", dump},
    {"outline", "[PATH]", "prints it for people", outline},
    {"model", "", "prints the player model", printModel},
    {"situation", "", "prints the stage, the screens, the last frames and the end of the log",
     [](Client& client, Step&) { client.printSituation(); }},
};

} // namespace
} // namespace drive
