/*
 * Builds the chapter map page and the frame round it with stand-alone handlers, then checks the
 * page turns they report and the pips and stars they draw. The tests share the global player,
 * whose level progress the fixture clears before each one, and counters in the fixture that the
 * handlers raise. Progress is set before a page is built or updated, because the page draws from
 * it.
 */
#include "data/player/Player.h"
#include "engine/render/Program.h"
#include "screens/campaign/map/UIStagePage.h"
#include "screens/campaign/map/UIStagePageBg.h"
#include "session/GameObjs.h"
#include "tests/ui/PackedUi.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ChapterMap : public PackedUi {
protected:
    // The player is global and outlives a test, so progress left by an earlier one would otherwise
    // decide which steps show here.
    ChapterMap() { GameObjs::player().levelInfo() = {}; }

    static bool isGrey(const Node* node)
    {
        return ProgramCache::instance().keyOf(node->program()) == CustomShaders::kGrayScale;
    }

    int turnedOn = 0;
    int turnedBack = 0;
};

TEST_F(ChapterMap, ASlidingChapterTakesNoTouchOnTheArrowsOrTheMap)
{
    GameObjs::player().levelInfo().advanceProgress(LevelType::Normal, 2, 3);
    auto* frame = make<UIStagePageBg>(UIStagePageBg::Handlers{
        .switchLevelType = [](LevelType) { return true; },
        .nextChapter = [this] { ++turnedOn; },
        .previousChapter = [this] { ++turnedBack; },
        .chapter = [] { return 1; },
        .levelType = [] { return LevelType::Normal; },
    });
    director().runningScene()->addChild(frame);
    frame->updateChapter(1, LevelType::Normal);
    frames(1);
    Widget* next = shown("Button_040_2");
    ASSERT_TRUE(next);
    const Rect arrow = next->getWorldBox();
    // Its middle, and the end of it that reaches past the map's right edge.
    const Vec2 points[] = {arrow.centre(), {arrow.right() - 4, arrow.centre().y}};

    // With the mask on neither point may turn the page; with it off one hold on each gives 2. The
    // same points serve both halves, so the second proves that the first really aimed at the
    // arrow.
    frame->setMaskTouch(true);
    for (const Vec2 point : points)
        hold(point, 0.1f);
    EXPECT_EQ(turnedOn, 0);

    frame->setMaskTouch(false);
    for (const Vec2 point : points)
        hold(point, 0.1f);
    EXPECT_EQ(turnedOn, 2);
}

TEST_F(ChapterMap, TurnsThePageOnlyForALongLevelSwipe)
{
    UIStagePage& map = *make<UIStagePage>(
        1, UIStagePage::Handlers{.nextChapter = [this] { ++turnedOn; }, .previousChapter = [this] { ++turnedBack; }});
    struct Swipe {
        Vec2 back; // from where the finger ended to where it began
        int on;
        int backwards;
    };
    // The finger must travel more than 150 sideways: 150 does nothing, 151 turns. It must also
    // stay level: at 200 across, a height of 141 passes and 142 fails, so the limit lies between
    // 0.705 and 0.71 of the width. The sign picks the direction.
    const Swipe swipes[] = {
        {{150, 0}, 0, 0},   {{151, 0}, 1, 0},   {{-151, 0}, 0, 1},    {{-150, 0}, 0, 0},
        {{200, 141}, 1, 0}, {{200, 142}, 0, 0}, {{-200, -141}, 0, 1},
    };
    for (const auto& [back, on, backwards] : swipes) {
        turnedOn = turnedBack = 0;
        const Vec2 end(300, 500);
        EXPECT_EQ(map.slidePage(end + back, end), on + backwards == 1) << back.x << ',' << back.y;
        EXPECT_EQ(turnedOn, on) << back.x << ',' << back.y;
        EXPECT_EQ(turnedBack, backwards) << back.x << ',' << back.y;
    }

    // A travel of 200 is long enough, but without a nextChapter handler the page reports that it
    // did not turn.
    UIStagePage& lastPage = *make<UIStagePage>(1, UIStagePage::Handlers{.previousChapter = [] {}});
    EXPECT_FALSE(lastPage.slidePage({500, 500}, {300, 500}));
}

TEST_F(ChapterMap, AnEliteBossShowsTodaysPlaysLeftAsBrightPips)
{
    GameObjs::player().levelInfo().advanceProgress(LevelType::Elite, 2, 3);
    struct Plays {
        int limit;
        int count;
        int bright;
        int grey;
    };
    // Bright is limit minus count: 4 and 1 give 3. A limit of 6 shows nothing, since the groups
    // hold 3, 4 and 5 pips.
    const Plays cases[] = {{4, 1, 3, 1}, {3, 3, 0, 3}, {5, 0, 5, 0}, {0, 0, 0, 0}, {6, 1, 0, 0}};
    for (const auto& [limit, count, bright, grey] : cases) {
        auto* map = make<UIStagePage>(1, UIStagePage::Handlers{
                                             .stars = [](LevelType, int, int) { return 2; },
                                             .joinLimit = [limit](LevelType, u16) { return limit; },
                                             .joinCount = [count](LevelType, u16) { return count; },
                                         });
        director().runningScene()->addChild(map);
        map->setLevelType(LevelType::Elite);
        map->updateStatus(false);

        int brightShown = 0;
        int greyShown = 0;
        // All 12 pips are searched, so one left showing in another group would spoil the totals.
        for (int group = 1; group <= 3; ++group) {
            for (int pip = 1; pip <= group + 2; ++pip) {
                if (const Widget* shownPip = shown(fmt::format("StepPoint_3_{}_{}", group, pip), map))
                    ++(isGrey(shownPip) ? greyShown : brightShown);
            }
        }
        EXPECT_EQ(brightShown, bright) << limit << " plays, " << count << " played";
        EXPECT_EQ(greyShown, grey) << limit << " plays, " << count << " played";
        // The stars handler answers 2, so the second star keeps its colour and the third is grey.
        EXPECT_FALSE(isGrey(shown("Star_3_2", map)));
        EXPECT_TRUE(isGrey(shown("Star_3_3", map)));
        map->removeFromParent();
    }
}

} // namespace
