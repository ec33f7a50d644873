/*
 * Most tests here run on a fixture that puts one scene on the director and moves time forward in
 * fixed frames. Callbacks from actions, timers and touch listeners append letters to a shared
 * trace, so one string comparison checks both what ran and in which order. The trace keeps growing
 * until a tap or a clear empties it, so an expected string may include letters from earlier steps.
 * Node transforms and the viewport are plain arithmetic and are tested without a stage.
 */
#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class Staged : public testing::Test {
protected:
    Staged()
    {
        // The member initialiser of scene has already run here, although it stands at the bottom
        // of the class. The zero-second frame lets the director take in the push before the test
        // body starts.
        director().pushScene(scene);
        director().advance(0);
    }
    // This body runs before trace is destroyed, so a callback that fires during shutdown still has
    // a string to write to.
    ~Staged() override { director().shutDown(); }

    Node* add(Node* parent = nullptr, int z = 0)
    {
        Node* node = make<Node>();
        (parent ? parent : scene)->addChild(node, z);
        return node;
    }
    // With the default step, four frames make one second, so frames(8) is two seconds at a time
    // scale of 1.
    static void frames(int count, float seconds = 0.25f)
    {
        while (count-- > 0)
            director().advance(seconds);
    }
    auto note(char letter)
    {
        return [this, letter] { trace += letter; };
    }
    Action* call(char letter) { return act::call(note(letter)); }
    Listener* hear(Listener* listener, char letter, bool swallows = false)
    {
        listener->swallowsTouches = swallows;
        // The comma expression notes the letter and then yields true, which claims the touch.
        // Whether listeners further back also hear it depends on swallowsTouches.
        listener->onTouchBegan = [this, letter](const Touch&) { return trace += letter, true; };
        return listener;
    }
    // Returns everything noted since the trace was last emptied, not just this tap, and leaves it
    // empty. Letters from timers therefore come before those of the touch.
    std::string tap()
    {
        input().touch(TouchPhase::Began, 0, {1, 1});
        input().touch(TouchPhase::Ended, 0, {1, 1});
        return std::exchange(trace, "");
    }

    // A raw pointer that owns nothing. Once a test has replaced this scene, the pointer is fit for
    // comparing at most, not for use.
    Scene* scene = make<Scene>();
    std::string trace;
};

using Actions = Staged;
using NodeTimers = Staged;
using Scenes = Staged;
using Touches = Staged;

} // namespace

TEST(Nodes, TurnClockwiseAboutTheirAnchorAndMirrorByNegativeScale)
{
    Node* parent = make<Node>();
    Node* child = make<Node>();
    parent->addChild(child);
    parent->setScaleX(-2);
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition({100, 50});
    child->setRotation(90);

    // The anchor is at (10, 5) in the child, so this point lies 10 to its right. A clockwise
    // quarter turn makes that 10 down, giving (100, 40), and the parent's scale of -2 makes it
    // (-200, 40).
    const Vec2 rightEdge = child->localToWorld({20, 5});
    EXPECT_NEAR(rightEdge.x, -200, 1e-3);
    EXPECT_NEAR(rightEdge.y, 40, 1e-3);
    EXPECT_NEAR(child->worldToLocal(rightEdge).x, 20, 1e-3);
    EXPECT_NEAR(child->getBoundingBox().size.height, 20, 1e-3);
}

TEST(Viewport, AlwaysShowsTheCriticalArea)
{
    Viewport tablet;
    tablet.setFrameSize({768, 1024});
    tablet.setCriticalSize({640, 960});
    // The critical area limits the scale: the smaller of 768/640 and 1024/960 is 1.0667, so 720 by
    // 960 units are visible. Centred in the design, they start at x = (640 - 720) / 2 = -40 and y
    // = (1136 - 960) / 2 = 88. Pixel rows count downwards, so row 1024 is the bottom edge.
    tablet.setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
    EXPECT_NEAR(tablet.visibleSize().width, 720, 1e-3);
    EXPECT_NEAR(tablet.visibleOrigin().x, -40, 1e-3);
    EXPECT_NEAR(tablet.pixelToWorld({0, 1024}).y, 88, 1e-3);
    EXPECT_EQ(tablet.criticalOrigin(), Vec2(0, 88));
}

TEST_F(Actions, ALongFrameRunsEverySkippedStepInOrderAndCarriesTheRest)
{
    Node* node = add();
    node->runAction(act::sequence({call('a'), act::delay(-1), call('b'),
                                   act::repeat(act::sequence({act::delay(0.5f), call('c')}), 2),
                                   act::moveBy(1, {100, 0}), call('d')}));
    // The negative delay takes no time. Two rounds of 0.5 use up one second, and the remaining
    // 0.25 goes into the move, which reaches x = 25 in the same frame.
    frames(1, 1.25f);
    EXPECT_EQ(trace, "abcc");
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    frames(1, 100);
    EXPECT_EQ(trace, "abccd");
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->runningActionCount(), 0);
}

// Steps that need no time still run in the frame that removes the node, hence 'a'. The delay would
// need a later frame, and by then the node is gone, so 'b' never comes.
TEST_F(Actions, CallsAfterARemoveSelfStillRun)
{
    const Weak<Node> node = add();
    node->runAction(act::sequence({act::removeSelf(), call('a'), act::delay(1), call('b')}));
    EXPECT_EQ(node->getParent(), scene);
    frames(8);
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(node);
}

TEST_F(Actions, RemovalStopsDescendantsInMidFrameOnlyWithCleanup)
{
    // Yes has to come first: it leaves the trace empty, while No ends with "at", and nothing
    // clears the trace between rounds.
    for (const Cleanup cleanup : {Cleanup::Yes, Cleanup::No}) {
        // The handle keeps the parent alive while it is out of the scene, so that it can be added
        // again below.
        const Handle<Node> parent = add();
        // This action was started before the child's, so it removes the parent while the child's
        // action and timer are still due in the same frame. Without cleanup they merely wait until
        // the parent is back.
        add()->runAction(act::call([&] { parent->removeFromParent(cleanup); }));
        Node* child = add(parent);
        child->runAction(call('a'));
        child->timers().once("t", 0, note('t'));
        frames(1);
        EXPECT_EQ(trace, "");
        scene->addChild(parent);
        frames(1);
        EXPECT_EQ(trace, cleanup == Cleanup::Yes ? "" : "at");
    }
}

TEST_F(Actions, HooksRunOnceAndAtOnceButNeverIntoADyingNode)
{
    Node* node = add();
    node->runAction(act::delay(1)->withTag(7)->withHooks(note('s'), note('e')));
    node->runAction(act::forever(act::sequence({call('x'), act::delay(1)}))->withTag(7));
    // The start hook has run inside runAction, before any frame, while the sequence has not yet
    // called 'x'. Stopping by tag ends both actions and runs the end hook.
    EXPECT_EQ(trace, "s");
    node->stopActionsByTag(7);
    EXPECT_EQ(trace, "se");

    // Nothing takes ownership of this node, so its action goes with it. Unlike the stop above,
    // that must not run the end hook.
    make<Node>()->runAction(act::delay(1)->withHooks({}, note('!')));
    frames(8);
    EXPECT_EQ(trace, "se");
}

// The call stops the very sequence it runs in, so 'a' must not follow. The action started after
// the stop is a new one and survives.
TEST_F(Actions, ACallThatStopsItsSequenceEndsIt)
{
    Node* node = add();
    node->runAction(act::sequence({act::call([&] {
                                       node->stopAllActions();
                                       node->runAction(call('b'));
                                   }),
                                   call('a')}));
    frames(2);
    EXPECT_EQ(trace, "b");
}

TEST_F(Actions, MovesAddUpAndOnlyRealTimeActionsIgnoreTheTimeScale)
{
    Node* node = add();
    scheduler().setTimeScale(2);
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::moveTo(1, {0, 100})->inRealTime());
    frames(1);
    // At scale 2 the frame counts as 0.5 for moveBy, which adds 50 to x, but as 0.25 for the
    // real-time moveTo, which adds 25 to y. If moveTo wrote whole positions, it would wipe out the
    // x of the other.
    EXPECT_EQ(node->getPosition(), Vec2(50, 25));
}

TEST_F(NodeTimers, FireWhenTheirTimingSays)
{
    // Each character stands for one frame of 0.25 seconds: '.' without a call, 'x' with one.
    // Repeats count the calls after the first, so 2 gives three. An interval shorter than a frame
    // still fires just once per frame.
    const std::pair<Timing, std::string> cases[] = {
        {{.interval = 0.5f}, ".x.x.x"},
        {{.interval = 1, .repeats = 0, .delay = 0.5f}, ".x...."},
        {{.delay = 0.75f}, "..xxxx"},
        {{.interval = 0.01f, .repeats = 2}, "xxx..."},
    };
    for (const auto& [timing, expected] : cases) {
        Timers timers;
        trace.clear();
        // Starting again under the same name must leave a single timer. Two would turn the mark
        // into '2'.
        for (int twice = 0; twice < 2; ++twice)
            timers.start("t", timing, [this] { trace.back() = trace.back() == '.' ? 'x' : '2'; });
        while (trace.size() < expected.size()) {
            // The dot goes in before the frame, because the callback overwrites the last character
            // and needs one to be there.
            trace += '.';
            frames(1);
        }
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(NodeTimers, RealTimeOnesKeepTheirPaceAtEveryTimeScale)
{
    for (const float scale : {2.0f, 0.2f, 0.0f}) {
        SCOPED_TRACE(scale);
        scheduler().setTimeScale(scale);
        Timers timers;
        std::string real;
        std::vector<float> passed;
        timers.start("scaled", {.interval = 1}, [this] { trace += 's'; });
        timers.start("real", {.interval = 1, .realTime = true}, [&](float seconds) {
            real += 'r';
            passed.push_back(seconds);
        });
        trace.clear();
        frames(8);
        EXPECT_EQ(real, "rr");
        EXPECT_THAT(passed, testing::Each(testing::FloatEq(1)));
        // Eight frames are two real seconds, so the scaled timer fires 2 * scale times, rounded
        // down: four at 2, none at 0.2 or 0.
        EXPECT_EQ(trace, std::string(static_cast<std::size_t>(2 * scale), 's'));
    }
}

TEST_F(NodeTimers, ANodeSurvivesRemovingItselfAndAPauseSparesTheExempt)
{
    Node* doomed = add();
    doomed->timers().every("t", 0, [&] {
        doomed->removeFromParent();
        // Reads the node after its removal, so the node has to stay alive until its own callback
        // returns. The second frame adds no further 'a'.
        trace += doomed->isRunning() ? '?' : 'a';
    });
    frames(2);

    Node* hud = add();
    // The exemption covers the whole subtree: the action sits on a child of this node and still
    // runs during the pause.
    hud->setPauseExempt(true);
    add(hud)->runAction(call('h'));
    add(add())->runAction(call('u'));
    scene->pauseTraversal();
    frames(1);
    EXPECT_EQ(trace, "ah");
    scene->resumeTraversal();
    frames(1);
    EXPECT_EQ(trace, "ahu");
}

TEST_F(Scenes, ACoveredSceneRunsThroughTheFadeThenSleepsUntilThePop)
{
    scene->timers().every("t", 0, note('t'));
    hear(scene->addListener(), 'T');
    const int nodes = Node::liveCount();

    const Weak<Scene> battle = make<Scene>();
    hear(battle->addListener(), 'B');
    director().pushScene(battle, 1);
    EXPECT_EQ(director().runningScene(), battle.get());
    frames(1);
    EXPECT_EQ(director().sceneToDraw(), scene);
    // One frame into the fade, the covered scene has ticked once and neither scene hears the
    // touch.
    EXPECT_EQ(tap(), "t");
    frames(6);
    // The fade has three frames left, which give three ticks. After that the covered scene sleeps
    // and only the new one hears the tap.
    EXPECT_EQ(tap(), "tttB");

    director().popScene(1);
    frames(4);
    // The uncovered scene ticks from the start of the fade back, four frames in all, and hears
    // touches again once it is over.
    EXPECT_EQ(tap(), "ttttT");
    EXPECT_FALSE(battle);
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Scenes, TheSceneComingIsTheOneBehindTheFadeUntilItShows)
{
    EXPECT_EQ(director().sceneComing(), nullptr);
    const Weak<Scene> next = make<Scene>();
    director().replaceScene(next, 1);
    frames(1);
    EXPECT_EQ(director().sceneToDraw(), scene);
    EXPECT_EQ(director().sceneComing(), next.get());
    // Two frames are 0.5 of a one-second fade, and the halfway point already shows the new scene.
    frames(1);
    EXPECT_EQ(director().sceneToDraw(), next.get());
    EXPECT_EQ(director().sceneComing(), nullptr);
}

TEST_F(Scenes, TheCallAfterASceneIsLeftComesOnceTheFadeIsOverAndTheSceneIsGone)
{
    Weak<Scene> left = make<Scene>();
    director().replaceScene(left);
    frames(1);
    // Set only after the first replacement is done, so that one is not noted. 'g' means that the
    // scene left was already destroyed when the call came, 'k' that it still lives.
    director().setAfterSceneLeft([&] { trace += left ? 'k' : 'g'; });

    const Weak<Scene> next = make<Scene>();
    director().replaceScene(next, 1);
    frames(3);
    EXPECT_EQ(trace, "");
    frames(2);
    EXPECT_EQ(trace, "g");

    left = next; // covered, it stays on the stack, and the call still comes
    director().pushScene(make<Scene>(), 1);
    frames(6);
    EXPECT_EQ(trace, "gk");
    // The callback refers to a local variable of this test, while the fixture shuts the director
    // down only after the locals are gone.
    director().setAfterSceneLeft({});
}

namespace {

/// Notes its letter each time it is prepared for drawing.
class Prepared final : public Node {
public:
    Prepared(std::string& trace, char letter) : trace_(trace), letter_(letter) {}
    void prepareToDraw() override { trace_ += letter_; }

private:
    std::string& trace_;
    char letter_;
};

} // namespace

// A node that asks is prepared once, by the first frame that draws it: shown, in the scene drawn or under the
// notification node. One that is hidden, behind a fade or in no scene waits; one that has gone is forgotten.
TEST_F(Scenes, ANodeIsPreparedOnceByTheFirstFrameThatDrawsIt)
{
    Node* hiddenParent = add();
    hiddenParent->setVisible(false);
    Node* drawn = make<Prepared>(trace, 'd');
    scene->addChild(drawn);
    Node* hidden = make<Prepared>(trace, 'h');
    hiddenParent->addChild(hidden);
    // It has no parent yet, so the handle has to keep it alive through the frames until it joins
    // the next scene.
    const Handle<Node> loose = make<Prepared>(trace, 'l');
    Node* overlay = make<Node>();
    director().setNotificationNode(overlay);
    Node* over = make<Prepared>(trace, 'o');
    overlay->addChild(over);
    const Weak<Node> gone = make<Prepared>(trace, 'g');
    scene->addChild(gone);
    for (Node* node : {drawn, hidden, loose.get(), over, gone.get()})
        director().prepareWhenDrawn(node);
    director().prepareWhenDrawn(drawn); // asked twice, prepared once
    gone->removeFromParent();

    frames(1);
    EXPECT_EQ(trace, "") << "a frame's update prepares nothing";
    director().prepareToDraw();
    EXPECT_EQ(trace, "do");
    director().prepareToDraw();
    EXPECT_EQ(trace, "do");

    hiddenParent->setVisible(true);
    const Weak<Scene> next = make<Scene>();
    next->addChild(loose);
    director().replaceScene(next, 1);
    frames(1);
    director().prepareToDraw();
    EXPECT_EQ(trace, "doh") << "the old scene is drawn until half the fade, the new one after";
    frames(2);
    director().prepareToDraw();
    EXPECT_EQ(trace, "dohl");
    director().setNotificationNode(nullptr);
}

TEST_F(Touches, GoFromFrontToBackUntilOneIsSwallowed)
{
    Node* parent = add();
    hear(parent->addListener(), 'p');
    hear(add(parent, -1)->addListener(), 'b');
    Listener* first = hear(add(parent)->addListener(), '1');
    hear(add(parent)->addListener(), '2');
    hear(input().addListener(1), '+');
    hear(input().addListener(-1), '-');
    director().setNotificationNode(make<Node>());
    hear(add(director().notificationNode())->addListener(), 'n');
    // Negative priority comes first, then the notification node, then the scene from front to
    // back, then positive priority. Among equals the later sibling is in front, and a child with
    // negative z lies behind its parent.
    EXPECT_EQ(tap(), "-n21pb+");

    first->swallowsTouches = true;
    // Removes the listener's own ancestor while the touch is being delivered. The next tap then
    // finds none of that subtree's listeners.
    first->onTouchEnded = [&](const Touch&) { parent->removeFromParent(); };
    EXPECT_EQ(tap(), "-n21");
    EXPECT_EQ(tap(), "-n+");
}

TEST_F(Touches, AnEventsSubscribersCanAllBeRemovedWhileItIsPosted)
{
    events().subscribe("guide", [this](const std::any&) {
        events().unsubscribeAll("guide");
        // Still uses the closure after its subscription has been removed, so post must keep it
        // alive until it returns. 'b' is skipped even though it was subscribed when the post
        // began.
        trace += 'a';
    });
    events().subscribe("guide", [this](const std::any&) { trace += 'b'; });
    events().post("guide");
    events().post("guide");
    EXPECT_EQ(trace, "a");
}
