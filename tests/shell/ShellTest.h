// The launched game on a device that notes what it is asked, with no server but those that a test brings.
#pragma once

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "session/GameLogic.h"
#include "session/platform/PlatformHost.h"
#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

// The fixture is itself the platform host: what the game asks of the device arrives in the
// overrides below and is kept as text in calls, in the order asked, for tests to compare as a
// list.
class ShellTest : public testing::Test, public PlatformHost {
protected:
    using GameStage = GameConst::GameStage;

    ShellTest()
    {
        PlatformHost::bind(this);
        engine::setLogSink([](std::string_view) {});
        // A resource that is looked up and not found fails the running test, even when no
        // expectation mentions it.
        engine::setMissingObserver([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << " " << name; });
    }
    ~ShellTest() override
    {
        // The game ends while this host and the observers are still bound, so what it asks for on
        // its way out still finds them. Only then are the pointers to this fixture taken back.
        game.reset();
        engine::setMissingObserver({});
        engine::setLogSink({});
        PlatformHost::bind(nullptr);
    }

    PlatformSettings settings() override { return addresses; }
    void openWebView(const std::string& address, Area) override { calls.push_back("web " + address); }
    void webViewGoBack(bool) override { calls.emplace_back("close web"); }
    void showLocalNotification(const std::string&, int delay, int id) override
    {
        calls.push_back(fmt::format("{} in {}", id, delay));
    }
    void cancelLocalNotification(int id) override { calls.push_back(fmt::format("cancel {}", id)); }

    /// Ends the game first, if it runs.
    void launch() { game.emplace(home.path()); }
    static GameLogic& session() { return GameLogic::Instance(); }
    static void frame() { engine::director().advance(engine::director().frameInterval()); }
    static void wait(float seconds)
    {
        // Rounds up to whole frames: with an interval of 0.25, wait(0.9f) runs four.
        for (; seconds > 0; seconds -= engine::director().frameInterval())
            frame();
    }

    /// The last widget of that name or kind that shows.
    static engine::Widget* shown(std::string_view name, engine::Node* from = engine::director().runningScene())
    {
        auto* found = dynamic_cast<engine::Widget*>(from);
        if (found && found->getName() != name && found->kind() != name)
            found = nullptr;
        // A hidden child rules out its whole subtree. Later siblings and deeper nodes replace
        // earlier finds, so the match drawn last tends to win.
        for (engine::Node* child : from->getChildren())
            if (auto* inner = child->isVisible() ? shown(name, child) : nullptr)
                found = inner;
        return found;
    }
    static void tap(std::string_view name)
    {
        const engine::Widget* widget = shown(name);
        ASSERT_TRUE(widget) << name;
        const engine::Vec2 point = widget->getWorldBox().centre();
        engine::input().touch(engine::TouchPhase::Began, 0, point);
        engine::input().touch(engine::TouchPhase::Ended, 0, point);
        frame();
    }
    std::string textOfFile(const std::string& name) const
    {
        return engine::files::readText(home.path() + name).value_or("no file");
    }

    TempFolder home;
    PlatformSettings addresses{.termsOfServiceURL = "http://terms", .privacyPolicyURL = "http://privacy"};
    std::vector<std::string> calls;
    // Declared after home, so the game is destroyed before its folder.
    std::optional<LaunchedGame> game;
};
