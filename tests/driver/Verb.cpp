/*
 * Keeps one sorted list of verbs, filled by static objects, and runs each journey line with the
 * verb whose name it begins with. The verb's function reads its arguments from the same step, and
 * whatever it leaves unread fails the line. The waiting functions here poll through the client and
 * then look the node up afresh.
 */
#include "tests/driver/Verb.h"

#include "engine/scene/Director.h"
#include "tests/driver/Tree.h"

#include <algorithm>

namespace drive {
namespace {

// Something that never stands still, such as a bobbing button, is tapped after this long all the same.
constexpr int kFramesToSettle = 90;

std::vector<Verb>& registered()
{
    // Built on first use, so static Verbs in other source files can register in any order of
    // initialisation.
    static std::vector<Verb> verbs;
    return verbs;
}

} // namespace

Verbs::Verbs(std::initializer_list<Verb> verbs)
{
    registered().insert(registered().end(), verbs);
    std::ranges::sort(registered(), {}, &Verb::name);
}

const std::vector<Verb>& Verbs::all()
{
    return registered();
}

void Verbs::run(Client& client, Step& step)
{
    // Backwards, so that "tap at" comes before "tap".
    for (auto verb = all().rbegin(); verb != all().rend(); ++verb) {
        if (!step.take(verb->name))
            continue;
        verb->run(client, step);
        if (!step.atEnd())
            fail("left over: {} (usage: {} {})", step.rest(), verb->name, verb->arguments);
        return;
    }
    fail("no such verb; --help lists them");
}

void Verbs::runLines(Client& client, std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines) {
        Step step(line);
        run(client, step);
    }
}

engine::Node& awaitShown(Client& client, const std::string& path)
{
    client.waitFor([&] { return findShown(path) ? "" : path + " is not shown"; });
    return *findShown(path);
}

engine::Node& awaitTouchable(Client& client, const std::string& path, bool allOver)
{
    std::optional<engine::Rect> lastBox;
    int framesMoving = 0;
    client.waitFor([&]() -> std::string {
        engine::Node* node = findShown(path);
        if (!node)
            return path + " is not shown";
        if (engine::director().isChangingScene())
            return "the scene is still changing";
        // The first look has no earlier box and so counts as a move. The count is never reset: the
        // 90th change, consecutive or not, lets the node through to the touch check.
        if (std::exchange(lastBox, node->getWorldBox()) != node->getWorldBox() && ++framesMoving < kFramesToSettle)
            return path + " is moving";
        const std::string why = allOver ? whyNotTouchableAllOver(*node) : whyUntouchable(*node);
        return why.empty() ? "" : path + " " + why;
    });
    return *findShown(path);
}

} // namespace drive
