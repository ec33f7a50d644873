// Lines of text to and from another process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drive {

class Channel {
public:
    explicit Channel(int socket) : socket_(socket) {}
    Channel(const Channel&) = delete;
    ~Channel();

    void send(std::string_view line);
    /// Nothing once the other side has gone.
    std::optional<std::string> receive();

    /// Sends a line and returns what follows the "ok" of the answer. Any other answer fails the journey.
    std::string ask(std::string_view line, std::string_view peer);

private:
    int socket_;
    std::string received_;
};

} // namespace drive
