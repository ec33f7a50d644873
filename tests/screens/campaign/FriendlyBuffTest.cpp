/*
 * Checks how friendships are drawn: the popup's rows with the state of each member, and the side
 * panel with its touch preview and its arrow. The fixture walks the node tree for what is in view
 * and judges it by shader, picture or colour. Each test builds its own popup, row or panel and
 * adds it to the running scene, without opening the lineup screen.
 */
#include "engine/render/Program.h"
#include "screens/campaign/formation/UIBuffInfo.h"
#include "screens/campaign/formation/UIFriendlyBuffInfo.h"
#include "tests/ui/PackedUi.h"

using namespace engine;
using enum BuffMemberInfo::State;

namespace {

// In the sample content friendship 1 has two members, 8 four and 10 five.
constexpr uint16_t kPair = 1, kFour = 8, kFive = 10;

class FriendlyBuffs : public PackedUi {
protected:
    // Looks at the node and everything below it, since the grey shader may sit on any part of a
    // head. Visibility plays no part here.
    static bool anyGrey(const Node* node)
    {
        if (ProgramCache::instance().keyOf(node->program()) == CustomShaders::kGrayScale)
            return true;
        return std::ranges::any_of(node->getChildren(), [](const Node* child) { return anyGrey(child); });
    }
    /// The first shown node below that satisfies the test.
    static Widget* shownWhere(Node* within, const std::function<bool(const Widget&)>& wanted)
    {
        for (Node* child : within->getChildren()) {
            // A hidden node hides its whole subtree, so nothing below it may count as shown.
            if (!child->isVisible())
                continue;
            // The node itself is tested before its children, so the outermost match wins. The
            // starting node is never tested.
            if (auto* widget = dynamic_cast<Widget*>(child); widget && wanted(*widget))
                return widget;
            if (Widget* below = shownWhere(child, wanted))
                return below;
        }
        return nullptr;
    }
    static bool arrowShown(Node* panel)
    {
        return shownWhere(panel, [](const Widget& widget) { return widget.shownPicture() == "UI_000_155.pkm"; });
    }
    /// Whether the member's head is drawn grey, and whether its highlight frame shows.
    static std::pair<bool, bool> memberLook(Node* row, int member)
    {
        // Members count from 1. A head that is not shown counts as not grey, which keeps anyGrey()
        // from a null node.
        Node* grid = shown(fmt::format("HeadGrid_{}", member), row);
        return {grid && anyGrey(grid), shown(fmt::format("Frame_026_{}", member), row) != nullptr};
    }
};

// The highlight frame marks a qualified member on either page, while the grey heads and the
// darkened row belong to the progress page. An unqualified member gets neither grey nor frame.
TEST_F(FriendlyBuffs, APopupRowGreysOnlyAnAbsentMemberAndOnlyWhenItShowsProgress)
{
    const BuffMemberInfo buff{.friendlyId = kFour, .members = {Absent, Unqualified, Qualified, Absent}};
    struct Page {
        UIBuffInfo::EPageState state;
        bool absentGrey;
        bool tinted;
    };
    for (const auto& [state, absentGrey, tinted] :
         {Page{UIBuffInfo::EPageState::Progress, true, true}, Page{UIBuffInfo::EPageState::Catalogue, false, false}}) {
        auto* popup = make<UIBuffInfo>([] {});
        director().runningScene()->addChild(popup);
        // Set before the buffs, so that the rows are built for the right page.
        popup->setPageState(state);
        popup->setBuffInfo({buff});
        // The rows do not appear at once, so the search below needs this wait.
        wait(0.3f);
        Widget* row =
            shownWhere(popup, [](const Widget& widget) { return dynamic_cast<const UIBuffInfoCom*>(&widget); });
        ASSERT_TRUE(row);
        EXPECT_EQ(memberLook(row, 1), std::pair(absentGrey, false));
        EXPECT_EQ(memberLook(row, 2), std::pair(false, false));
        EXPECT_EQ(memberLook(row, 3), std::pair(false, true));
        EXPECT_EQ(row->getColor() == Color(150, 150, 150), tinted);
        popup->removeFromParent();
    }
}

// The fifth head exists only in the large row, and each size has its own description label. The
// small one must serve up to four members, so four is the case at the border.
TEST_F(FriendlyBuffs, FiveMembersTakeTheLargeRowAndFourTheSmallOne)
{
    for (const auto& [id, description, large] :
         {std::tuple{kFour, "Word_5", false}, std::tuple{kFive, "Word_8", true}}) {
        UIBuffInfoCom* row = UIBuffInfoCom::create(id);
        director().runningScene()->addChild(row);
        EXPECT_TRUE(shown(description, row)) << id;
        EXPECT_EQ(shown("HeadGrid_5", row) != nullptr, large) << id;
        EXPECT_FALSE(shown("Word_2", row)) << id;
        row->removeFromParent();
    }
}

// A touch belongs to the list if it begins within the four slots, filled or not, and then follows
// the finger. One that begins below them is ignored for good, even when it is dragged onto a row.
TEST_F(FriendlyBuffs, ATouchOnAnEmptySlotOfTheCollapsedListIsKeptForADragOntoARow)
{
    UIFriendlyBuffInfo* panel = UIFriendlyBuffInfo::create();
    panel->setPosition({0, 1000});
    director().runningScene()->addChild(panel);
    panel->setListTouchEnabled(true);
    // The newer friendship goes on top: the pair ends up in slot 0 and the five in slot 1.
    panel->addBuff({.friendlyId = kFive});
    panel->addBuff({.friendlyId = kPair});
    wait(0.6f);
    // Counts heads rather than grids: a grid whose children are hidden is an empty place on the
    // page.
    const auto headsShown = [](std::string_view page, int count) {
        int heads = 0;
        for (int number = 1; number <= count; ++number) {
            const Widget* grid = shown(fmt::format("HeadGrid_{}_{}", number, page));
            heads += grid && std::ranges::any_of(grid->getChildren(), &Node::isVisible);
        }
        return heads;
    };

    // Rows hang 44 points each below the panel: the fourth slot is empty but is the list's, the fifth is not.
    input().touch(TouchPhase::Began, 0, {100, 840});
    EXPECT_FALSE(shown("Frame_105_0"));
    // Began 160 points down, in slot 3 (132 to 176). At 980 the finger is 20 points down, in slot
    // 0, so the pair's two heads appear; at 940 it is 60 down, in slot 1.
    input().touch(TouchPhase::Moved, 0, {100, 980});
    EXPECT_EQ(headsShown("0", 4), 2);
    input().touch(TouchPhase::Moved, 0, {100, 940});
    EXPECT_EQ(headsShown("0", 8), 5); // the large page, three of its heads hidden
    input().touch(TouchPhase::Ended, 0, {100, 940});
    EXPECT_FALSE(shown("Frame_105_0"));

    // 200 points down is past 4 * 44 = 176, outside the list.
    input().touch(TouchPhase::Began, 0, {100, 800});
    input().touch(TouchPhase::Moved, 0, {100, 980});
    EXPECT_FALSE(shown("Frame_105_0"));
    input().touch(TouchPhase::Ended, 0, {100, 980});
}

TEST_F(FriendlyBuffs, ClearingTheListLeavesTheArrowUntilTheNextChange)
{
    UIFriendlyBuffInfo* panel = UIFriendlyBuffInfo::create();
    panel->setPosition({0, 1000});
    director().runningScene()->addChild(panel);
    // Five rows are one more than the collapsed list shows, which brings up the arrow.
    for (const uint16_t id : {1, 2, 3, 4, 5})
        panel->addBuff({.friendlyId = id});
    wait(0.6f);
    EXPECT_TRUE(arrowShown(panel));
    panel->clearAllBuff();
    EXPECT_FALSE(shown("Word_0", panel));
    EXPECT_TRUE(arrowShown(panel));
    // Removes nothing, but even so the panel works out anew whether the arrow is needed.
    panel->delBuff({.friendlyId = 9}); // not listed
    EXPECT_FALSE(arrowShown(panel));
}

} // namespace
