// The frames of the guild hall: the guild's data, joining, members and settings.
#pragma once

#include "data/player/GuildRecords.h"
#include "session/frames/Frame.h"

/// A guild that was found or recommended, and also the filter of a search.
struct GuildView {
    Le32 guildId{}; // 0 in an empty row
    FixedText<48> name{};
    Le16 level{};
    GuildEmblem emblem{};
    GuildConditions conditions{};
};
static_assert(sizeof(GuildView) == 62 && offsetof(GuildView, emblem) == 54);

/// An application to a guild.
struct GuildJoinRequest {
    LeI64 playerId{};
    LeI64 applicationId{}; // 0 in an empty row
    FixedText<32> name{};
    Le32 guildId{};
    Unused<10> unused{};
    Le16 level{};
    Le16 headIcon{};
    u8 headFrame = 0;
};
static_assert(sizeof(GuildJoinRequest) == 67);
static_assert(offsetof(GuildJoinRequest, guildId) == 48 && offsetof(GuildJoinRequest, level) == 62);

/// What the guild's server answers a request: 0 is success, and each screen words the refusals it can meet.
using eGUILD_RESULT = std::int32_t;

/// Guild requests are not numbered.
template <std::uint16_t Command>
struct GuildRequest {
    Head<Command, 13> head{};
    Unused<8> route{};
};

template <std::uint16_t Command>
struct GuildMemberReply {
    Head<Command, 25> head{};
    Unused<8> route{};
    LeI64 playerId{};
    LeI32 result{};
};

template <std::uint16_t Command>
struct GuildListReply {
    Head<Command, 887> head{};
    Unused<8> route{};
    std::array<GuildView, 14> guilds{};
    Unused<2> unused{};
    LeI32 result{};
};

struct GuildServerStatePush {
    Head<2743, 6> head{};
    u8 isOpen = 0;
};

// The player's guild.

struct BaseGuildDataRequest {
    Head<2700, 67> head{};
    Unused<8> route{};
    Unused<54> unused{};
};
struct BaseGuildDataReply {
    Head<2701, 656> head{};
    Unused<8> route{};
    GuildPlayerData membership{};
    GuildFullData guild{};
    LeI32 result{};                            // not 0: the player has no guild
    std::array<GuildPlayerData, 5> officers{}; // the leader first
};
static_assert(offsetof(BaseGuildDataReply, guild) == 67 && offsetof(BaseGuildDataReply, result) == 382);

using GuildMemberListRequest = GuildRequest<2702>;
struct GuildMemberListReply {
    Head<2703, 883> head{};
    Unused<8> route{};
    std::array<GuildPlayerData, 16> members{};
    Unused<2> unused{};
    LeI32 result{};
};

struct SetGuildInfoRequest {
    Head<2710, 328> head{};
    Unused<8> route{};
    GuildFullData guild{};
};
struct SetGuildInfoReply {
    Head<2711, 332> head{};
    Unused<8> route{};
    GuildFullData guild{};
    LeI32 result{};
};

struct GuildContributeRequest {
    Head<2716, 20> head{};
    LeI64 playerId{};
    LeI32 count{};
    Unused<2> unused{};
    u8 kind = 2; // the only one that the client offers
};
struct GuildContributeReply {
    Head<2717, 351> head{};
    Unused<8> route{};
    GuildFullData guild{};
    Unused<8> unused{};
    Le16 count{};
    Unused<9> unused2{};
    LeI32 result{};
};
static_assert(offsetof(GuildContributeReply, count) == 336);

// Founding, finding and joining one.

struct CreateGuildRequest {
    Head<2704, 384> head{};
    Unused<8> route{};
    GuildFullData guild{};
    Unused<56> unused{};
};
struct CreateGuildReply {
    Head<2705, 340> head{};
    Unused<323> unused{};
    LeI32 result{};
    LeI64 secondsToWait{};
};

struct SearchGuildRequest {
    Head<2712, 75> head{};
    Unused<8> route{};
    GuildView filter{};
};
using SearchGuildReply = GuildListReply<2713>;

using RecommandGuildRequest = GuildRequest<2714>;
using RecommandGuildReply = GuildListReply<2715>;

struct JoinGuildRequest {
    Head<2706, 80> head{};
    Unused<8> route{};
    GuildJoinRequest application{};
};
struct JoinGuildReply {
    Head<2707, 25> head{};
    Unused<8> route{};
    LeI32 result{};
    LeI64 secondsToWait{};
};

using GuildApplicantListRequest = GuildRequest<2732>;
struct GuildApplicantListReply {
    Head<2733, 888> head{};
    Unused<8> route{};
    std::array<GuildJoinRequest, 13> applicants{};
    LeI32 result{};
};

struct GuildApplicantAcceptRequest {
    Head<2708, 22> head{};
    Unused<8> route{};
    LeI64 playerId{};
    u8 accept = 0;
};
using GuildApplicantAcceptReply = GuildMemberReply<2709>;

// Leaving it.

struct GuildKickMemberRequest {
    Head<2718, 21> head{};
    Unused<8> route{};
    LeI64 playerId{};
};
using GuildKickMemberReply = GuildMemberReply<2719>;

using BreakupGuildRequest = GuildRequest<2730>;
using BreakupGuildReply = RoutedResultReply<2731>;

using LeaveGuildRequest = GuildRequest<2741>;
using LeaveGuildReply = RoutedResultReply<2742>;
