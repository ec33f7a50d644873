// Starting other programs, and this one again. No shell ever sees an argument.
#pragma once

#include <span>
#include <string>
#include <vector>

/// Hands the address to the desktop's browser and does not wait for it.
void openInBrowser(const std::string& address);

/// Hands a "mailto:" address to the desktop's mail program and does not wait for it.
void openMailComposer(const std::string& address);

/// The command line for a restart. It has no "--account", which would undo a switch of accounts.
std::vector<std::string> restartArguments(std::span<const char* const> arguments);

/// Replaces this process by a fresh start of the same program. Returns only when that fails.
void executeAgain(std::vector<std::string> arguments);
