#include "battleview/results/UIFightLose.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "level/LevelTypes.h"
#include "tests/driver/Client.h"
#include "tests/support/TempFolder.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalBaseNode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using drive::Client;
using engine::Node;

namespace {

// Stand-ins for a fight's layer, two pages and the currency bar, named as the driver names what it finds: by class.
class FightLayer final : public SceneLayer {};
class ArenaLayer final : public SceneLayer {};
// A field that takes its time to build.
class SlowLayer final : public SceneLayer {
public:
    SlowLayer() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }
};
class UIPageOne final : public Node {};
class UIPageTwo final : public Node {};
class UIPageThree final : public Node {};
class UIInfoBar final : public Node {};

struct Line {
    std::string what;    // "SCREEN first|again", and how when it was not a lift's settled opening
    double milliseconds; // the slowest frame by the wall
};

// The openings log of one game, read back without the figures but for the wall's.
class Openings : public testing::Test {
protected:
    Openings()
    {
        setenv("VORNHALE_OPENINGS", log.c_str(), 1);
        client.emplace(
            drive::ClientSetup{.content = VORNHALE_CONTENT, .home = home.path(), .screenshots = home.path()});
        unsetenv("VORNHALE_OPENINGS");
        client->waitFor([] { return engine::director().isChangingScene() ? "the scene is still changing" : ""; });
    }

    /// A fight's scene put on the stack, with the node that screens are added to.
    template <class Layer = FightLayer>
    Node* enterFight(float fadeSeconds = 0)
    {
        auto* layer = engine::make<Layer>();
        auto* screens = UIGlobalBaseNode::create();
        layer->addChild(screens);
        engine::director().replaceScene(SceneLayer::sceneWith(layer, SceneTag::CampaignBattle), fadeSeconds);
        return screens;
    }

    void tapThat(const std::function<void()>& opens)
    {
        client->lift([] {});
        opens();
        client->frame();
    }

    /// The openings logged since the last call.
    std::vector<Line> lines()
    {
        std::ifstream file(log);
        std::vector<Line> found;
        for (std::string text; std::getline(file, text);) {
            if (text == "lift" || text.starts_with("step "))
                continue;
            std::istringstream fields(text);
            std::string screen, when, how;
            double wall = 0, thread = 0;
            fields >> screen >> when >> wall >> thread;
            std::getline(fields >> std::ws, how);
            found.push_back({screen + " " + when + (how.empty() ? "" : " " + how), wall});
        }
        std::vector<Line> fresh(found.begin() + static_cast<std::ptrdiff_t>(std::min(read_, found.size())),
                                found.end());
        read_ = found.size();
        return fresh;
    }
    std::vector<std::string> whats()
    {
        std::vector<std::string> found;
        for (const Line& line : lines())
            found.push_back(line.what);
        return found;
    }

    TempFolder home;
    const std::string log = home.path() + "openings.txt";
    std::optional<Client> client;

private:
    std::size_t read_ = 0;
};

TEST_F(Openings, ALiftsScreensFirstAndAgainWithTheBarsCountingAFirstOpening)
{
    Node* screens = enterFight<ArenaLayer>();
    client->frame();
    const std::vector<Line> entered = lines();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].what, "ArenaLayer first by-itself") << "the fight's scene, with no lift before it";
    EXPECT_GT(entered[0].milliseconds, 0) << "the frame in which it enters is timed";

    Node* one = engine::make<UIPageOne>();
    Node* bar = engine::make<UIInfoBar>();
    tapThat([&] {
        screens->addChild(one);
        screens->addChild(bar);
    });
    EXPECT_EQ(whats(), (std::vector<std::string>{"UIPageOne first", "UIInfoBar first"}));

    // Closed and opened again: both again. Nothing new after a lift, no line.
    tapThat([&] {
        one->setVisible(false);
        bar->setVisible(false);
    });
    tapThat([&] {
        one->setVisible(true);
        bar->setVisible(true);
    });
    EXPECT_EQ(whats(), (std::vector<std::string>{"UIPageOne again", "UIInfoBar again"}));

    // With a page's first opening the bar that comes back shares its frames as a first one; another page that comes
    // back with them keeps its reopening's bound.
    tapThat([&] {
        one->setVisible(false);
        bar->setVisible(false);
    });
    tapThat([&] {
        screens->addChild(engine::make<UIPageTwo>());
        one->setVisible(true);
        bar->setVisible(true);
    });
    EXPECT_EQ(whats(), (std::vector<std::string>{"UIPageOne again", "UIInfoBar first", "UIPageTwo first"}));

    // The same fight entered again is its scene's reopening.
    enterFight<ArenaLayer>();
    client->frame();
    EXPECT_EQ(whats(), (std::vector<std::string>{"ArenaLayer again by-itself"}));

    // A fight put on the stack within a frame is timed from that frame, which builds its field.
    SceneLayer::of(engine::director().runningScene())->runAction(engine::act::call([this] {
        enterFight<SlowLayer>();
    }));
    client->frame();
    client->frame();
    const std::vector<Line> again = lines();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].what, "SlowLayer first by-itself");
    EXPECT_GE(again[0].milliseconds, 40);
}

TEST_F(Openings, AFightsResultOpensByItselfFromTheFrameThatBuildsIt)
{
    enterFight();
    client->frame();
    lines();
    // On the fight's layer and not among the screens, with no lift before it.
    SceneLayer::of(engine::director().runningScene())->addChild(UIFightLose::create(), BattleZ::Result);
    client->frame();
    client->frame();
    const std::vector<Line> opened = lines();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].what, "UIFightLose first by-itself");
    EXPECT_GT(opened[0].milliseconds, 0) << "the frame that builds it is timed";
    // Anything else on that layer, like the time-up banner, is not a result view.
    SceneLayer::of(engine::director().runningScene())->addChild(engine::make<Node>(), BattleZ::Result);
    client->frame();
    EXPECT_TRUE(lines().empty());
}

TEST_F(Openings, AnOpeningThatDoesNotSettleIsLoggedWithWhatKeptIt)
{
    enterFight();
    client->frame();
    lines();
    // The tap puts a fight on the stack behind a fade that outlasts the driver's patience for an opening.
    const auto pageAndBar = [&](float fadeSeconds) {
        Node* screens = enterFight(fadeSeconds);
        screens->addChild(engine::make<UIPageThree>());
        screens->addChild(engine::make<UIInfoBar>());
    };
    tapThat([&] { pageAndBar(8); });
    client->advance(3.5);
    EXPECT_EQ(whats(), (std::vector<std::string>{"FightLayer again by-itself unsettled: the scene is still changing",
                                                 "UIPageThree first unsettled: the scene is still changing",
                                                 "UIInfoBar first unsettled: the scene is still changing"}));

    // With nothing new on screen, what is shown stands for the opening, its frontmost page rather than a bar: another
    // fight with the same page and bar.
    client->advance(5);
    lines();
    tapThat([&] { pageAndBar(8); });
    client->advance(3.5);
    EXPECT_EQ(whats(), (std::vector<std::string>{"FightLayer again by-itself unsettled: the scene is still changing",
                                                 "UIPageThree again unsettled: the scene is still changing"}));
}

} // namespace
