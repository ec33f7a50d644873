// The log, and the report of resources that the game asked for and did not get.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log somewhere other than standard error; an empty sink restores that. Returns the previous sink.
LogSink setLogSink(LogSink sink);

/// May be called from any thread.
void logLine(std::string_view line);

template <class... Arguments>
void log(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    logLine(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

[[gnu::format(printf, 1, 2)]] void logf(const char* format, ...);

/// Logs that something ("picture", "layout", "widget", "animation", "word"...) is absent or damaged.
void reportMissing(std::string_view kind, std::string_view name);

using MissingObserver = std::function<void(std::string_view kind, std::string_view name)>;
MissingObserver setMissingObserver(MissingObserver observer);

} // namespace engine
