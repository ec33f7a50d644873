/*
 * Exchanges newline-ended text over a socket that the channel closes when destroyed; ask() takes
 * the next line received as its answer, so an unread earlier line would be mistaken for it.
 */
#include "tests/driver/Channel.h"

#include "tests/driver/Step.h"

#include <algorithm>
#include <sys/socket.h>
#include <unistd.h>

namespace drive {

Channel::~Channel()
{
    close(socket_);
}

void Channel::send(std::string_view line)
{
    std::string whole(line);
    // A newline within the text would split it into two lines for the peer.
    std::ranges::replace(whole, '\n', ' ');
    whole += '\n';
    ::send(socket_, whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Channel::receive()
{
    while (received_.find('\n') == std::string::npos) {
        char buffer[4096];
        const ssize_t count = read(socket_, buffer, sizeof buffer);
        if (count <= 0)
            return std::nullopt;
        received_.append(buffer, count);
    }
    std::string line = received_.substr(0, received_.find('\n'));
    // One read may bring several lines; the rest stays for the next call.
    received_.erase(0, line.size() + 1);
    return line;
}

std::string Channel::ask(std::string_view line, std::string_view peer)
{
    send(line);
    const std::optional<std::string> answer = receive();
    if (!answer)
        fail("{} has died", peer);
    // "ok 42" gives "42"; a bare "ok" has no space, so the start is capped at its size and the
    // detail is empty.
    const std::string detail = answer->substr(std::min(answer->find(' '), answer->size() - 1) + 1);
    if (!answer->starts_with("ok"))
        fail("{}: {}", peer, detail);
    return detail;
}

} // namespace drive
