/*
 * Reads openings logs through drive::readOpeningsLog, one from a fixture on disk and one written
 * inline, and checks which journey step each opening is put down to and how it is said to have
 * ended.
 */
#include "tests/driver/OpeningsLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(OpeningsLog, EachOpeningGoesWithItsOwnStepAndSaysHowItEnded)
{
    std::ifstream log(VORNHALE_DRIVER_CASES "/openings.log");
    ASSERT_TRUE(log) << "the fixture";
    // Cut from the front of a step's path, so that "/journeys/town/bag.journey" is expected as
    // "town/bag.journey"; a path that starts otherwise is kept whole.
    const std::string root = "/journeys/";
    const std::vector<drive::LoggedOpening> openings = drive::readOpeningsLog(
        log, [&](const std::string& path) { return path.starts_with(root) ? path.substr(root.size()) : path; });

    struct Expected {
        std::string screen;
        bool first;
        double thread;
        std::string step;
        bool byItself;
        // Both are empty for an opening that settled; no row below has both filled.
        std::string unsettled, cutShortBy;
    };
    const std::vector<Expected> expected{
        {"UIBagList", true, 12.25, "town/bag.journey:3 tap UIMainButton2/Bag", false, "", ""},
        {"UIInfoBar", true, 12.25, "town/bag.journey:3 tap UIMainButton2/Bag", false, "", ""},
        // A lift's screen goes with the lift's step, though the journey went on.
        {"UIBagList", false, 1.00, "town/bag.journey:6 tap UIBagList/Close", false, "", "a lift"},
        // Two openings of one scene, each with the step in which it began, the older first.
        {"PVEBattleScene", true, 20.00, "town/bag.journey:3 tap UIMainButton2/Bag", true, "", "PVEBattleScene"},
        {"PVEBattleScene", false, 9.00, "town/bag.journey:6 tap UIBagList/Close", true,
         "a command still awaits its reply: RespInviterData", ""},
        {"UILoadingPage", true, 2.00, "town/bag.journey:6 tap UIBagList/Close", false, "the scene is still changing",
         ""},
    };
    // Has to stop the test on a mismatch, since the loop indexes both vectors by the size of
    // `expected`.
    ASSERT_EQ(openings.size(), expected.size()) << "a line that is no opening is passed over";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(openings[i].screen, expected[i].screen);
        EXPECT_EQ(openings[i].first, expected[i].first);
        EXPECT_DOUBLE_EQ(openings[i].threadMilliseconds, expected[i].thread);
        EXPECT_EQ(openings[i].step, expected[i].step);
        EXPECT_EQ(openings[i].byItself, expected[i].byItself);
        EXPECT_EQ(openings[i].unsettled, expected[i].unsettled);
        EXPECT_EQ(openings[i].cutShortBy, expected[i].cutShortBy);
    }
    // The wall's figure, which the table leaves out; it differs from the thread's 12.25 for the
    // same opening, so mixing up the two would show.
    EXPECT_DOUBLE_EQ(openings[0].milliseconds, 41.5);
}

// With no "began" line to name an earlier step, the latest "step" line before the opening counts.
TEST(OpeningsLog, AnOpeningByItselfWithNoBeginningGoesWithTheStepUnderWay)
{
    // The wall's figure comes first, 9.00, and then the thread's, 4.00.
    std::istringstream log("step a.journey:1 wait 1\nUIShowMessage first 9.00 4.00 by-itself\n");
    // Given no function for paths, the reader leaves the step's text as it is in the log.
    const std::vector<drive::LoggedOpening> openings = drive::readOpeningsLog(log);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].step, "a.journey:1 wait 1");
    EXPECT_TRUE(openings[0].byItself);
}

} // namespace
