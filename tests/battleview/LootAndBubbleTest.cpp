/*
 * Throws loot, hangs speech bubbles and opens talks on a test field, then compares the counters
 * and the node tree after set waits. Loot passes from ProcedureEffect to the scene, is taken by a
 * tap, a purge or its own waiting time, and ends in the fixture's overridden counters. A bubble is
 * looked up by its tag under the unit that speaks. The drops manager and the talks are singletons,
 * so they are destroyed when a test is done with them.
 */
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/hud/UIBattleTalk.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/loot/DropItem.h"
#include "battleview/loot/DropItemsManager.h"
#include "engine/base/Files.h"
#include "engine/widgets/Button.h"
#include "level/LevelTypes.h"
#include "level/opening/CUIBattleTalk.h"
#include "tests/battleview/FieldTest.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/LayoutCache.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Counts what the collected loot adds to the level's totals.
class Loot : public FieldTest {
protected:
    // The manager is a singleton that would outlive the test, and drops still on its count would
    // show in the next test's onField.
    ~Loot() override { DropItemsManager::destroyInstance(); }

    static int onField() { return DropItemsManager::getInstance()->getDropItemsCount(); }
    // Null for several drops as well as for none, so asserting a result also proves that exactly
    // one drop lies on the scene.
    DropItem* theDrop() const
    {
        const auto drops = childrenOf<DropItem>(scene);
        return drops.size() == 1 ? drops.front() : nullptr;
    }

    int items = 0, money = 0, crystals = 0, blueCrystals = 0;

private:
    void UpdateDropItemCount() override { ++items; }
    void setGameMoneyCount(int gained) override { money += gained; }
    void setRealMoneyCount(int gained) override { crystals += gained; }
    void setCrystalBlueCount(int gained) override { blueCrystals += gained; }
};

// The sums are those of an even split into whole shares: 151 in 5 coins is 30 each, so 150 counts
// and 1 is lost; 1001 in 8 coins is 125 each, so 1000 counts. An amount of zero or less drops
// nothing.
TEST_F(Loot, MoneyFallsInAFewCoinsWhoseRemainderIsLost)
{
    const struct {
        int amount, coins, counted;
    } cases[] = {{2, 1, 2}, {3, 3, 3}, {151, 5, 150}, {1000, 5, 1000}, {1001, 8, 1000}, {0, 0, 0}, {-5, 0, 0}};
    for (const auto& [amount, coins, counted] : cases) {
        ProcedureEffect::dropping(monster, EItemKind::GameMoney, amount);
        EXPECT_EQ(onField(), coins) << amount;
        // With true the purge collects what lies there, so the money still arrives; with false, as
        // a later test shows, the drops vanish uncounted.
        DropItemsManager::getInstance()->purge(true);
        wait(0.6f);
        EXPECT_EQ(money, counted) << amount;
        EXPECT_THAT(childrenOf<DropItem>(scene), IsEmpty()) << amount;
        money = 0;
    }
}

TEST_F(Loot, AnItemThatLooksLikeACurrencyCountsAsAnItemOrNotAtAll)
{
    const struct {
        EItemKind kind;
        int value;
        int items, crystals;
    } cases[] = {
        {EItemKind::Item, 1087, 0, 0},   // shown as a crystal, which the server counts itself
        {EItemKind::Item, 700, 1, 0},    // a soul stone
        {EItemKind::Item, 1083, 1, 0},   // energy
        {EItemKind::RealMoney, 0, 0, 1}, // a crystal of its own
    };
    // The cases share one scene and one pair of counters, so each must end with both cleared, or
    // theDrop would find two drops.
    for (const auto& [kind, value, expectedItems, expectedCrystals] : cases) {
        ProcedureEffect::dropping(monster, kind, value);
        ASSERT_NE(theDrop(), nullptr) << value;
        DropItemsManager::touchDropItem(*theDrop());
        wait(0.6f);
        EXPECT_EQ(items, expectedItems) << value;
        EXPECT_EQ(crystals, expectedCrystals) << value;
        EXPECT_EQ(onField(), 0) << value;
        items = crystals = 0;
    }
}

// A second tap, a purge in flight and a long wait must each leave the count at one, which arrives
// between 1.2 and 1.6 s after the first tap.
TEST_F(Loot, ATappedChestOpensFliesToTheCounterAndCountsOnce)
{
    ProcedureEffect::dropping(monster, EItemKind::Item, 1080);
    DropItem* chest = theDrop();
    ASSERT_NE(chest, nullptr);
    // Landing takes the chest off the scene, and this handle keeps it alive for the check of its
    // parent.
    const Handle<DropItem> held = chest;
    wait(1);
    DropItemsManager::touchDropItem(*chest);
    DropItemsManager::touchDropItem(*chest);
    wait(1.2f);
    EXPECT_EQ(items, 0);
    DropItemsManager::getInstance()->purge(true); // the wave ends while it flies
    wait(0.4f);
    EXPECT_EQ(items, 1);
    EXPECT_EQ(chest->getParent(), nullptr);
    wait(2);
    EXPECT_EQ(items, 1);
}

TEST_F(Loot, ACoinTakenInMidHopRisesWhileItHopsOn)
{
    ProcedureEffect::dropping(monster, EItemKind::GameMoney, 2);
    DropItem* coin = theDrop();
    ASSERT_NE(coin, nullptr);
    const Handle<Node> layout = coin->getChildren().front();
    wait(0.2f);
    DropItemsManager::touchDropItem(*coin);
    const Vec2 tappedAt = layout->getPosition();
    const float tappedScale = layout->getScale();
    wait(0.2f);
    // It grows to its full size over its first second and keeps going sideways, as it rises and fades.
    EXPECT_NEAR(layout->getScale(), tappedScale + 0.2f, 0.03f);
    EXPECT_GT(std::abs(layout->getPositionX()), std::abs(tappedAt.x) + 5);
    EXPECT_LT(layout->getOpacity(), 255);
    wait(0.4f);
    EXPECT_EQ(money, 2);
    EXPECT_EQ(onField(), 0);
}

// The drop is still uncounted at 10.9 s and counted by 11.6 s. An item of value 0 makes no drop
// and a kind of 8 gives null, so the field holds one.
TEST_F(Loot, WaitsTenSecondsUnlessTheLevelClearsTheField)
{
    ProcedureEffect::dropping(monster, EItemKind::BlueCrystal, 40);
    ProcedureEffect::dropping(monster, EItemKind::Item, 0);
    EXPECT_EQ(DropItem::createWithParam(static_cast<EItemKind>(8), 1), nullptr);
    EXPECT_EQ(onField(), 1);
    wait(10.9f);
    EXPECT_EQ(blueCrystals, 0);
    wait(0.7f);
    EXPECT_EQ(blueCrystals, 40);
    EXPECT_EQ(onField(), 0);

    ProcedureEffect::dropping(monster, EItemKind::BlueCrystal, 40);
    DropItemsManager::getInstance()->purge(false);
    EXPECT_THAT(childrenOf<DropItem>(scene), IsEmpty());
    // Longer than the 11.6 s above, so a waiting time that survived the purge would have added
    // another 40.
    wait(12);
    EXPECT_EQ(blueCrystals, 40);
}

/// Whether the straight line between two points passes through the box.
bool crosses(const Rect& box, Vec2 from, Vec2 to)
{
    // Samples 201 points, both ends included, so a corner that the line cuts by less than one step
    // can be missed.
    constexpr int kSteps = 200;
    for (int step = 0; step <= kSteps; ++step)
        if (box.contains(from + (to - from) * (static_cast<float>(step) / kSteps)))
            return true;
    return false;
}

/// The nodes below the node, the node included, shown or hidden.
std::vector<Node*> everyBelow(Node* node)
{
    std::vector<Node*> found{node};
    for (Node* child : node->getChildren())
        for (Node* below : everyBelow(child))
            found.push_back(below);
    return found;
}

// Takes the first match, a parent before its children, or null; a later node of the same name is
// not reached.
Node* named(Node* under, std::string_view name)
{
    for (Node* node : everyBelow(under))
        if (node->getName() == name)
            return node;
    return nullptr;
}

// Runs on a screen of the design's full height and on a shorter one. The landing point is compared
// with the counter's box and with each button of the HUD, hidden ones included.
TEST_F(Loot, AChestFliesIntoTheHudsLootCounterAndPastEveryButton)
{
    for (const float height : {1136.0f, 960.0f}) {
        viewport().setFrameSize({640, height});
        viewport().setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
        const Handle<UIGamePlay> hud = UIGamePlay::create();
        scene->addChild(hud, BattleZ::Hud, 0);
        const Node* counter = named(hud, "Frame_010_3"); // the box that the loot counter stands in
        ASSERT_NE(counter, nullptr);
        const Rect counterBox = counter->getWorldBox();
        ASSERT_TRUE(counterBox.contains(named(hud, "Word_3")->getWorldPosition())) << height;

        ProcedureEffect::dropping(monster, EItemKind::Item, 1080);
        const Handle<DropItem> chest = theDrop();
        ASSERT_NE(chest, nullptr);
        wait(1);
        DropItemsManager::touchDropItem(*chest);
        const Handle<Node> flying = chest->getChildren().back(); // the opened chest, which flies
        const Vec2 from = flying->getWorldPosition();
        wait(1.6f);
        ASSERT_EQ(items, 1) << height;
        // Taken off the field as it lands, it still knows where that was.
        const Vec2 landing = scene->localToWorld(chest->toParent().apply(flying->getPosition()));

        // A landing on the visible screen must lie in the counter's box. Where it falls outside,
        // the straight path from the opened chest must at least pass through the box, so the
        // player still sees the chest go in.
        if (viewport().visibleRect().contains(landing)) {
            EXPECT_TRUE(counterBox.contains(landing)) << height << ": lands at " << landing.x << ", " << landing.y;
        } else { // the short screen's top cuts it off
            EXPECT_TRUE(crosses(counterBox, from, landing)) << height << ": passes the counter by";
        }
        for (const Node* node : everyBelow(hud)) // the next wave's button and the crusade's help come and go
            EXPECT_FALSE(dynamic_cast<const Button*>(node) && node->getWorldBox().contains(landing))
                << height << ": lands on " << node->getName();
        hud->removeFromParent();
        items = 0;
    }
}

class Bubbles : public FieldTest {
protected:
    Dialog* bubbleOf(const Role* unit) const { return dynamic_cast<Dialog*>(unit->getChildByTag(Role::BubbleTag)); }
    static float layoutOpacity(const Dialog* bubble) { return bubble->getChildren().front()->getOpacity(); }
};

// With 2.5 s given, the opacity is about half at 0.1 s, full at 1.1 s and half again at 2.25 s,
// and the bubble is gone by 2.55 s. A second bubble is refused while the first hangs and uses up
// no number, so the next one shown has the first index plus one.
TEST_F(Bubbles, AUnitSaysOneThingAtATimeForAsLongAsItWasGiven)
{
    ProcedureEffect::bubble(monster, EBubbleKind::Monster, "You shall not pass", 2.5f, {0, 0});
    Dialog* first = bubbleOf(monster);
    ASSERT_NE(first, nullptr);
    const int firstIndex = first->getIndex();
    ProcedureEffect::bubble(monster, EBubbleKind::Roar, "Nor you", 2.5f, {0, 0});
    EXPECT_EQ(bubbleOf(monster), first);

    wait(0.1f);
    EXPECT_NEAR(layoutOpacity(first), 127, 20); // fading in
    wait(1);
    EXPECT_EQ(layoutOpacity(first), 255);
    wait(1.15f);
    EXPECT_NEAR(layoutOpacity(first), 127, 20); // fading out
    wait(0.3f);
    EXPECT_EQ(bubbleOf(monster), nullptr);

    ProcedureEffect::bubble(monster, EBubbleKind::Hero, "Then we meet again", 2.5f, {0, 0});
    ASSERT_NE(bubbleOf(monster), nullptr);
    EXPECT_EQ(bubbleOf(monster)->getIndex(), firstIndex + 1);
    ProcedureEffect::bubble(hero, static_cast<EBubbleKind>(4), "?", 2.5f, {0, 0});
    EXPECT_EQ(bubbleOf(hero), nullptr);
}

TEST_F(Bubbles, AKindWhoseLayoutIsMissingSaysNothingAndTakesNoNumber)
{
    ProcedureEffect::bubble(monster, EBubbleKind::Monster, "Halt", 2.5f, {0, 0});
    ASSERT_NE(bubbleOf(monster), nullptr);
    const int before = bubbleOf(monster)->getIndex();
    // Outlasts the 2.5 s bubble; otherwise the next call would be refused because the unit still
    // speaks, whatever became of the layout.
    wait(3);

    const std::string content = engine::files::resourceRoot();
    // A layout kept in the cache could be found without its file, so the cache is emptied before
    // the root is moved.
    LayoutCache::getInstance()->purge();
    engine::files::setResourceRoot(content + "/absent");
    ProcedureEffect::bubble(monster, EBubbleKind::Hero, "Lost words", 2.5f, {0, 0});
    EXPECT_EQ(bubbleOf(monster), nullptr);
    engine::files::setResourceRoot(content);
    EXPECT_THAT(missing, ElementsAre("GamePlayTalk/GamePlayTalk_3.ExportJson"));
    missing.clear();

    ProcedureEffect::bubble(monster, EBubbleKind::Hero, "Found them", 2.5f, {0, 0});
    ASSERT_NE(bubbleOf(monster), nullptr);
    EXPECT_EQ(bubbleOf(monster)->getIndex(), before + 1);
}

// "Word" stands for one line: the background grows by what the text needs beyond it, and the text rises by half of it.
TEST_F(Bubbles, ALongerTextMakesTheBackgroundTallerAndLiftsTheText)
{
    struct Parts {
        const Node* pic;
        const Node* word;
        const Node* line;
    };
    const auto partsOf = [](Dialog* bubble) {
        Node* layout = bubble->getChildren().front();
        Parts parts{named(layout, "Pic"), named(layout, "Word"), nullptr};
        // Picks the visible text among the layout's direct children; if several were visible the
        // last would win, and with none the line stays null.
        for (const Node* child : layout->getChildren())
            if (dynamic_cast<const Text*>(child) && child->isVisible())
                parts.line = child;
        return parts;
    };
    ProcedureEffect::bubble(monster, EBubbleKind::Monster, "Hm", 2.5f, {0, 0});
    ASSERT_NE(bubbleOf(monster), nullptr);
    const Parts plain = partsOf(bubbleOf(monster));
    EXPECT_EQ(plain.pic->getContentSize().height, 120) << "a line within the layout's own changes nothing";
    EXPECT_EQ(plain.line->getPosition(), plain.word->getPosition());
    wait(3);

    ProcedureEffect::bubble(monster, EBubbleKind::Monster,
                            "You shall not pass this gate while one of us still stands here", 2.5f, {0, 0});
    ASSERT_NE(bubbleOf(monster), nullptr);
    const Parts grown = partsOf(bubbleOf(monster));
    // 120 is the background's height for a single line. If the text needs 40 points more than
    // "Word" has, the background becomes 160 high and the text moves up by 20.
    const float extra = grown.pic->getContentSize().height - 120;
    EXPECT_FLOAT_EQ(extra, grown.line->getContentSize().height - grown.word->getContentSize().height);
    EXPECT_GT(extra, 30) << "two lines or more";
    EXPECT_EQ(grown.line->getPosition(), grown.word->getPosition() + Vec2(0, extra / 2));
}

// A monster's bubble takes at least 0.7 s and a roar's 0.65 s, whatever shorter time is given; the
// hero's full second is kept. Each case looks 0.05 s before and after the end, and by the later
// look the unit is free to speak in the next case.
TEST_F(Bubbles, ATimeTooShortForTheMotionLastsUntilItIsOver)
{
    const struct {
        EBubbleKind kind;
        float seconds, lasts;
    } cases[] = {{EBubbleKind::Monster, 0.5f, 0.7f}, {EBubbleKind::Roar, 0.4f, 0.65f}, {EBubbleKind::Hero, 1, 1}};
    for (const auto& [kind, seconds, lasts] : cases) {
        ProcedureEffect::bubble(monster, kind, "Hm", seconds, {0, 0});
        wait(lasts - 0.05f);
        EXPECT_NE(bubbleOf(monster), nullptr) << seconds;
        wait(0.1f);
        EXPECT_EQ(bubbleOf(monster), nullptr) << seconds;
    }
}

TEST_F(Bubbles, SitAtTheBarOrWithoutOneAtTheUnitsHeight)
{
    hero->showHpBar(true, true, false, false, false);
    const Node* bar = hero->getChildByTag(Role::BarTag);
    ASSERT_NE(bar, nullptr);
    ProcedureEffect::bubble(hero, EBubbleKind::Hero, "Forward", 2.5f, {20, 50});
    // The hero is mirrored, and its bubble is not: 20 points to the right on the screen.
    EXPECT_THAT(bubbleOf(hero)->getPosition(), IsAt(-20, bar->getPositionY() + 50));
    EXPECT_GT(bubbleOf(hero)->getWorldPosition().x, hero->getWorldPosition().x);

    // With the bar gone, the bubble's height comes from the unit's own height, and the offset of
    // -150 is added to that.
    monster->removeChildByTag(Role::BarTag);
    ProcedureEffect::bubble(monster, EBubbleKind::Roar, "Back", 2.5f, {-20, -150});
    ASSERT_NE(bubbleOf(monster), nullptr);
    EXPECT_THAT(bubbleOf(monster)->getPosition(), IsAt(-20, monster->getRoleHeight() - 150));
}

TEST_F(Bubbles, StayInsideTheRightEdgeOfTheScreen)
{
    monster->setPositionX(600);
    // At scale 1 a shift within the unit is as long as one on the field, so the 62 points compare
    // directly.
    monster->setScale(1);
    ProcedureEffect::bubble(monster, EBubbleKind::Monster, "Over here", 2.5f, {0, 0});
    Dialog* bubble = bubbleOf(monster);
    ASSERT_NE(bubble, nullptr);
    const float baseX = bubble->getPositionX();
    Node* layout = bubble->getChildren().front();
    layout->setContentSize({300, layout->getContentSize().height});
    // One frame is enough, as the place is corrected while the bubble hangs, not just when it is
    // made.
    wait(kFrame);
    // Half its width on the screen is 300 x 0.4 x 1.7 / 2 = 102, and 40 points are left.
    EXPECT_NEAR(bubble->getPositionX(), baseX - 62, 0.5f);
}

using Talks = FieldTest;

// Without a record openUI runs the continuation itself and shows nothing. For a shown talk
// closeUI(true) runs the continuation and closeUI(false) drops it; closing again with nothing open
// runs nothing.
TEST_F(Talks, GoOnAtOnceWithoutARecordAndElseWhenTouched)
{
    auto* talks = uicontroler::CUIBattleTalk::getInstance();
    int missing = 0;
    talks->openUI(65000, [&missing] { ++missing; });
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(talks->view(), nullptr);

    // Each talk opens the next from its own continuation, as the opening battle does.
    std::string heard;
    talks->openUI(1, [&] {
        talks->openUI(2, [&heard] { heard += "2"; });
        heard += "1";
    });
    ASSERT_NE(talks->view(), nullptr);
    // The continuation opens the second talk while the first is closing, so the first must be let
    // go before the continuation runs, or the close would clear the talk just opened.
    talks->closeUI(true);
    EXPECT_EQ(heard, "1");
    ASSERT_NE(talks->view(), nullptr);
    talks->closeUI(false); // skipped
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(talks->view(), nullptr);
    talks->closeUI(true);
    EXPECT_EQ(heard, "1");
    uicontroler::CUIBattleTalk::destroyInstance();
}

// Follows the global layer's order as well as the words: a built talk lifts it to one above the
// HUD, a reused talk leaves the 1147 set meanwhile, and closing returns it to 0.
TEST_F(Talks, AShownTalkKeepsItsWordsAndASceneChangeLetsTheOpeningGoOn)
{
    UIGlobalManager::destroyInstance(); // a registry of this test's own, whose global layer it reads
    UIGlobalManager* registry = UIGlobalManager::getInstance();
    auto* talks = uicontroler::CUIBattleTalk::getInstance();
    std::string heard;
    talks->openUI(1, [&heard] { heard += "1"; });
    engine::Node* shown = talks->view();
    ASSERT_NE(shown, nullptr);

    EXPECT_EQ(registry->getGlobalNode()->getLocalZOrder(), BattleZ::Hud + 1);
    shown->setVisible(false);
    registry->setNodeZorder(1147); // as a guide step does
    talks->openUI(2, [&heard] { heard += "2"; });
    EXPECT_EQ(talks->view(), shown) << "the talk on show is kept, with its words";
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(registry->getGlobalNode()->getLocalZOrder(), 1147) << "only a talk that is built raises the layer";
    talks->closeUI(true);
    EXPECT_EQ(heard, "2") << "the later continuation replaced the first";
    EXPECT_EQ(registry->getGlobalNode()->getLocalZOrder(), 0);

    talks->openUI(3, [&heard] { heard += "3"; });
    ASSERT_NE(talks->view(), nullptr);
    registry->destroyUIBeforeChangeScene();
    EXPECT_EQ(talks->view(), nullptr);
    EXPECT_EQ(heard, "23") << "a change of scene lets the opening go on";
    uicontroler::CUIBattleTalk::destroyInstance();
}
