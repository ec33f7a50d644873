/*
 * Drives the client's session code from the first login state to a running game while the test
 * itself plays the login, game and chat servers over loopback sockets. A test sends hand-written
 * frames, lets the client process them, and then checks the frames that come back, the presenter's
 * recorded events and the state of the game logic. Time and network move separately: passSeconds
 * advances the state clock and runs the periodic checks, while the pumping helpers process
 * messages. Tests that start with beginLogIn have a game server entered but not yet accepted, and
 * those that start with logIn have finished the game side; both leave the chat connection waiting
 * at the login server.
 */
#include "data/hero/Hero.h"
#include "engine/scene/Scheduler.h"
#include "session/requests/HeroRequests.h"
#include "tests/session/SessionFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum E_GameState;

// How the servers' bytes reach the client: one byte per processing pass, or all frames of a write
// in one piece.
enum class Writing { ByteByByte, AllAtOnce };

class WholeLogin : public SessionFixture, public testing::WithParamInterface<Writing> {
protected:
    // Joins the frames into one stream first, so AllAtOnce puts several frames into one send, and
    // ByteByByte makes the client meet each incomplete length and header. AllAtOnce returns
    // without processing anything, so the caller has to pump afterwards.
    void write(Peer& peer, const std::vector<ByteList>& frames)
    {
        ByteList stream;
        for (const ByteList& frame : frames)
            stream.insert(stream.end(), frame.begin(), frame.end());
        if (GetParam() == Writing::AllAtOnce)
            return peer.send(stream);
        for (const u8& byte : stream) {
            peer.send(FrameBytes(&byte, 1));
            net().NetMessageProcess();
        }
    }

    // Expected 503 frame. The key field runs from offset 13 to 140: three bytes of "key", a
    // terminating zero and 124 characters '0' make 128. The byte at 151 tells the connections
    // apart, 00 for the game and 01 for the chat.
    static ByteList validation(const char* connection)
    {
        return rawFrame(503, 157,
                        {{5, "0201"},
                         {13, hexOf("key") + "00" + hexOf(std::string(124, '0'))},
                         {141, "01000000 0100 0200 0300"},
                         {151, connection}});
    }
};

// Walks the whole path once: platform login, server configuration, both login connections,
// hand-over to the game and chat servers, the player's data, and the menu.
TEST_P(WholeLogin, LeadsFromThePlatformToTheFirstScreenWithTheModelFilled)
{
    tables.add<TABLES::Hero>(12);
    tables.item(701, TABLES::ItemKind{1});
    presenter.language = 15;
    auth().initAuthPlatform();
    // The exchange puts the listener's port into the JSON and leaves 0 in the global, so the
    // client can reach the login server only if it takes the port from this configuration.
    auth().writeFile(fmt::format(R"({{"LoginServer": [{{"IP": "127.0.0.1", "Port": "{0}"}},
                                                      {{"IP": "localhost", "Port": "{0}"}}]}})",
                                 std::exchange(g_nLoginSrvPort, 0)));
    // With the clock held at a fixed value, the game time checked at the end is exact.
    engine::clock::set(2'000'000);
    logic().SetGameStage(GameConst::GameStage::Update, 0, false);
    presenter.takeEvents();

    logic().SetGameState(PlatformLogin);
    passSeconds(1);
    ASSERT_EQ(logic().GetState(), FetchServerConfig);
    // The presenter only stores a scheduled task, so the test runs it by hand instead of waiting
    // for its delay.
    presenter.scheduled();

    // The client opens both connections to the same listener, and the order of the accepts tells
    // them apart: the game connection calls first. The validations below confirm it.
    Peer gameLogin = loginServer.accept();
    Peer chatLogin = loginServer.accept();
    EXPECT_EQ(nextFrame(gameLogin), validation("00"));
    EXPECT_EQ(nextFrame(chatLogin), validation("01"));
    write(gameLogin, {handOver(0)});
    write(chatLogin, {handOver(1)});

    game = awaitCaller(gameServer);
    chat = awaitCaller(chatServer);
    // The 25 bytes of the ticket are those that handOver wrote at offset 85. Both servers must get
    // them back at offset 13, in the same frame.
    const ByteList entry = rawFrame(504, 168, {{5, "0201"}, {13, hexOf("a ticket of 25 bytes.....")}, {166, "02"}});
    EXPECT_EQ(nextFrame(game), entry);
    EXPECT_EQ(nextFrame(chat), entry);
    // In a 506 the byte at 5 is the answer, here 0 for accepted, and the byte at 6 names the
    // server, 1 for the game and 2 for the chat.
    write(chat, {rawFrame(506, 11, {{6, "02"}})});
    // No chat user id and no game id yet, so the channel is 10.
    EXPECT_EQ(nextFrame(chat), rawFrame(1008, 13, {{5, "01"}, {9, "0a"}}));
    write(game, {rawFrame(506, 11, {{6, "01"}})});
    EXPECT_EQ(nextFrame(game), rawFrame(1005, 9, {{5, "01"}}));

    // Numbers are little-endian: "dc05" is 1500, "3930" is 12345 and "bd02" is 701. Each value
    // differs from the others, so the checks below show which field it came from. The closing 525
    // lets the state reach Synchronised.
    write(game, {rawFrame(524, 17, {{5, "64"}, {9, "dc05"}}),
                 rawFrame(508, 366, {{5, "01"}, {26, "3930"}, {34, hexOf("Wren")}}), rawFrame(1301, 205, {{5, "02"}}),
                 rawFrame(1302, 270, {{5, "0900"}, {269, "01"}}), rawFrame(1303, 405, {{9, "2a"}}),
                 rawFrame(1401, 853, {{118, "0c"}, {126, "0500"}}), rawFrame(1601, 805, {{5, "bd02 0300"}}),
                 rawFrame(2204, 5), rawFrame(525, 6)});
    pumpUntil(Synchronised);

    // The chat user 77 is the "4d" of the hand-over.
    EXPECT_THAT(presenter.events, ElementsAre("toast Connecting...", "chat user 77", "menu"));
    // 1500 and 100 are the two numbers of the 524 frame, at offsets 9 and 5.
    EXPECT_EQ(GetLocalGameTimeT(), 1500 - 100);
    EXPECT_TRUE(GameObjs::GetPlayerInfoMgr().isNewPlayer());
    EXPECT_EQ(player().GetGID(), 12345);
    // Flags count from 1, starting at the lowest bit of the first byte, so "02", which is bit 1,
    // sets flag 2.
    EXPECT_TRUE(player().GetGameFlag(2));
    // The last byte of the 1302 frame chose the second half of the counters. Its first entry is
    // therefore counter 129, and counter 1 in the first half stays 0.
    EXPECT_EQ(player().GetGameCounter(129), 9);
    EXPECT_EQ(player().GetGameCounter(1), 0);
    // Timers take four bytes each from offset 5, so the value at offset 9 belongs to timer 2.
    EXPECT_EQ(player().GetGameTimer(2), 42u);
    EXPECT_EQ(player().GetItemCount(701), 3);
    ASSERT_EQ(GameObjs::GetPlayerInfoMgr().GetAllHeroSize(), 1);
    EXPECT_EQ(GameObjs::GetPlayerInfoMgr().GetHero(12)->GetLv(), 5);
}

// Both ways of writing must end in the same events and the same model, because the way a stream is
// cut up carries no meaning.
INSTANTIATE_TEST_SUITE_P(Server, WholeLogin, testing::Values(Writing::ByteByByte, Writing::AllAtOnce));

using Login = SessionFixture;

// The host reports each login as finished and failed. Five seconds leave time for more than three
// tries, so a count of 3 shows that the alert stops them until the player answers.
TEST_F(Login, ThreeFailedPlatformLoginsRaiseAnAlertThatOffersThreeMore)
{
    tables.word(40018, "Check the network.");
    host.succeeds = false;
    logic().SetGameState(PlatformLogin);
    passSeconds(5);
    EXPECT_EQ(host.logins, 3);
    EXPECT_THAT(presenter.events, ElementsAre("box Get Qev ID Failed \nCheck the network."));

    presenter.press(true);
    passSeconds(5);
    EXPECT_EQ(host.logins, 6);
}

// Of 300 characters 127 are sent, at offsets 13 to 139. The byte at 140 stays zero as the
// terminator, and the number at 141 is untouched.
TEST_F(Login, AnOverlongAccessKeyStaysInsideItsField)
{
    host.key = std::string(300, 'k');
    beginLogIn();
    EXPECT_EQ(lastValidation,
              rawFrame(503, 157, {{5, "0201"}, {13, hexOf(std::string(127, 'k'))}, {141, "01000000 0100 0200 0300"}}));
}

// The chat is first handed over for real, so that both connections have already left the login
// server when the repeats arrive on the game connection.
TEST_F(Login, ARepeatedHandOverIsIgnored)
{
    logIn();
    chat.send(handOver(1));
    chat = awaitCaller(chatServer);
    presenter.takeEvents();

    for (const int connection : {0, 1}) {
        game.send(handOver(connection));
        // The heartbeat behind sentCommands travels after the hand-over on the same connection, so
        // its echo proves that the hand-over has been handled before the callers are checked.
        EXPECT_THAT(sentCommands(), IsEmpty()) << connection;
    }
    EXPECT_FALSE(gameServer.hasCaller());
    EXPECT_FALSE(chatServer.hasCaller());
    EXPECT_THAT(presenter.events, IsEmpty()); // and the chat keeps its user id
}

// Answer 0b for server 01 carries the value 42 (2a000000). The client drops the game connection,
// calls the login server in the third second, and returns the value there.
TEST_F(Login, AServerThatAsksForAnotherLogInGetsItsValueBack)
{
    beginLogIn();
    game.send(rawFrame(506, 11, {{5, "0b 01 2a000000"}}));
    pumpUntil([] { return !net().GetNetClient(Connection::Game); });
    passSeconds(2);
    EXPECT_FALSE(loginServer.hasCaller());
    passSeconds(1);

    // The last byte of the 168-byte entry frame is 1 after such a repeated log-in.
    EXPECT_EQ(passLoginServer().at(167), 1);
    // The validation's last six bytes are the connection 00, a 01, and the value 42 in four bytes.
    EXPECT_EQ(ByteList(lastValidation.begin() + 151, lastValidation.end()), hex("00 01 2a000000"));
}

// Two seconds pass before the second request and one after it. A countdown that started afresh
// would need two more, and the login server would not be called in time.
TEST_F(Login, AReconnectAskedForAgainKeepsItsFirstCountdownAndTakesTheNewValue)
{
    logIn();
    game.close();
    pumpUntil([] { return !net().GetNetClient(Connection::Game); });

    logic().SetReconnectGameServer(false, 0);
    passSeconds(2);
    logic().SetReconnectGameServer(true, 42);
    EXPECT_FALSE(loginServer.hasCaller());
    passSeconds(1);
    passLoginServer();
    EXPECT_EQ(ByteList(lastValidation.begin() + 152, lastValidation.end()), hex("01 2a000000"));
}

// Sends three refusals to one client in turn. Each must raise exactly one box.
TEST_F(Login, RefusalsAreShownOnce)
{
    tables.word(40019, "Barred.");
    beginLogIn();
    // Clears old events, sends the answer and pumps until something is shown. A body that shows
    // nothing would therefore run into the time limit rather than return an empty list.
    const auto answer = [&](const char* body) {
        presenter.takeEvents();
        game.send(rawFrame(506, 11, {{5, body}}));
        pumpUntil([&] { return !presenter.events.empty(); });
        return presenter.takeEvents();
    };

    // The box lists the server first, then the answer, then the value: body 07 01 09000000 reads
    // 1, 7, 9.
    EXPECT_THAT(answer("07 01 09000000"), ElementsAre("box ErrorCode: 1, 7, 9"));
    // Here the server byte is 02, the chat, and the box appears all the same. Confirming it resets
    // the platform's session.
    EXPECT_THAT(answer("0e 02"), ElementsAre("box The session is expired, please restart game"));
    presenter.press(true);
    EXPECT_EQ(host.sessionResets, 1);

    // A bar from the game server gives up the connection, and confirming the box ends the
    // application.
    EXPECT_THAT(answer("06 01"), ElementsAre("box Barred."));
    EXPECT_EQ(logic().GetState(), ConnectionGivenUp);
    presenter.press(true);
    EXPECT_THAT(presenter.events, ElementsAre("end"));
}

// The counterpart of the refusals above: these bodies must cause no command, no event, no change
// of state and no new call.
TEST_F(Login, AnAnswerMeantForNoServerOrForTheChatAloneLeavesTheGameLogInWhereItIs)
{
    beginLogIn();
    const E_GameState before = logic().GetState();
    // An acceptance of an unknown server, a bar or a new log-in asked of the chat, a wait.
    for (const char* body : {"00 03", "06 02", "0b 02 05000000", "64 01", "64 02", "07 03 09000000"}) {
        presenter.takeEvents();
        game.send(rawFrame(506, 11, {{5, body}}));
        EXPECT_THAT(sentCommands(), IsEmpty()) << body;
        EXPECT_THAT(presenter.events, IsEmpty()) << body;
        EXPECT_EQ(logic().GetState(), before) << body;
        // beginLogIn has already accepted the chat's waiting call, so a caller here could only be
        // a new one.
        EXPECT_FALSE(loginServer.hasCaller()) << body << ": the chat was called again";
    }

    // A check of the configuration is asked whichever server asks it.
    game.send(rawFrame(506, 11, {{5, "6e 02"}}));
    // The commands themselves do not matter here. The call makes sure that the client has handled
    // the 506 before its state is read.
    sentCommands();
    EXPECT_EQ(logic().GetState(), FetchServerConfig);
}

// A 525 with 01 at offset 5 does not complete the player's data, unlike the one with 0 that
// acceptPlayer sends, so the client goes on waiting.
TEST_F(Login, ASilentServerIsAskedForThePlayerAgainAfterTenSeconds)
{
    beginLogIn();
    game.send(rawFrame(506, 11, {{6, "01"}}));
    game.send(rawFrame(525, 6, {{5, "01"}}));
    EXPECT_THAT(sentCommands(), ElementsAre(1005));
    passSeconds(9);
    EXPECT_THAT(sentCommands(), IsEmpty());
    // The wait runs out at the tenth second. By the eleventh the client has asked twice.
    passSeconds(2);
    EXPECT_THAT(sentCommands(), ElementsAre(1005, 1005));
}

// Closing the login server's end makes the client call again without any passing of seconds. After
// the third new call is closed as well, the chat is left alone and the game stays Ready.
TEST_F(Login, TheChatIsTriedThreeTimesInARow)
{
    logIn();
    for (int i = 0; i < 3; ++i) {
        chat.close();
        chat = awaitCaller(loginServer);
        EXPECT_EQ(nextFrame(chat).at(151), 1);
    }
    chat.close();
    pumpUntil([] { return !net().GetNetClient(Connection::Chat); });
    EXPECT_FALSE(loginServer.hasCaller());
    EXPECT_EQ(logic().GetState(), Ready);
}

// The time scale is the fight's pace; the chat server's idea of a quiet connection is not.
TEST_F(Login, TheChatIsKeptAliveEveryTwentyFiveSecondsOfTheClockAtAnyPaceOfAFight)
{
    logIn();
    // logIn leaves the chat at the login server, so the hand-over and the acceptance are played
    // here. Command 1008 shows that the chat is entered.
    chat.send(handOver(1));
    Peer chatServerSide = awaitCaller(chatServer);
    nextFrame(chatServerSide);
    chatServerSide.send(rawFrame(506, 11, {{6, "02"}}));
    ASSERT_EQ(nextCommand(chatServerSide), 1008);

    constexpr int kFramesPerSecond = 45;
    // Steps the scheduler and the network through the given seconds and counts the 1003 commands
    // that reach the chat server. Successive calls continue the same timeline.
    const auto keepAlivesWithin = [&](int seconds) {
        int count = 0;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            engine::scheduler().advance(1.0f / kFramesPerSecond);
            net().NetMessageProcess();
            while (const std::optional<ByteList> sent = chatServerSide.takeFrame())
                count += readRecord<MsgHead>(*sent).command == 1003 ? 1 : 0;
        }
        return count;
    };
    engine::scheduler().setTimeScale(2);
    // At double scale a scaled countdown would fire after 12.5 seconds. None may come within 24,
    // and one must have come by 26.
    EXPECT_EQ(keepAlivesWithin(24), 0);
    EXPECT_EQ(keepAlivesWithin(2), 1);
    engine::scheduler().setTimeScale(0.2f); // a finger holds the member wheel
    // The next one is due at 50 seconds: 26 + 23 = 49 is too early, and 51 is past it. A countdown
    // slowed to 0.2 would need 125 seconds instead.
    EXPECT_EQ(keepAlivesWithin(23), 0);
    EXPECT_EQ(keepAlivesWithin(2), 1);
    // The fixture's teardown makes no call that sets the scale, so the test puts it back itself.
    engine::scheduler().setTimeScale(1);
}

TEST_F(Login, AServerThatStaysAwayIsGivenUpUntilThePlayerAsks)
{
    tables.word(40018, "Check the network.");
    logIn();
    // The request is read by the server but never answered. That makes it the one to be sent again
    // after the reconnect, as command 1430.
    SEND_COMMAND(RequestHeroStarUp, 12);
    nextFrame(game);
    // The listener has to refuse before the connection closes, or the first new call could still
    // get through.
    loginServer.refuse();
    game.close();
    pumpUntil(Connecting);
    passSeconds(30);
    EXPECT_EQ(logic().GetState(), ConnectionGivenUp);
    EXPECT_FALSE(presenter.overlay);
    EXPECT_THAT(presenter.events,
                ElementsAre("toast Connecting...", "toast Try Connecting...", "toast Try Connecting...",
                            "toast Try Connecting...", "box Check the network."));

    loginServer.open();
    // Confirming the box starts a new countdown of connecting, which succeeds now that the
    // listener is open.
    presenter.press(true);
    passSeconds(3);
    passLoginServer();
    acceptPlayer();
    EXPECT_THAT(sentCommands(), ElementsAre(1430));
}

// Pages of a bag count only once the last one has arrived. The first page is therefore sent twice,
// with a lost connection between, and item 701 must end at 3 and not at 6.
TEST_F(Login, ABagCutOffByALostConnectionDoesNotCountTwice)
{
    tables.item(701, TABLES::ItemKind{1});
    tables.item(702, TABLES::ItemKind{1});
    // The last argument is the frame's flag byte: 0 says that more pages follow, and the default 1
    // marks the last.
    const ByteList firstPage = rawFrame(1601, 805, {{5, "bd02 0300"}}, 0);
    logIn();
    game.send(firstPage);
    SEND_COMMAND(RequestHeroStarUp, 12);
    sentCommands();
    EXPECT_EQ(player().GetItemCount(701), 0);

    game.close();
    pumpUntil(Connecting);
    passSeconds(3);
    passLoginServer();
    acceptPlayer();
    game.send(firstPage);
    game.send(rawFrame(1601, 805, {{5, "be02 0100"}}));
    sentCommands();
    EXPECT_EQ(player().GetItemCount(701), 3);
    EXPECT_EQ(player().GetItemCount(702), 1);
}

// A failed switch returns to Ready without a restart. Only the successful one stores the new id
// and restarts.
TEST_F(Login, ASwitchedAccountIsStoredAndRestartsTheGame)
{
    logic().SetGameState(AccountSwitching);
    host.succeeds = false;
    passSeconds(1);
    EXPECT_EQ(logic().GetState(), Ready);
    EXPECT_EQ(host.restarts, 0);

    logic().SetGameState(AccountSwitching);
    host.succeeds = true;
    host.id = "990";
    passSeconds(1);
    EXPECT_EQ(host.restarts, 1);
    EXPECT_THAT(*engine::files::readText(auth().getAccountInfoDir() + "account.json"), testing::HasSubstr("\"990\""));
}

using Stages = SessionFixture;

// Each list gives the exact order of the presenter's calls, so moving a step in the stage change
// fails here. The stages run in sequence, because what was kept by one affects the next.
TEST_F(Stages, HandOverTheViewsSetTheMoodAndThenChangeTheScene)
{
    using enum GameConst::GameStage;
    logic().EnterGame();
    EXPECT_THAT(presenter.takeEvents(),
                ElementsAre("time scale", "tasks", "drop views", "new root", "music bg001", "scene 1 first"));
    // The Logo stage changes no scene and must leave the presenter alone.
    logic().SetGameStage(Logo, 0, false);
    EXPECT_THAT(presenter.takeEvents(), IsEmpty());
    // With true as the last argument the views are taken over, so "take views 9" stands where the
    // other stages have "new root".
    logic().SetGameStage(HomeTown, 2, true);
    EXPECT_THAT(presenter.takeEvents(), ElementsAre("time scale", "tasks", "drop views", "take views 9", "status 3 2",
                                                    "music bg001", "scene 9"));
    // The views taken over for HomeTown are destroyed on this change. The next list is exact and
    // shows that it does not happen again.
    logic().SetGameStage(CampaignBattle, 0, false);
    EXPECT_THAT(presenter.takeEvents(), Contains("destroy kept views"));
    logic().SetGameStage(RaidBattle, 0, false);
    EXPECT_THAT(presenter.takeEvents(),
                ElementsAre("time scale", "tasks", "drop views", "new root", "status 7 0", "music bg011", "scene 13"));
    // Half of the full volume, which the settings screen shows as 50 %.
    logic().SetGameStage(DeveloperLogin, 0, false);
    EXPECT_THAT(presenter.takeEvents(),
                ElementsAre("time scale", "tasks", "drop views", "new root", "volumes 0.5", "scene 3"));
}

using States = SessionFixture;

// Each step starts from the state that the one before it left, so the rows cannot be reordered. A
// refused step leaves the state as it was.
TEST_F(States, AWaitingStateIsLeftOnlyForItsAnswerOrAReconnect)
{
    int replyWaits = 0;
    logic().SetStateCallback(WaitReply, [&] { ++replyWaits; });
    const std::pair<E_GameState, bool> steps[] = {
        {Ready, true},
        {GameServerEntered, true},
        {Ready, false},
        {WaitPriorityReply, true},
        {GameServerEntered, false},
        {Synchronised, true}, // with nothing pending, on to Ready
        {WaitReply, true},
        {WaitReply, false},
        {WaitPriorityReply, false},
        {ReplyReceived, true}, // with nothing pending, on to Ready
        {WaitReply, true},
        {ConnectionGivenUp, false},
    };
    for (const auto& [state, accepted] : steps)
        EXPECT_EQ(logic().SetGameState(state), accepted) << int(state) << " after " << int(logic().GetState());
    EXPECT_EQ(logic().GetState(), WaitReply);
    // WaitReply is requested three times but accepted twice, and the callback runs only for the
    // accepted changes.
    EXPECT_EQ(replyWaits, 2);
}

// Nine seconds, a refused repeat and one more second make the ten after which the state moves on.
// If the refusal restarted the clock, only one second would have passed.
TEST_F(States, ARefusedChangeLeavesTheClockRunning)
{
    logic().SetGameState(GameServerEntered);
    passSeconds(9);
    EXPECT_FALSE(logic().SetGameState(GameServerEntered));
    EXPECT_EQ(logic().GetState(), GameServerEntered);
    passSeconds(1);
    EXPECT_NE(logic().GetState(), GameServerEntered); // asked for the player, so no longer merely entered
}

// Answering a notice page does not clear the recorded alert, unlike confirming a message box,
// which sets it back to None.
TEST_F(States, TheNoticePagesStayRecordedBehindTheBrowser)
{
    host.addresses.fanPageURL = "https://fans.example/";
    logic().ShowAlert(E_AlertType::Maintenance, true);
    EXPECT_THAT(presenter.takeEvents(), ElementsAre("notice 1"));
    presenter.press(false);
    EXPECT_THAT(host.opened, ElementsAre("https://fans.example/"));
    EXPECT_EQ(logic().alert(), E_AlertType::Maintenance);

    logic().ShowAlert(E_AlertType::UpdateRequired, true);
    presenter.press(true);
    presenter.press(false);
    EXPECT_EQ(logic().alert(), E_AlertType::UpdateRequired);
    EXPECT_THAT(presenter.takeEvents(), ElementsAre("notice 3"));
}

// The alerts that read numbers read three; a refusal that carries fewer gives 0 for the rest, and none, no report.
TEST_F(States, AnAlertWithFewerNumbersThanItReadsTakesZeroForTheRest)
{
    // One number is given and three are read, so the text shows 7, 0, 0.
    logic().ShowAlert(E_AlertType::LoginRefused, std::vector<int>{7}, nullptr);
    EXPECT_THAT(presenter.takeEvents(), ElementsAre("box ErrorCode: 7, 0, 0"));
    presenter.press(true);
    EXPECT_EQ(logic().alert(), E_AlertType::None);

    // An empty list raises no box, yet the alert is still recorded.
    logic().ShowAlert(E_AlertType::LoginAgain, std::vector<int>{}, nullptr);
    EXPECT_THAT(presenter.takeEvents(), IsEmpty());
    EXPECT_EQ(logic().alert(), E_AlertType::LoginAgain);
}

} // namespace
