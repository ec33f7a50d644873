/*
 * Pins how the command queue of GameLogic behaves towards a game server that the test plays by
 * hand. Every test starts logged in, queues commands or sends frames, reads what the client sent
 * and moves the time on with passSeconds(). One command is in flight at a time, and the tests vary
 * what ends it, repeats it or lets another pass. Where a bare sentCommands() follows a send, it is
 * there to let the client take the reply in.
 */
#include "session/requests/BattleRequests.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/MailRequests.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"
#include "tests/session/SessionFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum E_GameState;

/// The replies here are refusals where they can be, so that only the queue is at work.
class CommandQueue : public SessionFixture {
protected:
    CommandQueue() { logIn(); }

    // The flag marks a final frame, and the result starts at byte 5, here 0x63 for a refusal.
    void refuse(int command, u8 flag = 1) { game.send(rawFrame(command, 9, {{5, "63"}}, flag)); }

    // Leads a session whose socket has closed back to the game server: the client has to notice
    // the drop first, let three seconds pass and then go through the login server again.
    void reconnect()
    {
        pumpUntil(Connecting);
        EXPECT_TRUE(presenter.overlay);
        passSeconds(3);
        passLoginServer();
        acceptPlayer();
    }
};

TEST_F(CommandQueue, SendsTheNextCommandOnlyAfterTheFinalFrame)
{
    SEND_COMMAND(RequestAddGem, 5);
    SEND_COMMAND(RequestTestSetVIP, 3);
    SEND_COMMAND(RequestAddGem, 6); // a second tap
    EXPECT_THAT(sentCommands(), ElementsAre(2004));
    EXPECT_TRUE(presenter.overlay);

    refuse(2007); // pending, but not in flight
    // Flag 0 announces more frames, so the command stays in flight although its own reply has
    // come.
    refuse(2005, 0);
    EXPECT_THAT(sentCommands(), IsEmpty());
    refuse(2005);
    EXPECT_THAT(sentCommands(), ElementsAre(2006));
    refuse(2007);
    // The second RequestAddGem was dropped while the first was pending, or 2004 would go out here.
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_EQ(logic().GetState(), Ready);
    EXPECT_FALSE(presenter.overlay);
}

TEST_F(CommandQueue, ResendsEveryTenSecondsUnderANewNumber)
{
    SEND_COMMAND(RequestAddGem, 5);
    // The frame reads: 13 bytes, command 0x07d4 = 2004, final, number 2, 5 gems. Logging in has
    // used up number 1.
    EXPECT_EQ(nextFrame(game), hex("0d00 d407 01 02000000 05000000"));
    for (const char* sequence : {"03", "04"}) {
        passSeconds(9);
        EXPECT_THAT(sentCommands(), IsEmpty());
        passSeconds(1);
        EXPECT_EQ(nextFrame(game), rawFrame(2004, 13, {{5, sequence}, {9, "05"}}));
    }
}

TEST_F(CommandQueue, ACommandPendingAtADropIsCompletedOnceAfterTheReconnect)
{
    SEND_COMMAND(RequestAddGem, 5);
    nextFrame(game);
    game.close();
    reconnect();
    EXPECT_THAT(sentCommands(), ElementsAre(2004));

    game.send(rawFrame(2005, 13, {{9, "05"}}));
    pumpUntil(Ready);
    // Thirty seconds span three resend periods, so a command still pending would show itself.
    passSeconds(30);
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_EQ(player().GetRealMoney(), 5u);
    EXPECT_FALSE(presenter.overlay);
}

TEST_F(CommandQueue, AnIdleSessionReconnectsForItsNextCommand)
{
    game.close();
    // The close is noticed only while the client is pumped; without this wait the state could be
    // checked before the drop was seen.
    pumpUntil([] { return !net().GetNetClient(Connection::Game); });
    EXPECT_EQ(logic().GetState(), Ready);
    SEND_COMMAND(RequestAddGem, 5);
    reconnect();
    EXPECT_THAT(sentCommands(), ElementsAre(2004));
}

TEST_F(CommandQueue, ABattleResultIsRepeatedOnlyWhenTheServerAsks)
{
    SEND_COMMAND(RequestBattleEnd, eCALL_RESULT::Lost, 0, eBONUS_GAME::None, 0, eBONUS_GAME::None, 0, {});
    nextFrame(game);
    game.close();
    reconnect();
    // In place of the result goes command 0x06a6 = 1702, whose content 0x06a4 = 1700 names the
    // command it asks about.
    EXPECT_EQ(nextFrame(game), hex("0700 a606 01 a406"));

    // With 0 at byte 5 the client goes on waiting for its 1701; only a 1 there makes it send the
    // result again.
    game.send(rawFrame(1703, 9));
    EXPECT_THAT(sentCommands(), IsEmpty());
    game.send(rawFrame(1703, 9, {{5, "01"}}));
    EXPECT_THAT(sentCommands(), ElementsAre(1700));
}

TEST_F(CommandQueue, ABattleResultThatHadArrivedIsStillAwaitedAfterTheReconnect)
{
    SEND_COMMAND(RequestBattleEnd, eCALL_RESULT::Lost, 0, eBONUS_GAME::None, 0, eBONUS_GAME::None, 0, {});
    nextFrame(game);
    game.close();
    reconnect();
    passSeconds(10);
    // One question goes out on the reconnect and the other when ten seconds bring no answer.
    EXPECT_THAT(sentCommands(), ElementsAre(1702, 1702));

    game.send(rawFrame(1703, 9));
    game.send(rawFrame(1701, 5));
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_EQ(logic().GetState(), Ready);
    EXPECT_FALSE(presenter.overlay);
}

TEST_F(CommandQueue, BatchedCommandsGoOneAtATimeWithoutTheOverlay)
{
    // Unlike a second tap of SEND_COMMAND, batched commands of the same name are all kept.
    for (const int course : {1, 2, 3})
        BATCH_COMMAND(RequestLogCourse, course);
    for (const char* course : {"01", "02", "03"}) {
        EXPECT_EQ(nextFrame(game), rawFrame(2760, 7, {{5, course}}));
        EXPECT_THAT(sentCommands(), IsEmpty());
        EXPECT_FALSE(presenter.overlay);
        refuse(2761);
    }
    pumpUntil(Ready);
    SEND_COMMAND(RequestAddGem, 5);
    EXPECT_TRUE(presenter.overlay);
}

TEST_F(CommandQueue, HeldRequestsLeaveWithTheNextCommandOrAFlushAndAreDroppedByAReply)
{
    // With false as the third argument the request is set aside, and no reply is awaited for it.
    const auto hold = [] { logic().SendCommand("RequestTestAddBot", RequestTestAddBot, false, false); };
    hold();
    EXPECT_THAT(sentCommands(), IsEmpty());
    logic().FlushNBCommand();
    EXPECT_THAT(sentCommands(), ElementsAre(2010));
    EXPECT_EQ(logic().GetState(), Ready);

    hold();
    SEND_COMMAND(RequestAddGem, 5);
    EXPECT_THAT(sentCommands(), ElementsAre(2010, 2004));
    hold();
    logic().FlushNBCommand();
    EXPECT_THAT(sentCommands(), ElementsAre(2010)); // and not the request in flight again

    hold();
    // The final reply to 2004 also clears what is held, so the flush below finds nothing.
    refuse(2005);
    pumpUntil(Ready);
    logic().FlushNBCommand();
    EXPECT_THAT(sentCommands(), IsEmpty());
}

TEST_F(CommandQueue, APriorityCommandWaitsAtTheFrontWhileAnotherIsInFlight)
{
    SEND_COMMAND(RequestAddGem, 5);
    logic().SendCommand("RequestPlayerInfo", RequestPlayerInfo, true, true);
    EXPECT_EQ(logic().GetState(), WaitReply);
    EXPECT_THAT(sentCommands(), ElementsAre(2004));
    // The resend takes whatever stands at the front, now RequestPlayerInfo, and not the command
    // that was sent before.
    passSeconds(10);
    EXPECT_THAT(sentCommands(), ElementsAre(1005));
}

TEST_F(CommandQueue, ASweepThatCannotBeSentDoesNotBlockTheQueue)
{
    // A request that sends nothing has to leave the queue at once; otherwise the overlay would
    // stay up and the commands behind would wait for a reply that cannot come.
    SEND_COMMAND(RequestBattlePlayCount, LevelType::TimeHole, 1, 1, 10);
    EXPECT_EQ(logic().GetState(), Ready);
    EXPECT_FALSE(presenter.overlay);

    SEND_COMMAND(RequestAddGem, 5);
    SEND_COMMAND(RequestBattlePlayCount, LevelType::Normal, 99, 1, 10);
    SEND_COMMAND(RequestTestSetVIP, 3);
    refuse(2005);
    EXPECT_THAT(sentCommands(), ElementsAre(2004, 2006));
}

TEST_F(CommandQueue, ARefusedFlagEndsItsCommandAndStaysClear)
{
    BATCH_COMMAND(RequestSetSpecFlag, 700, true);
    BATCH_COMMAND(RequestLogCourse, 5);
    EXPECT_THAT(sentCommands(), ElementsAre(1336));
    game.send(rawFrame(1337, 12, {{5, "01000000 bc02 01"}}));
    // Kept waiting, the flag would be asked for again every ten seconds behind the wait overlay, each time refused,
    // and nothing queued behind it would ever go out.
    EXPECT_THAT(sentCommands(), ElementsAre(2760));
    EXPECT_FALSE(player().GetGameFlag(700));
    game.send(rawFrame(2761, 11, {{5, "00000000 0500"}}));
    pumpUntil(Ready);
    passSeconds(20);
    EXPECT_THAT(sentCommands(), IsEmpty());
    EXPECT_EQ(logic().pendingCommandCount(), 0u);
    EXPECT_FALSE(presenter.overlay);
}

TEST_F(CommandQueue, AnAcceptedFlagOutsideTheGuideEndsNoCommand)
{
    SEND_COMMAND(RequestSetSpecFlag, 800, true);
    EXPECT_THAT(sentCommands(), ElementsAre(1336));
    // Result 0, flag 0x0320 = 800, value 1: the flag is set, yet the command stays pending.
    game.send(rawFrame(1337, 12, {{5, "00000000 2003 01"}}));
    sentCommands();
    EXPECT_TRUE(player().GetGameFlag(800));
    EXPECT_EQ(logic().pendingCommandCount(), 1u);
}

TEST_F(CommandQueue, AnAcceptedFlagEndsItsCommandOnlyWhenItIsAStepOfTheGuide)
{
    struct Case {
        u16 flag;
        const char* reply;
        std::size_t leftWaiting;
    };
    // 800 has to be the last case, since its command stays in the queue and would hold up the one
    // after it.
    const Case cases[] = {
        {700, "00000000 bc02 01", 0}, // the last of the guide's flags is 720
        {800, "00000000 2003 01", 1},
    };
    for (const auto& [flag, reply, leftWaiting] : cases) {
        BATCH_COMMAND(RequestSetSpecFlag, flag, true);
        ASSERT_THAT(sentCommands(), ElementsAre(1336)) << flag;
        game.send(rawFrame(1337, 12, {{5, reply}}));
        EXPECT_THAT(sentCommands(), IsEmpty()) << flag;
        EXPECT_TRUE(player().GetGameFlag(flag)) << flag;
        EXPECT_EQ(logic().pendingCommandCount(), leftWaiting) << flag;
    }
}

TEST_F(CommandQueue, ANewMailsNoticeAsksForTheListAndWaitsForIt)
{
    // The client queues this 1753 by itself under the name RespMailInfo, and a 1754 ends it just
    // as it ends RequestMailInfo.
    game.send(rawFrame(1757, 21, {{5, "00000000"}}));
    EXPECT_THAT(sentCommands(), ElementsAre(1753));
    EXPECT_EQ(logic().firstPendingName(), "RespMailInfo");
    EXPECT_TRUE(presenter.overlay);
    game.send(rawFrame(1754, 901));
    pumpUntil(Ready);
    EXPECT_EQ(logic().pendingCommandCount(), 0u);
}

TEST_F(CommandQueue, SomeRepliesEndACommandOfAnotherName)
{
    struct Case {
        const char* name;
        ByteList reply;
        std::size_t leftWaiting = 0;
    };
    // Commands are ended by name, so a request that does nothing will do. Reply 1943 serves both
    // shop commands and byte 9 chooses: 3 ends RequestShopMoneyRefresh, 6 ends RequestShopRefresh.
    // The friend row comes last because of the commands it leaves behind.
    const Case cases[] = {
        {"RequsetGetTodayMostPower", rawFrame(2431, 5)},
        {"RequestMailInfo", rawFrame(1754, 5)},
        {"RequestMailInfo", rawFrame(1759, 5)},
        {"RequestRecvMailItem", rawFrame(1757, 21, {{5, "01"}, {9, "04"}})},
        {"RequestShopMoneyRefresh", rawFrame(1943, 50, {{9, "03"}})},
        {"RequestShopRefresh", rawFrame(1943, 50, {{9, "06"}})},
        {"RequestGuildRank", rawFrame(2748, 5)},
        {"RequestFarWarData", rawFrame(2603, 5)},
        {"RequestFarWarEnemyHero", rawFrame(2603, 5)},
        // The friend screen's controller, made by this reply, at once asks for friends, battles and invitations.
        {"RequestGetFriendBattleData", rawFrame(2415, 5), 3},
    };
    for (const auto& [name, reply, leftWaiting] : cases) {
        logic().SendCommand(
            name, [] {}, true, false);
        game.send(reply);
        sentCommands();
        ASSERT_EQ(logic().pendingCommandCount(), leftWaiting) << name;
    }
}

} // namespace
