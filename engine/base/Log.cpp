/*
 * Sends each log line to the installed sink or to standard error, one at a time under a mutex. The
 * formatting functions and reportMissing all end in logLine; the missing observer is told after
 * the line is logged.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, so that a sink which itself logs does not deadlock on its own thread.
std::recursive_mutex logMutex;
LogSink logSink;
MissingObserver missingObserver;

} // namespace

LogSink setLogSink(LogSink sink)
{
    const std::scoped_lock lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void logLine(std::string_view line)
{
    const std::scoped_lock lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logf(const char* format, ...)
{
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    // Cuts a longer message to 1023 characters and ends it with a null.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    logLine(line);
}

void reportMissing(std::string_view kind, std::string_view name)
{
    log("Missing or damaged {}: {}", kind, name);
    if (missingObserver)
        missingObserver(kind, name);
}

MissingObserver setMissingObserver(MissingObserver observer)
{
    return std::exchange(missingObserver, std::move(observer));
}

} // namespace engine
