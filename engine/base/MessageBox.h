// The platform's own message box, for faults that the game's screens cannot report.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Logs the message, and shows it where the host has set a way to.
void showMessageBox(std::string_view text, std::string_view title);

using MessageBoxHandler = std::function<void(std::string_view text, std::string_view title)>;
void setMessageBoxHandler(MessageBoxHandler handler);

} // namespace engine
