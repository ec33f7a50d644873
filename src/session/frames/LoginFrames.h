// The frames of the road to the game: the login server, entering the other two, and keeping in step with them.
#pragma once

#include "session/frames/Connection.h"
#include "session/frames/Frame.h"

struct MSG_VERSION_DATA {
    Le32 kind{};
    Le16 majorNumber{};
    Le16 minorNumber{};
    Le16 patchNumber{};
};
static_assert(sizeof(MSG_VERSION_DATA) == 10);

using AccessKey = std::array<char, 128>;
/// The login server's ticket for another server. The client copies it and never looks inside.
using CheckOutText = std::array<u8, 25>;

struct LoginServerValidateRequest {
    Head<503, 157> head{};
    Le64 accountId{};
    AccessKey accessKey{};
    MSG_VERSION_DATA version{};
    Connection connection{};
    u8 hasReconnectValue = 0;
    LeI32 reconnectValue{};
};
static_assert(offsetof(LoginServerValidateRequest, connection) == 151);

struct LoginServerValidateReply {
    Head<505, 111> head{};
    LeI32 gamePort{};
    LeI32 chatPort{};
    LeI64 chatUserId{};
    FixedText<32> gameHost{};
    FixedText<32> chatHost{};
    CheckOutText checkOutText{};
    Connection connection{};
};
static_assert(offsetof(LoginServerValidateReply, chatHost) == 53);

/// Goes to the chat server as well.
struct GameServerLoginRequest {
    Head<504, 168> head{};
    Le64 accountId{};
    CheckOutText checkOutText{};
    Unused<128> unused{};
    u8 language = 0;
    u8 isReconnect = 0;
};
static_assert(offsetof(GameServerLoginRequest, language) == 166);

namespace LoginResult {
inline constexpr int Accepted = 0;
inline constexpr int Barred = 6;
/// The client is to come back through the login server, bringing the reply's value.
inline constexpr int LoginAgain = 11;
inline constexpr int SessionExpired = 14;
inline constexpr int Wait = 100;
inline constexpr int CheckConfig = 110;
} // namespace LoginResult

enum class ServerKind : std::int8_t { Game = 1, Chat = 2 };

struct GameServerLoginReply {
    Head<506, 11> head{};
    std::int8_t result = 0;
    ServerKind server{};
    LeI32 value{};
};

/// Answered by the pushes of "PlayerFrames.h" and ended by `LoginDataSyncStatusReply`.
using PlayerInfoRequest = SequenceRequest<1005>;

struct LoginDataSyncStatusReply {
    Head<525, 6> head{};
    u8 status = 0; // 0 when everything has been sent
};

template <std::uint16_t Command>
struct ServerClockFrame {
    Head<Command, 17> head{};
    LeI32 timeZone{}; // seconds behind UTC
    LeI64 time{};     // seconds since 1970
};
using GlobalTimeSyncPush = ServerClockFrame<524>;
using ServerTimeRequest = EmptyFrame<2910>;
using ServerTimeReply = ServerClockFrame<2911>;

/// The game server sends it and the client sends it back.
using HeartBeatFrame = EmptyFrame<1011>;
