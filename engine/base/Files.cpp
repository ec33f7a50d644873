/*
 * Resolves resource names to paths, reads whole files and saves them by way of a draft. A relative
 * name is tried in each search folder and then in the root, and both hits and misses are
 * remembered in found and missing. Changing the root or the search paths clears both; saving or
 * making a folder clears the misses. Successful reads are also noted in the use log, which has its
 * own lock, while the look-up tables have none.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string root = "./";
std::string writable = "./";
std::vector<std::string> folders;
std::map<std::string, std::string, std::less<>> found;
// Names found nowhere. Labels ask for fonts that the content does not have many times a screen, and each miss stats
// every search path; anything saved may be a file looked for before, so saving forgets these.
std::set<std::string, std::less<>> missing;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string absoluteFolder(std::string_view folder)
{
    std::error_code ignored;
    // Joining an empty name adds the closing slash that callers rely on when they append a file
    // name: "data" under "/game" becomes "/game/data/".
    return (fs::absolute(folder, ignored) / "").lexically_normal();
}

bool isFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// The log of the resources used; see `logUsesTo`. `on` spares a lock on every read while it is off.
class UseLog {
public:
    UseLog()
    {
        if (const char* path = std::getenv(kUseLogVariable); path && *path)
            open(path);
    }

    void open(std::string_view path)
    {
        const std::scoped_lock lock(mutex_);
        // A newly opened log starts with nothing noted, so names already written to the previous
        // one are written again.
        noted_.clear();
        // Appended to, so that the game and the tools around it can share one log over many runs.
        file_.reset(path.empty() ? nullptr : std::fopen(std::string(path).c_str(), "a"));
        if (!path.empty() && !file_)
            log("Cannot log the resources used to {}: {}", path, std::strerror(errno));
        on_ = file_ != nullptr;
    }

    void note(std::string_view what)
    {
        if (!on_)
            return;
        const std::scoped_lock lock(mutex_);
        // The file is checked again under the lock, since open() may have closed it after the test
        // of on_.
        if (!file_ || !noted_.emplace(what).second)
            return;
        std::fprintf(file_.get(), "%.*s\n", static_cast<int>(what.size()), what.data());
        std::fflush(file_.get());
    }

private:
    std::atomic<bool> on_ = false;
    std::mutex mutex_;
    File file_;
    std::set<std::string, std::less<>> noted_;
};

UseLog& useLog()
{
    static UseLog uses;
    return uses;
}

/// Every place where a relative name may lie, best first.
std::vector<fs::path> candidates(std::string_view name)
{
    std::vector<fs::path> paths;
    for (const std::string& folder : folders)
        paths.push_back(fs::path(root) / folder / name);
    paths.push_back(fs::path(root) / name);
    return paths;
}

template <class Buffer>
std::optional<Buffer> readWhole(std::string_view name)
{
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // An empty path from a failed look-up has no size, so it ends here as an absent file.
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    Buffer buffer(size, 0);
    // Reading one item of the full size succeeds only when every byte arrives. An empty file skips
    // the read and gives an empty buffer, not nothing.
    if (size > 0 && std::fread(buffer.data(), size, 1, file.get()) != 1)
        return std::nullopt;
    useLog().note(path);
    return buffer;
}

bool writeDurably(const std::string& path, const void* data, std::size_t size)
{
    const File file(std::fopen(path.c_str(), "wb"));
    // fflush hands the bytes to the system and fsync sends them to the disk. Both must succeed
    // before the draft is renamed, or a crash could leave the new name on incomplete data. Writing
    // 0 bytes returns 0 items, hence the separate test.
    return file && (size == 0 || std::fwrite(data, size, 1, file.get()) == 1) && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

bool replace(const std::string& path, const void* data, std::size_t size)
{
    missing.clear();
    if (const std::string folder = folderOf(path); !folder.empty())
        makeFolder(folder);
    // The draft lies beside its target, so the rename stays within one folder and swaps the file
    // in one step.
    const std::string draft = path + ".new";
    if (writeDurably(draft, data, size) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    // Logged before the draft is removed, because that call may change errno.
    log("Cannot save {}: {}", path, std::strerror(errno));
    std::remove(draft.c_str());
    return false;
}

} // namespace

void setResourceRoot(std::string_view folder)
{
    root = absoluteFolder(folder);
    forgetLookUps();
}

const std::string& resourceRoot()
{
    return root;
}

void setWritablePath(std::string_view folder)
{
    writable = absoluteFolder(folder);
    makeFolder(writable);
}

const std::string& writablePath()
{
    return writable;
}

void setSearchPaths(std::vector<std::string> newFolders)
{
    folders = std::move(newFolders);
    forgetLookUps();
}

const std::vector<std::string>& searchPaths()
{
    return folders;
}

void forgetLookUps()
{
    found.clear();
    missing.clear();
}

std::string fullPath(std::string_view name)
{
    // Absolute names touch neither table, so they are checked on the disk each time.
    if (name.starts_with('/'))
        return isFile(name) ? std::string(name) : "";
    if (const auto known = found.find(name); known != found.end())
        return known->second;
    if (missing.contains(name))
        return "";
    for (const fs::path& path : candidates(name))
        if (isFile(path))
            return found[std::string(name)] = path.lexically_normal();
    missing.emplace(name);
    return "";
}

std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name)
{
    return readWhole<std::vector<std::uint8_t>>(name);
}

std::optional<std::string> readText(std::string_view name)
{
    return readWhole<std::string>(name);
}

bool write(std::string_view path, std::string_view text)
{
    return replace(std::string(path), text.data(), text.size());
}

bool write(std::string_view path, std::span<const std::uint8_t> bytes)
{
    return replace(std::string(path), bytes.data(), bytes.size());
}

bool isFolder(std::string_view path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool makeFolder(std::string_view path)
{
    missing.clear();
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        log("Cannot create the folder {}: {}", path, error.message());
    return !error;
}

bool remove(std::string_view path)
{
    missing.clear();
    std::error_code error;
    fs::remove_all(path, error);
    // Removing something that does not exist is no error, so it also gives true.
    return !error;
}

std::vector<std::string> list(std::string_view folder)
{
    // The set sorts the names and merges those found in several search folders. Folders that
    // cannot be opened are skipped.
    std::set<std::string> names;
    for (const fs::path& path : candidates(folder)) {
        std::error_code error;
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
            names.insert(entry->path().filename());
    }
    return {names.begin(), names.end()};
}

std::string folderOf(std::string_view path)
{
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which leaves an empty string.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

void logUsesTo(std::string_view path)
{
    useLog().open(path);
}

void noteUse(std::string_view what)
{
    useLog().note(what);
}

} // namespace engine::files
