// The player model as named numbers, for a journey to check and compare.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace drive {

/// "money", "item.706", "hero.12.level", "flag.641"... What is 0 is left out.
using Model = std::map<std::string, std::int64_t>;

Model readModel();
std::int64_t valueOf(const Model& model, const std::string& name);

} // namespace drive
