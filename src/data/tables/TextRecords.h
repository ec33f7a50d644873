// Records of the tables that hold texts.
#pragma once

#include "data/Packed.h"

namespace TABLES {

struct TUIWordType {
    Le16 id{};
    Le16 next{}; // the record whose text continues this one; 0 = none
    FixedText<300> text{};
};

/// A line of story dialogue, battle talk or a speech bubble.
struct TStoryWordType {
    Le16 id{};
    FixedText<450> text{};
};

struct TBanWordType {
    Le16 id{};
    FixedText<100> word{}; // ASCII letters in lower case
};

/// Records before id 3001 are first parts of a name, the others second parts.
struct TRandomNameType {
    Le16 id{};
    FixedText<10> name{};
};

struct TNotificationsType {
    Le16 id{};
    Unused<300> unused2{};
};

} // namespace TABLES
