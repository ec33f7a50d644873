/*
 * Moves bytes between loopback TCP sockets and Link objects, and serves the control lines.
 * receive() accepts clients and fills their links; send() writes what the links have ready and
 * drops finished clients. Both use non-blocking calls and act only when called, whereas control
 * lines and ticks are coroutines that advance inside run(). Those coroutines share the one thread
 * that calls run(), so a tick and a control line do not overlap.
 */
#include "standin/core/Network.h"

#include "standin/core/Command.h"

#include <utility>

#include <asio.hpp>

#include <list>
#include <thread>

namespace standin {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kTickInterval{10};
constexpr std::size_t kLongestControlLine = 8192;

tcp::acceptor listenOn(asio::io_context& io, u16& port)
{
    tcp::acceptor acceptor(io, tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    asio::error_code taken;
    // If the wanted port is taken, port 0 asks the system for a free one, and the number it chose
    // goes back to the caller through `port`.
    acceptor.bind({asio::ip::address_v4::loopback(), port}, taken);
    if (taken)
        acceptor.bind({asio::ip::address_v4::loopback(), 0});
    acceptor.listen();
    port = acceptor.local_endpoint().port();
    return acceptor;
}

asio::awaitable<void> answerLines(tcp::socket socket)
{
    std::string received;
    i64 accountId = 0;
    asio::error_code ended;
    socket.set_option(tcp::no_delay(true), ended);
    while (!ended) {
        // One read may bring several lines. The length ends just after the first newline, and what
        // follows stays in `received` for the next turn. A line that outgrows the limit ends the
        // connection.
        const std::size_t length =
            co_await asio::async_read_until(socket, asio::dynamic_buffer(received, kLongestControlLine), '\n',
                                            asio::redirect_error(asio::use_awaitable, ended));
        if (ended)
            break;
        asio::write(socket, asio::buffer(obey(received.substr(0, length), accountId) + '\n'), ended);
        received.erase(0, length);
    }
}

// Given to each co_spawn, so that an exception inside a coroutine comes out of run() instead of
// being lost.
void rethrow(const std::exception_ptr& fault)
{
    if (fault)
        std::rethrow_exception(fault);
}

asio::awaitable<void> acceptControls(tcp::acceptor acceptor)
{
    for (;;) {
        tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
        asio::co_spawn(acceptor.get_executor(), answerLines(std::move(socket)), rethrow);
    }
}

asio::awaitable<void> keepTicking(asio::steady_timer timer, std::function<void()> tick)
{
    for (;;) {
        tick();
        // Counted from the end of the tick, so slow ticks stretch the rhythm and do not pile up.
        timer.expires_after(kTickInterval);
        co_await timer.async_wait(asio::use_awaitable);
    }
}

struct Client {
    tcp::socket socket;
    std::shared_ptr<Link> link;

    void receive()
    {
        std::array<u8, 4096> buffer;
        asio::error_code status;
        while (const std::size_t count = socket.read_some(asio::buffer(buffer), status))
            link->received.insert(link->received.end(), buffer.begin(), buffer.begin() + count);
        // The loop stops at an error in any case; would_block means that the client is still
        // there. A client that has ended stays listed until send(), so its last bytes can still be
        // handled.
        hasEnded = status != asio::error::would_block;
    }

    void send()
    {
        if (link->outgoing.empty())
            return;
        asio::error_code status;
        // May take fewer bytes than offered, say 1000 of 4096; the rest waits for the next call.
        const std::size_t count = socket.write_some(asio::buffer(link->outgoing), status);
        link->outgoing.erase(link->outgoing.begin(), link->outgoing.begin() + count);
    }

    bool hasEnded = false;
};

} // namespace

struct Network::State {
    // Declared first and so destroyed last, after the acceptors and sockets that use it.
    asio::io_context io;
    std::vector<std::pair<Door, tcp::acceptor>> doors;
    std::list<Client> clients;
};

Network::Network(Ports& ports) : state_(std::make_unique<State>())
{
    for (const auto& [door, port] :
         {std::pair(Door::Login, &ports.login), {Door::Game, &ports.game}, {Door::Chat, &ports.chat}})
        state_->doors.emplace_back(door, listenOn(state_->io, *port)).second.non_blocking(true);
}

// Defined here because State is incomplete in the header.
Network::~Network() = default;

std::vector<std::shared_ptr<Link>> Network::receive()
{
    for (auto& [door, acceptor] : state_->doors) {
        asio::error_code none;
        for (tcp::socket socket = acceptor.accept(none); !none; socket = acceptor.accept(none)) {
            socket.non_blocking(true, none);
            socket.set_option(tcp::no_delay(true), none);
            state_->clients.push_back({std::move(socket), std::make_shared<Link>(Link{door})});
        }
    }
    std::vector<std::shared_ptr<Link>> links;
    for (Client& client : state_->clients) {
        client.receive();
        links.push_back(client.link);
    }
    return links;
}

void Network::send()
{
    // Writing comes before the clearing out, so a link just closed still gets one try at sending
    // its last bytes.
    for (Client& client : state_->clients)
        client.send();
    state_->clients.remove_if([](const Client& client) { return client.hasEnded || client.link->isClosed; });
}

u16 Network::serveControls(u16 wantedPort)
{
    // listenOn() has put the real port into wantedPort by the time it is returned.
    asio::co_spawn(state_->io, acceptControls(listenOn(state_->io, wantedPort)), rethrow);
    return wantedPort;
}

void Network::startTicking(std::function<void()> tick)
{
    asio::co_spawn(state_->io, keepTicking(asio::steady_timer(state_->io), std::move(tick)), rethrow);
}

void Network::run()
{
    // A thread of its own, because watching the input here would make it non-blocking for whoever shares it.
    std::thread([&io = state_->io] {
        for (char ignored; read(STDIN_FILENO, &ignored, 1) > 0;) {
        }
        // Stopping from another thread is allowed, and makes the run() below return.
        io.stop();
    }).detach();
    state_->io.run();
}

} // namespace standin
