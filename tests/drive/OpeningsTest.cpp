#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "level/LevelTypes.h"
#include "tests/driver/Client.h"
#include "tests/support/TempFolder.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalBaseNode.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/View.h"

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
void takeTime()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
}

// A field, pages and a result view that take their time to build.
class SlowLayer final : public SceneLayer {
public:
    SlowLayer() { takeTime(); }
};
class UISlowPage final : public Node {
public:
    UISlowPage() { takeTime(); }
};
class UILatePage final : public Node {
public:
    UILatePage() { takeTime(); }
};
class UIFightSlow final : public View {
public:
    UIFightSlow() : View("GUI/UI_GameCount/GameLose.ExportJson") { takeTime(); }
};
class UIPageOne final : public Node {};
class UIPageTwo final : public Node {};
class UIPageThree final : public Node {};
class UIPageFour final : public Node {};
class UIPageFive final : public Node {};
class UIPageSix final : public Node {};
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
        drive::forgetWhatHasOpened(); // each test's screens open for the first time, whichever ran before it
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
            if (text == "lift" || text.starts_with("step ") || text.starts_with("began "))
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
    /// The game's own work keeps it busy for `seconds`, a task a frame, and then `done` runs.
    static void busyFor(double seconds, const std::function<void()>& done)
    {
        const auto frames = std::make_shared<int>(static_cast<int>(seconds / engine::director().frameInterval()));
        const auto next = std::make_shared<std::function<void()>>();
        *next = [frames, next, done] {
            if (--*frames > 0)
                UIGlobalManager::getInstance()->addTask(*SceneLayer::of(engine::director().runningScene()), *next);
            else
                done();
        };
        (*next)();
    }

    /// In the next frame, by the game's own doing.
    static void inAFrame(const std::function<void()>& action)
    {
        SceneLayer::of(engine::director().runningScene())->runAction(engine::act::call(action));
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
    // On the fight's layer and not among the screens, built within a frame with no lift before it.
    inAFrame([] {
        SceneLayer::of(engine::director().runningScene())->addChild(engine::make<UIFightSlow>(), BattleZ::Result);
    });
    client->frame();
    client->frame();
    const std::vector<Line> opened = lines();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].what, "UIFightSlow first by-itself");
    EXPECT_GE(opened[0].milliseconds, 40) << "the frame that builds it is timed";
    // Anything else on that layer, like the time-up banner, is not a result view.
    SceneLayer::of(engine::director().runningScene())->addChild(engine::make<Node>(), BattleZ::Result);
    client->frame();
    EXPECT_TRUE(lines().empty());
}

TEST_F(Openings, AScreenThatOpensWithNoLiftBeforeItIsTimedFromTheFrameThatBuildsIt)
{
    Node* screens = enterFight();
    client->frame();
    client->advance(4); // past any lift's opening
    lines();
    // A reply or a timer opens a page with a bar, which comes up as a first opening with it.
    Node* page = nullptr;
    Node* bar = nullptr;
    inAFrame([&] {
        screens->addChild(page = engine::make<UISlowPage>());
        screens->addChild(bar = engine::make<UIInfoBar>());
    });
    client->frame();
    client->frame();
    const std::vector<Line> opened = lines();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].what, "UISlowPage first by-itself");
    EXPECT_EQ(opened[1].what, "UIInfoBar first by-itself");
    EXPECT_GE(opened[0].milliseconds, 40) << "the frame that builds it is timed";

    page->setVisible(false);
    client->frame();
    EXPECT_TRUE(lines().empty()) << "a screen that closes opens nothing";
    inAFrame([&] { page->setVisible(true); });
    client->frame();
    EXPECT_EQ(whats(), (std::vector<std::string>{"UISlowPage again by-itself"}));

    // One that begins in a step and settles in the next goes with the step in which it began.
    std::ofstream(log, std::ios::app) << "step one\n";
    inAFrame([&] { busyFor(1, [&] { screens->addChild(engine::make<UIPageFour>()); }); });
    client->frame();
    std::ofstream(log, std::ios::app) << "step two\n";
    client->advance(0.5);
    EXPECT_TRUE(lines().empty()) << "nothing was shown yet";
    client->advance(1);
    EXPECT_EQ(whats(), (std::vector<std::string>{"UIPageFour first by-itself"}));
    std::ifstream file(log);
    std::vector<std::string> tail;
    for (std::string text; std::getline(file, text);)
        tail.push_back(text);
    ASSERT_GE(tail.size(), 3u);
    EXPECT_EQ(std::vector(tail.end() - 3, tail.end()),
              (std::vector<std::string>{"step two", "began UIPageFour", tail.back()}))
        << "with no lift's opening under way, the page begins when it shows";
}

TEST_F(Openings, AnOpeningIsTimedUntilItSettlesWithWhatItsLateReplyOpens)
{
    Node* screens = enterFight();
    client->frame();
    lines();
    // The tap's reply comes after the few seconds that a tap's openings are looked for in, and opens the page then.
    tapThat([&] { busyFor(4, [&] { screens->addChild(engine::make<UILatePage>()); }); });
    client->advance(3.5);
    EXPECT_TRUE(lines().empty()) << "still under way";
    client->advance(1);
    std::vector<Line> late = lines();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].what, "UILatePage first");
    EXPECT_GE(late[0].milliseconds, 40) << "the reply's frame is in its figure";

    // One still under way when another screen comes: its frames end there, and the frame that builds the other is
    // that one's.
    tapThat([&] {
        screens->addChild(engine::make<UIPageFive>());
        inAFrame([&] { busyFor(3, [&] { screens->addChild(engine::make<UISlowPage>()); }); });
    });
    client->advance(4);
    const std::vector<Line> two = lines();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].what, "UIPageFive first cut short by UISlowPage");
    EXPECT_LT(two[0].milliseconds, 40);
    EXPECT_EQ(two[1].what, "UISlowPage first");
    EXPECT_GE(two[1].milliseconds, 40);
}

TEST_F(Openings, EveryScreenThatComesOntoTheStackWhileALiftsOpeningIsUnderWayHasItsLine)
{
    Node* screens = enterFight();
    client->frame();
    lines();
    // A loading page that shows while the reply is awaited and goes when the page it waited for comes.
    Node* loading = engine::make<UIPageOne>();
    tapThat([&] {
        screens->addChild(loading);
        busyFor(1, [&] {
            loading->setVisible(false);
            screens->addChild(engine::make<UIPageTwo>());
        });
    });
    client->advance(2);
    EXPECT_EQ(whats(), (std::vector<std::string>{"UIPageOne first cut short by UIPageTwo", "UIPageTwo first"}));

    // A notice that closes by itself before the game settles, with nothing else to show for the tap.
    tapThat([&] {
        busyFor(1, [&] {
            Node* notice = engine::make<UIPageThree>();
            screens->addChild(notice);
            busyFor(0.5, [notice] { notice->setVisible(false); });
        });
    });
    client->advance(3);
    EXPECT_EQ(whats(), (std::vector<std::string>{"UIPageThree first"}));
}

TEST_F(Openings, AnOpeningByItselfEndsWhenTheNextBegins)
{
    Node* screens = enterFight();
    client->frame();
    client->advance(4); // past any lift's opening
    lines();
    // A screen that a reply opens by itself while another reply is lost keeps the game busy. The next tap's page,
    // which takes its time to build, is none of its frames.
    inAFrame([&] {
        screens->addChild(engine::make<UIPageFour>());
        busyFor(5, [] {});
    });
    client->frame();
    client->advance(1);
    tapThat([&] { inAFrame([&] { screens->addChild(engine::make<UISlowPage>()); }); });
    client->advance(5);
    const std::vector<Line> opened = lines();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].what, "UIPageFour first by-itself cut short by a lift");
    EXPECT_LT(opened[0].milliseconds, 40);
    EXPECT_EQ(opened[1].what, "UISlowPage first");
    EXPECT_GE(opened[1].milliseconds, 40);

    // The same for a fight's scene, which the next scene's entering ends.
    enterFight(2);
    client->frame();
    inAFrame([&] { enterFight<SlowLayer>(); });
    client->advance(4);
    const std::vector<Line> scenes = lines();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].what, "FightLayer again by-itself cut short by SlowLayer");
    EXPECT_LT(scenes[0].milliseconds, 40);
    EXPECT_EQ(scenes[1].what, "SlowLayer first by-itself");
    EXPECT_GE(scenes[1].milliseconds, 40);
}

TEST_F(Openings, AnOpeningThatDoesNotSettleIsLoggedWithWhatKeptIt)
{
    enterFight();
    client->frame();
    lines();
    // The tap puts a fight on the stack behind a fade that outlasts the journey's patience.
    client->patience = 4;
    const auto pageAndBar = [&](float fadeSeconds) {
        Node* screens = enterFight(fadeSeconds);
        screens->addChild(engine::make<UIPageThree>());
        screens->addChild(engine::make<UIInfoBar>());
    };
    tapThat([&] { pageAndBar(8); });
    client->advance(3.5);
    EXPECT_TRUE(lines().empty()) << "timed on while the patience lasts";
    client->advance(1);
    EXPECT_EQ(whats(), (std::vector<std::string>{"FightLayer again by-itself unsettled: the scene is still changing",
                                                 "UIPageThree first unsettled: the scene is still changing",
                                                 "UIInfoBar first unsettled: the scene is still changing"}));

    // With nothing new on screen, what is shown stands for the opening, its frontmost page rather than a bar: another
    // fight with the same page and bar.
    client->advance(5);
    lines();
    tapThat([&] { pageAndBar(8); });
    client->advance(4.5);
    EXPECT_EQ(whats(), (std::vector<std::string>{"FightLayer again by-itself unsettled: the scene is still changing",
                                                 "UIPageThree again unsettled: the scene is still changing"}));

    // What is still under way when the game closes is logged as it stands.
    client->advance(5);
    lines();
    tapThat([&] { pageAndBar(8); });
    client->advance(1);
    client.reset();
    EXPECT_EQ(whats(), (std::vector<std::string>{"FightLayer again by-itself unsettled: the scene is still changing",
                                                 "UIPageThree again unsettled: the scene is still changing"}));
}

} // namespace
