#include "tests/driver/Home.h"

#include "engine/base/Files.h"
#include "tests/driver/Step.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kRoom = 1 << 20; // beyond what the home holds, for the file system's own books
constexpr std::size_t kFillerChunk = 4096;

void mountOrFail(const char* source, const std::string& target, const char* type, unsigned long flags,
                 const std::string& options = "")
{
    if (mount(source, target.c_str(), type, flags, options.empty() ? nullptr : options.c_str()) != 0)
        fail("cannot mount {} on {}: {}", type ? type : "a folder", target, std::strerror(errno));
}

std::uintmax_t bytesIn(const fs::path& folder)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

/// A copy of the home's files on a small file system laid over it, which a filler then takes to the last byte. The
/// home below stays as it was, for the next start.
void fill(const std::string& home)
{
    const fs::path kept = fs::path(home).parent_path().concat(".kept");
    fs::remove_all(kept);
    fs::copy(home, kept, fs::copy_options::recursive);
    mountOrFail("vornhale-full", home, "tmpfs", 0, fmt::format("size={}", bytesIn(kept) + kRoom));
    fs::copy(kept, home, fs::copy_options::recursive);
    std::ofstream filler(home + ".filler", std::ios::binary);
    const std::string chunk(kFillerChunk, '\0');
    while (filler.write(chunk.data(), chunk.size()) && filler.flush()) {
    }
    fs::remove_all(kept);
}

} // namespace

void limitHome(const std::string& home, std::string_view limit)
{
    engine::files::makeFolder(home);
    if (unshare(CLONE_NEWNS) != 0)
        fail("cannot give the game a view of the files of its own: {}", std::strerror(errno));
    mountOrFail(nullptr, "/", nullptr, MS_REC | MS_PRIVATE);
    if (limit == "read-only") {
        mountOrFail(home.c_str(), home, nullptr, MS_BIND);
        mountOrFail(nullptr, home, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY);
    } else if (limit == "full") {
        fill(home);
    } else {
        fail("a home folder is read-only or full, not {}", limit);
    }
}

} // namespace drive
