// The verbs that wait for something and fail when it does not come.

#include "engine/base/Files.h"
#include "engine/render/Program.h"
#include "session/GameLogic.h"
#include "tests/driver/Legibility.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"
#include "ui/core/ReturnBaseCUI.h"

#include <algorithm>
#include <utility>

namespace drive {
namespace {

using GameConst::GameStage;

// Drives the game until a condition holds, and fails the step when it does not. Most steps hand
// the client a function that returns an empty text once satisfied and otherwise the obstacle,
// which is looked at again on each poll. Frames, happenings and the model are judged against state
// kept in the client: a cursor into the logged frames, lists of what has happened, and a model
// remembered by the mark. A step that looks for a frame moves the cursor on, so the order of steps
// matters.
void awaitStage(Client& client, GameStage wanted)
{
    client.waitFor([wanted]() -> std::string {
        const GameStage stage = GameLogic::Instance().GetGameStage();
        return stage == wanted ? "" : fmt::format("the stage is {}", int(stage));
    });
}

/// Waits as `Client::waitFor` does, but whenever the game's commands have moved on, the patience starts afresh: each
/// lost request is sent again only after the game's own time-out, so a few of them in a row outlast any one patience
/// while the game is far from stuck. A screen that asks again and again does not keep the wait going for ever.
void waitWhileAnswered(Client& client, const Client::Obstacle& obstacle)
{
    // At the default patience of 30 seconds, five rounds give up after about 150 seconds at most,
    // even if the commands still move.
    constexpr int kPatiences = 5;
    // The count alone would miss one command that finishes just as another joins, so the name of
    // the first is compared too.
    const auto queue = [] {
        const GameLogic& session = GameLogic::Instance();
        return std::pair(session.pendingCommandCount(), session.firstPendingName());
    };
    // Kept across the rounds, so that only a change since the last poll counts as movement.
    auto seen = queue();
    for (int round = 1;; ++round) {
        bool moved = false;
        try {
            client.waitFor([&] {
                if (auto now = queue(); now != seen) {
                    seen = std::move(now);
                    moved = true;
                }
                return obstacle();
            });
            return;
        } catch (const Failure&) {
            // A round in which nothing moved ends the wait at once; the failure passed on is that
            // of the last round, with its obstacle.
            if (!moved || round == kPatiences)
                throw;
        }
    }
}

void reachTownWithEvents(Client& client, Step&)
{
    waitWhileAnswered(client, [&]() -> std::string {
        const GameStage stage = GameLogic::Instance().GetGameStage();
        // The tap is repeated on each poll for as long as the fly-over lasts.
        if (stage == GameStage::TownFlyOver)
            client.tapAt({320, 568});
        return stage == GameStage::HomeTown ? Client::busyWith() : fmt::format("the stage is {}", int(stage));
    });
    // Being quiet once may be only a gap between two commands, so a second of game time passes and
    // the quiet is asked for again.
    client.advance(1);
    waitWhileAnswered(client, Client::busyWith);
}

/// The events page that opens by itself at the first arrival in town is closed, so that the town can be touched.
void reachTown(Client& client, Step& step)
{
    reachTownWithEvents(client, step);
    // The cast gives null when no such page exists, and a page that is already hidden is left
    // alone.
    auto* events = dynamic_cast<uicontroler::ReturnBaseCUI*>(uicontroler::ViewOwner::of(eUIName::Event));
    if (events && !events->ishide()) {
        events->closeUI();
        client.waitFor(Client::busyWith);
    }
}

/// Waits until something that is read from a node is as wanted.
void expectOfNode(Client& client, const std::string& path, const std::string& wanted,
                  const std::function<std::string(engine::Node&)>& read)
{
    client.waitFor([&]() -> std::string {
        // Looked up afresh on each poll, since the screen may have replaced the node in the
        // meantime.
        engine::Node* node = findShown(path);
        if (!node)
            return path + " is not shown";
        return read(*node) == wanted ? "" : fmt::format("{} has \"{}\"", path, read(*node));
    });
}

// Makes a verb from a function that reads a text from a node. The verb keeps its own copy of the
// reader, as it runs long after this call has returned.
auto nodeExpectation(std::function<std::string(engine::Node&)> read)
{
    return [read = std::move(read)](Client& client, Step& step) {
        const std::string path = step.word();
        expectOfNode(client, path, step.text(), read);
    };
}

std::string shaderOf(engine::Node& node)
{
    return std::string(engine::ProgramCache::instance().keyOf(node.program()));
}

// Makes a verb from a function that tells what is wrong with a text; its empty answer means that
// the text passes, and any other is put after the path as the obstacle.
auto textExpectation(std::string (*why)(engine::Node&))
{
    return [why](Client& client, Step& step) {
        const std::string path = step.word();
        client.waitFor([&]() -> std::string {
            engine::Node* node = findShown(path);
            if (!node)
                return path + " is not shown";
            const std::string reason = why(*node);
            return reason.empty() ? "" : path + " " + reason;
        });
    };
}

void expectNone(Client& client, Step& step)
{
    const std::string path = step.word();
    client.waitFor([&] { return findShown(path) ? path + " is still shown" : ""; });
}

/// "." in the pattern stands for any digit, and a pattern may stop short of the frame's end.
bool fits(std::string_view hex, std::string_view pattern)
{
    // Only the pattern is raised to upper case, so the logged digits must be upper case already:
    // "0a.1" fits "0AF1". A pattern longer than the frame does not fit, as the lengths then
    // differ.
    const auto same = [](char wanted, char digit) { return wanted == '.' || std::toupper(wanted) == digit; };
    return std::ranges::equal(pattern, hex.substr(0, pattern.size()), same);
}

// Makes the verbs for requests and replies, which share one cursor: a reply expected after a
// request must also stand later in the log.
auto frameExpectation(bool fromClient)
{
    return [fromClient](Client& client, Step& step) {
        const int command = step.integer();
        std::string pattern = step.rest();
        // Spaces may group the digits in a journey. With no pattern at all, any frame with the
        // right number and direction fits.
        std::erase(pattern, ' ');
        client.waitFor([&]() -> std::string {
            const std::vector<LoggedFrame> frames = client.controls().frames();
            std::string obstacle = fmt::format("no frame {} has passed", command);
            // Other frames on the way are passed over for good: if the cursor is at 4 and frame 6
            // fits, it moves to 7, and frames 4 and 5 can no longer be expected.
            for (std::size_t i = client.framesExpected; i < frames.size(); ++i) {
                if (frames[i].fromClient != fromClient || frames[i].command() != command)
                    continue;
                // When several frames have the number but none fits, the last of them is reported.
                obstacle = fmt::format("frame {} was {}", command, frames[i].hex);
                if (fits(frames[i].hex, pattern)) {
                    client.framesExpected = i + 1;
                    return "";
                }
            }
            return obstacle;
        });
    };
}

void expectNoRequest(Client& client, Step& step)
{
    const int command = step.integer();
    // Gives the game a second to send what it should not; an absence cannot be waited for as a
    // presence can.
    client.advance(1);
    const std::vector<LoggedFrame> frames = client.controls().frames();
    // The cursor stays where it is, so a later step can still expect the frames looked at here.
    for (std::size_t i = client.framesExpected; i < frames.size(); ++i)
        if (frames[i].fromClient && frames[i].command() == command)
            fail("the game sent {}", frames[i].hex);
}

// The pointer to a member lets one body serve the sounds, the platform calls and the log.
auto happeningExpectation(Happenings Client::*list)
{
    return [list](Client& client, Step& step) {
        const std::string text = step.text();
        client.waitFor(
            [&] { return (client.*list).takeOneWith(text) ? "" : "nothing with \"" + text + "\" has happened"; });
    };
}

// Compares the value less that in the base, so the same code serves an absolute number, with an
// empty base, and a change since the mark.
void expectNumber(Client& client, Step& step, const Model& base)
{
    const std::string name = step.word();
    // The sign is what the comparison below must yield: 1 for greater, -1 for less, 0 for equal.
    // Both are strict, so "> 100" takes 101 but not 100.
    const int sign = step.take(">") ? 1 : step.take("<") ? -1 : 0;
    const auto wanted = static_cast<std::int64_t>(step.number());
    client.waitFor([&]() -> std::string {
        // A reply may still change the model, so a number that is right too early does not count.
        if (GameLogic::Instance().pendingCommandCount() > 0)
            return "a command still awaits its reply";
        const std::int64_t value = valueOf(readModel(), name) - valueOf(base, name);
        return (value > wanted) - (value < wanted) == sign ? "" : fmt::format("it is {}", value);
    });
}

void expectUnchanged(Client& client, Step&)
{
    client.waitFor(Client::busyWith);
    Model now = readModel();
    // An entry that was marked but has since gone is created here as zero and turns negative: 3
    // marked and none left gives -3, which is reported.
    for (const auto& [name, value] : client.marked)
        now[name] -= value;
    for (const auto& [name, change] : now)
        if (change != 0 && name != "energy") // which grows by itself
            fail("{} has changed by {}", name, change);
}

void expectFile(Client& client, Step& step)
{
    const std::string name = step.text();
    // Without a text the search is for an empty one, which is found in any content, so the file
    // need only exist.
    const std::string text = step.atEnd() ? "" : step.text();
    client.waitFor([&]() -> std::string {
        const auto content = engine::files::readText(engine::files::writablePath() + name);
        if (!content)
            return name + " does not exist";
        return content->find(text) != std::string::npos ? "" : fmt::format("{} holds {:.400}", name, *content);
    });
}

void idle(Client& client, Step&)
{
    client.waitFor([] {
        // The screens are asked about only once nothing else is under way, so the obstacle
        // reported is the busy work first.
        const std::string busy = Client::busyWith();
        return busy.empty() ? Client::enteringScreen() : busy;
    });
}

void mark(Client& client, Step&)
{
    client.marked = readModel();
    for (Happenings* list : {&client.sounds, &client.platformCalls, &client.log})
        list->forget();
    // The frames come through the control port, so without one the cursor is left as it is.
    if (client.setup().servers.controlPort != 0)
        client.framesExpected = client.controls().frames().size();
}

// Nothing outside can name this object, so the verbs reach the driver only through what its
// constructor does with the list.
const Verbs kVerbs{
    {"town", "",
     "waits through log-in or a battle's end until the home town is quiet, afresh while commands move on, and closes "
     "the events page",
     reachTown},
    {"town with events", "", "the same, but leaves the events page that the first arrival opens", reachTownWithEvents},
    {"idle", "", "waits until no fade, command or UI task is under way, and every shown screen has come in", idle},
    {"wait", "SECONDS", "of game time, which against other servers is the wall's",
     [](Client& client, Step& step) { client.advance(step.number()); }},
    {"patience", "SECONDS", "how long the following steps wait before they fail (30)",
     [](Client& client, Step& step) { client.patience = step.number(); }},
    {"tolerate", "TEXT", "a missing resource whose name has this text does not fail the journey",
     [](Client& client, Step& step) { client.toleratedMissing.push_back(step.text()); }},
    {"mark", "", "remembers the model; the frames, sounds and calls so far no longer count", mark},

    {"expect", "PATH", "it is shown", [](Client& client, Step& step) { awaitShown(client, step.word()); }},
    {"expect no", "PATH", "it is not shown", expectNone},
    {"expect touchable", "PATH [whole]", "whole: all over, with nothing but its own parts over it and no bar under it",
     [](Client& client, Step& step) {
         // The path is taken first, since the optional "whole" comes after it on the line.
         const std::string path = step.word();
         awaitTouchable(client, path, step.take("whole"));
     }},
    {"expect legible", "PATH", "a text that stands out from what is drawn behind it", textExpectation(whyIllegible)},
    {"expect seen", "PATH", "a text that nothing in front hides, though a dimming panel may darken it",
     textExpectation(whyUnseen)},
    {"expect stage", "NUMBER", "", [](Client& client, Step& step) { awaitStage(client, GameStage{step.integer()}); }},
    {"expect text", "PATH TEXT", "all the text in it, exactly", nodeExpectation(allTextOf)},
    {"expect picture", "PATH NAME", "",
     nodeExpectation([](engine::Node& node) { return std::string(pictureOf(node)); })},
    {"expect shader", "PATH KEY", "\"\" for none", nodeExpectation(shaderOf)},
    {"expect request", "ID [HEX]", "from the frame's first byte; \".\" is any digit", frameExpectation(true)},
    {"expect reply", "ID [HEX]", "", frameExpectation(false)},
    {"expect no request", "ID", "since the last expected frame or mark", expectNoRequest},
    {"expect sound", "TEXT", "", happeningExpectation(&Client::sounds)},
    {"expect call", "TEXT", "to the platform (tests/driver/Phone.h)", happeningExpectation(&Client::platformCalls)},
    {"expect log", "TEXT", "", happeningExpectation(&Client::log)},
    {"expect file", "NAME [TEXT]", "in the home folder", expectFile},
    {"expect model", "NAME [<|>] NUMBER",
     "money, crystals, item.706, hero.12.level, flag.641... (\"model\" lists them)",
     [](Client& client, Step& step) { expectNumber(client, step, {}); }},
    {"expect change", "NAME [<|>] NUMBER", "since the mark",
     [](Client& client, Step& step) { expectNumber(client, step, client.marked); }},
    {"expect unchanged", "", "the model is as it was at the mark", expectUnchanged},
};

} // namespace
} // namespace drive
