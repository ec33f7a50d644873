#include "session/net/Socket.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace net {
namespace {

constexpr std::size_t kMaxSendSize = 65535;

bool isOnlyNothingYet(int error)
{
    return error == EAGAIN || error == EINPROGRESS || error == EINTR;
}

} // namespace

bool CSocket::Send(Bytes data)
{
    if (data.empty() || data.size() > kMaxSendSize)
        return false;
    // Without MSG_NOSIGNAL, writing to a peer that has gone would kill the process.
    if (isOpen() && ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL) == std::ssize(data))
        return true;
    Close();
    return false;
}

std::optional<Bytes> CSocket::Recv()
{
    if (!ended_ && held_ < buffer_.size()) {
        const ssize_t received = ::recv(fd_, buffer_.data() + held_, buffer_.size() - held_, 0);
        if (received > 0)
            held_ += static_cast<std::size_t>(received);
        else if (received == 0 || !isOnlyNothingYet(errno))
            ended_ = true;
    }
    // The frames that came before the end are handed out first.
    if (ended_ && held_ == 0) {
        Close();
        return std::nullopt;
    }
    return Bytes(buffer_).first(held_);
}

void CSocket::ClrPacket(std::size_t count)
{
    count = std::min(count, held_);
    std::shift_left(buffer_.data(), buffer_.data() + held_, static_cast<std::ptrdiff_t>(count));
    held_ -= count;
}

void CSocket::Close()
{
    if (isOpen())
        ::close(fd_);
    fd_ = -1;
    held_ = 0;
}

} // namespace net
