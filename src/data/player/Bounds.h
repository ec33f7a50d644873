// Keeps sums within the limits of their fields, and positions within their lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

template <class T>
constexpr T saturate(int64_t value)
{
    return static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
constexpr T saturatingSum(int64_t a, int64_t b)
{
    return saturate<T>(a + b);
}

// For instants that come from the wire and so may be anything; `seconds` is not negative.
constexpr int64_t laterBy(int64_t instant, int64_t seconds)
{
    return std::min(instant, std::numeric_limits<int64_t>::max() - seconds) + seconds;
}

// Whether `index` is a position in `list`.
template <class List>
constexpr bool holdsIndex(const List& list, int64_t index)
{
    return index >= 0 && index < static_cast<int64_t>(list.size());
}

// The same for numbers that count from 1.
template <class List>
constexpr bool holdsId(const List& list, int64_t id)
{
    return holdsIndex(list, id - 1);
}

// The position of the first entry that passes the test; -1 when none does.
template <class List, class Test>
constexpr int indexWhere(const List& list, Test test)
{
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class Test>
constexpr int lastIndexWhere(const List& list, Test test)
{
    return static_cast<int>(list.rend() - std::find_if(list.rbegin(), list.rend(), test)) - 1;
}

template <class List, class Test>
constexpr int countWhere(const List& list, Test test)
{
    return static_cast<int>(std::ranges::count_if(list, test));
}
