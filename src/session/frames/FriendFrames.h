// The frames of friends: the list, invitations, heroes on loan, hearts and friend battles.
#pragma once

#include "data/hero/HeroRecords.h"
#include "data/player/FriendRecords.h"
#include "data/time/GlobalTime.h"
#include "session/frames/Frame.h"

// The lists.

struct FriendInfoPush {
    // A friend takes 19 bytes here, so 50 of them and the head make 955.
    Head<2351, 955> head{};
    std::array<FriendBaseDataType, 50> friends{};
};

// An entry is just an id and one unused byte, 9 in all; the fuller `FriendInfoType` records of
// players come in `PlayerPageReply` frames.
struct FriendInviterPush {
    struct Inviter {
        LeI64 playerId{};
        Unused<1> unused{};
    };
    Head<2352, 455> head{};
    std::array<Inviter, 50> inviters{};
};

// One layout for three replies that differ only in their command. Eleven players of 78 bytes
// follow the 13 bytes of head and padding, and 13 + 858 = 871. The length is written out, so a
// change to `FriendInfoType` has to be matched here and in the other frames that embed it.
template <std::uint16_t Command>
struct PlayerPageReply {
    Head<Command, 871> head{};
    Unused<8> unused{};
    std::array<FriendInfoType, 11> players{};
};

using FriendDataRequest = SequenceRequest<2354>;
using FriendDataReply = PlayerPageReply<2356>;
using InviterDataRequest = SequenceRequest<2357>;
using InviterDataReply = PlayerPageReply<2359>;

struct GetFriendRandRequest {
    Head<2376, 417> head{};
    Le32 sequence{};
    // Has to stay although it carries nothing: without these 408 bytes the struct would be 9 bytes
    // long, and `Frame` would reject it for not matching the declared 417.
    Unused<408> unused{};
};
using GetFriendRandReply = PlayerPageReply<2377>;

struct PlayerFriendDataRequest {
    Head<2374, 25> head{};
    Le32 sequence{};
    Unused<8> unused{};
    LeI64 playerId{};
};
struct PlayerFriendDataReply {
    Head<2375, 95> head{};
    LeI32 result{};
    Unused<8> unused{};
    FriendInfoType player{};
};

// Making and losing friends.

template <std::uint16_t Command>
struct OtherPlayerPush {
    Head<Command, 91> head{};
    Unused<8> unused{};
    FriendInfoType player{};
};

using InviteFriendRequest = PlayerIdRequest<2360>;
struct InviteFriendReply {
    Head<2362, 25> head{};
    LeI32 result{};
    Unused<8> unused{};
    LeI64 playerId{};
};
using ByInviteFriendPush = OtherPlayerPush<2364>;

struct ReplyInviteRequest {
    Head<2365, 18> head{};
    Le32 sequence{};
    LeI64 inviterId{};
    u8 accept = 0;
};
struct ReplyInviteReply {
    Head<2368, 96> head{};
    LeI32 result{};
    u8 accepted = 0;
    LeI64 inviterId{};
    FriendInfoType inviter{};
};
static_assert(offsetof(ReplyInviteReply, inviter) == 18);
using ByAddFriendPush = OtherPlayerPush<2369>;

using DelFriendRequest = PlayerIdRequest<2370>;
// The id comes before the result, the reverse of `GiveHeartReply`. Both frames are 17 bytes long,
// so the length check would not notice if the two members were put in the wrong order.
struct DelFriendReply {
    Head<2372, 17> head{};
    LeI64 playerId{};
    LeI32 result{};
};
struct ByDelFriendPush {
    Head<2373, 21> head{};
    Unused<8> unused{};
    LeI64 playerId{};
};

using GiveHeartRequest = PlayerIdRequest<2401>;
struct GiveHeartReply {
    Head<2402, 17> head{};
    LeI32 result{};
    LeI64 playerId{};
};

// Heroes on loan.

struct HelpHeroGroup {
    LeI64 ownerId{}; // 0 in an empty group
    FixedText<32> ownerName{};
    u8 vipLevel = 0;
    u8 uses = 0;
    std::array<HeroBaseDataType, 4> heroes{};
};
// That is 42 bytes about the owner and 4 heroes of 89. Two groups bring `GetFriendHeroDataReply`
// to 17 + 796 = 813 bytes; a third would make 1211, more than `kMaxFrameSize` allows.
static_assert(sizeof(HelpHeroGroup) == 398);

using GetFriendHeroDataRequest = PlayerIdRequest<2380>;
struct GetFriendHeroDataReply {
    Head<2381, 813> head{};
    LeI32 result{};
    Unused<8> unused{};
    std::array<HelpHeroGroup, 2> groups{};
};

struct SetFriendHeroRequest {
    Head<2382, 22> head{};
    Le32 sequence{};
    u8 slot = 0;
    u8 lend = 0; // 0 takes the hero back
    Le16 heroId{};
    Unused<9> unused{};
};
// Slot, direction and hero stand at the same offsets as in the request, from byte 9. The time
// fills the remaining 7 bytes, 13 to 19, and is embedded as it is, so the layout of `GlobalTime`
// is part of the protocol.
struct SetFriendHeroReply {
    Head<2384, 20> head{};
    LeI32 result{};
    u8 slot = 0;
    u8 lend = 0;
    Le16 heroId{};
    GlobalTime time{};
};

// Friend battles.

struct FriendBattleMsgType {
    LeI64 ownerId{};
    FixedText<32> ownerName{};
    u8 vipLevel = 0;
    Le16 stageLayoutId{}; // 0 is no battle
    LeI64 endTime{};
    u8 entriesUsed = 0;
};
static_assert(sizeof(FriendBattleMsgType) == 52 && offsetof(FriendBattleMsgType, endTime) == 43);

/// Answered by pages of the friends' battles and ended by the player's own.
using GetFriendBattleDataRequest = SequenceRequest<2412>;
// There is no count of the battles: an unfilled entry shows by its `stageLayoutId` of 0 and has to
// be skipped. A full page is 13 + 17 * 52 = 897 bytes.
struct GetFriendBattleDataReply {
    Head<2414, 897> head{};
    Unused<8> unused{};
    std::array<FriendBattleMsgType, 17> battles{};
};
struct GetFriendBattleMyDataReply {
    Head<2415, 20> head{};
    FriendBattleBlock battle{};
};
