#include "shell/update/VersionFile.h"

#include <cstdint>
#include <sstream>

namespace {

/// The name becomes a folder, a file and a search path; "." would be the folder of every package.
bool isPlainName(std::string_view name)
{
    return name.find_first_of(std::string_view("/\0", 2)) == name.npos && name.find("..") == name.npos && name != ".";
}

} // namespace

std::optional<std::vector<UpdateItem>> parseVersionFile(const std::string& text)
{
    std::istringstream tokens(text);
    UpdateItem item;
    std::int16_t count = 0;
    if (!(tokens >> item.baseAddress >> count))
        return std::nullopt;

    std::vector<UpdateItem> packages;
    while (std::ssize(packages) < count) {
        if (!(tokens >> item.version >> item.name) || !isPlainName(item.name))
            return std::nullopt;
        packages.push_back(item);
    }
    return packages;
}
