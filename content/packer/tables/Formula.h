// The integer formulas that let one line of a table stand for many rows.
#pragma once

#include "content/packer/Source.h"

#include <cstdint>

namespace pack {

// Whole numbers, `id`, + - * / %, brackets, min(...), max(...), pick(n, first, second, ...) and noise(n).
std::int64_t evaluate(const Place& place, std::string_view formula, std::int64_t id);

// The ids of a first cell: "7", "1..75", "1,2,5..9", or "1..12 x 1..31" for every left * 100 + right.
std::vector<std::int64_t> expandIds(const Place& place, std::string_view cell);

} // namespace pack
