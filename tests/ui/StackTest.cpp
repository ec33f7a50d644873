/*
 * Checks which screens the controller stack keeps, shows, refuses and drops as they are opened and
 * closed. The small functions below each hand out one shared screen of a given layer class, and
 * that class decides how it treats its neighbours. Most tests open a few of them in order, then
 * compare the stack's list with what is hidden and how often a view was filled. Being in the list
 * and being shown are separate things: a covered screen can stay in the list while hidden.
 */
#include "tests/ui/UiTest.h"

using namespace uicontroler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

auto& page()
{
    return *TestScreen<eUIName::BagList, FundLayerCUI>::getInstance();
}
auto& otherPage()
{
    return *TestScreen<eUIName::Mail, FundLayerCUI>::getInstance();
}
auto& full()
{
    return *TestScreen<eUIName::HeroInfo, FullMiddleLayerCUI>::getInstance();
}
auto& panel()
{
    return *TestScreen<eUIName::ItemSell, HalfMiddleLayerCUI>::getInstance();
}
auto& popup()
{
    return *TestScreen<eUIName::VipInfo, TopLayerCUI>::getInstance();
}
auto& fullPopup()
{
    return *TestScreen<eUIName::Turntable, FullTopLayerCUI>::getInstance();
}
auto& master()
{
    return *TestScreen<eUIName::Notice, MasterLayerCUI>::getInstance();
}

// Counts the notifications of its closing and, if asked, opens a panel from inside one, while the
// stack is still busy with the change that caused it.
class Noticing : public Screen<Noticing, engine::Node, eUIName::HeroExpLvUp, TopLayerCUI> {
public:
    void notifyCloseUI() override
    {
        ++closings;
        if (opensPanel)
            panel().openUI();
    }

    int closings = 0;
    bool opensPanel = false;

private:
    engine::Node* makeView() override { return engine::make<engine::Node>(); }
};

/// Keeps, for each time it is hidden, whether it was still on top then.
class Watching : public Screen<Watching, engine::Node, eUIName::HeroCard, TopLayerCUI> {
public:
    // The stack is asked at the moment of the call, since after closing the answer would be false
    // either way.
    void stopUIActions() override { hiddenOnTop.push_back(isOnTop()); }

    std::vector<bool> hiddenOnTop;

private:
    engine::Node* makeView() override { return engine::make<engine::Node>(); }
};

class ControllerStack : public UiTest {
protected:
    ControllerStack() { enterTown(); }
};

TEST_F(ControllerStack, ShowsOnlyWhatIsNotCovered)
{
    // A half panel alone leaves the town visible; a page, as below, hides it.
    panel().openUI();
    EXPECT_TRUE(town->shown);
    panel().closeUI();

    page().openUI();
    panel().openUI();
    popup().openUI();
    // Runs the display pass at once, so the checks need no frame in between.
    stack().refreshUIDisplay();
    EXPECT_FALSE(popup().ishide());
    // The popup hides the panel under it but not the page, which was filled once and is not filled
    // again for being covered.
    EXPECT_TRUE(panel().ishide());
    EXPECT_FALSE(page().ishide());
    EXPECT_FALSE(town->shown);
    EXPECT_EQ(page().fills, 1);

    full().openUI();
    // Opening the full panel drops the popup from the list, while the covered page and panel keep
    // their places for the way back.
    EXPECT_THAT(stack().getReturnBaseStack(), ElementsAre(&page(), &panel(), &full()));
    EXPECT_TRUE(page().ishide());
    EXPECT_TRUE(popup().ishide());

    full().closeUI();
    panel().closeUI();
    // The page was hidden under the full panel, so showing it again fills it a second time.
    EXPECT_EQ(page().fills, 2);
    page().closeUI();
    EXPECT_TRUE(town->shown);
    EXPECT_TRUE(stack().isOnMainMenu());
}

TEST_F(ControllerStack, BuildsAViewOnceAndFillsItOnceForEachOpening)
{
    EXPECT_TRUE(panel().openUI());
    // The panel is already open on top, so a second opening is refused and adds no fill.
    EXPECT_FALSE(panel().openUI());
    EXPECT_EQ(panel().view()->getLocalZOrder(), 32);
    panel().closeUI();
    panel().openUI();
    // Closing keeps the view: the second opening fills the old one instead of building another.
    EXPECT_EQ(panel().builds, 1);
    EXPECT_EQ(panel().fills, 2);
}

TEST_F(ControllerStack, AMainPageNotifiesWhatItClosesButAReplacedPopupIsNotTold)
{
    Noticing& noticing = *Noticing::getInstance();
    page().openUI();
    noticing.openUI();
    popup().openUI();
    // The second popup took the place of the first, which left the list without its notification.
    EXPECT_THAT(stack().getReturnBaseStack(), ElementsAre(&page(), &popup()));
    EXPECT_EQ(noticing.closings, 0);

    noticing.openUI();
    // The panel opened from the notification must not survive: only the new page is in the list
    // afterwards.
    noticing.opensPanel = true;
    otherPage().openUI();
    EXPECT_THAT(stack().getReturnBaseStack(), ElementsAre(&otherPage()));
    EXPECT_EQ(noticing.closings, 1);
}

TEST_F(ControllerStack, AScreenIsHiddenBeforeItLeavesTheStack)
{
    Watching& watching = *Watching::getInstance();
    watching.openUI();
    watching.closeUI();
    EXPECT_THAT(watching.hiddenOnTop, ElementsAre(true));
    EXPECT_TRUE(watching.ishide());
    EXPECT_THAT(stack().getReturnBaseStack(), IsEmpty());
}

TEST_F(ControllerStack, RefusesChangesDuringTheDisplayPassAndOverAMaster)
{
    // Runs in the middle of the display pass, where a change of the stack would disturb the pass
    // itself.
    full().onFill = [] { EXPECT_FALSE(page().openUI()); };
    full().openUI();
    master().openUI();
    EXPECT_FALSE(popup().openUI());
    // Under a master screen closing is refused too, so the list still holds both.
    full().closeUI();
    EXPECT_THAT(stack().getReturnBaseStack(), ElementsAre(&full(), &master()));
}

TEST_F(ControllerStack, AScreenOpenedAgainFromAboveItselfShows)
{
    full().openUI();
    panel().openUI();
    // The full panel lies below the other one here, so this opening has to bring it forward, not
    // refuse it as already open.
    full().openUI();
    EXPECT_FALSE(full().ishide());
    EXPECT_TRUE(panel().ishide());
}

TEST_F(ControllerStack, NothingOpensOrClosesDuringAGuideStep)
{
    struct : GuidePort {
        bool isNewbieGuiding() override { return guiding; }
        // Guiding starts with the opening of the page and stays on, because |= never clears it.
        // The page itself still opens; the panel, the popup and the closing that follow are
        // refused.
        void checkNewbieStatus(ReturnBaseCUI* opening) override { guiding |= opening == &page(); }
        bool guiding = false;
    } teacher;
    GuidePort::bind(&teacher);

    EXPECT_TRUE(page().openUI());
    EXPECT_FALSE(panel().openUI());
    EXPECT_FALSE(popup().openUI());
    page().closeUI();
    EXPECT_THAT(stack().getReturnBaseStack(), ElementsAre(&page()));
}

TEST_F(ControllerStack, TheBackKeyClosesTheTopOnlyWhenItMay)
{
    page().openUI();
    stack().mainMenuCloseUI();
    EXPECT_TRUE(page().isOnTop()) << "the session is not ready";

    GameLogic::Instance().SetGameState(E_GameState::Ready);
    fullPopup().openUI();
    // The back key leaves this popup open, and the top full screen is still the page beneath it.
    stack().mainMenuCloseUI();
    EXPECT_TRUE(fullPopup().isOnTop());
    EXPECT_EQ(stack().getTopFullScreenCUI(), &page());
    fullPopup().closeUI();

    // With the session ready and the page on top, this setting is the one thing left that can stop
    // the key.
    page().settings().backKeyCloses = false;
    stack().mainMenuCloseUI();
    EXPECT_TRUE(page().isOnTop());
    page().settings().backKeyCloses = true;
    stack().mainMenuCloseUI();
    EXPECT_THAT(stack().getReturnBaseStack(), IsEmpty());
}

TEST_F(ControllerStack, APanelPopsInAboutItsMiddle)
{
    panel().openUI();
    const engine::Node& view = *panel().view();
    EXPECT_FLOAT_EQ(view.getScale(), 0.8f);
    // The view scales from its corner, so its position makes up half of the lost size: (640 - 512)
    // / 2 = 64 and (1136 - 908.8) / 2 = 113.6. At 1.1 the same sum gives -56.8 for the height.
    EXPECT_EQ(view.getPosition(), engine::Vec2(64, 113.6f));
    EXPECT_EQ(view.getOpacity(), 0);

    engine::director().advance(0.35f);
    EXPECT_NEAR(view.getScale(), 1.1f, 0.001f);
    EXPECT_NEAR(view.getPositionY(), -56.8f, 0.1f);
    wait(0.3f);
    EXPECT_NEAR(view.getScale(), 1, 0.001f);
    EXPECT_NEAR(view.getPositionX(), 0, 0.01f);
    EXPECT_EQ(view.getOpacity(), 255);
    // The view has reached its final values, but the action counts as playing a little longer.
    EXPECT_TRUE(panel().IsPlayingAction());
    wait(0.1f);
    EXPECT_FALSE(panel().IsPlayingAction());
}

TEST_F(ControllerStack, APageReopenedWhileItDropsStillLandsInPlace)
{
    page().openUI();
    // The drop starts one design height up. Closing and opening again after 0.3 seconds interrupts
    // it midway, and the page must still end at 0.
    EXPECT_EQ(page().view()->getPositionY(), 1136);
    wait(0.3f);
    page().closeUI();
    page().openUI();
    wait(1.5f);
    EXPECT_NEAR(page().view()->getPositionY(), 0, 0.01f);
}

TEST_F(ControllerStack, TheWayBackFromABattleDecidesWhatIsStillOpen)
{
    auto& map = *TestScreen<eUIName::StagePageBg, FundLayerCUI>::getInstance();
    auto& stageInfo = *TestScreen<eUIName::StageInfo, FullMiddleLayerCUI>::getInstance();
    auto& formation = *TestScreen<eUIName::Formation, FullMiddleLayerCUI>::getInstance();
    int specialPage = 0;
    ScreenRegistry::instance().hooks().openStageInfoPage = [&](int number) { specialPage = number; };
    map.openUI();
    stageInfo.openUI();

    // Each case holds the mode, the screen expected on top and the number passed to the hook. The
    // order matters: mode 3 keeps all three screens, 2 drops the formation and 1 leaves the map,
    // and the loop reopens only the formation.
    const std::tuple<int, ReturnBaseCUI*, int> cases[] = {{3, &formation, 0}, {2, &stageInfo, 1}, {1, &map, 0}};
    for (const auto& [mode, top, expectedPage] : cases) {
        // Cleared for each case, so a 0 afterwards means that the hook was not called with a page.
        specialPage = 0;
        formation.openUI();
        enterBattle();
        // The battle empties the list, so the return has to rebuild it from what was remembered.
        EXPECT_THAT(stack().getReturnBaseStack(), IsEmpty());
        enterTown(mode);
        EXPECT_EQ(stack().getNowOpenUI(), top) << mode;
        EXPECT_FALSE(top->ishide()) << mode;
        EXPECT_EQ(specialPage, expectedPage) << mode;
    }
}

} // namespace
