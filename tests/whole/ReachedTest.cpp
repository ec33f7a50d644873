// After the journeys: every screen that has a view has been shown by one of them, and photographed.

#include "engine/base/Files.h"
#include "ui/core/ScreenTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

/// Screens that nothing in the game opens, and the screen test that shows each instead.
const std::map<eUIName, std::string_view> kShownByScreenTests = {
    {eUIName::ArenaList, "RankTest: rank-arenas"},
    {eUIName::RankMainUI, "RankTest: rank-menu"},
    {eUIName::Guild_SetShop, "GuildManageTest: guild-shop-setting"},
    {eUIName::TouchBlock, "DialogTest: blocks the touches on a panel"},
    {eUIName::Tip, "DialogTest: loading-tip"},
    {eUIName::Rewards, "DailyTest: the calendar on its own"},
    {eUIName::HeroTrialDifficulty, "CrusadeTest: the difficulty screens"},
    {eUIName::TimeHoleDifficulty, "CrusadeTest: the difficulty screens"},
    {eUIName::GuildSet_Officer, "GuildManageTest: guild-officer-choice; the settings page keeps its buttons hidden"},
    {eUIName::MenuSceneUIBack, "BackdropTest: town-backdrop"},
    {eUIName::MagicMine, "ShopsTest: mine"},
};

/// Screens that no journey has photographed yet. The test fails when one of them is reached, so that the list only
/// shrinks.
const std::set<eUIName> kNotYetReached = {};

/// The names of the screen numbers, as the header spells them.
std::map<int, std::string> screenNames()
{
    // The header is read from the source tree while the test runs, so the names need no table of
    // their own here. value() throws when the file cannot be read.
    const std::string header =
        engine::files::readText(std::string(VORNHALE_SOURCE) + "/src/ui/core/ScreenTable.h").value();
    // Only the text between the enum's opening and the next "};" is searched, so that constants
    // elsewhere in the header don't mix in. If the opening is spelled otherwise, begin is npos and
    // substr throws.
    const std::size_t begin = header.find("enum class eUIName {");
    const std::string list = header.substr(begin, header.find("};", begin) - begin);
    std::map<int, std::string> names;
    // An entry needs a written number and a comma after it: "Tip = 12," gives 12 and "Tip". One
    // without either is left out of the map, and the names.at() of the test then throws for its
    // row.
    const std::regex entry(R"((\w+) = (\d+),)");
    for (auto match = std::sregex_iterator(list.begin(), list.end(), entry); match != std::sregex_iterator(); ++match)
        names[std::stoi((*match)[2])] = (*match)[1];
    return names;
}

TEST(WholeScreens, EveryScreenWithAViewIsReachedByAJourneyAndPhotographed)
{
    const std::filesystem::path screens = std::filesystem::path(VORNHALE_BUILD) / "screens";
    // Walking a folder that does not exist would throw, so the test stops here with a hint
    // instead.
    ASSERT_TRUE(std::filesystem::exists(screens)) << "play the journeys first";
    std::map<int, std::string> firstShot;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(screens)) {
        // Lists that lie directly in a folder called "failed" are skipped, so a screen seen only
        // there counts as unreached.
        if (entry.path().extension() != ".screens" || entry.path().parent_path().filename() == "failed")
            continue;
        // replace_extension changes picture itself, so after the condition below it holds the path
        // of the .png. A list without its picture beside it proves nothing and is passed over.
        std::filesystem::path picture = entry.path();
        if (!std::filesystem::exists(picture.replace_extension(".png")))
            continue;
        std::istringstream lines(engine::files::readText(entry.path().string()).value());
        // Each line starts with a screen number and the rest of it is dropped; reading ends at the
        // first line that starts otherwise. A last line without a line break still counts, since
        // ignore() then sets only the end-of-file bit.
        for (int number; lines >> number && lines.ignore(1000, '\n');)
            firstShot.emplace(number, std::filesystem::relative(picture, screens).string());
    }

    const std::map<int, std::string> names = screenNames();
    std::vector<std::string> unreached, reachedAfterAll, waiting;
    int photographed = 0;
    for (const ScreenRow& row : screenTable()) {
        const std::string name = fmt::format("{} {}", int(row.name), names.at(int(row.name)));
        const bool isReached = firstShot.contains(int(row.name));
        photographed += isReached;
        // A listed screen that is reached fails the test, and one still waiting is only printed. A
        // screen outside both lists has to be reached. One from kShownByScreenTests may be reached
        // as well without harm.
        if (kNotYetReached.contains(row.name))
            (isReached ? reachedAfterAll : waiting).push_back(name);
        else if (!isReached && !kShownByScreenTests.contains(row.name))
            unreached.push_back(name);
    }
    fmt::print("{} screens have a view; journeys photograph {}, screen tests show {}, not reached yet: {}\n",
               screenTable().size(), photographed, kShownByScreenTests.size(), fmt::join(waiting, ", "));
    EXPECT_TRUE(unreached.empty()) << "no journey shows: " << fmt::format("{}", fmt::join(unreached, ", "));
    EXPECT_TRUE(reachedAfterAll.empty()) << "reached now, so no longer to be listed: "
                                         << fmt::format("{}", fmt::join(reachedAfterAll, ", "));
}

} // namespace
