// One HTTP connection of the updater, reused from fetch to fetch by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Transfer {
public:
    struct Request {
        std::string address;
        /// Takes each piece of the body; false gives up.
        std::function<bool(std::string_view piece)> receive;
        /// Called at least once a second, with a total of 0 while that is unknown; false gives up.
        std::function<bool(std::int64_t bytes, std::int64_t total)> proceed = [](auto, auto) { return true; };
        unsigned connectSeconds = 0; // 0 is no limit
        /// When false, the body of an error status is received like any other.
        bool failOnErrorStatus = true;
    };

    Transfer();

    /// Makes the handle unless there is one; false when it cannot be made.
    bool open();
    void close() { handle_.reset(); }

    /// Blocks. False without a handle, for an error status (if so asked), a body that is cut short and a transfer that
    /// stalls.
    bool fetch(Request request);

private:
    std::unique_ptr<void, void (*)(void*)> handle_;
};
