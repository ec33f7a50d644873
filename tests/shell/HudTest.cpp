// The home HUD, the currency bar and the two button bars, on the packed sample content.
#include "data/player/Player.h"
#include "session/GameObjs.h"
#include "shell/hud/CUIMainUI.h"
#include "shell/hud/MainButtons.h"
#include "shell/hud/UIInfoBar.h"
#include "shell/hud/UIMainUI.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

// The numbers that the HUD's callbacks return are kept in the fixture. A test changes one and then
// calls updateUIMainUI, or lets a second pass for the times that the HUD asks for by itself;
// nothing is pushed into the HUD when a member changes.
class Hud : public PackedUi {
protected:
    template <class View, class... Args>
    static View* place(Args&&... args)
    {
        auto* view = engine::make<View>(std::forward<Args>(args)...);
        engine::director().runningScene()->addChild(view, 100);
        frames(1);
        return view;
    }
    static Vec2 middleOf(const engine::Node* node) { return node->getWorldBox().centre(); }
    // The input is given a point and not the node, so the node has to be on the screen and
    // uncovered at its middle. The frame lets the touch be handled.
    static void touch(TouchPhase phase, const engine::Node* node, int finger = 0)
    {
        engine::input().touch(phase, finger, middleOf(node));
        frames(1);
    }
    /// Whether the text swells now, as it does for a while after its number has changed.
    static bool swells(const engine::Node* text) { return text->runningActionCount() > 0; }
    static std::string pictureOf(const engine::Node* node)
    {
        return std::string(dynamic_cast<const engine::Widget*>(node)->shownPicture());
    }

    UIMainUI::Values values{.headIcon = 1,
                            .headFrame = 1,
                            .name = "Aldric",
                            .level = 12,
                            .vipLevel = 0,
                            .money = 500,
                            .realMoney = 0,
                            .power = 50,
                            .maxPower = 120,
                            .pvpTokens = 3,
                            .maxPvpTokens = 10};
    // In seconds: 62 minutes and 5 seconds, which the energy's count-down shows as 62:05 and a
    // guild time as 1:02:05.
    std::int64_t nextPower = 3725;
    std::int64_t guildBuff = 0;
    std::int64_t guildBoss = 0;
    int vipOpened = 0;

    // The callbacks read the fixture's members at each call, so a change made later is seen too.
    // Of the buttons only the VIP one leaves a trace, in vipOpened.
    UIMainUI* makeHud()
    {
        return place<UIMainUI>(UIMainUI::Callbacks{
            .values = [this] { return values; },
            .nextPower = [this] { return nextPower; },
            .nextPvpToken = [] { return 0; },
            .guildBuff = [this] { return guildBuff; },
            .guildBoss = [this] { return guildBoss; },
            .openSettings = [] {},
            .openVip = [this] { ++vipOpened; },
            .openTurntable = [] {},
            .openInvestGem = [] {},
            .openGuildBoss = [] {},
        });
    }
};

TEST_F(Hud, ACounterSwellsWhenItsNumberChangesAndOnlyThen)
{
    UIMainUI* hud = makeHud();
    hud->updateUIMainUI();
    EXPECT_EQ(hud->text("Word_3")->getText(), "0");
    EXPECT_TRUE(swells(hud->text("Word_3"))) << "the first showing counts as a change, also of a 0";
    EXPECT_EQ(hud->text("Word_5")->getText(), "50 / 120");
    EXPECT_EQ(hud->text("Word_2")->getText(), "Lv 12");
    // The swell has to run out first, or the next look would still find the one from the first
    // showing.
    wait(0.7f);

    hud->updateUIMainUI();
    EXPECT_FALSE(swells(hud->text("Word_3")));
    EXPECT_FALSE(swells(hud->text("Word_5")));
    values.maxPower = 121;
    hud->updateUIMainUI();
    EXPECT_EQ(hud->text("Word_5")->getText(), "50 / 121");
    EXPECT_TRUE(swells(hud->text("Word_5")));
    EXPECT_FALSE(swells(hud->text("Word_3")));
}

TEST_F(Hud, TheVipBadgeShowsTheLevelInDigitPictures)
{
    // The flags tens and units tell whether the two digits show; their pictures are compared even
    // when hidden. Level 7 hides the tens and shows 008 for the units; level 12 shows 002 and 003,
    // a 1 and a 2.
    struct Case {
        int level;
        Vec2 badge;
        bool tens, units;
        const char* tensPicture;
        const char* unitsPicture;
    };
    // The pictures 001 to 010 are the digits 0 to 9.
    constexpr Case kCases[] = {
        {0, {166, 1030}, false, false, "UI_034_001.pkm", "UI_034_001.pkm"},
        {7, {156, 1030}, false, true, "UI_034_001.pkm", "UI_034_008.pkm"},
        {12, {156, 1030}, true, true, "UI_034_002.pkm", "UI_034_003.pkm"},
        {25, {156, 1030}, true, true, "UI_034_002.pkm", "UI_034_006.pkm"},
    };
    UIMainUI* hud = makeHud();
    for (const Case& c : kCases) {
        values.vipLevel = c.level;
        hud->updateUIMainUI();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(hud->find("UI_034_011")->getPosition(), c.badge);
        EXPECT_EQ(hud->find("UI_034_001_1")->isVisible(), c.tens);
        EXPECT_EQ(hud->find("UI_034_001_2")->isVisible(), c.units);
        EXPECT_EQ(pictureOf(hud->find("UI_034_001_1")), c.tensPicture);
        EXPECT_EQ(pictureOf(hud->find("UI_034_001_2")), c.unitsPicture);
    }
}

TEST_F(Hud, CountdownsReadMinutesUncappedAndGuildTimesWithPaddedHours)
{
    UIMainUI* hud = makeHud();
    const auto buff = [hud](int seconds) {
        hud->setGuildBuffCountTime(seconds);
        return hud->text("Word_7")->getText();
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds. The hours fill two places with a space in front and
    // grow beyond them: 360000 / 3600 is 100. At 0 or less 00:00:00 stands, with two zeros for the
    // hours, where 59 seconds gives a space and one zero.
    EXPECT_EQ(buff(3725), " 1:02:05");
    EXPECT_EQ(buff(360000), "100:00:00");
    EXPECT_EQ(buff(3600000), "1000:00:00");
    EXPECT_EQ(buff(0), "00:00:00");
    EXPECT_EQ(buff(-5), "00:00:00");
    hud->setGuildBossCountTime(59);
    EXPECT_EQ(hud->text("Word_8")->getText(), " 0:00:59");

    // A touch on a counter's strip shows when the next energy point and arena token come, every second anew.
    const auto energyCountdown = [hud] { return PackedUi::shown("62:0", hud); };
    EXPECT_FALSE(energyCountdown());
    touch(TouchPhase::Began, hud->find("UI_034_017_3"));
    touch(TouchPhase::Ended, hud->find("UI_034_017_3"));
    ASSERT_TRUE(energyCountdown());
    EXPECT_EQ(energyCountdown()->shownText(), "62:05");
    EXPECT_TRUE(PackedUi::shown("00:00", hud)) << "the arena's tokens are full";
    nextPower = 3724;
    wait(1.05f);
    EXPECT_EQ(energyCountdown()->shownText(), "62:04");
    touch(TouchPhase::Began, hud->find("UI_034_023"));
    touch(TouchPhase::Ended, hud->find("UI_034_023"));
    EXPECT_FALSE(energyCountdown());
    EXPECT_FALSE(PackedUi::shown("00:00", hud));
}

TEST_F(Hud, TheGuildsButtonsStandBelowTheSideButtonsThatShow)
{
    UIMainUI* hud = makeHud();
    hud->setHeroTurntableOpen(true);
    hud->setInvestGemOpen(false);
    const float labelX = hud->find("Word_7")->getPositionX();
    guildBuff = 3725;
    guildBoss = 60;
    wait(1.05f);
    // Only the turntable stands above, so the buff takes 811 and the raid 716, 95 lower. Each time
    // is written 35 below its button: 776 and 681.
    EXPECT_TRUE(hud->find("UI_034_028")->isVisible());
    EXPECT_EQ(hud->find("UI_034_028")->getPosition(), Vec2(584, 811));
    EXPECT_EQ(hud->find("Word_7")->getPosition(), Vec2(labelX, 776)) << "the buff's time keeps its own x";
    EXPECT_EQ(hud->find("UI_034_029")->getPosition(), Vec2(584, 716));
    EXPECT_EQ(hud->find("Word_8")->getPosition(), Vec2(584, 681));

    // The investment button goes below the turntable when it opens; the buff's end lifts the raid into its place.
    hud->setInvestGemOpen(true);
    EXPECT_EQ(hud->find("UI_034_030")->getPosition(), Vec2(584, 811));
    // With the buff still running the raid would stand a step of 95 below the buff's 716, at 621;
    // without it the raid takes 716 itself.
    guildBuff = 0;
    wait(1.05f);
    EXPECT_FALSE(hud->find("UI_034_028")->isVisible());
    EXPECT_FALSE(hud->find("Word_7")->isVisible());
    EXPECT_EQ(hud->find("UI_034_029")->getPosition(), Vec2(584, 716));
}

TEST_F(Hud, ThePlayersLineShrinksTheVipBadgeUnderTheFingerAndOpensVipOnlyOnRelease)
{
    UIMainUI* hud = makeHud();
    hud->updateUIMainUI();
    touch(TouchPhase::Began, hud->find("Word_2"));
    // At level 0 the two digits are hidden, yet the press sets their scale too: 0.8 under the
    // finger, 0.73 at rest.
    for (const char* part : {"UI_034_011", "UI_034_001_1", "UI_034_001_2"})
        EXPECT_FLOAT_EQ(hud->find(part)->getScale(), 0.8f) << part;
    touch(TouchPhase::Cancelled, hud->find("Word_2"));
    EXPECT_FLOAT_EQ(hud->find("UI_034_011")->getScale(), 0.73f);
    EXPECT_EQ(vipOpened, 0);
    touch(TouchPhase::Began, hud->find("UI_034_011"));
    touch(TouchPhase::Ended, hud->find("UI_034_011"));
    EXPECT_EQ(vipOpened, 1);
}

TEST_F(Hud, AnEmptyCallbackLeavesWhatItWouldFillAlone)
{
    // All the callbacks but one are left empty. nextPvpToken is given to show that the arena's
    // count-down does not come alone when nextPower is missing.
    auto* hud = place<UIMainUI>(UIMainUI::Callbacks{.nextPvpToken = [] { return 0; }});
    hud->updateUIMainUI();
    EXPECT_EQ(hud->text("Word_2")->getText(), "") << "no values, nothing shown";

    // Without the time to the next energy point the counters' strips show no count-down, not even the arena's.
    touch(TouchPhase::Began, hud->find("UI_034_017_3"));
    touch(TouchPhase::Ended, hud->find("UI_034_017_3"));
    EXPECT_FALSE(PackedUi::shown("00:00", hud));

    // Without the guild's times the guild's buttons are placed, but stay as they are.
    hud->setHeroTurntableOpen(true);
    wait(1.05f);
    // Both stand at 811, the first place below the turntable, because a button that is not shown
    // takes up no place: the raid does not go on to 716.
    EXPECT_EQ(hud->find("UI_034_028")->getPosition(), Vec2(584, 811));
    EXPECT_EQ(hud->find("UI_034_029")->getPosition(), Vec2(584, 811));
    EXPECT_FALSE(hud->find("UI_034_028")->isVisible());
    EXPECT_FALSE(hud->find("UI_034_029")->isVisible());
}

TEST_F(Hud, TheVipBadgeShrinksOnlyWhenAllItsPicturesAreThere)
{
    UIMainUI* hud = makeHud();
    // The tens picture goes before the press. With one of the three gone the other two keep their
    // 0.73, so the badge is not scaled in part.
    hud->find("UI_034_001_1")->removeFromParent();
    touch(TouchPhase::Began, hud->find("Word_2"));
    EXPECT_FLOAT_EQ(hud->find("UI_034_011")->getScale(), 0.73f);
    EXPECT_FLOAT_EQ(hud->find("UI_034_001_2")->getScale(), 0.73f);
    touch(TouchPhase::Ended, hud->find("Word_2"));
    EXPECT_EQ(vipOpened, 1) << "the release still opens the VIP page";
}

TEST_F(Hud, TheCurrencyBarsThirdCounterFollowsItsKind)
{
    // The numbers are all different, so the text alone tells which of them the third counter
    // shows.
    UIInfoBar::Values purse{.realMoney = 10,
                            .money = 20,
                            .power = 30,
                            .maxPower = 60,
                            .pvp = 4,
                            .expedition = 5,
                            .friendPoints = 6,
                            .blueCrystal = 7};
    auto* bar = place<UIInfoBar>([&purse] { return purse; });
    auto* icon = bar->find<engine::Widget>("UI_034_015");
    auto* third = bar->find<engine::Widget>("Word_5");
    EXPECT_EQ(bar->text("Word_5")->getText(), "30 / 60");
    EXPECT_FALSE(swells(third)) << "the bar's first numbers are shown as they are";

    bar->seteInfoBarType(eInfoBarType::Friend);
    EXPECT_EQ(bar->text("Word_5")->getText(), "6");
    EXPECT_FALSE(swells(third)) << "a new kind's number is written without a swell";
    EXPECT_EQ(pictureOf(icon), "UI_000_052.pkm");
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.76f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 0.75f);
    EXPECT_FALSE(third->isTouchEnabled());
    // The kind stays the same this time, so 6 to 8 is a change of number and swells, which the
    // switch from 30 / 60 to 6 did not.
    purse.friendPoints = 8;
    bar->updateInfoBar();
    EXPECT_EQ(bar->text("Word_5")->getText(), "8");
    EXPECT_TRUE(swells(third));

    // The friend kind's scale of 0.76 by 0.75 has to be taken back here, or the next picture would
    // be drawn too small.
    bar->seteInfoBarType(eInfoBarType::Power);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 1);
    EXPECT_TRUE(icon->isTouchEnabled());
    EXPECT_TRUE(third->isTouchEnabled());

    // A value cast from 9 falls back to the text 30 / 60, but the touch that Power turned on goes
    // off again.
    bar->seteInfoBarType(static_cast<eInfoBarType>(9));
    EXPECT_EQ(bar->text("Word_5")->getText(), "30 / 60");
    EXPECT_EQ(pictureOf(icon), "UI_034_025.pkm");
    EXPECT_FALSE(icon->isTouchEnabled());
}

TEST_F(Hud, BarsThatSlideOutAndStraightBackInEndAtHome)
{
    auto* bar = place<UIInfoBar>([] { return UIInfoBar::Values{}; });
    const Vec2 home = bar->root()->getPosition();
    bar->infobarMoveAction(false);
    wait(0.6f);
    EXPECT_EQ(bar->root()->getPosition(), home + Vec2(0, 300)) << "up, off the top of the screen";
    bar->infobarMoveAction(true);
    wait(0.1f);
    // This slide out is turned round with no time between, while the slide in before it is still
    // under way. Each slide has to aim at a fixed place: one that moved by 300 from wherever the
    // bar was would leave it away from home.
    bar->infobarMoveAction(false);
    bar->infobarMoveAction(true);
    wait(0.6f);
    EXPECT_EQ(bar->root()->getPosition(), home);

    auto* buttons = place<UIMainButton2>([](MainButton) {});
    const Vec2 foot = buttons->root()->getPosition();
    buttons->MainButtonMoveAction(false);
    wait(0.2f);
    buttons->MainButtonMoveAction(true);
    wait(0.6f);
    EXPECT_EQ(buttons->root()->getPosition(), foot);
    buttons->MainButtonMoveAction(false);
    wait(0.6f);
    EXPECT_EQ(buttons->root()->getPosition(), foot - Vec2(0, 300));
}

TEST_F(Hud, OnlyOneButtonOfABarIsPressedAtATime)
{
    std::vector<MainButton> acted;
    auto* bar = place<UIMainButton1>([&acted](MainButton button) { acted.push_back(button); });
    engine::Node* bag = bar->getButton(MainButton::Bag);
    engine::Node* friends = bar->getButton(MainButton::Friends);
    // Finger 0 keeps hold of the bag while finger 1 goes down and up on the friends' button. The
    // bar remembers a single press, so the second is not taken up, and the bag still acts when its
    // own finger lifts.
    touch(TouchPhase::Began, bag, 0);
    touch(TouchPhase::Began, friends, 1);
    touch(TouchPhase::Ended, friends, 1);
    EXPECT_TRUE(acted.empty()) << "the second finger's button was never pressed";
    touch(TouchPhase::Ended, bag, 0);
    EXPECT_EQ(acted, std::vector{MainButton::Bag});

    // A cancel forgets the press, whichever button's it was.
    touch(TouchPhase::Began, bag, 0);
    touch(TouchPhase::Began, friends, 1);
    touch(TouchPhase::Cancelled, friends, 1);
    touch(TouchPhase::Ended, bag, 0);
    EXPECT_EQ(acted, std::vector{MainButton::Bag});
}

TEST_F(Hud, TheSubScreenBarMarksTheOpenPageAlone)
{
    auto* bar = place<UIMainButton2>([](MainButton) {});
    // A page is marked by its picture: a name ending in _2.pkm is the open one. Collecting all the
    // marked pages shows an old mark left behind as well as a missing new one.
    const auto marked = [bar] {
        std::vector<MainButton> pages;
        for (const MainButton page : kMainPages)
            if (pictureOf(bar->getButton(page)).ends_with("_2.pkm"))
                pages.push_back(page);
        return pages;
    };
    EXPECT_TRUE(marked().empty());
    bar->setBtnPageOpen(MainButton::Bag);
    EXPECT_EQ(marked(), std::vector{MainButton::Bag});
    bar->setBtnPageOpen(MainButton::Missions);
    EXPECT_EQ(marked(), std::vector{MainButton::Missions});
    bar->setBtnPageOpen(MainButton::Return);
    bar->setBtnPageOpen(static_cast<MainButton>(0));
    EXPECT_EQ(marked(), std::vector{MainButton::Missions}) << "the return button and 0 are no pages";
    // The lambda looks at the pages only, so the return button's picture is checked by itself.
    EXPECT_EQ(pictureOf(bar->getButton(MainButton::Return)), "PageBtn_003_1.pkm");
    bar->resetBtnPage();
    EXPECT_TRUE(marked().empty());
}

} // namespace

// The cap is read from the row at the VIP level's place in the file, not from the row whose id is that level; a level
// past the last row has no cap.
TEST_F(Hud, ThePvpTokenMaximumIsTheVipRowAtThePlayersLevelsPlace)
{
    TestTables tables;
    // The ids 3 and 1 differ from the places 0 and 1. Level 0 gets 40 though no row has id 0, and
    // level 3 gets 0 though a row has id 3; a search by id would answer both differently. Level 1
    // gives 25 either way.
    TABLES::TVIPType first{};
    first.id = 3;
    first.maxPvpTokens = 40;
    TABLES::TVIPType second{};
    second.id = 1;
    second.maxPvpTokens = 25;
    tables.set<TABLES::VIP>({first, second});
    Player& player = GameObjs::player();
    const struct {
        std::uint8_t vipLevel;
        const char* cap;
    } cases[] = {{0, "/ 40"}, {1, "/ 25"}, {3, "/ 0"}};
    for (const auto& test : cases) {
        PlayerProtocolTypes record = player.toProtocolRecord();
        record.vipLevel = test.vipLevel;
        player.SyncPlayerData(record);
        // The HUD is built anew for each level, and the text is looked up again after it, since
        // the old one went with the old HUD.
        uicontroler::CUIMainUI::getInstance()->destroyUI();
        uicontroler::CUIMainUI::getInstance()->openUI();
        frames(1);
        const auto* tokens = dynamic_cast<engine::Text*>(shown("Word_6"));
        ASSERT_TRUE(tokens);
        // Only the end is compared, so the number of tokens in hand does not matter. The int keeps
        // the level from being printed as a character.
        EXPECT_THAT(tokens->getText(), testing::EndsWith(test.cap)) << "VIP " << int{test.vipLevel};
    }
}

// Common value 352 is the wheel's version: the entry is open while the player's version is below it, or equal to it
// with the turn still to take; the red point shows only in the second case.
TEST_F(Hud, TheLotteryWheelsEntryOpensByTheStoreTurnVersion)
{
    constexpr int kWheelVersion = 352;
    TestTables tables;
    tables.commonValue(kWheelVersion, 3);
    Player& player = GameObjs::player();
    uicontroler::CUIMainUI& hud = *uicontroler::CUIMainUI::getInstance();
    hud.openUI();
    frames(1);
    // With the wheel at 3, a player at 2 sees the entry with or without a turn, one at 4 not even
    // with a turn, and only at 3 does canTurn decide.
    const struct {
        std::uint8_t version;
        bool canTurn, open, point;
    } cases[] = {{2, false, true, false},
                 {2, true, true, false},
                 {3, true, true, true},
                 {3, false, false, false},
                 {4, true, false, false}};
    for (const auto& test : cases) {
        ActivityDataBlock block = player.activityData();
        block.firstStoreTurnVersion = test.version;
        player.setActivityData(block);
        player.setCanFirstStoreTurn(test.canTurn);
        // The same HUD is kept and refreshed, so a case has to hide what the one before showed:
        // the red point of the third is gone in the fourth.
        hud.setRefresh();
        const engine::Node* entry = named(hud.getUINodes().front(), "UI_034_027");
        ASSERT_TRUE(entry);
        const std::string at = fmt::format("version {}, turn {}", int{test.version}, test.canTurn);
        EXPECT_EQ(entry->isVisible(), test.open) << at;
        const bool point = std::ranges::any_of(entry->getChildren(), [](const engine::Node* child) {
            const auto* picture = dynamic_cast<const engine::Widget*>(child);
            return picture && picture->isVisible() && picture->shownPicture() == "UI_000_045.pkm";
        });
        EXPECT_EQ(point, test.point) << at;
    }
}
