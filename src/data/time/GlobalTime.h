// The packed date and time on the server's wall clock, as frames and the player record hold it.
#pragma once

#include <cstdint>

struct GlobalTime {
    std::uint8_t year = 0; // since 2000
    std::uint8_t month = 1;
    std::uint8_t day = 1;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::uint8_t weekday = 0; // 1 Monday to 7 Sunday; 0 = not worked out

    /// A time without its weekday; the year counts from 2000.
    static constexpr GlobalTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
        return {byte(year), byte(month), byte(day), byte(hour), byte(minute), byte(second), 0};
    }

    friend bool operator==(const GlobalTime&, const GlobalTime&) = default;
};

static_assert(sizeof(GlobalTime) == 7 && alignof(GlobalTime) == 1);
