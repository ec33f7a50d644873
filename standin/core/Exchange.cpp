/*
 * Takes whole frames off a link, lets them act on the world and queues the replies. handleFrames()
 * cuts up the received bytes, handleFrame() chooses between log-in and request, and withFaults()
 * runs the choice under the fault that is due. Replies pass through post() into the link's waiting
 * queue, and releaseDueFrames() moves them on to the outgoing bytes. During handling, inHand tells
 * post() and takeRefusal() which link and fault apply, so one request at a time is in hand.
 * Controls leave their faults in peers, where the next matching request uses them up.
 */
#include "standin/core/Exchange.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "session/frames/LoginFrames.h"
#include "standin/core/Area.h"
#include "standin/core/World.h"
#include "standin/people/People.h"

#include <charconv>
#include <random>
#include <utility>

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Faults by chance. A refusal carries this result, which no reply takes for success. A late reply still comes before
// the client's own resend, so that no request is carried out twice.
constexpr int kChanceRefusal = 1;
constexpr i64 kShortestDelayMs = 500;
constexpr i64 kLongestDelayMs = 8000;

/// What is to go wrong with the next request of one command.
struct Fault {
    std::optional<int> refusal;
    i64 delayMs = 0;
    // The request still takes effect, unlike a lost one, though the client sees silence in both
    // cases.
    bool withholdsReply = false;
    bool losesRequest = false;
    bool hangsUp = false; // after losing the request, as a broken line would
    bool byChance = false;
};

/// Now and then a request of the account goes wrong in one of the ways that the controls can order.
struct FaultsByChance {
    // Seeded by the control, so the same seed and the same row of requests bring the same faults.
    std::mt19937 dice;
    // Compared with a roll from 0 to 99: at 5, the rolls 0 to 4 bring a fault; at 0 none does, and
    // at 100 all do.
    int percent = 0;

    // Log-ins return before the first roll, so they do not shift the sequence for the requests
    // after them.
    Fault next(u16 command)
    {
        // The log-in is left alone: a refused one is the server's last word, which is no accident.
        if (command == kCommandOf<LoginServerValidateRequest> || command == kCommandOf<GameServerLoginRequest> ||
            std::uniform_int_distribution(0, 99)(dice) >= percent)
            return {};
        Fault fault{.byChance = true};
        switch (std::uniform_int_distribution(0, 3)(dice)) {
        case 0: fault.refusal = kChanceRefusal; break;
        case 1: fault.delayMs = std::uniform_int_distribution(kShortestDelayMs, kLongestDelayMs)(dice); break;
        case 2: fault.losesRequest = true; break;
        default: fault.losesRequest = fault.hangsUp = true; break;
        }
        return fault;
    }
};

/// The side of an account that does not outlive the process.
struct Peer {
    // Weak, so that an entry here does not keep a link alive once the network has dropped it.
    std::array<std::weak_ptr<Link>, kConnectionCount> links;
    // Made at the first log-in and then kept, so that the game and chat connections can both
    // present it, and so can later ones.
    std::optional<CheckOutText> ticket;
    // By request id. Several controls given for one id before it comes fill the same entry and act
    // together, such as a refusal that is also late.
    std::map<i64, Fault> faults;
    std::optional<FaultsByChance> chance;
    bool splitsFrames = false;
    std::string frameLog;
};

// Filled by withFaults() for the handling of one request and emptied after it, so that frames
// posted at other times meet no fault.
struct RequestInHand {
    const Link* link = nullptr;
    Fault fault;
    bool wasRefused = false;
};

std::map<i64, Peer> peers;
RequestInHand inHand;

Connection connectionOf(const Link& link)
{
    return link.door == Door::Chat ? Connection::Chat : Connection::Game;
}

std::shared_ptr<Link> linkTo(i64 accountId, Connection connection)
{
    const std::shared_ptr<Link> link = peers[accountId].links[indexOf(connection)].lock();
    // A link can be marked closed some time before the network lets go of it. It counts as gone
    // from the mark on.
    return link && !link->isClosed ? link : nullptr;
}

void logFrame(const Link& link, char direction, FrameBytes frame)
{
    World& world = World::current();
    // Only a stepped run collects this text. Each frame is one word: the bytes 0A 1F from the
    // client become ">0A1F ".
    if (world.isStepped())
        peers[link.accountId].frameLog += fmt::format("{}{:02X} ", direction, fmt::join(frame, ""));
    world.logFrame(link, direction, frame);
}

void post(Link& link, FrameBytes frame, bool isRefusal)
{
    const bool answersRequest = &link == inHand.link;
    // Under a refusal the handler's work is undone, so whatever else it posts, to whichever link,
    // is dropped as well. Withholding is narrower: it silences only the link that asked, and
    // others still hear of the change.
    if ((inHand.fault.refusal && !isRefusal) || (answersRequest && inHand.fault.withholdsReply))
        return;
    // With a delay of 500, a frame posted at 1000 falls due at 1500. Frames to other links are due
    // at once.
    const i64 due = engine::clock::milliseconds() + (answersRequest ? inHand.fault.delayMs : 0);
    link.waiting.push_back({due, {frame.begin(), frame.end()}});
}

template <Frame T>
void reply(Link& link, T frame)
{
    const bool isRefusal = applyRefusal(frame);
    post(link, bytesOf(frame), isRefusal);
}

void hangUp(Link& link, std::string_view why)
{
    engine::log("stand-in: closing a connection after {}", why);
    // Only a mark: handleFrames() stops at it, and the socket itself goes when Network::send()
    // clears out closed links.
    link.isClosed = true;
}

CheckOutText newTicket()
{
    std::random_device chance;
    CheckOutText ticket;
    std::ranges::generate(ticket, [&] { return static_cast<u8>('A' + chance() % 26); });
    return ticket;
}

// There is no platform to ask about the access key, so whoever can reach the loopback port may play any account.
void validate(Link& link, const LoginServerValidateRequest& request)
{
    std::optional<CheckOutText>& ticket = peers[link.accountId].ticket;
    if (!ticket)
        ticket = newTicket();
    const Ports& ports = World::current().ports();
    reply(link, LoginServerValidateReply{.gamePort = ports.game,
                                         .chatPort = ports.chat,
                                         .chatUserId = link.accountId,
                                         .gameHost = kHost,
                                         .chatHost = kHost,
                                         .checkOutText = *ticket,
                                         .connection = request.connection});
}

void admit(const std::shared_ptr<Link>& link, const GameServerLoginRequest& request)
{
    Peer& peer = peers[link->accountId];
    const Connection connection = connectionOf(*link);
    GameServerLoginReply answer{.server = connection == Connection::Chat ? ServerKind::Chat : ServerKind::Game};
    // An account that has no ticket yet fails here too, because an empty optional is unequal to
    // any value.
    if (peer.ticket != request.checkOutText) {
        answer.result = LoginResult::SessionExpired;
    } else if (findOrCreateAccount(link->accountId).isComputer()) {
        answer.result = LoginResult::Barred;
    } else if (!inHand.fault.refusal) {
        // The newest connection of a kind replaces the one before it. Links are plain memory and
        // not saved state, so undoing the latter would not bring them back; that is why a log-in
        // that is to be refused must not get here.
        if (const auto earlier = linkTo(link->accountId, connection))
            earlier->isClosed = true;
        peer.links[indexOf(connection)] = link;
        link->isAdmitted = true;
    }
    reply(*link, answer);
}

void dispatch(Link& link, u16 command, FrameBytes frame)
{
    // The key holds the connection as well as the id, so a game request sent over the chat
    // connection finds no handler.
    const auto handler = registry().handlers.find({connectionOf(link), command});
    if (handler == registry().handlers.end())
        return World::current().complain(fmt::format("request {} has no handler", command));
    // A handler is thus reached only with a frame of exactly the length it was registered for.
    if (frame.size() != handler->second.length)
        return hangUp(link, fmt::format("request {} came with {} bytes", command, frame.size()));
    Account& account = findOrCreateAccount(link.accountId);
    account.player().SysRefreshPower();
    handler->second.run(account, frame);
}

/// A refused request is handled like any other and then undone, so that its reply echoes all that it should.
void withFaults(Link& link, u16 command, FrameBytes frame, const std::function<void()>& handle)
{
    logFrame(link, '>', frame);
    Peer& peer = peers[link.accountId];
    // Extracting removes the ordered fault, so it serves a single request. It goes before chance,
    // and no dice are rolled for that request.
    const auto ordered = peer.faults.extract(command);
    inHand = {&link, ordered ? ordered.mapped() : peer.chance ? peer.chance->next(command) : Fault{}};
    World& world = World::current();
    // A copy, because inHand.fault may be cleared below while the log line still has to tell what
    // was drawn.
    Fault fault = inHand.fault;
    // A broken line would also lose the replies held back for requests that have taken effect, which a resend would
    // then carry out twice.
    fault.hangsUp = fault.hangsUp && link.waiting.empty();
    bool refused = false;
    if (fault.refusal) {
        // The handler runs in full here. If its reply asks takeRefusal() for the result,
        // wasRefused is set, which shows that the reply was able to carry it.
        world.withoutEffect(handle);
        refused = inHand.wasRefused;
        if (!refused && !fault.byChance)
            world.complain(fmt::format("the reply to request {} has no result to refuse it with", command));
    }
    // A late or withheld reply still means a request carried out; post() sees to the rest. A lost
    // request with no refusal enters neither branch, so its handler does not run.
    if (!fault.refusal && !fault.losesRequest) {
        handle();
        world.markChanged();
    } else if (fault.refusal && fault.byChance && !refused) {
        // A reply without a result cannot be refused, so chance lets such a request through.
        inHand.fault = {};
        // The first run was undone and post() dropped its ordinary frames. With the fault cleared,
        // this run takes effect and its reply goes out.
        handle();
        world.markChanged();
    }
    if (fault.byChance)
        engine::log("stand-in: by chance, request {} is {}", command,
                    refused              ? "refused"
                    : fault.refusal      ? "let through, as its reply has no result"
                    : fault.hangsUp      ? "lost and the line broken"
                    : fault.losesRequest ? "lost"
                                         : fmt::format("answered {} ms late", fault.delayMs));
    if (fault.hangsUp)
        hangUp(link, "a request lost by chance");
    inHand = {};
}

/// Reads the frame with which a connection must begin.
template <Frame Request>
std::optional<Request> readGreeting(Link& link, FrameBytes frame)
{
    const auto request = readRecord<Request>(frame);
    link.accountId = static_cast<i64>(request.accountId);
    // An id of 0 or less is refused, because handleFrame() takes an id above 0 as the sign that a
    // greeting has come.
    if (request.head.command == kCommandOf<Request> && frame.size() == sizeof request && link.accountId > 0)
        return request;
    hangUp(link, fmt::format("request {} came in place of a log-in", request.head.command));
    return std::nullopt;
}

void handleFrame(const std::shared_ptr<Link>& link, FrameBytes frame)
{
    const u16 command = readRecord<MsgHead>(frame).command;
    // The order of these tests matters. Admitted links send requests; links that have an account
    // but no admission get stray requests logged and ignored; the rest must greet. Log-in commands
    // skip the second test, so a client whose log-in was lost can repeat it on the same link.
    if (link->isAdmitted) {
        withFaults(*link, command, frame, [&] { dispatch(*link, command, frame); });
    } else if (link->accountId > 0 && command != kCommandOf<LoginServerValidateRequest> &&
               command != kCommandOf<GameServerLoginRequest>) {
        // What a client had queued when its connection broke follows the new greeting. It will ask again.
        logFrame(*link, '>', frame);
    } else if (link->door == Door::Login) {
        if (const auto request = readGreeting<LoginServerValidateRequest>(*link, frame))
            withFaults(*link, command, frame, [&] { validate(*link, *request); });
    } else if (const auto request = readGreeting<GameServerLoginRequest>(*link, frame)) {
        withFaults(*link, command, frame, [&] { admit(link, *request); });
    }
}

// The controls.

Fault& faultOf(Command& command)
{
    // A new id gets an empty fault, which the caller then fills in.
    return peers[command.accountId()].faults[command.number()];
}

Link& connectedLink(Command& command)
{
    // The word "game" may be left out: "push 0A" and "push game 0A" both go to the game
    // connection.
    const Connection connection = command.accept("chat") ? Connection::Chat : Connection::Game;
    command.accept("game");
    const auto link = linkTo(command.accountId(), connection);
    if (!link)
        Command::fail("the client is not connected");
    // The network's client owns the link too, so the reference outlasts the local pointer.
    return *link;
}

void refuse(Command& command)
{
    // A statement of its own, so that ID is read before CODE. In a single assignment the right
    // side would be evaluated first and would take ID as the code.
    Fault& fault = faultOf(command);
    fault.refusal = command.number();
}

void delay(Command& command)
{
    Fault& fault = faultOf(command);
    fault.delayMs = command.number();
}

void push(Command& command)
{
    Link& link = connectedLink(command);
    std::string digits = command.rest();
    std::erase(digits, ' ');
    // Rounded up, so that an odd last digit is caught: "ABC" makes two pairs, and the second, C
    // with the string's closing zero, does not parse to its end and fails.
    Bytes frame((digits.size() + 1) / 2);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const char* pair = &digits[2 * i];
        if (std::from_chars(pair, pair + 2, frame[i], 16).ptr != pair + 2)
            Command::fail("\"{}\" is not a row of hexadecimal bytes", digits);
    }
    // No request is in hand while a control runs, so the frame is due at once and meets no fault.
    post(link, frame, false);
}

void orderFaultsByChance(Command& command)
{
    std::optional<FaultsByChance>& chance = peers[command.accountId()].chance;
    if (command.accept("off"))
        return chance.reset();
    const auto seed = static_cast<std::uint32_t>(command.number());
    // "faults 7" means seed 7 at 5 percent. Giving the control again starts the dice afresh.
    chance = FaultsByChance{.dice = std::mt19937(seed), .percent = static_cast<int>(command.numberOr(5))};
}

void showFrames(Command& command)
{
    const std::string& log = peers[command.accountId()].frameLog;
    // Leaves off the closing space. For an empty log, size() - 1 wraps round to npos, and substr()
    // gives an empty string.
    command.answer = log.substr(0, log.size() - 1);
}

const Area area =
    Area()
        .control("refuse", "ID CODE: refuses the next such request, changing nothing", refuse)
        .control("delay", "ID MS: holds back the reply to the next such request", delay)
        .control("withhold", "ID: carries out the next such request but does not reply",
                 [](Command& command) { faultOf(command).withholdsReply = true; })
        .control("lose", "ID: acts as if the next such request had never come",
                 [](Command& command) { faultOf(command).losesRequest = true; })
        .control("split", "[off]: sends every frame in two pieces, a step apart",
                 [](Command& command) { peers[command.accountId()].splitsFrames = !command.accept("off"); })
        .control("drop", "game|chat: closes that connection",
                 [](Command& command) { connectedLink(command).isClosed = true; })
        .control("push", "[chat] HEX: sends these bytes", push)
        .control("frames", ": all frames so far, '>' from the client and '<' to it", showFrames)
        .control("faults", "SEED [PERCENT]|off: refuses, delays or loses that many requests in a hundred (5) by chance",
                 orderFaultsByChance);

} // namespace

std::optional<int> takeRefusal()
{
    // Noted even when there is nothing to refuse; withFaults() reads it only after a run with a
    // refusal set.
    inHand.wasRefused = inHand.fault.refusal.has_value();
    return inHand.fault.refusal;
}

void sendBytes(i64 accountId, Connection connection, FrameBytes frame, bool isRefusal)
{
    // An account without an open link simply misses the frame. A refusal counts as one only on the
    // link whose request is in hand.
    if (const auto link = linkTo(accountId, connection))
        post(*link, frame, isRefusal && link.get() == inHand.link);
}

bool Account::isOnline(Connection connection) const
{
    return linkTo(id(), connection) != nullptr;
}

void handleFrames(const std::shared_ptr<Link>& link)
{
    Bytes& received = link->received;
    while (!link->isClosed && received.size() >= sizeof(MsgHead::length)) {
        // The length includes the head, so anything shorter is malformed. A length of 0 would also
        // keep this loop from ever moving on.
        const std::size_t length = readRecord<MsgHead>(received).length;
        if (length < sizeof(MsgHead) || length > kMaxFrameSize)
            return hangUp(*link, fmt::format("a frame claimed {} bytes", length));
        if (received.size() < length)
            return;
        handleFrame(link, FrameBytes(received).first(length));
        // Not before the frame is handled, since the handler was given a view into these very
        // bytes.
        received.erase(received.begin(), received.begin() + length);
    }
}

void releaseDueFrames(Link& link)
{
    const auto release = [&](FrameBytes bytes) {
        link.outgoing.insert(link.outgoing.end(), bytes.begin(), bytes.end());
    };
    // The piece left from the last call goes first, or the next frame would land in the middle of
    // that one.
    release(std::exchange(link.secondPiece, {}));
    while (!link.isClosed && !link.waiting.empty() && link.waiting.front().dueMs <= engine::clock::milliseconds()) {
        const Bytes frame = std::move(link.waiting.front().bytes);
        link.waiting.pop_front();
        logFrame(link, '<', frame);
        if (peers[link.accountId].splitsFrames) {
            // A frame of 9 bytes goes out as 4 now and 5 at the next call. Returning at once keeps
            // the frames behind it waiting until then.
            release(FrameBytes(frame).first(frame.size() / 2));
            link.secondPiece.assign(frame.begin() + frame.size() / 2, frame.end());
            return;
        }
        release(frame);
    }
}

} // namespace standin
