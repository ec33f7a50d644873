// The packed records of friends, their heroes on loan and the player's own friend battle.
#pragma once

#include "data/Packed.h"
#include "data/hero/HeroRecords.h"

#include <array>
#include <cstddef>

inline constexpr int kMaxFriends = 50;
inline constexpr int kMaxInviters = 50;

// The player's link to one friend.
struct FriendBaseDataType {
    LeI64 playerId{}; // not positive in a free entry
    u8 marks = 0;
    u8 battlePlays = 0;
    u8 helpHeroUses = 0; // today
    LeI64 since{};       // game seconds

    static constexpr u8 kHeartGivenBit = 1;  // today
    static constexpr u8 kCrusadeHelpBit = 2; // in this run
    bool used() const { return playerId > 0; }
    bool heartGiven() const { return (marks & kHeartGivenBit) != 0; }
    bool helpedInCrusade() const { return (marks & kCrusadeHelpBit) != 0; }
};
static_assert(sizeof(FriendBaseDataType) == 19 && offsetof(FriendBaseDataType, since) == 11);

// What anybody may know of another player.
struct FriendInfoType {
    LeI64 playerId{}; // not positive in an empty row
    FixedText<32> name{};
    u8 reserved = 0;
    Le16 level{};
    Le16 reserved2{};
    Le16 headIcon{};
    u8 headFrame = 0;
    u8 reserved3 = 0;
    LeI64 lastLogin{}; // game seconds
    Le32 reserved4{};
    LeI64 addBattleBufferEnd{};
    Unused<9> reserved5{};
};
static_assert(sizeof(FriendInfoType) == 78);
static_assert(offsetof(FriendInfoType, level) == 41 && offsetof(FriendInfoType, headIcon) == 45);
static_assert(offsetof(FriendInfoType, lastLogin) == 49 && offsetof(FriendInfoType, addBattleBufferEnd) == 61);

struct FriendBattleBlock {
    u8 energyCost = 0;
    Le16 battleKey{}; // the stage layout of the running battle; 0 while none runs
    LeI64 endTime{};
    u8 battleByte = 0;
    u8 openCount = 0;
    u8 soulStonePlays = 0;
    u8 ownPlays = 0;
};
static_assert(sizeof(FriendBattleBlock) == 15 && offsetof(FriendBattleBlock, battleByte) == 11);

// The heroes that one friend lends.
struct FriendsBackingHeroType {
    LeI64 playerId{};
    FixedText<32> name{};
    u8 vipLevel = 0;
    u8 uses = 0; // today
    std::array<BackingHeroBaseType, 4> heroes{};
};
static_assert(sizeof(FriendsBackingHeroType) == 510 && offsetof(FriendsBackingHeroType, heroes) == 42);

// Puts the friend with the strongest single hero first.
bool sortFriendList(const FriendsBackingHeroType& a, const FriendsBackingHeroType& b);
