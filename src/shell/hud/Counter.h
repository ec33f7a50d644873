// A number on the HUD that swells for a moment whenever it changes.
#pragma once

#include "engine/widgets/Text.h"

#include <fmt/format.h>

class Counter {
public:
    explicit Counter(engine::Text* text) : text_(text) {}

    static std::string outOf(std::int64_t value, std::int64_t maximum)
    {
        return fmt::format("{} / {}", value, maximum);
    }

    void show(std::int64_t value) { show(std::to_string(value)); }
    void show(const std::string& text);
    void showQuietly(const std::string& text);
    void noticeAction();

private:
    engine::Text* text_;
};
