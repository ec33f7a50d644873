/*
 * Connects a TCP client within a time limit, then passes bytes between its socket and an event
 * sink. Init works on a local socket and stores it only once the connection stands, so a failed
 * attempt leaves the client as it was. Process shows the sink everything held, and the sink's
 * answer decides how much is dropped. The sink learns of the connection's end through OnCloseSck,
 * whether receiving or sending finds it out.
 */
#include "session/net/ClientSocket.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace net {
namespace {

constexpr int kSystemBufferSize = 65536;
constexpr int kConnectTimeoutMs = 3000;
constexpr std::size_t kPieceSize = 1024;

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

bool setOption(int fd, int level, int option, int value)
{
    return ::setsockopt(fd, level, option, &value, sizeof value) == 0;
}

// A refused TCP_NODELAY is tolerated; the buffer sizes and the non-blocking mode are required.
// This must run before connecting, or connect itself would block and kConnectTimeoutMs would have
// no effect.
bool configure(int fd)
{
    // Frames are tiny and a player waits for each, so the system must not hold one back for company.
    setOption(fd, IPPROTO_TCP, TCP_NODELAY, 1);
    return setOption(fd, SOL_SOCKET, SO_SNDBUF, kSystemBufferSize) &&
           setOption(fd, SOL_SOCKET, SO_RCVBUF, kSystemBufferSize) &&
           ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != -1;
}

// The returned pointer owns the whole list. A failed lookup gives null, for which the deleter is
// not run. Only IPv4 is asked for, to match the AF_INET socket made in Init.
AddressList resolve(const std::string& host, std::uint16_t port)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const bool resolved = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) == 0;
    return {resolved ? found : nullptr, &::freeaddrinfo};
}

bool connectInTime(int fd, const addrinfo& address)
{
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return false;

    // An exceptional condition while connecting gives the connection up, as an error would.
    pollfd waiting{fd, POLLOUT | POLLPRI, 0};
    // A timeout gives 0 and an error -1, so both count as a failed attempt.
    if (::poll(&waiting, 1, kConnectTimeoutMs) != 1 || (waiting.revents & POLLPRI) != 0)
        return false;
    // Becoming writable only shows that the attempt is over. SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

} // namespace

bool CClientSocket::Init(const std::string& host, std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1)
        return false;
    // Owns the descriptor from here on, so the early returns below close it.
    auto socket = std::make_unique<CSocket>(fd);
    if (!configure(fd))
        return false;
    const AddressList addresses = resolve(host, port);
    if (!addresses || !connectInTime(fd, *addresses))
        return false;

    socket_ = std::move(socket);
    host_ = host;
    port_ = port;
    event_.OnEstablishSck();
    return true;
}

// Sends in order and stops at the first piece that fails: 2500 bytes go out as 1024, 1024 and 452.
// Pieces sent before a failure are not taken back. Empty data succeeds without touching the
// socket.
bool CClientSocket::SendMsg(Bytes data)
{
    while (!data.empty()) {
        const Bytes piece = data.first(std::min(data.size(), kPieceSize));
        if (!socket_ || !socket_->Send(piece)) {
            event_.OnCloseSck();
            return false;
        }
        data = data.subspan(piece.size());
    }
    return true;
}

void CClientSocket::Process()
{
    if (!socket_ || !socket_->isOpen())
        return;
    // Null means that the connection is over and its bytes are used up; an empty span means that
    // nothing has arrived yet.
    const std::optional<Bytes> held = socket_->Recv();
    if (!held) {
        Close();
    } else if (!held->empty()) {
        // The sink must not destroy this client from inside the call, because socket_ is used
        // again right after it. The bytes shown stay in place only until ClrPacket shifts the
        // buffer.
        const int consumed = event_.OnRcvMsg(*held);
        // After the end, a piece of a frame stays a piece for good.
        if (consumed == IClientSocketEvent::kWaitForMore && socket_->hasEnded())
            Close();
        else
            socket_->ClrPacket(consumed < 0 ? held->size() : static_cast<std::size_t>(consumed));
    }
}

void CClientSocket::Close()
{
    if (!socket_)
        return;
    event_.OnCloseSck();
    socket_->Close();
}

std::unique_ptr<IClientSocket> ClientSocketCreate(IClientSocketEvent& event, const std::string& host,
                                                  std::uint16_t port)
{
    // The sink is held by reference and must outlive the client. A failed Init never calls it.
    auto socket = std::make_unique<CClientSocket>(event);
    if (!socket->Init(host, port))
        return nullptr;
    return socket;
}

} // namespace net
