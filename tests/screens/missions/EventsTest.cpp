/*
 * Drives the event pages, a spending poster, the text layout of the replay book and the code
 * popup, and checks what they show or return. Most cases run in a fixture that takes its set-up
 * from PackedUi; the chapter offer alone builds its own tables. The cases reach one player through
 * GameObjs and one engine clock, so a case that depends on a deadline, a flag or the hour sets it
 * before it asks. The helpers for days, tiers, cuts and scrolling are called directly with
 * numbers, without opening a screen.
 */
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "replies/Replies.h"
#include "screens/missions/codes/CUIEnterEventCode.h"
#include "screens/missions/event/CUIEvent.h"
#include "screens/missions/poster/CUIEventPoster.h"
#include "screens/missions/replay/CUIAlmostTrue.h"
#include "session/GameObjs.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIShowMessage.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

// The sample's events run from 2025-01-01 05:00 to 2037-12-31 05:00; the summer festival from 2037-06-01 05:00.
constexpr int kCodes = 30;
constexpr int kFestival = 31;

std::int64_t at(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return ConvertGlobalTimeToTimeT(GlobalTime::of(year - 2000, month, day, hour, minute, second));
}

void setNow(std::int64_t time)
{
    // The clock is moved by the gap between the wanted and the present game time, because game
    // time need not equal the clock's own value. With game time at 1000 and 1600 wanted, the clock
    // goes 600 * 1000 milliseconds forward; an earlier time moves it back.
    engine::clock::set((time - GetLocalGameTimeT()) * 1000 + engine::clock::milliseconds());
}

class Events : public PackedUi {};

} // namespace

TEST_F(Events, AnEventRunsStrictlyBetweenItsStartAndItsEnd)
{
    // Both ends are exclusive: 05:00:00 on the first day is still outside and 05:00:01 is inside,
    // while 04:59:59 on the last day is inside and 05:00:00 is out again.
    const struct {
        std::int64_t now;
        bool running;
    } cases[] = {
        {at(37, 6, 1, 5), false},         {at(37, 6, 1, 5, 0, 1), true}, {at(37, 6, 15, 12), true},
        {at(37, 6, 30, 4, 59, 59), true}, {at(37, 6, 30, 5), false},
    };
    for (const auto& test : cases) {
        setNow(test.now);
        EXPECT_EQ(UIEvent::isEventOnTime(kFestival), test.running) << test.now;
    }
    EXPECT_FALSE(UIEvent::isEventOnTime(999));
}

TEST_F(Events, TheSevenDayEventsEndWithTheirDeadlines)
{
    Player& player = GameObjs::player();
    const std::int64_t now = GetLocalGameTimeT();
    player.setDay7LoginLastTime(now + 10);
    EXPECT_FALSE(UIEvent::isEventComplete(1));
    player.setDay7LoginLastTime(now - 1);
    EXPECT_TRUE(UIEvent::isEventComplete(1));
    // The login deadline has passed by now, yet an event that does not depend on it stays open.
    EXPECT_FALSE(UIEvent::isEventComplete(kCodes));
}

TEST(EventsOffer, TheChapterOfferIsHiddenBeforeTheFirstChaptersEighteenthStageOrOnceBoughtButNeverWithoutItsEntry)
{
    constexpr int kChapterOffer = 11;
    constexpr int kOfferEntry = 62;
    constexpr int kOfferMark = 9;
    // The order of the steps matters from here: the offer is asked about once while the catalogue
    // has no entry for it, and adding the entry earlier would lose that case.
    TestTables tables;
    Player& player = GameObjs::player();
    player.setPayEverMark(kOfferMark, false);
    player.levelInfo().advanceProgress(LevelType::Normal, 1, 17);
    EXPECT_FALSE(UIEvent::isEventComplete(kChapterOffer)) << "a missing catalogue entry leaves the event running";

    tables.add<TABLES::SalesCatalog>(kOfferEntry).everMark = kOfferMark;
    // Complete here means hidden. At stage 17 the offer is too early, at 18 it shows, and the
    // purchase mark hides it again although the stage still qualifies.
    EXPECT_TRUE(UIEvent::isEventComplete(kChapterOffer));
    player.levelInfo().advanceProgress(LevelType::Normal, 1, 18);
    EXPECT_FALSE(UIEvent::isEventComplete(kChapterOffer));
    player.setPayEverMark(kOfferMark, true);
    EXPECT_TRUE(UIEvent::isEventComplete(kChapterOffer));
    // The player outlives this case, so the mark and the progress are put back; otherwise later
    // cases would start with stage 18 reached.
    player.setPayEverMark(kOfferMark, false);
    player.levelInfo().Clear();
}

TEST_F(Events, ThePageListsTheRunningEventsByPriorityAndTheOthersAsBanners)
{
    Player& player = GameObjs::player();
    // An hour still to run puts event 1 among the entries, as its completion hangs on this
    // deadline. The second deadline has already passed, so the lists cover both states.
    player.setDay7LoginLastTime(GetLocalGameTimeT() + 3600);
    player.setDay7CostCrystalAddLastTime(GetLocalGameTimeT() - 1);
    auto* page = uicontroler::CUIEvent::getInstance();
    ASSERT_TRUE(page->openUI());
    UIEvent* view = page->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->entries(), (std::vector<int>{kCodes, 10, 7, 1, 8, 12, 19, 26}));
    EXPECT_EQ(view->banners(), (std::vector<int>{5, 3}));
    // No frame has run since the page opened, so its rows are still being made. Running frames
    // before the close would lose the case in which the view must survive.
    EXPECT_TRUE(view->isBuilding());
    page->closeUI();
    EXPECT_NE(page->view(), nullptr) << "closing while rows are made keeps the view";
}

TEST_F(Events, TheDetailPageStacksItsTextsFromFifteenPointsBelowTheTopOfItsScrollArea)
{
    auto* detail = uicontroler::CUIEventInfo::getInstance();
    ASSERT_TRUE(detail->openUI(kCodes));
    const auto* scroll = dynamic_cast<engine::ScrollView*>(named(detail->getUINodes().at(0), "ScrollView"));
    ASSERT_NE(scroll, nullptr);
    struct Edges {
        float top, bottom;
    };
    // Positions refer to the anchor, so the edges are worked out from it. With y at 100, a height
    // of 20 and an anchor of 0.5, the top is 100 + 0.5 * 20 = 110 and the bottom 90. Y grows
    // upwards, hence the minus signs for gaps below.
    const auto edges = [&](int word) {
        const auto* text =
            dynamic_cast<const engine::Widget*>(named(scroll->getInnerContainer(), fmt::format("Word_{}", word)));
        EXPECT_NE(text, nullptr) << word;
        const float height = text->getContentSize().height;
        const float top = text->getPositionY() + (1 - text->getAnchorPoint().y) * height;
        return Edges{top, top - height};
    };
    const float inner = scroll->getInnerContainerSize().height;
    EXPECT_FLOAT_EQ(edges(1).top, inner - 15) << "the first heading stands 15 points below the top";
    EXPECT_FLOAT_EQ(edges(2).top, edges(1).bottom);
    EXPECT_FLOAT_EQ(edges(3).top, edges(2).bottom - 15) << "the time stands 15 points above the next heading";
    EXPECT_FLOAT_EQ(edges(4).top, edges(3).bottom);
    EXPECT_FLOAT_EQ(edges(5).top, edges(4).bottom);
    EXPECT_FLOAT_EQ(inner, scroll->getContentSize().height) << "a short description leaves the area unscrolled";
    detail->closeUI();
}

TEST_F(Events, TheSpendingPosterCountsDaysUpAndNeverBelowNothing)
{
    using poster::daysLeft;
    // The end comes first and the present second, both in seconds. 36 hours are one and a half
    // days and count as 2, while 48 hours are exactly 2 and are not rounded further; an end
    // already passed gives 0, not a negative count.
    EXPECT_EQ(daysLeft(36 * 3600, 0), 2);
    EXPECT_EQ(daysLeft(48 * 3600, 0), 2);
    EXPECT_EQ(daysLeft(0, 100), 0);
    EXPECT_EQ(daysLeft(-86400 * 3, 0), 0);

    // The amount left is measured to the next mark: at 499 one more reaches 500, and at exactly
    // 500 that mark is behind and the next lies 500 further on. Past the last mark nothing is left
    // to spend and the highest bonus stays.
    const struct {
        std::int64_t spent, toSpend, bonus;
    } tiers[] = {{0, 500, 0}, {499, 1, 25}, {500, 500, 40}, {19999, 1, 4000}, {25000, 0, 5000}};
    for (const auto& tier : tiers) {
        const poster::SpendingTier shown = poster::spendingTier(tier.spent);
        EXPECT_EQ(shown.toSpend, tier.toSpend) << tier.spent;
        EXPECT_EQ(shown.bonus, tier.bonus) << tier.spent;
    }
}

TEST_F(Events, ATimedResetSwitchesItsRangesOfFlagsAndCounters)
{
    Player& player = GameObjs::player();
    // Clears the flags to be switched and the neighbours 99 and 101, so that a range reaching too
    // far would show.
    for (int flag : {99, 100, 101, 200, 201, 202, 300})
        player.SetGameFlag(flag, false);
    // A last flag of 0 means a single flag: 100 is switched and 101 is left alone.
    RespTimeActivityTrigger({.firstFlag = 100, .lastFlag = 0, .flagValue = 1});
    // The flags 200 to 202 include both ends. The counters run backwards from 5 to 3, which makes
    // an empty range, so counter 4 between them must not become 7.
    RespTimeActivityTrigger(
        {.firstFlag = 200, .lastFlag = 202, .flagValue = 1, .firstCounter = 5, .lastCounter = 3, .counterValue = 7});
    // With no first flag, the last one stands alone. Taken as a range from 0 to 300 it would also
    // switch 99 and 101, which are checked below.
    RespTimeActivityTrigger({.firstFlag = 0, .lastFlag = 300, .flagValue = 1});
    for (int flag : {100, 200, 201, 202, 300})
        EXPECT_TRUE(player.GetGameFlag(flag)) << flag;
    EXPECT_FALSE(player.GetGameFlag(99));
    EXPECT_FALSE(player.GetGameFlag(101));
    EXPECT_NE(player.GetGameCounter(4), 7);
}

TEST_F(Events, ALongSegmentBreaksAtASpaceAndAnUnbreakableOneByCharacters)
{
    using almosttrue::cutSegment;
    // 10 bytes of 100 points: each byte 10 points wide.
    EXPECT_EQ(cutSegment("aaaa bbbbb", 6, 100), 10u);
    // From 400 there is room for some of the ten bytes but not for all, so the cut goes back to
    // the space at index 4 and the second word is left for the next line.
    EXPECT_EQ(cutSegment("aaaa bbbbb", 400, 100), 4u) << "back to the last space";
    EXPECT_EQ(cutSegment("aaaaaaaaaa", 400, 100), 0u) << "moves whole to the next line";
    const std::string wide(100, 'x');
    EXPECT_EQ(cutSegment(wide, 6, 1000), 48u) << "at the start of a line it is cut between characters";
    // Each byte is about 333 points wide here, so not even one two-byte character fits. The cut
    // still takes those 2 bytes, since a cut of 0 at the start of a line would get no further.
    EXPECT_EQ(cutSegment("\xC3\xA9\xC3\xA9\xC3\xA9", 6, 2000), 2u) << "at least one whole character";
    EXPECT_EQ(almosttrue::bytesOfCharacters("a\xC3\xA9z", 2), 3u);
}

TEST_F(Events, ATextRevealedBelowTheViewScrollsItsBottomToTheViewsBottom)
{
    using almosttrue::scrollToShow;
    // A text area of 2500 points seen through 600: the first line's top is at 2495.
    EXPECT_EQ(scrollToShow(2500, 600, 2495, 22), std::nullopt);
    EXPECT_EQ(scrollToShow(2500, 600, 1925, 30), std::nullopt) << "its bottom is just in the first view";
    // Y grows upwards, so the first view covers 1900 to 2500. This text reaches down to 1800 - 30
    // = 1770, and the area has to move by -1770 to bring that edge to 0.
    const std::optional<float> lower = scrollToShow(2500, 600, 1800, 30);
    ASSERT_TRUE(lower);
    EXPECT_FLOAT_EQ(1800 - 30 + *lower, 0) << "the widget's bottom meets the view's bottom";
    // The bottom would be at 10 - 30 = -20 and ask for a shift of +20, which is held at 0.
    EXPECT_FLOAT_EQ(*scrollToShow(2500, 600, 10, 30), 0) << "never past the text's end";
}

TEST_F(Events, TheCodePopupToastsEachVerdictOfItsKindAndAnyOtherAsAFailure)
{
    using uicontroler::CUIEnterEventCode;
    using uicontroler::CUIShowMessage;
    CUIEnterEventCode& popup = *CUIEnterEventCode::getInstance();
    popup.openUI(CUIEnterEventCode::EEnterCodeType::Gift);
    frames(2);
    // Gives a verdict one frame to appear, then reads the toast and closes it, so that the next
    // verdict cannot be matched against old text. With no visible toast the result is empty.
    const auto toast = [] {
        frames(1);
        CUIShowMessage& message = *CUIShowMessage::getInstance();
        std::string text = message.view() && message.view()->isVisible()
                               ? std::string(message.view()->text("Word")->getText())
                               : std::string();
        message.close();
        return text;
    };

    // The codes -1 for gifts and 12 for referrals have no text of their own and fall back to the
    // failure text 52513.
    const struct {
        int result;
        int word;
    } gifts[] = {{0, 52512}, {1, 52515}, {2, 52516}, {3, 52514}, {4, 52517}, {5, 52514}, {6, 52513}, {-1, 52513}},
      referrals[] = {{0, 53479}, {1, 53480}, {2, 53481}, {3, 53482}, {4, 53474}, {5, 52513}, {11, 53471}, {12, 52513}};
    for (const auto& test : gifts) {
        popup.receiveEnterEventCodeResult(eGiftCodeResult{test.result});
        EXPECT_EQ(toast(), ToWordString(test.word)) << "gift " << test.result;
    }
    // The popup was opened for gifts, yet these verdicts use the referral texts: the method that
    // receives the answer picks the table, not the kind it was opened with.
    for (const auto& test : referrals) {
        popup.receiveEnterReferralCodeResult(eETITYPE{test.result});
        EXPECT_EQ(toast(), ToWordString(test.word)) << "referral " << test.result;
    }
    EXPECT_FALSE(popup.ishide()); // the popup stays for another try
    CUIEnterEventCode::destroyInstance();
}
