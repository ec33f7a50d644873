#include "tests/world/StandInFixture.h"

#include "session/frames/BattleFrames.h"
#include "session/frames/ChatFrames.h"
#include "session/frames/GuildFrames.h"
#include "session/frames/GuildRaidFrames.h"
#include "session/frames/MailFrames.h"
#include "session/frames/MissionFrames.h"
#include "session/frames/PlayerFrames.h"
#include "session/frames/RankFrames.h"

#include <set>

using namespace testing;

namespace {

constexpr int kFirstHero = 12;
constexpr int kLootOfFirstStage = 11;
constexpr int kExpPotion = 1076;
constexpr int kSweepTicket = 1098;

// The first stage with a single hero seated, used wherever a test needs a battle that a fresh
// account may begin.
const BattleBeginRequest kFirstStage{
    .levelType = LevelType::Normal, .chapterId = 1, .step = 1, .seats = {{{.heroId = kFirstHero}}}};

PlayerProtocolTypes playerIn(const Frames& pushes)
{
    return pushes.first<RoleInfoPush>().player;
}

bool hasFlag(const Frames& pushes, int flag)
{
    // Flags count from 1, eight to a byte with the lowest bit first: flag 51 is bit 2 of byte 6,
    // and flag 641 is bit 0 of byte 80. Flag 0 would give a negative shift.
    return pushes.first<RoleGameFlagInfoPush>().flags[(flag - 1) / 8] >> (flag - 1) % 8 & 1;
}

// Looks through every page of the bag and gives 0 for an item that has no stack.
int countIn(const Frames& pushes, int itemId)
{
    for (const auto& page : pushes.all<RoleItemInfoPush>()) {
        for (const auto& stack : page.stacks) {
            if (stack.itemId == itemId)
                return stack.count;
        }
    }
    return 0;
}

// Hands back exactly the loot and rewards that the begin reply promised. A test alters the result
// to report something else.
BattleEndRequest winWith(const BattleBeginReply& promise)
{
    return {.stars = 3, .monsterLoot = promise.monsterLoot, .bossLoot = promise.bossLoot, .rewards = promise.rewards};
}

} // namespace

TEST_F(StandIn, StartsANewAccountAtTheCharacterChoice)
{
    server("account new");
    Frames pushes = logIn();
    // ElementsAre fixes the order as well as the set, so a new push in the log-in has to be added
    // here at its place.
    EXPECT_THAT(pushes.commands(),
                ElementsAre(524, 508, 1300, 1301, 1302, 1302, 1303, 1401, 1601, 1955, 2231, 2351, 2743, 1946, 525));
    EXPECT_EQ(pushes.first<GlobalTimeSyncPush>().time, 1749643200); // Wednesday, 11 June 2025, 12:00
    EXPECT_EQ(pushes.first<RoleInfoPush>().isNewPlayer, 1);
    EXPECT_FALSE(hasFlag(pushes, 641));
    EXPECT_THROW(server("account veteran"), drive::Failure);

    EXPECT_EQ(ask(ChooseCharacterRequest{.choice = 1}).first<ChooseCharacterReply>().result, 0);
    EXPECT_EQ(ask(SetSpecFlagRequest{.flag = 641, .value = 1}).first<SetSpecFlagReply>().result, 0);
    // A client may set flag 641 but not flag 51. The second log-in shows that the refused one
    // really stayed off.
    EXPECT_NE(ask(SetSpecFlagRequest{.flag = 51, .value = 1}).first<SetSpecFlagReply>().result, 0);
    pushes = logIn();
    EXPECT_EQ(pushes.first<RoleInfoPush>().isNewPlayer, 0);
    EXPECT_TRUE(hasFlag(pushes, 641));
    EXPECT_FALSE(hasFlag(pushes, 51));
}

TEST_F(StandIn, GivesAVeteranEveryStageAndNoGuideStep)
{
    const Frames pushes = logIn();
    // All eighty flags, bytes 80 to 89 of the push.
    for (int flag = 641; flag <= 720; ++flag)
        EXPECT_TRUE(hasFlag(pushes, flag)) << flag;
    EXPECT_GE(pushes.all<RoleHeroInfoPush>().size(), 3u);
    EXPECT_GT(countIn(pushes, kExpPotion), 0);
    // The step comes from the player's own progress, where entry 2 is that of Hell, so the test
    // doesn't depend on how many steps the last chapter has.
    const BattleBeginRequest last{
        .levelType = LevelType::Hell, .chapterId = 7, .step = playerIn(pushes).progress[2].step};
    EXPECT_EQ(ask(last).first<BattleBeginReply>().result, 0);
}

TEST_F(StandIn, RemembersAWonBattleAfterAKill)
{
    server("account new");
    const PlayerProtocolTypes before = playerIn(logIn());
    const auto promise = ask(kFirstStage).first<BattleBeginReply>();
    BattleEndRequest report = winWith(promise);
    // The bonus of 25 is to be paid on top of the promised money, while the tickets put into loot
    // entry 9 must be ignored.
    report.bonuses[0] = {eBONUS_GAME::GameMoney, 25};
    report.monsterLoot[9] = {kSweepTicket, 99}; // never promised
    EXPECT_THAT(ask(report).commands(), ElementsAre(1701));
    // A repeated report must pay nothing more. The sums below would show a second payment in the
    // money, the experience and the loot.
    ask(report); // counts once

    // A copy, because start() destroys the process object that holds the address.
    const std::string address = process->addresses().configUrl;
    start();
    EXPECT_EQ(process->addresses().configUrl, address);
    const Frames pushes = logIn();
    const PlayerProtocolTypes after = playerIn(pushes);
    // The stage costs 6 energy, taken once although the report went out twice.
    EXPECT_EQ(after.power, before.power - 6);
    // Holds because a new account starts without experience.
    EXPECT_EQ(after.exp, promise.rewards.playerExp.get());
    EXPECT_EQ(after.gameMoney, before.gameMoney + promise.rewards.gameMoney + 25);
    EXPECT_TRUE(after.progress[0].hasReached(1, 1));
    EXPECT_EQ(countIn(pushes, kLootOfFirstStage), 1);
    EXPECT_EQ(countIn(pushes, kSweepTicket), 0);
    EXPECT_EQ(pushes.first<RoleHeroInfoPush>().heroes[0].level, 2);
}

TEST_F(StandIn, RestoresAVeteranByteForByte)
{
    server("set counter 200 7");
    server("step 5000");
    const Frames before = logIn();
    start();
    EXPECT_EQ(logIn(), before);
}

TEST_F(StandIn, RefusesAStageThatIsNotReachedOrNotPaidFor)
{
    server("account new");
    logIn();
    // Result 10 stands for a stage that exists but isn't reached yet, 2 for one that doesn't
    // exist, and 4 for too little energy.
    EXPECT_EQ(ask(BattleBeginRequest{.levelType = LevelType::Normal, .chapterId = 1, .step = 5})
                  .first<BattleBeginReply>()
                  .result,
              10);
    EXPECT_EQ(ask(BattleBeginRequest{.levelType = LevelType::Normal, .chapterId = 99, .step = 200})
                  .first<BattleBeginReply>()
                  .result,
              2);
    // One less than the 6 that the stage costs.
    server("set energy 5");
    EXPECT_EQ(ask(kFirstStage).first<BattleBeginReply>().result, 4);
}

TEST_F(StandIn, SweepsInFramesOfFive)
{
    // Eight tickets pay for one sweep of seven and leave one, so the second request for seven must
    // fail.
    server("set item 1098 8");
    const PlayerProtocolTypes before = playerIn(logIn());
    const BattlePlayCountRequest seven{.levelType = LevelType::Normal, .chapterId = 1, .step = 1, .count = 7};
    const auto replies = ask(seven).all<BattlePlayCountReply>();
    ASSERT_EQ(replies.size(), 2u);
    // Seven sweeps come as 5 and 2, and only the last frame is marked final.
    EXPECT_TRUE(replies[0].sweepCount == 5 && !replies[0].head.isFinal());
    EXPECT_TRUE(replies[1].sweepCount == 2 && replies[1].head.isFinal());
    EXPECT_NE(ask(seven).first<BattlePlayCountReply>().result, 0);

    const Frames pushes = logIn();
    EXPECT_EQ(countIn(pushes, kSweepTicket), 1);
    // Seven sweeps at 6 energy each take 42, and the refused request takes nothing.
    EXPECT_EQ(playerIn(pushes).power, before.power - 7 * 6);
}

TEST_F(StandIn, SaysWhetherALostResultHadArrived)
{
    using enum ResendLastCommandReply::Answer;
    logIn();
    const BattleEndRequest report = winWith(ask(kFirstStage).first<BattleBeginReply>());
    // A lost request is never handled, so the answer after the reconnection is to send it again. A
    // withheld one is handled and only its reply is kept back.
    server("lose 1700");
    EXPECT_THAT(ask(report), IsEmpty());
    server("drop game");
    // The order alone doesn't update the client's side. This step reads the socket and finds it
    // closed.
    step(*game);
    EXPECT_TRUE(game->isClosed());

    logIn();
    EXPECT_EQ(ask(ResendLastCommandRequest{.keptCommand = 1700}).first<ResendLastCommandReply>().answer, SendAgain);
    server("withhold 1700");
    EXPECT_THAT(ask(report), IsEmpty());
    const Frames answer = ask(ResendLastCommandRequest{.keptCommand = 1700});
    // The answer comes first and the reply that was kept back follows it.
    EXPECT_THAT(answer.commands(), ElementsAre(1703, 1701));
    EXPECT_EQ(answer.first<ResendLastCommandReply>().answer, Arrived);
}

TEST_F(StandIn, RefusesOnceOnOrderAndChangesNothing)
{
    const Frames before = logIn();
    // The order holds for one request: the next AddItemRequest gets -3, and the one after it
    // succeeds.
    server("refuse 2002 -3");
    const AddItemRequest request{.itemId = kExpPotion, .count = 2};
    const auto refusal = ask(request).first<AddItemReply>();
    EXPECT_EQ(refusal.result, -3);
    EXPECT_EQ(refusal.itemId, kExpPotion);
    // Equal pushes show that the refusal granted nothing.
    EXPECT_EQ(logIn(), before);
    EXPECT_EQ(ask(request).first<AddItemReply>().result, 0);

    // The order itself is accepted. The failure comes at the step that should apply it, because
    // the time's reply has no result to put it in.
    server("refuse 2910 1");
    EXPECT_THROW(ask(ServerTimeRequest{}), drive::Failure);
}

TEST_F(StandIn, RefusesTheRepliesThatKeepTheirResultElsewhere)
{
    server("account new");
    logIn();
    server("mail 1076 3 For your trouble");
    ask(MailInfoRequest{});
    const GetAllMailRequest takeAll{.box = eMAILSEND_TYPE::Goods};
    server("refuse 1756 2");
    const auto refusal = ask(takeAll).first<GetAllMailReply>();
    EXPECT_NE(refusal.mailIds[0], 0);
    // This reply carries one result for each mail, so the refusal stands beside the mail's id.
    EXPECT_EQ(refusal.results[0], 2);
    EXPECT_EQ(countIn(logIn(), kExpPotion), 0);

    server("refuse 1005 1");
    // Command 0x020D is 525, which ends the usual run of pushes. Here it comes alone, so a refused
    // log-in gives away no player data.
    EXPECT_THAT(logIn(), ElementsAre(ByteList{0x06, 0x00, 0x0D, 0x02, 0x01, 0x01}));
}

TEST_F(StandIn, DelaysSplitsPushesAndLogsFrames)
{
    logIn();
    server("delay 2910 1000");
    EXPECT_THAT(ask(ServerTimeRequest{}), IsEmpty());
    // The request was handled at 0 ms, so the reply is due at exactly 1000: 999 ms bring nothing
    // and one more brings it.
    EXPECT_THAT(step(*game, 999), IsEmpty());
    EXPECT_THAT(step(*game, 1).commands(), ElementsAre(2911));

    server("split");
    server("push 05 00 F3 03 01");
    // The first part has come but makes no whole frame. The Wire keeps it until the next step
    // brings the rest.
    EXPECT_THAT(step(*game), IsEmpty());
    EXPECT_THAT(step(*game).commands(), ElementsAre(1011));
    EXPECT_THAT(ask(HeartBeatFrame{}), IsEmpty());
    EXPECT_THAT(server("frames"), EndsWith(" <0500F30301 >0500F30301"));

    for (const char* line :
         {"push 0", "push zz", "clock never", "set luck 1", "give 0", "step -1", "drop chat", "dance"})
        EXPECT_THROW(server(line), drive::Failure) << line;
}

TEST_F(StandIn, FaultsByChanceLeaveTheLogInAloneAndChangeNothingUntold)
{
    constexpr int kLongestDelayMs = 8000;
    const int before = countIn(logIn(), kExpPotion);
    server("faults 3 100");
    // enter() expects the full accepting answer, so this also checks that the faults spare the
    // log-in.
    game = enter(kAccount);

    int granted = 0;
    std::map<std::string, int> seen;
    for (int i = 0; i < 40; ++i) {
        Frames reply = ask(AddItemRequest{.itemId = kExpPotion, .count = 1});
        if (game->isClosed()) {
            ++seen["hung up"];
            game = enter(kAccount);
            // Nothing is added to `granted` here, so the last comparison fails if a request was
            // carried out before the connection closed.
            continue;
        }
        const bool isLate = reply.empty();
        if (isLate)
            reply = step(*game, kLongestDelayMs);
        const auto results = reply.all<AddItemReply>();
        if (results.empty()) {
            ++seen["lost"];
            continue;
        }
        ASSERT_EQ(results.size(), 1);
        // A reply that comes at once is a refusal with result 1, and a late one is a success. No
        // request gets through unharmed at this setting.
        EXPECT_EQ(results[0].result, isLate ? 0 : 1);
        ++seen[isLate ? "late" : "refused"];
        granted += results[0].result == 0;
    }
    // The map is sorted by key, so the pairs stand in alphabetical order. Every kind of fault must
    // turn up at least once in the 40 requests.
    EXPECT_THAT(seen,
                ElementsAre(Pair("hung up", Gt(0)), Pair("late", Gt(0)), Pair("lost", Gt(0)), Pair("refused", Gt(0))));
    // The time's reply has no result to refuse it with, so a refusal lets it through.
    for (int i = 0; i < 10; ++i) {
        game = enter(kAccount);
        ask(ServerTimeRequest{});
        // The step is empty if the reply already came with the request, was lost, or the
        // connection closed. Otherwise it brings the late reply and nothing more.
        EXPECT_THAT(step(*game, kLongestDelayMs).commands(), AnyOf(IsEmpty(), ElementsAre(2911)));
    }
    server("faults off");
    // What the client was told it got must equal what the bag holds.
    EXPECT_EQ(countIn(logIn(), kExpPotion), before + granted);
}

TEST_F(StandIn, FailsOneStepForARequestWithoutAHandler)
{
    logIn();
    // The request makes its own step fail, but the same connection goes on to answer the next one.
    EXPECT_THROW(ask(EmptyFrame<9999>{}), drive::Failure);
    EXPECT_THAT(ask(ServerTimeRequest{}).commands(), ElementsAre(2911));
}

TEST_F(StandIn, ClosesOnlyTheConnectionThatMisbehaves)
{
    logIn();
    // The first gives its length as 2, too little even for length and command. The second claims
    // 65535 bytes. The third is complete at 5 bytes, but that isn't the size that its command
    // 0x05DC, 1500, calls for.
    const ByteList tooShort{2, 0, 0, 0}, tooLong{0xFF, 0xFF, 0}, wrongSize{5, 0, 0xDC, 0x05, 1};
    for (const ByteList& bytes : {tooShort, tooLong, wrongSize}) {
        // A second account does the harm, so the connection of kAccount can be checked at the end.
        Wire other = enter(2002);
        other.write(bytes);
        step(other);
        EXPECT_TRUE(other.isClosed());
    }
    // Connects with a valid port but skips the log-in, so its first request must end the
    // connection.
    Wire stranger(validate(kAccount).gamePort);
    EXPECT_THAT(ask(stranger, PlayerInfoRequest{}), IsEmpty());
    EXPECT_TRUE(stranger.isClosed());
    EXPECT_THAT(ask(ServerTimeRequest{}).commands(), ElementsAre(2911));
}

TEST_F(StandIn, AdmitsOnlyTheAccountThatATicketWasGivenTo)
{
    // Account 2002 has a ticket of its own, so the refusal below is about whose ticket is shown
    // and not about an unknown account.
    validate(2002);
    const LoginServerValidateReply road = validate(kAccount);
    const auto present = [&](Wire& wire, i64 account) {
        return ask(wire, GameServerLoginRequest{.accountId = account, .checkOutText = road.checkOutText})
            .first<GameServerLoginReply>();
    };
    Wire chat(road.chatPort);
    EXPECT_EQ(present(chat, 2002).result, LoginResult::SessionExpired);
    // The refused connection stays open, and the rightful account is admitted on it.
    const GameServerLoginReply admitted = present(chat, kAccount);
    EXPECT_TRUE(admitted.result == LoginResult::Accepted && admitted.server == ServerKind::Chat);
    EXPECT_THAT(ask(chat, ChatServerActiveRequest{}).commands(), ElementsAre(1004));
}

TEST_F(StandIn, LetsTheChannelsRegularsTalkOfManyThings)
{
    logIn();
    const LoginServerValidateReply road = validate(kAccount);
    Wire chat(road.chatPort);
    // The chat server takes the same log-in request as the game server, on a connection of its
    // own.
    ask(chat, GameServerLoginRequest{.accountId = kAccount, .checkOutText = road.checkOutText});

    constexpr std::size_t kTurns = 24;
    std::vector<std::pair<std::string, std::string>> said;
    // Forty steps for 24 lines leave room for steps in which nobody speaks, and keep the loop
    // finite if the channel stays silent.
    for (int wait = 0; wait < 40 && said.size() < kTurns; ++wait) {
        for (const auto& message : step(chat, 45'000).all<ChatMessagePush>())
            said.emplace_back(message.TalkerName.view(), message.content.ContentText.view());
    }
    ASSERT_GE(said.size(), kTurns) << "a regular speaks every 45 seconds";
    // The last step may bring more than one line, so the surplus is cut off before the counting.
    said.resize(kTurns);
    std::set<std::string> lines, speakers;
    for (const auto& [speaker, line] : said) {
        speakers.insert(speaker);
        lines.insert(line);
    }
    // A repeated line would fall together in the set and make it smaller than 24.
    EXPECT_EQ(lines.size(), kTurns) << "an afternoon's chatter says no line twice";
    EXPECT_EQ(speakers.size(), 5u) << "a few regulars take turns";
}

TEST_F(StandIn, KnowsTheGuildThatAPlayerFoundedInTheChat)
{
    logIn();
    CreateGuildRequest founding;
    founding.guild.name = "Wolves";
    ASSERT_EQ(ask(founding).first<CreateGuildReply>().result, 0);
    const LoginServerValidateReply road = validate(kAccount);
    Wire chat(road.chatPort);
    ask(chat, GameServerLoginRequest{.accountId = kAccount, .checkOutText = road.checkOutText});
    // The guild was founded on the game connection and is read on the chat connection, so both
    // servers must work from the same state.
    const auto card = ask(chat, PlayerDataRequest{.targetId = kAccount}).first<MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC>();
    EXPECT_NE(card.guildId, 0u);
    EXPECT_EQ(card.guildName.view(), "Wolves");

    SendMsgRequest talk{.type = EChatType::Guild};
    talk.content.ContentText = "Howl";
    const auto echo = ask(chat, talk).first<ChatMessagePush>();
    EXPECT_EQ(echo.result, 0) << "the founder talks in the guild";
    EXPECT_EQ(echo.content.ContentText.view(), "Howl");

    for (const char* text : {"Growl", "Yip"}) {
        talk.content.ContentText = text;
        ask(chat, talk);
    }
    const auto pages = ask(chat, GuildMessageListRequest{}).all<MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC>();
    // Howl, Growl and Yip fill one frame of two and half of the next, so only the second is final
    // and its second entry is empty.
    ASSERT_EQ(pages.size(), 2u) << "two messages a frame";
    EXPECT_FALSE(pages[0].head.isFinal());
    EXPECT_TRUE(pages[1].head.isFinal());
    EXPECT_EQ(pages[0].messages[0].text.view(), "Howl") << "the oldest first";
    EXPECT_EQ(pages[1].messages[0].text.view(), "Yip");
    EXPECT_EQ(pages[1].messages[0].SenderID, kAccount);
    EXPECT_LE(pages[1].messages[1].SenderID, 0) << "an empty entry";
}

TEST_F(StandIn, PricesAnExplorationSlotFromTheTablesAndChargesNothingElse)
{
    // A guild of level 5 has six normal slots and two extra ones, which cost 50 and then 100 crystals.
    for (const char* line : {"guild join 1001", "set item 1116 9"})
        server(line);
    const u32 crystals = playerIn(logIn()).crystals;
    const auto start = [&](int slot, int price) {
        GuildExploreActRequest request{.op = eGUILD_EXPLORE_OP::Start};
        request.values = {{1, 1, slot, 0, 0, 0, price}};
        return ask(request).first<GuildExploreActReply>();
    };
    struct Case {
        int slot, price;
        bool taken;
        const char* why;
    };
    // The order matters: taking slot 100 for 50 raises the price of the next extra slot to 100,
    // which the two cases after it rely on. Extra slots count from 100, normal ones from 0.
    const Case cases[] = {
        {100, 0, false, "an extra slot is not free"},
        {100, 1000, false, "nor dearer than its price"},
        {6, 0, false, "level 5 has normal slots 0 to 5"},
        {102, 50, false, "and two extra slots"},
        {100, 50, true, "the first extra slot at the first price"},
        {101, 50, false, "one extra slot explores, so the next costs the second price"},
        {101, 100, true, "which is paid"},
        {5, 0, true, "a normal slot is free"},
    };
    u32 paid = 0;
    for (const Case& each : cases) {
        const GuildExploreActReply reply = start(each.slot, each.price);
        EXPECT_EQ(reply.result == 0, each.taken) << each.why;
        if (reply.result == 0) {
            // The reply gives the amount charged, not the crystals that are left.
            EXPECT_EQ(reply.crystals, each.slot >= 100 ? each.price : 0) << each.why;
            paid += static_cast<u32>(reply.crystals.get());
        }
    }
    EXPECT_EQ(paid, 150u);
    // 50 and 100 crystals for the two extra slots. A charge for any refused case would show here.
    EXPECT_EQ(playerIn(logIn()).crystals, crystals - 150);
}

TEST_F(StandIn, RanksTheGuildsAndAMembersGuildmatesAsTheirStandingsSay)
{
    server("guild join 1001");
    logIn();
    using Sub = eGuildContestSubType;
    const auto standings = ask(OpenRankRequest{}).all<GuildRankInfoPush>();
    std::vector<std::pair<int, Sub>> lists;
    for (const GuildRankInfoPush& standing : standings)
        lists.emplace_back(standing.contest, standing.subType);
    // The order of the standings is left open, but there must be exactly these seven.
    EXPECT_THAT(lists, UnorderedElementsAre(Pair(1, Sub::Guilds), Pair(1, Sub::GuildMembers), Pair(2, Sub::Guilds),
                                            Pair(2, Sub::GuildMembers), Pair(3, Sub::Guilds), Pair(3, Sub::Players),
                                            Pair(5, Sub::Players)));

    for (const auto& [contest, sub] : {std::pair{1, Sub::Guilds}, {1, Sub::GuildMembers}, {2, Sub::GuildMembers}}) {
        const Frames answer = ask(GuildRankRequest{.contest = contest, .subType = sub});
        std::vector<std::pair<i64, std::pair<int, int>>> rows; // id, then rank and points
        for (const auto& page : answer.all<GuildRankListReply>())
            for (const GuildContestRow& row : page.rows) {
                // Entries that fill up the last page have id 0 and are left out. Which half of a
                // row counts depends on the list that was asked for.
                if (sub == Sub::Guilds && row.guild().guildId != 0)
                    rows.push_back({row.guild().guildId, {row.guild().rank, row.guild().points}});
                else if (sub != Sub::Guilds && row.player.playerId != 0)
                    rows.push_back({row.player.playerId, {row.player.rank, row.player.points}});
            }
        ASSERT_EQ(rows.size(), sub == Sub::Guilds ? 4u : 11u) << "the four guilds, or the guild's ten and the player";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Equal points share a place: 9, 7, 7 and 3 points give the places 1, 2, 2 and 4.
            const auto ahead =
                std::ranges::count_if(rows, [&](auto& r) { return r.second.second > rows[i].second.second; });
            EXPECT_EQ(rows[i].second.first, 1 + ahead) << "a place counts those with more points";
            if (i > 0) {
                EXPECT_GE(rows[i - 1].second.second, rows[i].second.second) << "the best first";
            }
        }
        // The guild joined above and the player happen to have the same number, but the two are
        // looked up in different lists.
        const i64 own = sub == Sub::Guilds ? 1001 : kAccount;
        const auto mine = std::ranges::find_if(rows, [&](auto& r) { return r.first == own; });
        ASSERT_NE(mine, rows.end());
        const GuildRankInfoPush standing = answer.first<GuildRankInfoPush>();
        EXPECT_EQ(standing.standing.rank, mine->second.first) << "the standing is the row's";
        EXPECT_EQ(standing.standing.points, mine->second.second);
    }
}

TEST_F(StandIn, TurnsTheDayAtFive)
{
    // Sets one flag and one counter that the new day clears, 41 and 11, and one of each that it
    // keeps, 51 and 111. The clock stops one second before the turn.
    for (const char* line :
         {"set flag 41 1", "set flag 51 1", "set counter 11 2", "set counter 111 9", "clock 04:59:59"})
        server(line);
    logIn();
    EXPECT_THAT(step(*game, 999), IsEmpty());
    // Only a subset is demanded, so other pushes may come with the new day.
    EXPECT_THAT(step(*game, 1).commands(), IsSupersetOf({2200, 2201, 2202, 2203, 2205, 2206, 2207, 1857, 1955}));
    const Frames pushes = logIn();
    EXPECT_FALSE(hasFlag(pushes, 41));
    EXPECT_TRUE(hasFlag(pushes, 51));
    // Counters count from 1, so counter 11 is entry 10 and counter 111 is entry 110.
    EXPECT_EQ(pushes.first<RoleGameCounterInfoPush>().counters[10], 0);
    EXPECT_EQ(pushes.first<RoleGameCounterInfoPush>().counters[110], 9);

    // Counter 111 outlived an ordinary turn of the day, but the first of the month clears it.
    server("clock 2025-07-01 05:00");
    EXPECT_EQ(logIn().first<RoleGameCounterInfoPush>().counters[110], 0);
}

TEST_F(StandIn, KeepsMailUntilItIsTakenOrExpires)
{
    server("account new");
    logIn();
    server("mail 1076 3 For your trouble");
    server("mail 1076 50 Too late");
    EXPECT_THAT(step(*game).commands(), ElementsAre(1757, 1757));
    // The letters must come through a kill, so all that follows reads them from the database.
    start();
    logIn();
    const auto letters = ask(MailInfoRequest{}).first<ExtMailInfoReply>().mails;
    EXPECT_EQ(letters[0].text.view(), "For your trouble");
    const auto take = [&](int i) {
        return ask(RecvMailItemRequest{.mailId = letters[i].mailId}).first<MailNoticeReply>().result;
    };
    EXPECT_EQ(take(0), 0);
    // A letter already taken and one that has expired both give result 3.
    EXPECT_EQ(take(0), 3);
    server("clock +30d");
    EXPECT_EQ(take(1), 3);
    // Only the first letter's three potions arrived: the second taking added none, and the 50 of
    // the expired letter are gone.
    EXPECT_EQ(countIn(logIn(), kExpPotion), 3);
}

TEST_F(StandIn, ServesUpdatesAndTheConfigurationAsOrdered)
{
    const std::string& address = process->addresses().updateUrl;
    // Without an update the list is a single line with the address and version 0. Each order
    // raises the version and adds a line for its package.
    EXPECT_EQ(fetch("/android/VersionFile.txt"), address + "/ 0\n");
    server("update 2 Table/Exp.dat");
    EXPECT_EQ(fetch("/android/VersionFile.txt"), address + "/ 1\n2 p2.zip\n");
    // A zip archive starts with PK and stores its file names as plain text, so the entry can be
    // found without unpacking.
    EXPECT_THAT(fetch("/p2.zip"), AllOf(StartsWith("PK"), HasSubstr("p2/Table/Exp.dat")));
    EXPECT_THROW(server("update 3 Table/Nothing.dat"), drive::Failure);

    server("config isMaintain 1");
    // Takes down only the paths under /android, so the configuration and the agreement page must
    // still be served.
    server("web down /android");
    EXPECT_EQ(config()["Update"]["isMaintain"].asString(), "1");
    EXPECT_EQ(fetch("/android/VersionFile.txt"), "503");
    EXPECT_THAT(fetch("/member/agreement.php"), HasSubstr("Terms"));
    // The database lies in the test's folder, and a path that climbs upward must not reach it.
    EXPECT_EQ(fetch("/../accounts.db"), "404");
}
