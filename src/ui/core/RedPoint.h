// The changes that can light a red point, and the masks with which controllers ask to hear of them.
#pragma once

#include <cstdint>

enum class ERedPointEvent { Player = 1, Hero, Bag, CounterFlag, Friend, Action, Market };

using RedPointMask = std::uint8_t;

constexpr RedPointMask maskOf(ERedPointEvent event)
{
    return static_cast<RedPointMask>(1 << (static_cast<int>(event) - 1));
}

namespace RedPoint {

inline constexpr RedPointMask Player = maskOf(ERedPointEvent::Player);
inline constexpr RedPointMask Hero = maskOf(ERedPointEvent::Hero);
inline constexpr RedPointMask Bag = maskOf(ERedPointEvent::Bag);
inline constexpr RedPointMask CounterFlag = maskOf(ERedPointEvent::CounterFlag);
inline constexpr RedPointMask Friend = maskOf(ERedPointEvent::Friend);
inline constexpr RedPointMask Action = maskOf(ERedPointEvent::Action);
inline constexpr RedPointMask Market = maskOf(ERedPointEvent::Market);

} // namespace RedPoint
