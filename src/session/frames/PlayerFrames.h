// The frames that fill the player model at log-in, change the player's profile, and serve the developer panel.
#pragma once

#include "data/hero/HeroRecords.h"
#include "data/player/PlayerRecords.h"
#include "data/rules/LevelInfo.h"
#include "data/time/GlobalTime.h"
#include "session/frames/Frame.h"

// The player model, pushed at log-in.

struct RoleInfoPush {
    // The 340 bytes of the player record start at 5 + 1 + 20 = 26, and 26 + 340 = 366.
    Head<508, 366> head{};
    u8 isNewPlayer = 0;
    Unused<20> unused{};
    PlayerProtocolTypes player{};
};
static_assert(offsetof(RoleInfoPush, player) == 26);

struct PowerDataSyncPush {
    Head<1297, 16> head{};
    GlobalTime refreshTime{};
    Le32 power{};
};

// One frame holds at most 100 results of 8 bytes each: 5 + 100 * 8 = 805.
struct RoleLevelInfoPush {
    Head<1300, 805> head{};
    std::array<LevelResult, 100> results{};
};

struct RoleGameFlagInfoPush {
    Head<1301, 205> head{};
    GameFlagBlock flags{};
};

// The 256 counters need two of these frames, told apart by half. Array indexes start at 0 and
// counter numbers at 1, so a counter's number is half * 128 + index + 1: index 0 of half 1 is
// counter 129.
struct RoleGameCounterInfoPush {
    Head<1302, 270> head{};
    // Signed 16-bit values, so a counter cannot pass 32767 on the wire.
    std::array<LeI16, 128> counters{};
    Unused<8> unused{};
    u8 half = 0; // 0 counters 1 to 128, 1 counters 129 to 256
};

struct RoleGameTimerInfoPush {
    Head<1303, 405> head{};
    GameTimerBlock timers{};
};

// Carries up to eight heroes of 105 bytes, 5 + 8 + 8 * 105 = 853, so a longer list cannot fit in
// one frame.
struct RoleHeroInfoPush {
    Head<1401, 853> head{};
    Unused<8> unused{};
    std::array<HeroProtocolTypes, 8> heroes{};
};

// Has room for 200 stacks of 4 bytes, and the frame has no field that says how many are filled.
struct RoleItemInfoPush {
    struct Stack {
        Le16 itemId{};
        LeI16 count{};
    };
    Head<1601, 805> head{};
    std::array<Stack, 200> stacks{};
};

struct PayDataPush {
    Head<1955, 121> head{};
    PayDataBlock payData{};
};

struct ActivityDataPush {
    Head<2231, 70> head{};
    ActivityDataBlock activityData{};
};

struct DungeonDataPush {
    Head<2655, 7> head{};
    DungeonDataProtocolType dungeon{};
};

using PlayerOtherDataRequest = EmptyFrame<1304>;
struct PlayerOtherDataReply {
    Head<1305, 7> head{};
    Unused<1> unused{};
    // Stands at byte 6, after one skipped byte, and completes the 7 bytes.
    u8 crystalLotteryCount = 0;
};

// The turn of the day.

using HeroSummonBoxResetPush = EmptyFrame<2200>;
using BuyGameMoneyResetPush = EmptyFrame<2201>;
using FriendDeleteResetPush = EmptyFrame<2202>;
using GiveHeartResetPush = EmptyFrame<2203>;
using FriendBattleEnergyResetPush = EmptyFrame<2205>;
using FriendBattleOpenResetPush = EmptyFrame<2206>;
using HelpHeroUseResetPush = EmptyFrame<2207>;

/// A grant from a game master.
struct GMCommandPush {
    enum class Kind : std::int32_t { Item = 0, GameMoney = 1, Crystals = 2, Exp = 3 };
    Head<2900, 17> head{};
    Le<Kind> kind{};
    LeI32 value{}; // the amount, or the id of the item
    // Goes with Kind::Item, where value is taken by the id: value 12 and itemCount 3 grant three
    // of item 12. For the other kinds value is the amount itself.
    LeI32 itemCount{};
};

// The profile.

struct ChooseCharacterRequest {
    // The name sits 8 bytes further on than in SetPlayerNameRequest, at 17 instead of 9, so the
    // two layouts cannot share code that relies on offsets.
    Head<1295, 50> head{};
    Le32 sequence{};
    Unused<8> unused{};
    PlayerName name{};
    u8 choice = 0;
};
static_assert(offsetof(ChooseCharacterRequest, name) == 17);
using ChooseCharacterReply = ResultReply<1296>;

struct SetPlayerNameRequest {
    Head<2150, 41> head{};
    Le32 sequence{};
    PlayerName name{};
};
// Brings the name back after the result, so the reply alone is enough to update a profile.
struct SetPlayerNameReply {
    Head<2151, 41> head{};
    LeI32 result{};
    PlayerName name{};
};

struct SetHeadIconRequest {
    Head<2152, 11> head{};
    Le32 sequence{};
    Le16 icon{};
};
struct SetHeadIconReply {
    Head<2153, 11> head{};
    LeI32 result{};
    // Signed here but unsigned in the request. The two bytes are the same, so an icon above 32767
    // would read as negative.
    LeI16 icon{};
};

struct SetHeadFrameRequest {
    Head<2154, 10> head{};
    Le32 sequence{};
    u8 frame = 0;
};
struct SetHeadFrameReply {
    Head<2155, 10> head{};
    LeI32 result{};
    u8 frame = 0;
};

// The developer panel.

struct AddItemRequest {
    Head<2002, 13> head{};
    Le32 sequence{};
    Le16 itemId{};
    Le16 count{};
};
struct AddItemReply {
    Head<2003, 13> head{};
    LeI32 result{};
    Le16 itemId{};
    Le16 count{};
};

struct AddGemRequest {
    Head<2004, 13> head{};
    Le32 sequence{};
    LeI32 crystals{};
};
struct AddGemReply {
    Head<2005, 13> head{};
    LeI32 result{};
    LeI32 crystals{};
};

struct TestSetVIPRequest {
    Head<2006, 10> head{};
    Le32 sequence{};
    u8 vipLevel = 0;
};
struct TestSetVIPReply {
    Head<2007, 10> head{};
    LeI32 result{};
    u8 vipLevel = 0;
};

/// Always carries the same three numbers, and has no reply.
struct TestAddBotRequest {
    // The size counts five unused bytes behind the numbers: 5 + 3 * 4 + 5 = 22.
    Head<2010, 22> head{};
    std::array<Le32, 3> numbers{1, 0, 50};
    Unused<5> unused{};
};

enum class eTEST_CHECKDATA_TYPE : std::int32_t { Flags = 0, Counters = 1 };

// Both id lists are sent whatever the type, which keeps the frame at 5 + 4 + 4 + 20 + 20 = 53
// bytes.
struct CheckFlagCounterDataRequest {
    Head<2012, 53> head{};
    Le32 sequence{};
    Le<eTEST_CHECKDATA_TYPE> type{};
    std::array<Le16, 10> flagIds{};
    std::array<Le16, 10> counterIds{};
};
// Repeats neither the ids nor the type, so the values mean something only beside the request that
// asked for them.
struct CheckFlagCounterDataReply {
    Head<2013, 39> head{};
    Unused<4> unused{};
    std::array<u8, 10> flags{};
    std::array<LeI16, 10> counters{};
};
static_assert(offsetof(CheckFlagCounterDataReply, counters) == 19);

// As large as RoleItemInfoPush, 5 + 200 * 4, but built of ItemProtocolTypes instead of Stack.
struct CheckBagDataReply {
    Head<2014, 805> head{};
    std::array<ItemProtocolTypes, 200> items{};
};

struct CheckHeroDataReply {
    Head<2016, 110> head{};
    HeroProtocolTypes hero{};
};
