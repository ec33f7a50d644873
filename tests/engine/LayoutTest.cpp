/*
 * Checks how a layout read from JSON is cloned, posed and animated, and what becomes of damaged
 * input. The fixture writes a picture and the layout into a temporary folder and reads the layout
 * into a master, and show() hangs a fresh clone of it in the scene. The tests seek or play the
 * clone's animation, let time pass with wait() and compare widget positions and opacity with
 * values worked out from the JSON's key frames.
 */
#include "engine/base/Log.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/Stage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {

// Slide runs 10 frames of 0.1 s, so Word's x after t seconds is 100 times t. The second track's
// empty widget path means the root itself, and its first key lies at frame 5.
constexpr std::string_view kLayout = R"({
  "root": {"kind": "layout", "size": [100, 100], "children": [
    {"kind": "imageView", "name": "Title", "pictures": ["i_title"]},
    {"kind": "scrollView", "name": "List", "size": [50, 50], "innerSize": [50, 200], "children": [
      {"kind": "text", "name": "Word", "text": "Hail", "position": [7, 7], "tag": 0, "z": 3}]}]},
  "animation": {"actions": [{"name": "Slide", "unitTime": 0.1, "tracks": [
    {"widget": "List/Word", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, 50]}]},
    {"widget": "", "property": "opacity", "keys": [{"frame": 5, "value": [55]}, {"frame": 10, "value": [255], "ease": "hold"}]}]}]}})";

class LayoutFiles : public Stage {
protected:
    LayoutFiles()
    {
        folder.write("en/title.pkm", pkmOfBlocks(3, {kWhite, kWhite, kWhite}));
        // Turns i_title into en/title.pkm under the given folder. The hook is static, so the
        // destructor has to take it off again for later tests.
        LayoutRoot::setImageHook([](const std::string& name, const std::string& in, std::string& file) {
            file = in + "en/" + name.substr(2) + ".pkm";
            return true;
        });
        master = LayoutRoot::read(folder.write("Test.ExportJson", kLayout));
    }
    ~LayoutFiles() override { LayoutRoot::setImageHook({}); }

    LayoutRoot* show()
    {
        LayoutRoot* root = cloneOf(master.get());
        scene->addChild(root);
        return root;
    }
    static Node* wordOf(const Node* root) { return root->getChildByName("List")->getChildByName("Word"); }

    TempFolder folder;
    Handle<LayoutRoot> master;
};

TEST_F(LayoutFiles, ACloneHasTheWholeTreeAndTheLanguagesPictures)
{
    LayoutRoot* root = show();
    EXPECT_EQ(root->getChildByName("Title")->getContentSize(), Size(12, 4));
    EXPECT_EQ(dynamic_cast<Text&>(*root->getChildByName("List")->getChildByTag(0)).getText(), "Hail");
    EXPECT_EQ(wordOf(root)->getLocalZOrder(), 3);
    // The 200 high inner area hangs from the top of the 50 high list: its origin lies at 50 - 200
    // = -150, and Word 7 above that.
    EXPECT_EQ(wordOf(root)->getWorldPosition(), Vec2(7, -143));
}

TEST_F(LayoutFiles, SeekingPosesOneInstanceAtOnce)
{
    LayoutRoot* one = show();
    LayoutRoot* other = show();
    // 0.8 s is frame 8, so x is 80, while opacity is held at the 55 of frame 5. Seeking does not
    // start the animation, so the wait changes nothing.
    one->animation("Slide")->setCurrentTime(0.8f);
    wait(0.1f);
    EXPECT_NEAR(wordOf(one)->getPositionX(), 80, 0.01);
    EXPECT_EQ(one->getOpacity(), 55);
    EXPECT_EQ(wordOf(other)->getPosition(), Vec2(7, 7));
    EXPECT_EQ(wordOf(master)->getPosition(), Vec2(7, 7));
}

TEST_F(LayoutFiles, AnAnimationOutlivesItsRootsActionsAndItsWidgetsAndEndsOnce)
{
    LayoutRoot* root = show();
    int ends = 0;
    const LayoutAnimation* slide = root->play("Slide", [&] { ++ends; });
    root->cleanup();
    wait(0.5f);
    EXPECT_NEAR(wordOf(root)->getPositionX(), 50, 0.01);

    // Losing the widget of one track must not stop the other, which still brings the root to 255.
    wordOf(root)->removeFromParent();
    wait(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_FALSE(slide->isPlaying());
}

TEST_F(LayoutFiles, ALoopFollowsItsUnitTimeAndHoldsWhilePaused)
{
    LayoutRoot* root = show();
    LayoutAnimation* slide = root->play("Slide");
    slide->setLoop(true);
    slide->setUnitTime(0.2f);
    EXPECT_FLOAT_EQ(slide->getTotalTime(), 2);
    // At 0.2 s a frame one turn takes 2 s, so 2.4 s ends in frame 2 of the second turn, at x 20.
    // Neither paused second may add to that.
    wait(2.4f);
    slide->pause();
    wait(1);
    slide->resume();
    root->pauseTraversal();
    wait(1);
    EXPECT_NEAR(wordOf(root)->getPositionX(), 20, 0.1);
}

TEST_F(LayoutFiles, AnEndCallbackMayRemoveItsLayout)
{
    const Weak<LayoutRoot> root = show();
    root->play("Slide", [&] { root->removeFromParent(); });
    wait(1.2f);
    EXPECT_FALSE(root);
}

TEST_F(LayoutFiles, ADamagedFileIsReportedAndYieldsNothing)
{
    int reports = 0;
    const MissingObserver previous =
        setMissingObserver([&](std::string_view kind, auto) { reports += kind == "layout"; });
    for (const std::string_view text :
         {kLayout.substr(0, 200), std::string_view("[]"), std::string_view(R"({"root": {"kind": "text"}})"),
          std::string_view(R"({"root": {"kind": "layout", "children": [7]}})")})
        EXPECT_EQ(LayoutRoot::read(folder.write("Bad.ExportJson", text)), nullptr) << text;
    EXPECT_EQ(LayoutRoot::read("Absent.ExportJson"), nullptr);
    setMissingObserver(previous);
    EXPECT_EQ(reports, 5);
}

} // namespace
