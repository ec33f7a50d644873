// The frames of everything that the player buys or draws: shops, the market, energy, game money and mines.
#pragma once

#include "data/player/PlayerRecords.h"
#include "data/player/PlayerTypes.h"
#include "data/player/ShopRecords.h"
#include "data/time/GlobalTime.h"
#include "session/frames/Frame.h"

// The refreshing shops. Their replies carry no result: the model decides it again.

struct ShopBuyItemRequest {
    Head<1940, 16> head{};
    Le32 sequence{};
    Le<eSHOP_TYPE_ENUM> shop{};
    u8 slot = 0; // from 1
    Le16 goodsId{};
};
// Equal in size to the request but not in layout: shop moves from byte 9 to byte 5, and the unused
// bytes keep slot at 13 and goodsId at 14 in both.
struct ShopBuyItemReply {
    Head<1941, 16> head{};
    Le<eSHOP_TYPE_ENUM> shop{};
    Unused<4> unused{};
    u8 slot = 0;
    Le16 goodsId{};
};

struct ShopRefreshRequest {
    Head<1942, 17> head{};
    Unused<4> unused{};
    Le<eSHOP_REFRESH_KIND_ENUM> refreshKind{};
    Le<eSHOP_TYPE_ENUM> shop{};
};
// Names no shop of its own beside the refresh kind; the 37 bytes after byte 13 are all goods.
struct ShopRefreshReply {
    Head<1943, 50> head{};
    Unused<4> unused{};
    Le<eSHOP_REFRESH_KIND_ENUM> refreshKind{};
    ShopDataProtocolType goods{};
};
static_assert(offsetof(ShopRefreshReply, refreshKind) == 9);

// Ends with a 7-byte GlobalTime: 5 + 4 + 7 = 16.
struct ShopOpenPush {
    Head<1945, 16> head{};
    Le<eSHOP_TYPE_ENUM> shop{};
    GlobalTime openTime{};
};

struct SoulStoneCurrencyPush {
    Head<1946, 38> head{};
    Unused<8> unused{};
    ShopCurrencyInfo currencies{};
};

// The market and what it sells.

struct MarketBuyRequest {
    Head<1951, 19> head{};
    Le32 sequence{};
    Le16 catalogueId{};
    Unused<8> unused{};
};
struct MarketBuyReply {
    Head<1952, 11> head{};
    LeI32 result{};
    Le16 catalogueId{};
};

using GetMonthCardRequest = SequenceRequest<1956>;
using GetMonthCardReply = ResultReply<1957>;

struct GetInvestGemRequest {
    Head<2955, 11> head{};
    Le32 sequence{};
    Le16 step{};
};
// Returns the step so that the answer can be matched to it, as the sequence does not come back.
struct GetInvestGemReply {
    Head<2956, 11> head{};
    LeI32 result{};
    Le16 step{};
};

// Exchanges and mines.

using BuyEnergyRequest = PlayerIdRequest<1800>;
using BuyEnergyReply = ResultReply<1801>;

using BuyGameMoneyRequest = SequenceRequest<1810>;
// After the head there is only the 11-byte record and no separate result field.
struct MSG_BUYGAMEMONEY_GTOC {
    Head<1811, 16> head{};
    BuyGameMoneyRecord record{};
};

// Carries both a sequence and a player id, where BuyEnergyRequest and BuyGameMoneyRequest are
// built on just one of them.
struct RecoveryMagicMineRequest {
    Head<1334, 21> head{};
    Le32 sequence{};
    LeI64 playerId{};
    Le<EMagicMineType> mine{};
};
// The mine stays at byte 9 only in this reply; in the request playerId pushes it to 17.
struct MSG_RECOVERMAGICMINE_GTOC {
    Head<1335, 20> head{};
    LeI32 result{};
    Le<EMagicMineType> mine{};
    GlobalTime time{};
};
