/*
 * Runs the client's networking over real sockets against listeners in the same process, in three
 * layers. The Transport tests have a peer write bytes and pick them up as whole frames; the
 * ClientSocket test counts the events of a bare socket; the Pump tests post frames that wait until
 * DealSendMessage sends them. A frame opens with its full length and its command, two bytes each,
 * low byte first: 0500 f303 01 is five bytes of command 1011.
 */
#include "session/net/ClientSocket.h"
#include "session/net/NetClient.h"
#include "session/requests/MissionRequests.h"
#include "tests/session/SessionFixture.h"

namespace {

class Transport : public testing::Test {
protected:
    Transport()
    {
        client.SetHost("localhost", server.port());
        EXPECT_TRUE(client.Connect());
        peer = server.accept();
    }

    // Asks again and again, since bytes sent over a socket arrive in their own time. The bytes are
    // copied out, as the message ends with this call.
    ByteList pick()
    {
        std::optional<net::CMsg> message;
        repeatUntil([&] { return (message = client.PickMsg()).has_value(); });
        return {message->bytes().begin(), message->bytes().end()};
    }

    Listener server;
    CNetClient client;
    Peer peer;
};

TEST_F(Transport, DeliversAFrameOnceItsLastByteHasArrived)
{
    const ByteList frame = rawFrame(1431, 12, {{11, "07"}});
    for (const u8& byte : frame) {
        EXPECT_FALSE(client.PickMsg());
        peer.send(FrameBytes(&byte, 1));
    }
    EXPECT_EQ(pick(), frame);
}

TEST_F(Transport, KeepsDeliveringWhenMoreArrivesThanItsBufferHolds)
{
    // All 20480 bytes are sent before the first frame is picked. The mark in each last byte shows
    // a tail that was cut or shifted.
    for (int command = 1; command <= 20; ++command)
        peer.send(rawFrame(command, 1024, {{1023, "ee"}}));
    for (int command = 1; command <= 20; ++command)
        EXPECT_EQ(pick(), rawFrame(command, 1024, {{1023, "ee"}}));
}

TEST_F(Transport, SkipsAFrameWithoutACommand)
{
    peer.send(hex("0600 0000 01 aa  0500 f303 01"));
    EXPECT_EQ(pick(), hex("0500 f303 01"));
}

TEST_F(Transport, AnImpossibleLengthDiscardsAllThatIsHeld)
{
    // A length of 3 is less than the four bytes of length and command; 0104 is 1025, one more than
    // the 1024 that passes above. The second round also shows that reading goes on after a
    // discard.
    for (const char* length : {"0300", "0104"}) {
        // The good frame in front shows when the rest has arrived too.
        peer.send(hex(std::string("0500 0100 01") + length + "0200 01  0500 0300 01"));
        EXPECT_EQ(pick(), hex("0500 0100 01"));
        // The whole frame 0500 0300 01 behind the bad length is lost with it; the second look
        // makes sure that it does not turn up late.
        EXPECT_FALSE(client.PickMsg());
        EXPECT_FALSE(client.PickMsg());
    }
    EXPECT_EQ(client.GetStatus(), INetClient::Status::Connected);
}

TEST_F(Transport, APeerThatClosesLeavesTheCloseFrame)
{
    peer.close();
    EXPECT_EQ(pick(), hex("0400 0b00"));
    EXPECT_EQ(client.GetStatus(), INetClient::Status::Closed);
}

TEST_F(Transport, FramesSentJustBeforeTheCloseComeFirstAndAPieceLeftOverIsDropped)
{
    // A refusal that a server sends as it hangs up must still reach its handler.
    peer.send(hex("0600 fa01 01 06  0500 0b00 01  0500 f303 01  0900 01"));
    peer.close();
    // The piece 0900 01 holds three bytes of a frame of nine. The peer's own frame of command 11
    // has a body and comes in its turn, apart from the bare one that marks the close.
    EXPECT_EQ(pick(), hex("0600 fa01 01 06"));
    EXPECT_EQ(pick(), hex("0500 0b00 01"));
    EXPECT_EQ(pick(), hex("0500 f303 01"));
    EXPECT_EQ(pick(), hex("0400 0b00"));
    EXPECT_EQ(client.GetStatus(), INetClient::Status::Closed);
    EXPECT_FALSE(client.PickMsg());
}

TEST_F(Transport, SendingToAPeerThatHasGoneFailsWithoutASignal)
{
    peer.close();
    // The first sends after a close can still succeed, because the system learns of it only from
    // the peer's answer. A broken-pipe signal would end the whole test program.
    repeatUntil([&] { return !client.SendMsg(hex("0500 f303 01")); });
    EXPECT_EQ(client.GetStatus(), INetClient::Status::Closed);
}

TEST_F(Transport, SendsALongMessageWhole)
{
    // Longer than 1024, with a last byte of its own, so that a send cut short cannot pass.
    ByteList message(1500, 7);
    message.back() = 9;
    EXPECT_TRUE(client.SendMsg(message));
    repeatUntil([&] { return peer.received() == message; });
}

struct SocketEvents final : net::IClientSocketEvent {
    int OnRcvMsg(net::Bytes held) override { return static_cast<int>(held.size()); }
    void OnEstablishSck() override { ++established; }
    void OnCloseSck() override { ++closed; }
    int established = 0;
    int closed = 0;
};

TEST(ClientSocket, ConnectsToANameAndRemembersWhereOnlyOnceConnected)
{
    Listener server;
    const auto port = static_cast<std::uint16_t>(server.port());
    SocketEvents events;
    net::CClientSocket socket(events);

    server.refuse();
    EXPECT_FALSE(socket.Init("localhost", port));
    EXPECT_EQ(socket.host(), "");
    EXPECT_EQ(events.established, 0);

    server.open();
    // The same socket tries again on the port read at the top, so open() has to listen there once
    // more.
    EXPECT_TRUE(socket.Init("localhost", port));
    EXPECT_EQ(socket.host(), "localhost");
    EXPECT_EQ(socket.port(), port);
    EXPECT_EQ(events.established, 1);
    EXPECT_TRUE(server.hasCaller(1000));
    EXPECT_EQ(events.closed, 0);
}

using Pump = SessionFixture;

TEST_F(Pump, SendsOneFrameAPumpAndTwoWhileMoreThanThirtyWait)
{
    net().Connect("127.0.0.1", gameServer.port(), Connection::Game);
    game = gameServer.accept();
    for (int i = 0; i < 31; ++i)
        RequestLogCourse(i);

    // A log-in frame overtakes the queue, and so shows how much had left before it.
    for (const int expected : {2, 1}) {
        // 31 wait, so the first pump sends two; the 29 left are within the limit and the second
        // sends one. A queued frame has 7 bytes and the log-in 168: 182 bytes in the first round,
        // 175 in the second.
        net().DealSendMessage();
        net().SendNetMessage(GameServerLoginRequest{});
        repeatUntil([&] { return game.received().size() >= expected * 7u + 168; });
        for (int i = 0; i < expected; ++i)
            EXPECT_EQ(nextCommand(game), 2760);
        EXPECT_EQ(nextCommand(game), 504);
    }
}

TEST_F(Pump, SendsOnlyTheBytesThatAFramesHeadDeclares)
{
    ASSERT_TRUE(net().Connect("127.0.0.1", gameServer.port(), Connection::Game));
    game = gameServer.accept();
    EXPECT_TRUE(net().PostNetMessage(hex("0700 c80a 01 0100  ffff ffff"), Connection::Game));
    EXPECT_TRUE(net().PostNetMessage(hex("0500 f801 01  eeee"), Connection::Game));
    // So few waiting frames leave one a pump, hence two pumps. Command 504 was posted last but
    // goes first.
    net().DealSendMessage();
    net().DealSendMessage();
    EXPECT_EQ(nextFrame(game), hex("0500 f801 01"));
    EXPECT_EQ(nextFrame(game), hex("0700 c80a 01 0100"));
    EXPECT_EQ(game.received(), ByteList{});
}

TEST_F(Pump, PassesOverAFrameThatNoHandlerNamesAndNumbersEachConnectionFromOne)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(net().Connect("127.0.0.1", gameServer.port(), Connection::Game));
        game = gameServer.accept();
        EXPECT_EQ(net().GetSeqId(Connection::Game), 1u);
        EXPECT_EQ(net().GetSeqId(Connection::Game), 2u);
    }
    game.send(rawFrame(9, 7, {{5, "ffff"}}));
    game.send(HeartBeatFrame{});
    EXPECT_EQ(nextCommand(game), 1011); // the echo: the unknown frame ahead of it was taken and dropped
}

TEST_F(Pump, AClientThatCouldNotConnectCountsOnlyForTheGame)
{
    EXPECT_FALSE(RequestLogCourse(1));
    gameServer.refuse();
    for (const Connection connection : {Connection::Game, Connection::Chat}) {
        EXPECT_FALSE(net().Connect("127.0.0.1", gameServer.port(), connection));
        EXPECT_FALSE(net().GetConnectState(connection));
        EXPECT_EQ(net().IsAvailable(connection), connection == Connection::Game);
    }
    EXPECT_FALSE(net().Connect("127.0.0.1", chatServer.port(), Connection{2}));
}

} // namespace
