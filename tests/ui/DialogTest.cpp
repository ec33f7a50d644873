/*
 * Drives the dialogs through the packed interface, with real time steps and touches, and checks
 * what stands on screen afterwards. Each test opens singleton dialogs by their own calls, lets
 * time pass with wait or frames, acts with tap or hold, and looks nodes up with shown by text or
 * name, where null means that nothing matches. The dialogs keep state from one opening to the
 * next, such as waiting boxes, held-back data, button layouts and text alignment, so the order of
 * openings within a test is often the very thing under test. Expected places and sizes are written
 * as arithmetic on the layout's numbers, and expected moments lie a little before and a little
 * after each deadline.
 */
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Viewport.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/dialogs/CUILoadingPage.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUISelectButtonList.h"
#include "ui/dialogs/CUISelectCountPage.h"
#include "ui/dialogs/CUIShowGotItems.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/dialogs/CUITextInfomation.h"
#include "ui/dialogs/CUITip.h"
#include "ui/dialogs/CUITouchBlock.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/UICustomFrame.h"
#include "ui/widgets/UIHeroCard.h"

using namespace uicontroler;
using Dialogs = PackedUi;

// The second box waits behind the first and comes forward when that one is answered. Each keeps
// its own callback, so the order of the words in answers shows which box ran which.
TEST_F(Dialogs, TwoMessageBoxesKeepTheirOwnTextsButtonsAndAnswers)
{
    std::string answers;
    askPlayer("Buy the sword? It is long, sharp, heavy and very nearly paid for.", [&] { answers += "sword "; });
    tellPlayer("The shop is closing.", [&] { answers += "closing "; });
    wait(1);
    shot("message-box");
    EXPECT_FALSE(shown("closing"));

    tap("OK");
    EXPECT_EQ(answers, "sword ");
    EXPECT_TRUE(shown("closing"));
    EXPECT_FALSE(shown("Cancel"));

    // This question waits behind the notice, which is still open. Closing from the main menu takes
    // the notice away without running its callback, or "closing " would be in answers. The notice
    // has no Cancel button, so the tap on Cancel belongs to the question, and it must not run the
    // callback either.
    askPlayer("Leave?", [&] { answers += "leave"; });
    GameLogic::Instance().SetGameState(E_GameState::Ready);
    stack().mainMenuCloseUI();
    tap("Cancel");
    EXPECT_EQ(answers, "sword ");
    EXPECT_TRUE(stack().isOnMainMenu());
}

// The frame is the content's height plus 280 high, centred on 634, with the buttons 82 above its foot; one button
// stands halfway between the two places.
TEST_F(Dialogs, TheMessageBoxGrowsWithItsTextAndCentresALoneButton)
{
    using cuimessage::CUIMessageBox;
    CUIMessageBox& box = *CUIMessageBox::getInstance();
    // A setting changed before show does not last: show puts backKeyCloses back to true. A caller
    // who wants another value has to set it after show.
    box.settings().backKeyCloses = false;
    int answers = 0;
    box.show("One line, and then\nanother\nand a third.", [&](bool) { ++answers; });
    EXPECT_TRUE(box.settings().backKeyCloses);
    // Called after show, because showing brings back the two-button form. The second caption is
    // empty as its button is hidden.
    box.setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, "Fine", "");
    wait(0.5f);

    const float textHeight = shown("and a third")->getContentSize().height;
    const engine::Widget* frame = shown("Frame_008");
    EXPECT_FLOAT_EQ(frame->getContentSize().height, textHeight + 280);
    // A text 90 high gives a frame of 370, whose foot is at 634 - 185 = 449 and whose button
    // stands at 449 + 82 = 531.
    const float foot = 634 - (textHeight + 280) / 2;
    EXPECT_FLOAT_EQ(frame->getPosition().y, foot);
    // 328.5 is the middle of the two-button places: (232 + 425) / 2.
    EXPECT_EQ(shown("FrameBtn_053_2")->getPosition(), engine::Vec2(328.5f, foot + 82));
    EXPECT_FALSE(shown("FrameBtn_053_1"));
    EXPECT_TRUE(shown("Fine"));
    tap("Fine");
    EXPECT_EQ(answers, 1);
    // isExit is false once no box is left, so it tells whether a box exists.
    EXPECT_FALSE(CUIMessageBox::isExit());
}

// Every box starts with two buttons; a type that is neither one nor two buttons then changes only the captions.
TEST_F(Dialogs, AButtonTypeThatIsNeitherKeepsBothButtonsAndChangesTheCaptions)
{
    using cuimessage::CUIMessageBox;
    // A one-button notice goes first: if its form carried over, the next box would have a lone
    // button at 328.5 instead of two at 425 and 232.
    tellPlayer("The shop is closing.");
    wait(0.5f);
    tap("OK");

    CUIMessageBox& box = *CUIMessageBox::getInstance();
    box.show("Trade the sword for the shield?", [](bool) {});
    // The value 2 stands for neither form, so the layout stays as show left it. Only the caption
    // that is not empty is replaced: "Trade" takes the first button, while the empty second one
    // leaves "Cancel" in place.
    box.setBtnTypeAndWord(static_cast<UIMessageBox::EBtnType>(2), "Trade", "");
    wait(0.5f);
    EXPECT_TRUE(shown("Trade"));
    EXPECT_TRUE(shown("Cancel"));
    EXPECT_FLOAT_EQ(shown("FrameBtn_053_2")->getPosition().x, 425);
    EXPECT_FLOAT_EQ(shown("FrameBtn_053_1")->getPosition().x, 232);
}

TEST_F(Dialogs, AWaitingBoxOutlastsThePopupThatPushesTheFirstAside)
{
    askPlayer("Buy the sword?", {});
    tellPlayer("The connection was lost.");
    // The rewards open over the first box while the notice is still waiting in line. Closing them
    // has to bring the notice up, so the line must survive the popup.
    CUIShowReward::getInstance()->open({{UIShowReward::Kind::Energy, 5}});
    wait(1);
    EXPECT_TRUE(shown("X5"));
    tap("Button_038");
    EXPECT_TRUE(shown("connection"));
}

TEST_F(Dialogs, ABoxAnsweredDuringABattleDoesNotComeBackWithTheTown)
{
    int answers = 0;
    askPlayer("Sure?", [&] { ++answers; });
    // The battle begins with the question still open; the notice asked for during it waits its
    // turn as usual.
    stack().setStatus(EUIControlerStatus::CampaignBattle, 0);
    tellPlayer("Still there?");
    tap("OK");
    EXPECT_TRUE(shown("Still there?"));
    tap("OK");
    // Going back to the town is where the stack could bring back a window it had remembered from
    // before the battle. The count of 1 and the empty main menu show that the answered question is
    // not among them.
    stack().setStatus(EUIControlerStatus::HomeTown, 0);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(cuimessage::CUIMessageBox::isExit());
    EXPECT_TRUE(stack().isOnMainMenu());
}

// The view's end empties the box: what was asked for with it does not come back in a new one.
TEST_F(Dialogs, TheBoxesAskedForGoWithTheMessageBoxsView)
{
    using cuimessage::CUIMessageBox;
    int answers = 0;
    askPlayer("Sure?", [&] { ++answers; });
    tellPlayer("Still there?", [&] { ++answers; });
    wait(0.5f);
    ASSERT_TRUE(shown("Sure?"));
    // Takes the view out of the scene from outside, two levels above the text, instead of closing
    // the dialog. This is the path on which the waiting notice could be left behind.
    shown("Sure?")->getParent()->getParent()->removeFromParent();
    frames(1);
    // Asks for the dialog again and closes it. If the line had outlived the view, closing would
    // bring "Still there?" up here.
    CUIMessageBox::getInstance()->closeUI();
    wait(0.5f);
    EXPECT_FALSE(shown("Still there?"));
    EXPECT_FALSE(CUIMessageBox::isExit());
    // Losing the view is not an answer, so neither callback runs.
    EXPECT_EQ(answers, 0);
}

TEST_F(Dialogs, AToastStaysTwoSecondsAndFadesForTwoUnlessToldToStay)
{
    showToast("First");
    wait(1);
    showToast("You do not have enough gold, and this takes two lines to say.");
    // The times count from the second toast, which replaced the first after 1 s. At 1.9 s it is
    // still opaque; at 3.0 s it is halfway through its fade, so its alpha is near 255 / 2; at 4.1
    // s it is gone.
    wait(1.9f);
    shot("toast");
    EXPECT_FALSE(shown("First"));
    EXPECT_EQ(shown("enough gold")->displayedColor().a, 255);
    wait(1.1f);
    EXPECT_NEAR(shown("enough gold")->displayedColor().a, 127, 8);
    wait(1.1f);
    EXPECT_FALSE(shown("enough gold"));

    CUIShowMessage::getInstance()->open("Until the next one", false);
    // Five seconds is past the 2 + 2 that an ordinary toast lasts, so full alpha here means that
    // no fade was started.
    wait(5);
    EXPECT_EQ(shown("Until the next one")->displayedColor().a, 255);
    CUIShowMessage::getInstance()->close();
    frames(1);
    EXPECT_FALSE(shown("Until the next one"));
    // Closing with no toast on screen must be allowed.
    CUIShowMessage::getInstance()->close();
}

// On 640x960 the visible area starts 88 points up the design, and the critical area is the same 640x960 (its top at
// 1048). A toast of one line is 360 wide and its text's height plus 40 high.
TEST_F(Dialogs, AToastStandsWhereItsFormPutsItAndOnlySomeFormsSoundIt)
{
    // Changes the viewport shared by the whole program, so a test that calls this has to put the
    // height of 1136 back.
    const auto screen = [](float height) {
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
    };
    screen(960);
    // Serves only to run its deleter at the end of the scope, also when an ASSERT leaves the test
    // early. A shared_ptr calls its deleter even for a null pointer; a unique_ptr would not.
    const std::shared_ptr<void> tallAgain(nullptr, [&](void*) { screen(1136); });
    using Layout = CUIShowMessage::ELayoutType;
    CUIShowMessage& toast = *CUIShowMessage::getInstance();
    // The expected corner is a function of the toast's height, which is known only once its text
    // is laid out. For a height of 60 the first form gives x = (640 - 360) / 2 = 140 and y = (960
    // - 60) / 2 - 100 = 350. The flag alone does not decide the sound: without a layout, true
    // sounds and false does not; with a layout but no place, false sounds; with a place, true is
    // silent.
    const struct {
        std::function<void()> open;
        std::function<engine::Vec2(float height)> corner;
        bool sounds;
    } cases[] = {
        {[&] { toast.open("Below the middle", true); }, [](float h) { return engine::Vec2(140, (960 - h) / 2 - 100); },
         true},
        {[&] { toast.open("Below the middle", false); }, [](float h) { return engine::Vec2(140, (960 - h) / 2 - 100); },
         false},
        {[&] { toast.open("In the middle", false, Layout::Left); },
         [](float h) { return engine::Vec2(140, (960 - h) / 2); }, true},
        {[&] {
             // The place asked for is pulled in until the toast fits: x to 640 - 360 = 280 and y
             // to 1048 less the height, which is 988 for a toast 60 high.
             toast.open("Off the top right", true, Layout::Right, {600, 1100});
         },
         [](float h) { return engine::Vec2(280, 1048 - h); }, false},
        {[&] {
             // The left and bottom edges do not limit the place, so -50 is kept as it is.
             toast.open("Off the bottom left", true, Layout::Centre, {-50, 0});
         },
         [](float) { return engine::Vec2(-50, 0); }, false},
    };
    for (const auto& form : cases) {
        std::vector<std::string> sounds;
        // The observer holds a reference to sounds, which lives for one pass of the loop. It is
        // therefore removed right after the opening, before the ASSERT below can leave the test.
        engine::Audio::instance().setObserver([&](std::string_view file) { sounds.emplace_back(file); });
        form.open();
        engine::Audio::instance().setObserver({});
        // One node also after the later openings: each new toast takes the place of the one
        // before.
        ASSERT_EQ(toast.getUINodes().size(), 1u);
        engine::Node* view = toast.getUINodes().front();
        const float height = view->getContentSize().height;
        EXPECT_EQ(height, shown("Word", view)->getContentSize().height + 40);
        EXPECT_EQ(view->getPosition(), form.corner(height)) << view->getPosition().x << ", " << view->getPosition().y;
        EXPECT_EQ(sounds,
                  form.sounds ? std::vector<std::string>{"sound_mission_fail.ogg"} : std::vector<std::string>{});
    }
}

// The toast's frame stands at the middle of its 360x60 layout and grows up and down from there; the node, which places
// the toast, takes the frame's size.
TEST_F(Dialogs, AToastsFrameGrowsAboutItsMiddleAndAnUnknownLayoutKeepsTheAlignment)
{
    using Layout = CUIShowMessage::ELayoutType;
    CUIShowMessage& toast = *CUIShowMessage::getInstance();
    for (const char* text : {"One line", "You do not have enough gold, and this takes two lines to say."}) {
        toast.open(text, false, Layout::Right, {100, 300});
        engine::Node* view = toast.getUINodes().front();
        const engine::Widget* frame = shown("Frame_105", view);
        const auto* word = dynamic_cast<const engine::Text*>(shown("Word", view));
        ASSERT_TRUE(frame && word);
        // The frame is not lower than the layout's 60: a word 15 high would still get 60 rather
        // than 55, and one 70 high gets 110.
        const float height = std::max(word->getContentSize().height + 40, 60.0f);
        EXPECT_EQ(view->getContentSize(), engine::Size(360, height)) << text;
        EXPECT_EQ(frame->getContentSize(), engine::Size(360, height)) << text;
        // The middle does not depend on the height: 100 + 360 / 2 = 280 and 300 + 60 / 2 = 330. A
        // frame 110 high thus reaches from 275 to 385, below the 300 that was asked for.
        EXPECT_EQ(frame->getWorldBox().centre(), engine::Vec2(100 + 180, 300 + 30)) << text;
        EXPECT_EQ(word->getWorldPosition(), frame->getWorldBox().centre()) << text;
        EXPECT_EQ(word->getHorizontalAlignment(), engine::TextAlign::Right) << text;
    }
    // Makes sure that the second text really passed the minimum; otherwise the loop would have
    // checked no growth at all.
    EXPECT_GT(shown("Frame_105")->getContentSize().height, 60);

    // Depends on the openings above, which left the alignment at Right. A value outside the known
    // layouts sets none, so the earlier one must still hold.
    toast.open("Still on the right", false, static_cast<Layout>(3), {100, 300});
    EXPECT_EQ(dynamic_cast<const engine::Text*>(shown("Still on the right"))->getHorizontalAlignment(),
              engine::TextAlign::Right);
    toast.close();
}

TEST_F(Dialogs, TheWaitOverlayShowsOnlyForASlowReplyAndBlocksTouches)
{
    constexpr auto kAll = CUILoadingPage::LoadingType::Everything;
    CUILoadingPage* overlay = CUILoadingPage::getInstance();
    overlay->ShowLoading(kAll);
    // Withdrawn before the delay of 0.1 s is over, so the overlay must not come up at any time in
    // the second that follows.
    wait(0.06f);
    overlay->CancelLoading(kAll);
    wait(1);
    EXPECT_TRUE(overlay->ishide());

    bool answered = false;
    askPlayer("Sure?", [&] { answered = true; });
    overlay->ShowLoading(kAll);
    // Asked for twice but withdrawn once below: cancelling with Everything clears all requests,
    // however many there were.
    overlay->ShowLoading(kAll);
    wait(0.2f);
    shot("waiting");
    tap("OK");
    // The tap lands on the overlay and not on the box beneath. The same tap after CancelLoading
    // reaches the box, which shows that the overlay was what held it back.
    EXPECT_FALSE(answered);
    overlay->CancelLoading(kAll);
    tap("OK");
    EXPECT_TRUE(answered);
}

TEST_F(Dialogs, TheWaitOverlayCountsItsRequestsFromTheFirstOnesTenthOfASecond)
{
    constexpr auto kAll = CUILoadingPage::LoadingType::Everything;
    constexpr auto kSync = CUILoadingPage::LoadingType::Synchronising;
    CUILoadingPage* overlay = CUILoadingPage::getInstance();
    overlay->CancelLoading(kAll); // nothing to withdraw: the count stays at 0, not below
    EXPECT_TRUE(overlay->ishide());

    overlay->ShowLoading(kAll);
    wait(0.05f);
    overlay->ShowLoading(kAll); // does not put the first one's delay off
    // This is 0.11 s after the first request and 0.06 s after the second. If the second had
    // started the delay afresh, the overlay would not be due until 0.15 s.
    wait(0.06f);
    EXPECT_FALSE(overlay->ishide());
    overlay->ShowLoading(kSync);
    wait(0.2f);
    overlay->CancelLoading(kSync); // two were shown, one is withdrawn
    EXPECT_FALSE(overlay->ishide());
    overlay->CancelLoading(kAll);
    EXPECT_TRUE(overlay->ishide());

    overlay->ShowLoading(kSync);
    wait(0.05f);
    overlay->CancelLoading(kAll); // withdraws the other kind's waiting step too
    // The step cancelled at 0.05 s was due at 0.1 s. Waiting well past that shows that it was
    // removed and not merely overtaken.
    wait(0.5f);
    EXPECT_TRUE(overlay->ishide());
}

TEST_F(Dialogs, TheCountPickerRepeatsWhileHeldAndStaysWithinItsBounds)
{
    std::vector<int> confirmed;
    const auto open = [&](int upper) {
        CUISelectCountPage::getInstance()->openUI(
            upper, 1, [&](int count) { confirmed.push_back(count); }, ESelectCountPageType::GameMoney);
        wait(1);
    };
    open(9);
    // FrameBtn_066_1 is the minus and FrameBtn_066_2 the plus. The count starts at 1, where the
    // minus has nothing to take away; the plus held for 1 s then brings it to 5, so one long press
    // makes several steps.
    tap("FrameBtn_066_1");
    tap("FrameBtn_066_2", 1);
    shot("count-picker");
    tap("FrameBtn_052");
    open(3);
    // The maximum brings the count to 3, and one more plus must leave it there.
    tap("Max");
    tap("FrameBtn_066_2");
    tap("FrameBtn_052");
    EXPECT_EQ(confirmed, (std::vector{5, 3}));

    // An upper bound below the start: plus and minus leave the start, and the maximum brings the count down to it.
    open(0);
    tap("FrameBtn_066_2");
    tap("FrameBtn_066_1");
    EXPECT_EQ(shown("Word_2")->shownText(), "1");
    tap("Max");
    tap("FrameBtn_052");
    EXPECT_EQ(confirmed, (std::vector{5, 3, 0}));

    // A page of neither price shows no price line: only its count changes.
    CUISelectCountPage::getInstance()->openUI(4, 2, {}, static_cast<ESelectCountPageType>(2));
    wait(1);
    // Copied before the tap, so that the comparison below is with the text as it was and not with
    // whatever the widget holds by then.
    const std::string line(shown("Word_3")->shownText());
    tap("FrameBtn_066_2");
    EXPECT_EQ(shown("Word_2")->shownText(), "3");
    EXPECT_EQ(shown("Word_3")->shownText(), line);
}

TEST_F(Dialogs, TheButtonListReportsAChoiceAndStaysOpen)
{
    int chosen = 0;
    // The ids are not positions: the second button has to report 9, and a callback that was handed
    // an index would fail here.
    CUISelectButtonList::getInstance()->openUI(
        {{7, "Forum"}, {9, "Support"}}, [&](int id) { chosen = id; }, "Help");
    tap("Support");
    shot("button-list");
    EXPECT_EQ(chosen, 9);
    // The choice left the list open, so it takes the close button to get back to the main menu.
    tap("Button_038");
    EXPECT_TRUE(stack().isOnMainMenu());
}

// The first button stands 50 below the top of a list at least 287 high, the others 100 apart below it.
TEST_F(Dialogs, TheButtonListStandsItsButtonsFromTheTopOfAListAtLeastAsHighAsItsFrame)
{
    // The height is the larger of 287 and 100 for each button. Two buttons need 200 and get 287,
    // with the first at 287 - 50 = 237 and the last at 137. Five need 500, from 450 down to 450 -
    // 4 * 100 = 50.
    const struct {
        int buttons;
        float height;
        float first, last;
    } cases[] = {{2, 287, 237, 137}, {5, 500, 450, 50}};
    for (const auto& test : cases) {
        std::vector<UISelectButtonList::ButtonInfo> buttons;
        for (int id = 1; id <= test.buttons; ++id)
            buttons.push_back({id, fmt::format("Choice {}", id)});
        CUISelectButtonList::getInstance()->openUI(
            buttons, [](int) {}, "Choose");
        frames(1);
        const engine::Node* inner = shown("Choice 1")->getParent();
        EXPECT_EQ(inner->getContentSize().height, test.height) << test.buttons;
        // A button carries its id as its tag, which is how it is found here whatever its order
        // among the children.
        const auto placeOf = [&](int id) { return inner->getChildByTag(id)->getPosition(); };
        EXPECT_EQ(placeOf(1), engine::Vec2(172.5f, test.first)) << test.buttons;
        EXPECT_EQ(placeOf(test.buttons), engine::Vec2(172.5f, test.last)) << test.buttons;
        CUISelectButtonList::getInstance()->closeUI();
        frames(1);
    }
}

TEST_F(Dialogs, ClosingTheRewardsShowsAHeldBackLevelUpAndCallsBackOnce)
{
    using enum UIShowReward::Kind;
    int closings = 0;
    // The data is handed over before the rewards open and is held until they close; the level-up
    // then comes up without another call.
    CUITeamLvUp::getInstance()->preloadLvUpData({4, 6, 20, 60});
    CUIShowReward::getInstance()->setCloseEvent([&] { ++closings; });
    CUIShowReward::getInstance()->open({{Item, 706, 2}, {Unshown}, {GameMoney, 500}, {Crystals, 30}});
    shot("rewards");
    // The kind Unshown gets no row. Of the others the first stands highest, y growing upwards.
    EXPECT_GT(shown("X2")->getWorldPosition().y, shown("X500")->getWorldPosition().y);

    tap("Button_038");
    wait(1);
    shot("team-level-up");
    EXPECT_TRUE(CUITeamLvUp::getInstance()->isVisible());
    tap("Button_038");
    // A second showing with no new close event and no new level-up data. Both were used up by the
    // first, so the counter stays at 1 and closing leads straight to the main menu.
    CUIShowReward::getInstance()->open({{Energy, 5}});
    tap("Button_038");
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(stack().isOnMainMenu());
}

// A popup already on top refuses to open again: the rewards on screen stay, and a held-back level-up waits for its
// turn.
TEST_F(Dialogs, APopupOnTopKeepsWhatItShowsAndAHeldBackLevelUpWaits)
{
    using enum UIShowReward::Kind;
    CUIShowReward::getInstance()->open({{GameMoney, 500}});
    CUIShowReward::getInstance()->open({{GameMoney, 700}});
    frames(1);
    EXPECT_TRUE(shown("X500"));
    EXPECT_FALSE(shown("X700"));
    tap("Button_038");

    CUITeamLvUp& levelUp = *CUITeamLvUp::getInstance();
    // Word_3 shows the second number of the data: 4 for this one and 10 for the one preloaded
    // below, which tells the two apart.
    levelUp.openUI({3, 4, 10, 20});
    levelUp.preloadLvUpData({9, 10, 30, 40});
    // Refused because the popup is on top, and the refusal must not use up the preloaded data: the
    // call after the closing still finds it and shows 10.
    levelUp.openUIWithAlreadyData();
    frames(1);
    EXPECT_EQ(dynamic_cast<const engine::Text*>(shown("Word_3"))->getText(), "4") << "refused while on top";
    tap("Button_038");
    wait(1);
    EXPECT_FALSE(levelUp.isVisible());
    levelUp.openUIWithAlreadyData();
    wait(1);
    ASSERT_TRUE(levelUp.isVisible());
    EXPECT_EQ(dynamic_cast<const engine::Text*>(shown("Word_3"))->getText(), "10");
    tap("Button_038");
    wait(1);
    levelUp.openUIWithAlreadyData();
    EXPECT_FALSE(levelUp.isVisible()) << "shown once, then cleared";
}

TEST_F(Dialogs, TheRewardListGrowsWithItsRowsOfEightyPointsUntilItScrolls)
{
    using enum UIShowReward::Kind;
    // The frame is the list's height and 156 points more, at most 450 high; the list is the rows and 20 points above
    // and below them, at most 294 high, and its inner container always holds them all.
    const struct {
        // Three rewards give 3 * 80 + 40 = 280 for the list and 280 + 156 = 436 for the frame.
        // Four need 360 and 516, so list and frame stop at 294 and 450 while the inner container
        // keeps 360, and the difference is what scrolls. Unshown and the unknown kind 17 get no
        // row, so they measure the same as an empty list.
        std::vector<UIShowReward::RewardDataBase> rewards;
        float frame, list, inner;
    } cases[] = {
        {{}, 196, 40, 40},
        {{{Unshown}, {static_cast<UIShowReward::Kind>(17), 4}}, 196, 40, 40},
        {{{Energy, 5}, {GameMoney, 500}, {Crystals, 30}}, 436, 280, 280},
        {{{Energy, 5}, {GameMoney, 500}, {Crystals, 30}, {PvpMoney, 9}}, 450, 294, 360},
    };
    for (const auto& test : cases) {
        CUIShowReward::getInstance()->open(test.rewards);
        frames(1);
        const auto* view = CUIShowReward::getInstance()->view();
        ASSERT_NE(view, nullptr);
        const engine::Widget* frame = shown("Frame_100", const_cast<UIShowReward*>(view));
        ASSERT_NE(frame, nullptr);
        const engine::ScrollView* list = nullptr;
        // The list is picked out by its type among the children of Frame_101.
        for (const engine::Node* child : shown("Frame_101", frame->getParent())->getChildren())
            if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(child))
                list = scroll;
        ASSERT_NE(list, nullptr);
        // Used for the messages only. It counts the rewards handed in, with those that get no row,
        // so the second case is reported as 2.
        const auto rows = test.rewards.size();
        EXPECT_EQ(frame->getContentSize(), engine::Size(450, test.frame)) << rows << " rewards";
        EXPECT_EQ(list->getContentSize(), engine::Size(345, test.list)) << rows << " rewards";
        EXPECT_EQ(list->getInnerContainerSize(), engine::Size(345, test.inner)) << rows << " rewards";
        // Needed before the next pass: the popup refuses to open while it is on top, and the next
        // case would then measure the old rows.
        tap("Button_038");
    }
}

// The frame's layout: a 450x450 frame at (95, 343) with its 355x304 inner area at (142, 393), the title at (320, 745),
// the close button at (320, 290) under the frame's foot and the dimmed screen at the corner. Each size is measured from
// the first one, however many came before.
TEST_F(Dialogs, TheCustomFrameGrowsAboutItsMiddleWithItsTitleAtTheTopAndItsButtonWhereTheLayoutPutsIt)
{
    const engine::Handle<UICustomFrame> frame = UICustomFrame::create();
    const auto part = [&](std::string_view name) { return shown(name, frame.get()); };
    // The drop is half of what the frame lacks to 450: (450 - 350) / 2 = 50, and -50 for a frame
    // of 550. Coming back to 450 after 350 shows that the shifts do not add up.
    const struct {
        float height, drop;
    } cases[] = {{450, 0}, {350, 50}, {450, 0}, {250, 100}, {550, -50}};
    for (const auto& test : cases) {
        frame->setFrameSize({450, test.height});
        const std::string at = fmt::format("{} high", test.height);
        // The parent of all parts moves up by the drop, and the dimmed background moves down by as
        // much to keep covering the screen. The title goes down by twice the drop inside the
        // parent, so by one drop on screen, just as the frame's top does: at 350 the top is at 743
        // and the title at 645 + 50 = 695, still 48 below it.
        EXPECT_EQ(part("Frame_100")->getParent()->getPosition(), engine::Vec2(0, test.drop)) << at;
        EXPECT_EQ(part("UI_000_049")->getPosition(), engine::Vec2(0, -test.drop)) << at;
        EXPECT_EQ(part("Word_1")->getPosition(), engine::Vec2(320, 745 - 2 * test.drop)) << at;
        EXPECT_EQ(part("Button_038")->getPosition(), engine::Vec2(320, 290)) << at;
        EXPECT_EQ(part("Frame_100")->getContentSize(), engine::Size(450, test.height)) << at;
        EXPECT_EQ(frame->innerSize(), engine::Size(355, test.height - 146)) << at;
        // The frame's top and the title keep their distance; its middle stays at the screen's.
        const engine::Rect box = part("Frame_100")->getWorldBox();
        EXPECT_EQ(box.top() - part("Word_1")->getWorldPosition().y, 48) << at;
        EXPECT_EQ(box.centre().y, 568) << at;
    }
}

TEST_F(Dialogs, TheRewardListSaysWhatItsWordsSayAndShowsEachGainOfVipPointsOnClosing)
{
    using enum UIShowReward::Kind;
    std::vector<std::pair<int, int>> vipGains;
    ScreenRegistry::instance().hooks().showVipGain = [&](int before, int gained) {
        vipGains.emplace_back(before, gained);
    };
    // The total is set before the list opens and already counts as the state after the gains,
    // which the expected pairs below rely on.
    GameObjs::player().SetVipExp(1000);
    CUIShowReward::getInstance()->open({{VipExp, 300}, {ComposedWord, 910, 5}, {GameMoney, 70}, {VipExp, 200}});
    frames(1);
    shot("rewards-vip");
    EXPECT_TRUE(shown("VIP 5 and above take it twice."));
    EXPECT_GT(shown("X300")->getWorldPosition().y, shown("X200")->getWorldPosition().y) << "the first on top";
    EXPECT_TRUE(vipGains.empty());
    tap("Button_038");
    // Each gain is taken from the total of 1000 by itself, in the order of the rewards: 1000 - 300
    // = 700 and 1000 - 200 = 800. They are not chained, or the second pair would start elsewhere.
    EXPECT_EQ(vipGains, (std::vector<std::pair<int, int>>{{700, 300}, {800, 200}}));
}

TEST_F(Dialogs, AHeroCardRewardShowsTheStarsOfAnOwnedHeroAndThePlainHeadOfAnother)
{
    // Two hero cards of the sample heroes: the first hero is owned at three stars, the second is not owned.
    const auto heroes = TABLES::Hero::all();
    ASSERT_GE(heroes.size(), 2u);
    const int owned = heroes[0].id, other = heroes[1].id;
    // Setting a table replaces all of its records, so the sample's items are copied first and the
    // two cards appended to them.
    std::vector<TABLES::TItemType> items(TABLES::Item::all().begin(), TABLES::Item::all().end());
    for (const int hero : {owned, other}) {
        // The model is read from the table and not from the vector, so it stays valid when the
        // vector grows. The reference to the new card holds only until the next one is appended.
        TABLES::TItemType& card = items.emplace_back(*TABLES::Item::find(1450)); // a picture of its own
        card.id = static_cast<u16>(39000 + hero);
        card.kind = TABLES::ItemKind::HeroCard;
        card.value = static_cast<u16>(hero);
    }
    tables.set<TABLES::Item>(std::move(items));
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(Hero::CreateNewHero(owned, &model)));
    // Set before the rewards open, since the row is built with the stars the hero has at that
    // moment.
    model.GetHero(owned)->SetStarLv(3);

    using enum UIShowReward::Kind;
    // The amounts 1 and 2 differ so that the texts X1 and X2 tell the two rows apart.
    CUIShowReward::getInstance()->open({{HeroCard, 39000 + owned, 1}, {HeroCard, 39000 + other, 2}});
    frames(1);
    // Starts from the amount's text, goes up to its row and counts which of Star1 to Star5 are
    // found inside it, so the stars of the other row are not counted.
    const auto starsBeside = [](const char* amount) {
        const engine::Node* row = shown(amount)->getParent();
        int stars = 0;
        for (int star = 1; star <= 5; ++star)
            stars += shown(fmt::format("Star{}", star), const_cast<engine::Node*>(row)) != nullptr;
        return stars;
    };
    EXPECT_EQ(starsBeside("X1"), 3);
    EXPECT_EQ(starsBeside("X2"), 0) << "a hero not owned shows the plain head";
    tap("Button_038");
}

TEST_F(Dialogs, NewItemsFlyToTheirPlacesAndShowTheirTipUnderAFinger)
{
    // Twelve items are queued, but one page holds ten: 111 and 112 have to wait for a later page.
    for (int count = 101; count <= 112; ++count)
        CUIShowGotItems::getInstance()->addShowItem(706, count);
    CUIShowGotItems::getInstance()->openUI();
    wait(1);
    // A touch on the background ends the flights at once, so the places can be read without
    // waiting for all ten items.
    hold({320, 1000}, 0);
    EXPECT_EQ(shown("104")->getPosition(), engine::Vec2(150, 509));
    EXPECT_EQ(shown("110")->getOpacity(), 255);
    EXPECT_FALSE(shown("111"));

    // The finger goes down on the seventh of the ten items, which stands at (510, 579), and is not
    // lifted, so the tip stays. So near the right edge the tip is pushed back until it ends at
    // 640.
    engine::input().touch(engine::TouchPhase::Began, 0, {505, 575});
    shot("got-items");
    CUIItemInfomation* tip = CUIItemInfomation::getInstance();
    EXPECT_TRUE(shown("Owned: 0"));
    EXPECT_FLOAT_EQ(tip->view()->getBoundingBox().right(), 640);
    tip->openUI(1999, {0, 0}, true);
    EXPECT_FALSE(shown("Owned")) << "an unknown item must not show the one before";
}

// The count text stands after its item among the view's children.
static engine::Node* itemOf(const engine::Node* count)
{
    const auto& children = count->getParent()->getChildren();
    const auto at = std::ranges::find(children, count);
    // With no sibling before the count there is no item to return; stepping back from begin would
    // be undefined.
    return at == children.begin() || at == children.end() ? nullptr : *std::prev(at);
}

TEST_F(Dialogs, NewItemsComeOutOfTheMiddleOneEveryFourTenthsOfASecond)
{
    CUIShowGotItems* got = CUIShowGotItems::getInstance();
    for (int count = 301; count <= 303; ++count)
        got->addShowItem(706, count);
    got->openUI();
    // The landing places are those of three items, 10 to the right and 40 up: (200, 539) becomes
    // (210, 579). The counts stand 70 below the items.
    const engine::Vec2 landing[] = {{210, 579}, {330, 579}, {450, 579}};
    const engine::Vec2 counts[] = {{210, 509}, {330, 509}, {450, 509}};
    const auto count = [](int k) { return shown(std::to_string(301 + k)); };

    // Just before the first item starts at 0.4 s. All three are still in the middle at scale 0,
    // while their counts already stand in place, but transparent.
    wait(0.35f);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(count(k)) << k;
        EXPECT_EQ(count(k)->getPosition(), counts[k]) << k;
        EXPECT_EQ(count(k)->getOpacity(), 0) << k;
        EXPECT_EQ(itemOf(count(k))->getPosition(), engine::Vec2(320, 539)) << k;
        EXPECT_EQ(itemOf(count(k))->getScale(), 0) << k;
    }
    // Each takes 0.4 s to fly out, and its count fades in over its last tenth.
    const float landed[] = {0.8f, 1.2f, 1.6f};
    float now = 0.35f;
    for (int k = 0; k < 3; ++k) {
        // The clock is read 0.05 s before and 0.05 s after each landing. For the second item this
        // waits 1.2 - 0.05 - 0.85 = 0.3 s.
        wait(landed[k] - 0.05f - now);
        EXPECT_NE(itemOf(count(k))->getPosition(), landing[k]) << k << " is still on its way";
        EXPECT_LT(count(k)->getOpacity(), 255) << k;
        wait(0.1f);
        now = landed[k] + 0.05f;
        EXPECT_EQ(itemOf(count(k))->getPosition(), landing[k]) << k;
        EXPECT_FLOAT_EQ(itemOf(count(k))->getScale(), 0.9f) << k;
        EXPECT_EQ(count(k)->getOpacity(), 255) << k;
    }
    got->closeUI();
    frames(1);
}

// The places of the table, for every number of items; a touch on the background puts them there at once.
TEST_F(Dialogs, ATouchOnTheBackgroundPutsEveryNewItemInItsPlaceAtOnce)
{
    // Row n - 1 holds the places for n items. The nodes stand off from them: the item by (10, 40)
    // and its count by (10, -30), so the place (320, 539) puts the item at (330, 579) and the
    // count at (330, 509).
    const std::vector<std::vector<engine::Vec2>> places = {
        {{320, 539}},
        {{260, 539}, {380, 539}},
        {{200, 539}, {320, 539}, {440, 539}},
        {{140, 539}, {260, 539}, {380, 539}, {500, 539}},
        {{200, 619}, {320, 619}, {440, 619}, {260, 448}, {380, 448}},
        {{200, 619}, {320, 619}, {440, 619}, {200, 448}, {320, 448}, {440, 448}},
        {{260, 699}, {380, 699}, {200, 539}, {320, 539}, {440, 539}, {260, 356}, {380, 356}},
        {{200, 699}, {320, 699}, {440, 699}, {260, 539}, {380, 539}, {200, 356}, {320, 356}, {440, 356}},
        {{200, 699}, {320, 699}, {440, 699}, {200, 539}, {320, 539}, {440, 539}, {200, 356}, {320, 356}, {440, 356}},
        {{200, 699},
         {320, 699},
         {440, 699},
         {140, 539},
         {260, 539},
         {380, 539},
         {500, 539},
         {200, 356},
         {320, 356},
         {440, 356}},
    };
    CUIShowGotItems* got = CUIShowGotItems::getInstance();
    for (const auto& row : places) {
        const int n = static_cast<int>(row.size());
        // The number of items is part of each text, 211 and 212 for two and 1011 to 1020 for ten,
        // so that a count left over from an earlier page cannot be taken for one of this page.
        const auto countText = [n](int k) { return std::to_string(n * 100 + 11 + k); };
        for (int k = 0; k < n; ++k)
            got->addShowItem(706, n * 100 + 11 + k);
        got->openUI();
        // At 0.5 s the first item is in flight and the others have not started, so the touch has
        // to settle items in both states.
        wait(0.5f);
        hold({320, 1000}, 0);
        for (int k = 0; k < n; ++k) {
            const engine::Widget* count = shown(countText(k));
            ASSERT_TRUE(count) << n << " items, item " << k;
            EXPECT_EQ(count->getPosition(), row[k] + engine::Vec2(10, -30)) << n << " items, item " << k;
            EXPECT_EQ(count->getOpacity(), 255) << n << " items, item " << k;
            const engine::Node* item = itemOf(count);
            EXPECT_TRUE(item->isVisible()) << n << " items, item " << k;
            EXPECT_EQ(item->getPosition(), row[k] + engine::Vec2(10, 40)) << n << " items, item " << k;
            EXPECT_FLOAT_EQ(item->getScale(), 0.9f) << n << " items, item " << k;
            EXPECT_EQ(item->getRotation(), 0) << n << " items, item " << k;
        }
        // Ten items would take 0.4 * 11 = 4.4 s to land by themselves. At 4.5 s any flight that
        // the touch had failed to stop would have run and could have moved them.
        wait(4);
        hold({320, 1000}, 0); // a second touch changes nothing
        EXPECT_EQ(shown(countText(n - 1))->getPosition(), row.back() + engine::Vec2(10, -30)) << n;
        got->closeUI();
        frames(1);
    }
}

// The sample's items: 671 a soul stone (kind 3) and 871 a hero card (kind 11), both of level 1; 1084 a thing to
// sell (kind 9) for 1000; 1085 energy (kind 6).
TEST_F(Dialogs, TheTipShowsTheLinesOfTheItemsKindAndGrowsForASecondText)
{
    // What the tip should show for one item. The name, level, price and count are separate lines,
    // and the kind of the item decides which of them are visible.
    struct Lines {
        int item;
        std::string level; // empty: hidden
        bool price;
        bool count;
    };
    const Lines kinds[] = {
        {671, ToWordString(32) + "1", false, true},
        {871, "1", false, false},
        {1084, "", true, false},
        {1085, "", false, false},
    };
    CUIItemInfomation* tip = CUIItemInfomation::getInstance();
    // The tip is not closed between the items, so every opening has to hide the lines of the one
    // before: the price shown for 1084 must be gone for 1085.
    for (const auto& [item, level, price, count] : kinds) {
        tip->openUI(item, {0, 0}, false);
        const UIItemInfomation* view = tip->view();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->find("Word_2")->isVisible(), !level.empty()) << item;
        if (!level.empty()) {
            EXPECT_EQ(view->find<engine::Text>("Word_2")->getText(), level) << item;
        }
        EXPECT_EQ(view->find("Word_3")->isVisible(), price) << item;
        EXPECT_EQ(view->find("UI_036_002")->isVisible(), price) << item;
        if (price) {
            EXPECT_EQ(view->find<engine::Text>("Word_3")->getText(), "1000");
        }
        EXPECT_EQ(view->find("Word_5")->isVisible(), count) << item;
        EXPECT_TRUE(view->find("Word_4")->isVisible()) << item;
    }
    tip->openUI(671, {0, 0}, false);
    EXPECT_EQ(tip->view()->find<engine::Text>("Word_5")->getText(), ToWordString(109) + "0") << "none held";

    tip->openUI(671, "Day 3", {0, 0}, false);
    // Both heights are read now, because the next opening changes the same view. A second text 20
    // high makes the tip 25 + 20 = 45 higher.
    const float withText = tip->view()->getContentSize().height;
    const float textHeight = tip->view()->find("Word_4_0")->getContentSize().height;
    tip->openUI(671, {0, 0}, false);
    EXPECT_FALSE(tip->view()->find("Word_4_0")->isVisible());
    EXPECT_FLOAT_EQ(withText - tip->view()->getContentSize().height, 25 + textHeight);
    // Here ishide answers the other way round than on the wait overlay and the loading tip, where
    // true means hidden.
    EXPECT_TRUE(tip->ishide()) << "true while the tip shows";
    tip->closeUI();
    EXPECT_FALSE(tip->ishide());
}

TEST_F(Dialogs, ThePanelsOutsideTheStackComeAndGo)
{
    cuimessage::CUITextInfomation::getInstance()->open(
        "1. Every member may send three teams out exploring in a day. 2. A team that is away cannot fight.", "Rules",
        true);
    shot("text-panel");
    // The blocker lies over the panel, so the tap on its close button has no effect until
    // CloseBlock; the same tap then closes it.
    CUITouchBlock::getInstance()->openBlock(true);
    tap("Button_038");
    EXPECT_TRUE(shown("Rules"));
    CUITouchBlock::getInstance()->CloseBlock();
    tap("Button_038");
    EXPECT_FALSE(shown("Rules"));

    CUITip::getInstance()->openUI();
    wait(1.1f);
    shot("loading-tip");
    // The lamp has a picture of its own and stands in the soft light that the tip lays behind it.
    const engine::Widget* lamp = shown("PicLamp");
    const engine::Widget* light = shown("UI_000_090");
    ASSERT_TRUE(lamp && light);
    EXPECT_TRUE(light->getWorldBox().contains(lamp->getWorldBox().centre()));
    EXPECT_GT(light->getWorldBox().size.width, lamp->getWorldBox().size.width);
    CUITip::getInstance()->closeUI();
    wait(1.1f);
    EXPECT_TRUE(CUITip::getInstance()->ishide());
}

// The sample's hints are the words 48301 to 48306, 48401 and 48402. The first is chosen by the generator's next value
// brought to 0 to 999999, and each later showing brings the next.
namespace {

/// The hero card picture shown somewhere under the node.
std::string_view cardShown(const engine::Node* under)
{
    // A node that is no widget, or a widget with another picture, does not end the search: its
    // children are looked at next. The result is a view of the text the widget holds, so it is to
    // be used while the tip still shows it.
    if (const auto* widget = dynamic_cast<const engine::Widget*>(under);
        widget && widget->shownPicture().starts_with("card/"))
        return widget->shownPicture();
    // Depth first, and the first card found wins. An empty result means that there is none below
    // this node.
    for (const engine::Node* child : under->getChildren())
        if (const std::string_view picture = cardShown(child); !picture.empty())
            return picture;
    return {};
}

} // namespace

TEST_F(Dialogs, ATipStartsAtAHintOfChanceAndBringsTheNextAtEachShowing)
{
    constexpr int kHints[] = {48301, 48302, 48303, 48304, 48305, 48306, 48401, 48402};
    constexpr std::uint32_t kSeed = 20251;
    engine::random().seed(kSeed);
    // A second generator with the same seed foretells the tip's choices without drawing from the
    // shared one, which would shift them.
    engine::Random same(kSeed);
    // Scales a value below 2^31 to 0 to 999999: 1073741824 gives 500000, and 500000 % 8 = 0 would
    // choose the first of the eight hints.
    const auto draw = [&same] { return static_cast<std::size_t>(same.next() / 2147483648.0 * 1000000); };
    const std::size_t first = draw() % std::size(kHints);
    std::vector<std::string> cards;
    // The candidates are the numbers whose picture file exists, in rising order; gaps in the
    // numbering are skipped and do not use up a turn.
    for (int number = 1; number <= 900; ++number)
        if (const std::string file = UIHeroCard::pictureFile(number); engine::files::exists(file))
            cards.push_back(file);
    ASSERT_GE(cards.size(), 2u);
    // The tip draws for its hint first and for its card second. The two draws here have to keep
    // that order, or both predictions fail.
    const std::size_t firstCard = draw() % cards.size();
    CUITip& tip = *CUITip::getInstance();
    // Past the end of the shorter list, so that both wrap.
    for (std::size_t showing = 0; showing < std::max(std::size(kHints), cards.size()) + 1; ++showing) {
        tip.openUI();
        wait(1.1f);
        EXPECT_TRUE(shown(ToWordString(kHints[(first + showing) % std::size(kHints)]))) << showing;
        EXPECT_EQ(cardShown(tip.view()), cards[(firstCard + showing) % cards.size()]) << showing;
        tip.closeUI();
        wait(1.1f);
    }
}

// The text starts at the top of the 319-point list; a longer text makes the list as tall as itself, and it scrolls.
TEST_F(Dialogs, TheTextPanelStartsItsTextAtTheTopAndScrollsOnlyALongOne)
{
    std::string longText = "First line.";
    for (int line = 2; line <= 30; ++line)
        longText += fmt::format("\nLine {}.", line);
    for (const std::string& content : {std::string("A short rule."), longText}) {
        cuimessage::CUITextInfomation::getInstance()->open(content, "Rules", false);
        frames(1);
        const engine::Widget* text = shown(content.substr(0, 10));
        ASSERT_TRUE(text);
        // The container is at least as high as the list's 319, and the text's y equals that
        // height. As y grows upwards, this puts even a one-line text at the top and not at the
        // foot.
        const float height = std::max(text->getContentSize().height, 319.0f);
        EXPECT_EQ(text->getParent()->getContentSize().height, height) << content.size();
        EXPECT_EQ(text->getPosition(), engine::Vec2(0, height)) << content.size();
    }
    // Confirms that thirty lines really are higher than the list, so the loop has covered the
    // scrolling case as well.
    EXPECT_GT(shown("First line.")->getContentSize().height, 319);
    cuimessage::CUITextInfomation::getInstance()->clear();
}

TEST_F(Dialogs, TheTouchBlockerDarkensTheScreenAfterTwoSecondsAndSwallowsTouches)
{
    const auto brightness = [] {
        const engine::Image screen = engine::takeScreenshot();
        const engine::Image::Pixel middle = screen.at(screen.width / 2, screen.height / 2);
        return middle.r + middle.g + middle.b;
    };
    bool reached = false;
    // A white layer that takes touches serves twice: its brightness is measured through the
    // blocker, and its callback tells whether a touch got through.
    engine::Layout* under = engine::Layout::create({640, 1136});
    under->setBackgroundColor(engine::kWhite);
    under->setTouchEnabled(true);
    onTap(under, [&] { reached = true; });
    town->addChild(under);
    wait(0.1f);
    const int before = brightness();
    // The sum of the three channels is at most 765. Above 600 the middle of the screen really
    // shows the white layer, so the ratios below mean something.
    ASSERT_GT(before, 600);
    CUITouchBlock::getInstance()->openBlock(true);
    wait(1.9f);
    EXPECT_EQ(brightness(), before) << "it waits 2 s before it darkens";
    // Two layers let through (105 / 255)^2, about 0.17 of the light, so 765 falls to about 130.
    // One layer alone would leave 0.41 and miss the upper limit of 0.2.
    wait(2.2f);
    // The black colour and the tinted picture over it each let 105 of 255 through.
    EXPECT_LT(brightness(), before * 0.2);
    EXPECT_GT(brightness(), before * 0.1) << "what lies beneath still shows";
    hold({320, 568}, 0);
    EXPECT_FALSE(reached);
    CUITouchBlock::getInstance()->CloseBlock();
    // The same touch now arrives, which proves that the layer could have been reached before and
    // that the blocker was what stopped it.
    hold({320, 568}, 0);
    EXPECT_TRUE(reached);
}
