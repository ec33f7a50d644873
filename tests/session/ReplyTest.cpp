/*
 * Checks how server frames change the player's model, and which commands the handler tables cover.
 * Most tests start logged in and send a frame on the game connection, then wait for a heartbeat's
 * echo, after which the model can be read. One test calls the handlers directly to reach each
 * table entry with malformed frames.
 */
#include "engine/base/Value.h"
#include "tests/session/SessionFixture.h"

namespace {

class Replies : public SessionFixture {
protected:
    Replies() { logIn(); }

    // The echo that sentCommands waits for comes after the frame has been handled. Commands sent
    // by the client meanwhile are discarded.
    void receive(const ByteList& frame)
    {
        game.send(frame);
        sentCommands();
    }
};

using Model = SessionFixture;

// The model is a single object for 0 and for 5, and it asks the presenter for the registry once,
// when it is created.
TEST_F(Model, IsOneWhateverTheArgumentAndBringsTheUiRegistryThatHearsEachChangeByItsKind)
{
    // Deleting the model forces a new one at the next access, and the count is cleared so that
    // earlier creations do not show.
    GameObjs::DelPlayerInfoMgr();
    presenter.registryRequests = 0;
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr(0);
    EXPECT_EQ(&GameObjs::GetPlayerInfoMgr(5), &model);
    EXPECT_EQ(presenter.registryRequests, 1);

    model.IncPlayerDataVer();
    model.IncHeroDataVer();
    model.IncBagDataVer();
    model.IncCounterFlagDataVer();
    EXPECT_THAT(presenter.redPoints, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(Replies, TheTablesNameEveryCommandThatTheServersSend)
{
    const auto commands = [](MsgHandlerTable table) {
        Commands list;
        for (const MsgHandlerEntry& entry : table)
            list.push_back(entry.command);
        return list;
    };
    // Compared as a whole without regard to order, so a missing, extra or doubled command fails.
    EXPECT_THAT(
        commands(GameMsgHandlerTable),
        testing::UnorderedElementsAreArray(
            {11,   505,  506,  508,  524,  525,  1011, 1296, 1297, 1300, 1301, 1302, 1303, 1305, 1311, 1321, 1331,
             1333, 1335, 1337, 1341, 1401, 1411, 1421, 1431, 1441, 1451, 1461, 1471, 1473, 1481, 1483, 1485, 1487,
             1501, 1503, 1601, 1701, 1703, 1754, 1757, 1758, 1759, 1801, 1811, 1821, 1851, 1853, 1857, 1941, 1943,
             1945, 1946, 1952, 1955, 1957, 2003, 2005, 2007, 2013, 2014, 2016, 2151, 2153, 2155, 2200, 2201, 2202,
             2203, 2205, 2206, 2207, 2231, 2233, 2236, 2238, 2240, 2312, 2351, 2352, 2356, 2359, 2362, 2364, 2368,
             2369, 2372, 2373, 2375, 2377, 2381, 2384, 2402, 2414, 2415, 2431, 2451, 2501, 2503, 2505, 2507, 2509,
             2511, 2513, 2518, 2551, 2553, 2601, 2602, 2603, 2604, 2609, 2611, 2614, 2616, 2620, 2621, 2622, 2651,
             2653, 2655, 2701, 2703, 2705, 2707, 2709, 2711, 2713, 2715, 2717, 2719, 2731, 2733, 2742, 2743, 2748,
             2750, 2752, 2755, 2757, 2758, 2761, 2900, 2911, 2956, 2961, 2963, 2967, 2969}));
    // A table is searched from its start, and its entries keep this order.
    const Commands game = commands(GameMsgHandlerTable);
    EXPECT_THAT(Commands(game.begin(), game.begin() + 10),
                testing::ElementsAre(11, 506, 505, 508, 1011, 1601, 1401, 1296, 1501, 1701));
    EXPECT_THAT(commands(ChatMsgHandlerTable), testing::ElementsAre(11, 506, 505, 1004, 2304, 2302, 2307, 2735));
}

TEST_F(Replies, NoHandlerIsHurtByAnEmptyOrASenselessFrame)
{
    for (const MsgHandlerTable table : {GameMsgHandlerTable, ChatMsgHandlerTable}) {
        for (const MsgHandlerEntry& entry : table) {
            // First the bare header, then a frame of 1024 bytes with 0xff in its flag and in all
            // 1019 bytes after the header, which drives counts, ids and indices to extremes.
            entry.handler(rawFrame(entry.command, 5));
            entry.handler(rawFrame(entry.command, 1024, {{5, std::string(2 * 1019, 'f')}}, 0xFF));
        }
    }
}

// The byte at 269 selects the half: 0 stores 7 in counter 1, while 2 names no half, so its 9 must
// appear neither in counter 1 nor in counter 129.
TEST_F(Replies, AHalfOfTheCountersThatDoesNotExistIsIgnored)
{
    receive(rawFrame(1302, 270, {{5, "0700"}}));
    receive(rawFrame(1302, 270, {{5, "0900"}, {269, "02"}}));
    EXPECT_EQ(player().GetGameCounter(1), 7);
    EXPECT_EQ(player().GetGameCounter(129), 0);
}

TEST_F(Replies, TheFlagsOfAnExperiencedPlayerLogTheWheelModeUntilTheServerHasIt)
{
    // Sends empty flags, reads the course from byte 5 of the client's frame, and answers with 2761
    // before the next round.
    const auto loggedCourse = [&] {
        game.send(rawFrame(1301, 205));
        const int course = nextFrame(game).at(5);
        receive(rawFrame(2761, 11, {{5, "01"}}));
        return course;
    };
    player().SyncPlayerData({.playerId = 9, .level = 15});
    EXPECT_EQ(loggedCourse(), 71);
    // The file name carries the player id 9 set above. With isOneSeatOnly set to false the logged
    // course changes from 71 to 72.
    engine::writeDictionary(folder.path() + "AccountInfo/9_GamePlaySet.txt", {{"isOneSeatOnly", "false"}});
    EXPECT_EQ(loggedCourse(), 72);

    // Byte 104 holds the flags from 833 on, and 0x40 is its bit 6: 104 * 8 + 6 + 1 = 839.
    game.send(rawFrame(1301, 205, {{5 + 104, "40"}})); // flag 839
    EXPECT_THAT(sentCommands(), testing::IsEmpty());
}

TEST_F(Replies, AGameMasterGivesAndTakes)
{
    tables.item(701, TABLES::ItemKind{1});
    // The first number is the kind: 0 is followed by an item id and a count, 701 and 4, and 2 by
    // an amount of money.
    receive(rawFrame(2900, 17, {{5, "00000000 bd020000 04000000"}}));
    receive(rawFrame(2900, 17, {{5, "02000000 0a000000"}}));
    EXPECT_EQ(player().GetItemCount(701), 4);
    EXPECT_EQ(player().GetRealMoney(), 10u);
    // 9cffffff is -100 as a signed number. Taking it from 10 stops at 0 instead of wrapping round.
    receive(rawFrame(2900, 17, {{5, "02000000 9cffffff"}}));
    EXPECT_EQ(player().GetRealMoney(), 0u);
}

// With the guarantee at 10, the server's 8 goes to 9, and the next step reaches 10 and becomes 0.
TEST_F(Replies, TheCrystalDrawCountComesFromTheServerAndWrapsAtTheGuarantee)
{
    tables.commonValue(78, 10);
    receive(rawFrame(1305, 7, {{6, "08"}}));
    GameObjs::increaseCrystalLotteryCount();
    EXPECT_EQ(GameObjs::getCrystalLotteryCount(), 9);
    GameObjs::increaseCrystalLotteryCount();
    EXPECT_EQ(GameObjs::getCrystalLotteryCount(), 0);
}

} // namespace
