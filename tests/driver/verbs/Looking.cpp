// The verbs that show the journey's author what the game shows.

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Director.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"
#include "ui/core/ScreenTable.h"
#include "ui/core/UIGlobalBaseNode.h"
#include "ui/core/ViewOwner.h"

#include <set>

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

/// Beside NAME.png, NAME.screens names the screens in the picture, a number a line, so that a test can tell which
/// screens the journeys have reached: the shown views that hang by their number, and the visible views of the
/// controllers, also those inside another screen.
void noteShownScreens(const std::string& picture)
{
    std::set<int> numbers;
    for (const engine::Node* node : shownNodes()) {
        if (const auto* views = dynamic_cast<const UIGlobalBaseNode*>(node->getParent())) {
            for (const auto& [name, view] : views->views())
                if (view == node)
                    numbers.insert(int(name));
        }
    }
    for (const ScreenRow& row : screenTable()) {
        if (uicontroler::ViewOwner* owner = uicontroler::ViewOwner::of(row.name); owner && !owner->ishide())
            numbers.insert(int(row.name));
    }
    const std::string lines = fmt::format("{}\n", fmt::join(numbers, "\n"));
    const std::string path = picture.substr(0, picture.size() - 4) + ".screens";
    if (!engine::files::write(path, lines))
        fail("cannot write {}", path);
}

void shot(Client& client, Step& step)
{
    // A moment for what the last step set going to show; a screen that is still coming in, as a page that drops in
    // for 1.2 s, is waited for until it stands in place.
    constexpr double kSettlingSeconds = 0.7;
    if (!step.take("now")) {
        client.advance(kSettlingSeconds);
        client.waitFor(Client::enteringScreen);
    }
    noteShownScreens(client.screenshot(step.text()));
}

const Verbs kVerbs{
    {"shot", "[now] NAME",
     "writes NAME.png among the screenshots, after a moment and once every screen has come in, unless \"now\"", shot},
    {"dump", "[PATH]", "prints the shown tree as JSON", dump},
    {"outline", "[PATH]", "prints it for people", outline},
    {"model", "", "prints the player model", printModel},
    {"situation", "", "prints the stage, the screens, the last frames and the end of the log",
     [](Client& client, Step&) { client.printSituation(); }},
};

} // namespace
} // namespace drive
