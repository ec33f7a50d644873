// Finding resource files through the search paths, and saving files so that a crash cannot leave half of one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The folder of the shipped resources; relative search paths start here, and it is itself searched last.
void setResourceRoot(std::string_view folder);
const std::string& resourceRoot();

/// Where the game may save. Ends in "/"; setting it creates the folder.
void setWritablePath(std::string_view folder);
const std::string& writablePath();

/// Relative or absolute folders, the first to hold a file wins. Main thread only, like every look-up by relative name.
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& searchPaths();
/// Found files are remembered until the search paths change or this is called; names found nowhere also until
/// anything is saved, a folder made or a file removed through these functions.
void forgetLookUps();

/// The absolute path of a file, or "" when there is none. An absolute name stands for itself.
std::string fullPath(std::string_view name);
inline bool exists(std::string_view name)
{
    return !fullPath(name).empty();
}

/// Nothing when the file is absent or unreadable; the caller knows whether that deserves a report.
std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name);
std::optional<std::string> readText(std::string_view name);

/// Replaces the file in one step, creating its folder. A failure is logged and leaves the old file.
bool write(std::string_view path, std::string_view text);
bool write(std::string_view path, std::span<const std::uint8_t> bytes);

bool isFolder(std::string_view path);
bool makeFolder(std::string_view path);
/// Removes a file, or a folder with all it holds. True when nothing is left there.
bool remove(std::string_view path);
/// The sorted names in a folder; a relative folder is gathered from all search paths.
std::vector<std::string> list(std::string_view folder);

/// "a/b/c.png" gives "a/b/"; a bare name gives "".
std::string folderOf(std::string_view path);

/// The environment variable that starts the log of uses at start-up, with the path of the log.
inline constexpr const char* kUseLogVariable = "VORNHALE_FILE_LOG";
/// Appends every resource file that is read (by its full path) and every sheet frame that is handed out (by its name)
/// to the file at `path`, each once a line, so that resources which nothing uses can be told apart. Several processes
/// may share one log.
/// An empty path turns it off, as it starts unless `kUseLogVariable` names a file.
void logUsesTo(std::string_view path);
/// Adds a line to that log unless it is off or holds the line already. Any thread.
void noteUse(std::string_view what);

} // namespace engine::files
