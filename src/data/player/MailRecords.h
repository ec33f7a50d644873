// The packed forms in which the server sends mail.
#pragma once

#include "data/Packed.h"

#include <array>
#include <cstddef>

enum class eMAILSEND_TYPE : int32_t { None = 0, Goods = 1, FriendShip = 2 };

// A mail whose text is a UI word.
struct MAILINFO_BASICTYPE {
    LeI64 mailId{};
    LeI32 boxKind{}; // an eMAILSEND_TYPE
    FixedText<32> parameter{};
    u8 isNew = 0;
    u8 reserved = 0;
    Le16 itemId{};
    Le16 count{};
    LeI32 expiry{}; // game seconds
    Unused<4> reserved2{};
    Le16 textWord{};
    Unused<4> reserved3{};

    eMAILSEND_TYPE box() const { return static_cast<eMAILSEND_TYPE>(static_cast<int32_t>(boxKind)); }
    int32_t mailIndex() const { return static_cast<int32_t>(static_cast<int64_t>(mailId)); }
};
static_assert(sizeof(MAILINFO_BASICTYPE) == 64);
static_assert(offsetof(MAILINFO_BASICTYPE, isNew) == 44 && offsetof(MAILINFO_BASICTYPE, expiry) == 50);
static_assert(offsetof(MAILINFO_BASICTYPE, textWord) == 58);

// A goods mail that brings its own text.
struct MAILINFO_EXTTYPE {
    LeI64 mailId{};
    u8 isNew = 0;
    u8 reserved = 0;
    Le16 itemId{};
    Le16 count{};
    FixedText<150> text{};
    LeI32 expiry{};
    Unused<8> reserved2{};

    int32_t mailIndex() const { return static_cast<int32_t>(static_cast<int64_t>(mailId)); }
};
static_assert(sizeof(MAILINFO_EXTTYPE) == 176);
static_assert(offsetof(MAILINFO_EXTTYPE, text) == 14 && offsetof(MAILINFO_EXTTYPE, expiry) == 164);
