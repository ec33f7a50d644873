// The small groups of fields that several table records share.
#pragma once

#include "data/Packed.h"
#include "data/time/GlobalTime.h"

namespace TABLES {

/// An item and how many of it, as costs and recipes list them. Item 0 marks an empty entry.
struct ItemCost {
    Le16 item{};
    u8 count{};
};

/// An item and how many of it, as rewards list them. Item 0 marks an empty entry.
struct ItemStack {
    Le16 item{};
    Le16 count{};
};

/// A place on the 640 by 1136 screen.
struct TablePoint {
    Le16 x{};
    Le16 y{};
};

struct TableColour {
    u8 red{};
    u8 green{};
    u8 blue{};
};

/// A full hour on the server's wall clock.
struct TableHour {
    u8 year{}; // since 2000
    u8 month{};
    u8 day{};
    u8 hour{};

    GlobalTime time() const { return GlobalTime::of(year, month, day, hour); }
};

/// The ground shadow under a unit.
struct UnitShadow {
    u8 scaleX{}; // tenths
    u8 scaleY{}; // tenths
    u8 shiftX{}; // 101 to 255 stand for 100 minus the value
};

} // namespace TABLES
