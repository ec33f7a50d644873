// The frames of the bag, equip magic and rune stones.
#pragma once

#include "data/hero/HeroRecords.h"
#include "session/frames/Frame.h"

struct MixItemsRequest {
    Head<1320, 11> head{};
    Le32 sequence{};
    Le16 itemId{}; // the one to make
};
// Echoes the item made, in the place it had in the request, with the result instead of the
// sequence.
struct MixItemsReply {
    Head<1321, 11> head{};
    LeI32 result{};
    Le16 itemId{};
};

struct UseItemRequest {
    Head<1330, 15> head{};
    Le32 sequence{};
    Le16 itemId{};
    Le16 target{};
    Le16 count{};
};
struct UseItemReply {
    Head<1331, 15> head{};
    // Testing for 0 alone would take the success value 1 for a failure.
    Le32 result{}; // 0 and 1 both succeed
    Le16 itemId{};
    Le16 target{}; // the hero, or the lucky bag that was drawn
    Le16 count{};
};

struct SellItemRequest {
    Head<1332, 13> head{};
    Le32 sequence{};
    Le16 itemId{};
    Le16 count{};
};
struct SellItemReply {
    Head<1333, 13> head{};
    LeI32 result{};
    Le16 itemId{};
    Le16 count{};
};

// Nearly the whole frame is the material list: 912 - 12 leaves 900 bytes for it, and they are sent
// in full however few materials are used.
struct EquipMagicRequest {
    Head<1470, 912> head{};
    Le32 sequence{};
    Le16 heroId{};
    u8 slot = 0;
    Material materials{};
};
struct EquipMagicReply {
    Head<1471, 912> head{};
    LeI32 result{};
    Le16 heroId{};
    u8 slot = 0;
    Material materials{};
};

// The same hero and slot as EquipMagicRequest without the materials, so 12 bytes remain.
struct EquipMagicWithDiamondRequest {
    Head<1472, 12> head{};
    Le32 sequence{};
    Le16 heroId{};
    u8 slot = 0;
};
struct EquipMagicWithDiamondReply {
    Head<1473, 12> head{};
    LeI32 result{};
    Le16 heroId{};
    u8 slot = 0;
};

struct SetHeroRuneStoneDataRequest {
    Head<2650, 19> head{};
    Le32 sequence{};
    Le16 heroId{};
    RuneStoneRecords stones{};
};
// The result is last here, behind the 8 bytes of stones, so stones begins at byte 7 and not at 11
// as in the request.
struct SetHeroRuneStoneDataReply {
    Head<2651, 19> head{};
    Le16 heroId{};
    RuneStoneRecords stones{};
    LeI32 result{};
};

struct ComposeRuneStoneRequest {
    Head<2652, 11> head{};
    Le32 sequence{};
    Le16 stoneId{}; // the one to compose from
};
// stoneId changes its meaning between request and reply, so the two must not be compared as an
// echo.
struct ComposeRuneStoneReply {
    Head<2653, 11> head{};
    Le16 stoneId{}; // the one made
    LeI32 result{};
};
