// The update server's list of resource packages.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct UpdateItem {
    int version = 0;
    std::string baseAddress;
    std::string name; // "p2.zip"
};

/// Reads "ADDRESS COUNT VERSION NAME...". Nothing for a text that is cut short, or with a name that is a path.
std::optional<std::vector<UpdateItem>> parseVersionFile(const std::string& text);
