/*
 * Exercises the guild screens by handing server replies straight to their Resp handlers, then
 * reading back the page objects, the widgets on screen and the player's guild record. The boss
 * calendar tests stand apart: they pass an event table and a moment to plain functions and need no
 * screen. The hall tests work on singletons, so the order of steps inside a test matters: a guild
 * is applied for before its answer arrives, and an awaited command is received before the next one
 * is counted. Where rows or toasts take frames to appear, frames are run before the look.
 */
#include "data/player/Player.h"
#include "data/rules/GuildBossCalendar.h"
#include "data/time/GameTime.h"
#include "replies/Replies.h"
#include "screens/guild/hall/CUIGuildBuild.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "screens/guild/hall/CUIGuild_Member.h"
#include "screens/guild/hall/CUIGuild_SelectMember.h"
#include "screens/guild/hall/CUIGuild_Suggest.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "screens/guild/manage/CUIGuildLevelUp.h"
#include "session/GameObjs.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIShowMessage.h"

#include <gtest/gtest.h>

using namespace uicontroler;

namespace {

using TABLES::TGuildEventType;

/// A boss event of the table: from and to are (month, day, hour) of 2025.
TGuildEventType bossEvent(int id, int mode, std::array<int, 3> from, std::array<int, 3> to, int period = 0)
{
    TGuildEventType event{};
    event.id = static_cast<u16>(id);
    event.kind = 3;
    event.mode = static_cast<u8>(mode);
    // The year is held as two digits, so 25 matches the year that at() passes to GlobalTime.
    // Minutes are not part of an event's bounds, which fall on whole hours.
    event.start = {25, static_cast<u8>(from[0]), static_cast<u8>(from[1]), static_cast<u8>(from[2])};
    event.end = {25, static_cast<u8>(to[0]), static_cast<u8>(to[1]), static_cast<u8>(to[2])};
    event.period = static_cast<u8>(period);
    return event;
}

// Turns a moment of 2025 into the seconds the calendar functions take. It goes through the game's
// own conversion, so moments and event bounds are read on the same clock.
long long at(int month, int day, int hour, int minute = 0, int second = 0)
{
    return ConvertGlobalTimeToTimeT(GlobalTime::of(25, month, day, hour, minute, second));
}

// Mode 1 is the one-off event. Both bounds are exclusive: from 10:00 to 12:00 it runs at 10:00:01
// and at 11:59:59, but not at 10:00:00 or 12:00:00.
TEST(GuildBossCalendar, OneOffEventRunsStrictlyInsideItsHours)
{
    const std::array events = {bossEvent(7, 1, {6, 11, 10}, {6, 11, 12})};
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 11, 10, 0, 1)), 7);
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 11, 11, 59, 59)), 7);
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 11, 10)), 0);
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 11, 12)), 0);
    // One hour before the 10:00 start leaves 3600 seconds.
    EXPECT_EQ(guildboss::secondsToNext(events, at(6, 11, 9)), 3600);
    // Once it is over there is nothing to count down to, rather than a negative wait.
    EXPECT_EQ(guildboss::secondsToNext(events, at(6, 11, 13)), 0);
}

TEST(GuildBossCalendar, WeeklyEventRunsEachWeekFromItsFirstStart)
{
    // Monday 2025-06-09 from 20:00 to 21:00, every week.
    const std::array events = {bossEvent(3, 2, {6, 9, 20}, {6, 9, 21}, 3)};
    // 16 June is seven days after the first start, so the second weekly window is tested here,
    // with the same exclusive bounds as a one-off event.
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 16, 20, 0, 1)), 3);
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 16, 20, 59, 59)), 3);
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 16, 20)), 0);
    // An hour before the very first start nothing runs yet, and the countdown below aims at that
    // first start.
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 9, 19)), 0);
    EXPECT_EQ(guildboss::secondsToNext(events, at(6, 9, 19)), 3600);
    // From Wednesday 11 June 20:00 to the next window on Monday 16 June 20:00 is five whole days.
    EXPECT_EQ(guildboss::secondsToNext(events, at(6, 11, 20)), 5 * 86400);
    // At the very end of a window it neither runs nor counts down.
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 16, 21)), 0);
    EXPECT_EQ(guildboss::secondsToNext(events, at(6, 16, 21)), 0);
}

TEST(GuildBossCalendar, FirstRunningEventWinsAndLastCountdownCounts)
{
    // At 11:00 on 11 June events 4 and 5 are both running, while 6 and 8 are still ahead.
    const std::array events = {bossEvent(4, 1, {6, 11, 10}, {6, 11, 12}), bossEvent(5, 1, {6, 11, 9}, {6, 11, 13}),
                               bossEvent(6, 1, {6, 12, 10}, {6, 12, 11}), bossEvent(8, 1, {6, 11, 18}, {6, 11, 19})};
    // Table order decides, not the start time: event 5 began an hour earlier, yet 4 stands first
    // in the array.
    EXPECT_EQ(guildboss::runningEvent(events, at(6, 11, 11)), 4);
    // Event 6 starts in 23 hours and event 8 in 7. The answer comes from the last entry with a
    // start ahead, which here is also the soonest one.
    EXPECT_EQ(guildboss::secondsToNext(events, at(6, 11, 11)), 7 * 3600);
    // An unknown period lasts a second, so such an event never runs.
    const std::array odd = {bossEvent(9, 2, {6, 1, 0}, {6, 1, 1}, 9)};
    // With both bounds exclusive, a window of one second holds no whole second. Half past midnight
    // would lie inside the hours given, 0 to 1, if the period were read as daily.
    EXPECT_EQ(guildboss::runningEvent(odd, at(6, 11, 0, 30)), 0);
    EXPECT_EQ(guildboss::secondsToNext(odd, at(6, 11, 0, 30)), 0);
}

// Adds two looks to PackedUi that the hall tests share: how many commands still wait for an
// answer, and which toast is showing.
class GuildHall : public PackedUi {
protected:
    static std::size_t pending() { return GameLogic::Instance().pendingCommandCount(); }
    /// The text of the toast on screen, "" when none shows; the toast goes after the look.
    std::string toastShown()
    {
        frames(2);
        CUIShowMessage& toast = *CUIShowMessage::getInstance();
        // The toast may have no view yet, so that is checked before its visibility.
        const bool showing = toast.view() && toast.view()->isVisible();
        // The text is copied before the toast closes, so the result does not depend on the widget
        // afterwards.
        std::string shownText = showing ? std::string(toast.view()->text("Word")->getText()) : "";
        // Closing here keeps a message from being read again by the next call, which matters to
        // tests that look for an empty toast after a full one.
        toast.close();
        frames(1);
        return shownText;
    }
};

TEST_F(GuildHall, EmblemBackgroundFollowsItsFrameAndIgnoresIndexesOutOfRange)
{
    UIGuildMark* mark = UIGuildMark::createWithParam(0, 0, 0);
    ASSERT_TRUE(mark);
    // Zero is below the first index, so the frame starts at 1.
    EXPECT_EQ(mark->frameIndex(), 1);
    mark->setFrameByIndex(3);
    mark->setBgByIndex(2);
    // The picture depends on both indexes: frame 3 with background 2 gives 10, while frame 1 with
    // the same background gives 2.
    EXPECT_EQ(UIGuildMark::backgroundPicture(mark->frameIndex(), mark->backgroundIndex()), 10);
    mark->setFrameByIndex(1);
    // Changing the frame keeps the chosen background index; just the picture drawn for it changes.
    EXPECT_EQ(mark->backgroundIndex(), 2);
    EXPECT_EQ(UIGuildMark::backgroundPicture(mark->frameIndex(), mark->backgroundIndex()), 2);
    // One past the last symbol and, on the next line, one below the first frame. Both calls are
    // ignored and the earlier index 1 stays.
    mark->setPicByIndex(UIGuildMark::symbolCount() + 1);
    mark->setFrameByIndex(0);
    EXPECT_EQ(mark->symbolIndex(), 1);
    EXPECT_EQ(mark->frameIndex(), 1);
}

TEST(GuildView, LongSearchNameIsCutToWholeCharactersThatLeaveRoomForItsEnd)
{
    std::string typed;
    for (int i = 0; i < 24; ++i)
        typed += "勇"; // three bytes each: 72 in all, for a field of 48
    GuildView filter{};
    filter.name = typed;
    // A field of 48 bytes leaves 47 for text beside its terminating zero. Fifteen characters take
    // 45 bytes and a sixteenth would need 48, so the cut falls at 45 and not inside a character.
    EXPECT_EQ(filter.name.view(), typed.substr(0, 45));
    EXPECT_EQ(filter.guildId.get(), 0);
    EXPECT_EQ(filter.level.get(), 0); // nothing spilt past the field
}

TEST_F(GuildHall, FoundingRefusesUnfitNamesBeforeSending)
{
    CUIGuildBuild& build = *CUIGuildBuild::getInstance();
    build.openUI(EGuildBuildType::Found);
    for (const std::string& name :
         {std::string(), std::string("Two words"), std::string("Bang!"), std::string(48, 'a')}) {
        // The names are, in turn, empty, with a space, with a sign, and one byte too long. The
        // pending count shows that each is refused before a command goes out.
        build.touchBuildBtnEvent(1, 1, 1, name);
        EXPECT_EQ(pending(), 0u) << name;
    }
    // The field keeps its terminating zero, so 47 bytes is the longest name.
    build.touchBuildBtnEvent(1, 1, 1, std::string(47, 'a'));
    EXPECT_EQ(pending(), 1u);
    // Receiving the answer ends the wait, so the count of 1 further down can come only from the
    // second founding.
    GameLogic::Instance().RecvCommand("RespCreateGuild");
    ASSERT_EQ(pending(), 0u);
    // Letters outside ASCII are letters, not signs.
    build.touchBuildBtnEvent(1, 1, 1, "Ørnevakt");
    EXPECT_EQ(pending(), 1u);
}

TEST_F(GuildHall, LeaderComesFirstAndCountUsesTheLevelsLimit)
{
    GuildFullData guild{};
    guild.guildId = 9;
    guild.level = 3;
    GameObjs::player().setGuildFullData(guild);
    CUIGuild_Member& page = *CUIGuild_Member::getInstance();
    page.openUI();
    frames(2);
    GuildMemberListReply reply;
    // Flag 0 means more frames follow. The fresh reply below leaves the flag at its default and so
    // ends the list.
    reply.head.flag = 0;
    for (int n = 0; n < 16; ++n)
        reply.members[static_cast<std::size_t>(n)] = {.playerId = 100 + n, .memberClass = eGUILD_CLASS_TYPE::Member};
    RespGuildMemberList(reply);
    reply = {};
    reply.members[0] = {.playerId = 7, .memberClass = eGUILD_CLASS_TYPE::Leader};
    RespGuildMemberList(reply);
    ASSERT_EQ(page.members().size(), 17u);
    // The leader arrived last, in the second frame, so the page has to reorder the list and not
    // just append to it.
    EXPECT_EQ(page.members().front().playerId, 7);
    // Sixteen members and the leader make 17; 26 is the limit for the guild's level 3.
    EXPECT_TRUE(shown("17/26"));
    // A row whose player is gone after a new opening opens nothing.
    page.closeUI();
    page.openUI();
    page.onTouchMemberEvent(7);
    EXPECT_FALSE(shown("UIPlayerInfomation"));
}

TEST_F(GuildHall, AnsweredApplicantGoesWithAllTheirRowsAndTheCount)
{
    GuildFullData guild{};
    guild.guildId = 9;
    guild.level = 1;
    guild.applicantCount = 4;
    GameObjs::player().setGuildFullData(guild);
    CUIGuild_SelectMember& page = *CUIGuild_SelectMember::getInstance();
    page.openUI();
    // A final frame without a filled entry shows an empty page and leaves the count alone.
    RespGuildApplicantList({});
    EXPECT_TRUE(page.applicants().empty());
    EXPECT_EQ(GameObjs::player().guildFullData().applicantCount, 4);

    page.openUI();
    GuildApplicantListReply reply;
    reply.head.flag = 0;
    reply.applicants[0] = {.playerId = 5, .applicationId = 1, .name = "Twice"};
    reply.applicants[1] = {.playerId = 6, .applicationId = 2, .name = "Once"};
    // An entry counts by its application, not by its player.
    reply.applicants[2] = {.playerId = 8, .name = "Unfilled"};
    RespGuildApplicantList(reply);
    EXPECT_FALSE(shown("Twice")) << "rows wait for the final frame";
    reply = {};
    reply.applicants[0] = {.playerId = 5, .applicationId = 3, .name = "Twice"};
    RespGuildApplicantList(reply);
    // Applications 1, 2 and 3 are kept, so player 5 is listed twice. Player 8 has no application
    // id and is left out.
    ASSERT_EQ(page.applicants().size(), 3u);
    // The stored count is replaced by the number of entries received, 3, and not added to the old
    // 4.
    EXPECT_EQ(GameObjs::player().guildFullData().applicantCount, 3);
    EXPECT_TRUE(shown("Twice"));
    EXPECT_FALSE(shown("Unfilled"));

    // A result other than 0 means the answer failed, so the list stays whole.
    RespGuildApplicantAccept({.playerId = 5, .result = 19});
    EXPECT_EQ(page.applicants().size(), 3u);
    // One success removes both applications of player 5, and the count falls by two, from 3 to 1.
    RespGuildApplicantAccept({.playerId = 5, .result = 0});
    ASSERT_EQ(page.applicants().size(), 1u);
    EXPECT_EQ(page.applicants()[0].playerId, 6);
    EXPECT_EQ(GameObjs::player().guildFullData().applicantCount, 1);
    EXPECT_FALSE(shown("Twice"));
    EXPECT_TRUE(shown("Once"));
}

TEST_F(GuildHall, ApplicantCountIsOneByteAndWraps)
{
    CUIGuild_SelectMember& page = *CUIGuild_SelectMember::getInstance();
    page.openUI();
    GuildApplicantListReply reply;
    reply.head.flag = 0;
    for (GuildJoinRequest& applicant : reply.applicants)
        applicant = {.playerId = 5, .applicationId = 1};
    // Every frame carries flag 0, so the list and the count both grow as frames arrive, without
    // waiting for a final one. Identical entries are not merged.
    for (int frame = 0; frame < 20; ++frame)
        RespGuildApplicantList(reply);
    ASSERT_EQ(page.applicants().size(), 260u);
    // The list holds 260 entries, but the count keeps one byte: 260 - 256 = 4.
    EXPECT_EQ(GameObjs::player().guildFullData().applicantCount, 4);
}

TEST_F(GuildHall, JoiningRemovesOnlyAGuildThatIsListed)
{
    CUIGuild_Suggest& suggest = *CUIGuild_Suggest::getInstance();
    RecommandGuildReply reply;
    for (int n = 0; n < 5; ++n)
        reply.guilds[static_cast<std::size_t>(n)] = {.guildId = static_cast<u32>(n + 1),
                                                     .name = "Guild " + std::to_string(n + 1)};
    RespRecommandGuild(reply);
    // Answers that come before the rows are built remove the record alone.
    suggest.applySuggestGuild(4);
    // The answer gives a result and no guild here, so the id last passed to applySuggestGuild
    // decides which record goes.
    RespJoinGuild({.result = 0});
    // Guild 42 is not in the list; its success must leave the other guilds alone.
    suggest.applySuggestGuild(42);
    RespJoinGuild({.result = 0});
    // Rows are built one a frame, so eight frames are enough for the four guilds that remain.
    frames(8);
    EXPECT_TRUE(shown("Guild 5"));
    EXPECT_FALSE(shown("Guild 4"));
    suggest.applySuggestGuild(2);
    RespJoinGuild({.result = 0});
    frames(2);
    EXPECT_FALSE(shown("Guild 2"));
    EXPECT_TRUE(shown("Guild 1"));
    EXPECT_TRUE(shown("Guild 3"));

    // A refusal keeps the row and says why, or that the request failed when the code is unknown.
    suggest.applySuggestGuild(3);
    RespJoinGuild({.result = 4});
    frames(2);
    EXPECT_TRUE(shown("That guild is full."));
    // No new application is made before this second refusal, and the unknown code falls back to
    // the general message.
    RespJoinGuild({.result = 99});
    frames(2);
    EXPECT_TRUE(shown("You could not ask to join."));
    EXPECT_TRUE(shown("Guild 3"));
}

TEST_F(GuildHall, SuggestionRowsFillFromTheTopAFrameEachAndCloseUpOverAJoinedGuild)
{
    RecommandGuildReply reply;
    for (int n = 0; n < 14; ++n)
        reply.guilds[static_cast<std::size_t>(n)] = {.guildId = static_cast<u32>(n + 1),
                                                     .name = "Guild " + std::to_string(n + 1)};
    RespRecommandGuild(reply);
    auto* scroll = dynamic_cast<engine::ScrollView*>(shown("ScrollView"));
    ASSERT_TRUE(scroll);
    const auto rows = [&] {
        // Collected anew on each call, since joining a guild removes a row and earlier pointers
        // would no longer match the list.
        std::vector<engine::Node*> built;
        for (engine::Node* row : scroll->getInnerContainer()->getChildren())
            built.push_back(row);
        return built;
    };
    frames(3);
    EXPECT_LE(rows().size(), 3u) << "a row a frame";
    frames(20);
    ASSERT_EQ(rows().size(), 14u);
    EXPECT_EQ(scroll->getInnerContainerSize().height, 14 * 180.f);
    // Positions count from the bottom with rows 180 high: the first of 14 rows stands at 13 * 180
    // = 2340 and the last at 0.
    EXPECT_EQ(rows().front()->getPosition().y, 13 * 180.f);
    EXPECT_EQ(rows().back()->getPosition().y, 0.f);
    EXPECT_TRUE(scroll->isTouchEnabled());

    // The rows under a joined guild slide up into its place, and the list shortens by a row.
    CUIGuild_Suggest& suggest = *CUIGuild_Suggest::getInstance();
    suggest.applySuggestGuild(2);
    RespJoinGuild({.result = 0});
    ASSERT_EQ(rows().size(), 13u);
    EXPECT_EQ(scroll->getInnerContainerSize().height, 13 * 180.f);
    // This is guild 3, third of 14 and so at 11 * 180. The list lost a row's height, which puts it
    // at 10 * 180 = 1800 until the slide lifts it to 1980, the second place of 13.
    EXPECT_EQ(rows()[1]->getPosition().y, 10 * 180.f) << "moved down with the shorter list, not yet slid";
    wait(0.3f);
    EXPECT_EQ(rows()[1]->getPosition().y, 11 * 180.f);
    EXPECT_EQ(rows()[0]->getPosition().y, 12 * 180.f);

    // With three left the list goes back to its top and no longer scrolls.
    for (int id = 3; id <= 12; ++id) {
        suggest.applySuggestGuild(id);
        RespJoinGuild({.result = 0});
    }
    ASSERT_EQ(rows().size(), 3u);
    // Guilds 3 to 12 are ten more rows gone, 13 - 10 = 3. The inner container then takes the
    // height of the view itself, not 3 * 180.
    EXPECT_EQ(scroll->getInnerContainerSize().height, scroll->getContentSize().height);
    EXPECT_FALSE(scroll->isTouchEnabled());
}

TEST_F(GuildHall, EveryOpeningAsksForTheGuildButTheTownAsksOnce)
{
    CUIGuild_Main& hall = *CUIGuild_Main::getInstance();
    GameLogic& logic = GameLogic::Instance();
    const auto answered = [&] {
        // The wait is read before the command is received, because receiving it clears the wait. A
        // second call therefore reports false unless something was asked in between.
        const bool asked = logic.isAwaiting("RespBaseGuildData");
        logic.RecvCommand("RespBaseGuildData");
        return asked;
    };
    EXPECT_TRUE(hall.checkGuildData());
    EXPECT_TRUE(answered());
    // checkGuildData returns whether it sent a request, and the first call has already done so.
    EXPECT_FALSE(hall.checkGuildData());
    EXPECT_FALSE(answered());
    // openUI asks each time, even though the guild was already asked for above.
    for (int opening = 0; opening < 2; ++opening) {
        hall.openUI();
        EXPECT_TRUE(answered()) << opening;
    }
}

TEST_F(GuildHall, FailedBaseDataEmptiesTheGuildAndClosesTheHallOnTop)
{
    GuildFullData guild{};
    guild.guildId = 9;
    GameObjs::player().setGuildFullData(guild);
    CUIGuild_Main::getInstance()->openUI();
    frames(2);
    ASSERT_TRUE(CUIGuild_Main::getInstance()->isOnTop());
    // Any result but 0 would do to mark a failure here; the guild id drops to 0, and the hall,
    // checked to be on top just before, closes.
    RespBaseGuildData({.result = 5});
    EXPECT_EQ(GameObjs::player().guildFullData().guildId, 0u);
    EXPECT_FALSE(CUIGuild_Main::getInstance()->isOnTop());
}

TEST_F(GuildHall, EachRefusalOfAFoundingSaysItsOwnWordAndOnlyAFoundedGuildIsPaidFor)
{
    GameObjs::player().SetRealMoney(1000);
    // Each code is paired with its toast. The wait of 3725 seconds is 1 h 2 min 5 s, and the odd
    // seconds are dropped. Code 7 has no message of its own and shows nothing.
    const std::pair<int, std::string_view> cases[] = {
        {4, "Guild name have exist"},
        {14, "Opens at team level 25."},
        {18, "Not enough crystals"},
        {24, "You may found or join a guild again in 1 h 2 min."}, // 3725 s
        {7, ""},
    };
    for (const auto& [result, text] : cases) {
        CreateGuildReply reply;
        reply.result = result;
        reply.secondsToWait = 3725;
        RespCreateGuild(reply);
        EXPECT_EQ(toastShown(), text) << result;
    }
    // Five refusals have passed and the money is untouched.
    EXPECT_EQ(GameObjs::player().GetRealMoney(), 1000u);

    RespCreateGuild({});
    // A default reply has result 0, a success, and founding takes 500 of the 1000.
    EXPECT_EQ(GameObjs::player().GetRealMoney(), 500u);
    EXPECT_EQ(toastShown(), "");
}

TEST_F(GuildHall, ASearchThatFindsNoGuildSaysSoAndOpensNoList)
{
    RespSearchGuild({}); // success, but every row empty
    EXPECT_EQ(toastShown(), "No guild matches.");
    EXPECT_FALSE(CUIGuild_Suggest::getInstance()->isOnTop());

    SearchGuildReply refused;
    refused.result = 3;
    // A filled row comes with the refusal on purpose: the result must be checked first, or this
    // guild would open the list.
    refused.guilds[0].guildId = 12;
    RespSearchGuild(refused);
    EXPECT_EQ(toastShown(), "No guild matches.");
    EXPECT_FALSE(CUIGuild_Suggest::getInstance()->isOnTop());

    SearchGuildReply found;
    found.guilds[13].guildId = 12; // one filled row is enough, wherever it stands
    RespSearchGuild(found);
    EXPECT_EQ(toastShown(), "");
    EXPECT_TRUE(CUIGuild_Suggest::getInstance()->isOnTop());
}

TEST_F(GuildHall, ADonationAnnouncesOnlyARiseOfTheGuildsLevelAndSpendsTheItemsGiven)
{
    constexpr int kDonated = 1189;
    Player& player = GameObjs::player();
    player.SetItemCount(kDonated, 10);
    // From the player's level 3 to the reply's.
    const std::pair<int, bool> cases[] = {{3, false}, {2, false}, {4, true}};
    for (const auto& [level, announced] : cases) {
        // The level is put back to 3 on each pass, since the reply overwrites the player's copy
        // and the next case must again be compared with 3.
        GuildFullData before{};
        before.guildId = 9;
        before.level = 3;
        player.setGuildFullData(before);
        GuildContributeReply reply;
        reply.guild = before;
        reply.guild.level = static_cast<u16>(level);
        reply.count = 2;
        RespGuildContribute(reply);
        frames(2);
        EXPECT_EQ(CUIShowGuildLvUp::getInstance()->isVisible(), announced) << level;
        // The reply's level is stored even when it is lower; just the announcement depends on a
        // rise.
        EXPECT_EQ(player.guildFullData().level, level) << level;
        // Closed before the next pass, so a window left open cannot count as a new announcement.
        CUIShowGuildLvUp::getInstance()->closeUI();
        frames(2);
    }
    // Three donations of 2 leave 10 - 6 = 4, whether or not the level rose.
    EXPECT_EQ(player.GetItemCount(kDonated), 4);

    GuildContributeReply empty;
    empty.result = 25;
    RespGuildContribute(empty);
    EXPECT_EQ(toastShown(), "You have nothing to donate.");
    EXPECT_EQ(player.GetItemCount(kDonated), 4);
    // The refused reply carries an empty guild, which must not be copied: the level stays at 4
    // from the last successful case.
    EXPECT_EQ(player.guildFullData().level, 4);
}

} // namespace
