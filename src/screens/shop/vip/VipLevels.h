// The VIP level of an amount of VIP exp, and the benefits text of a level, as the VIP screens show them.
#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace vip {

inline constexpr int kTopLevel = 15;
/// The event poster that a VIP page leads to, and the event whose closing action it runs.
inline constexpr int kPoster = 4;
inline constexpr int kPosterEvent = 6;

/// The first level whose threshold is above the exp, at most the top level; none when a record on the way is missing.
std::optional<int> levelOf(std::int64_t exp);
/// Exp × 100 / threshold, at most 100; 0 for a zero threshold.
float progressPercent(std::int64_t exp, std::int64_t threshold);
/// A downloadable word used as a format with one number: its first "%d" is filled, and nothing else of it is read.
std::string fillNumber(std::string format, int number);
/// Lays the benefits of a level into a scroll view: its title, and the text at the place of its marker.
void layBenefits(engine::Node* area, int level, engine::Vec2 titleAt, engine::Vec2 textAt, float width);

} // namespace vip
