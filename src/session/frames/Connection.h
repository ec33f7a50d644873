// The two connections that a session keeps.
#pragma once

#include <cstddef>
#include <cstdint>

/// Each goes first to a login server and then to the server that it is named for.
enum class Connection : std::uint8_t { Game = 0, Chat = 1 };

inline constexpr std::size_t kConnectionCount = 2;

constexpr std::size_t indexOf(Connection connection)
{
    return static_cast<std::size_t>(connection);
}
