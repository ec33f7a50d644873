// AssetsManager: unpacking a downloaded zip package.

#include "shell/update/AssetsManager.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <functional>
#include <memory>
#include <zip.h>

namespace {

constexpr std::size_t kMaxNameBytes = 512;
constexpr std::size_t kChunkBytes = 8192;

// The added slashes let ".." match only as a whole part of the path: "..", "a/../b" and "a/.." are
// refused, while "a..b" passes.
bool staysInside(const std::string& name)
{
    return !name.empty() && !name.starts_with('/') && ("/" + name + "/").find("/../") == name.npos;
}

/// Nothing when the entry cannot be read or fails its checksum.
std::optional<std::string> contentOf(zip_t* archive, zip_uint64_t index)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        return std::nullopt;
    std::string content;
    std::array<char, kChunkBytes> chunk;
    zip_int64_t count = 0;
    // zip_fread gives 0 at the end and -1 on an error. libzip compares the checksum when the last
    // byte has been read, so the loop has to run until the count is no longer positive.
    while ((count = zip_fread(entry.get(), chunk.data(), chunk.size())) > 0)
        content.append(chunk.data(), static_cast<std::size_t>(count));
    return count == 0 ? std::optional(std::move(content)) : std::nullopt;
}

/// Stops, and answers false, at the first entry that is unsound or that `take` refuses.
bool forEachEntry(zip_t* archive, const std::function<bool(const std::string& name, std::string_view content)>& take)
{
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(archive, index, 0);
        // An entry without a readable name becomes "", which staysInside refuses.
        const std::string name = stored ? stored : "";
        const auto content =
            staysInside(name) && name.size() <= kMaxNameBytes ? contentOf(archive, index) : std::nullopt;
        if (!content || !take(name, *content)) {
            engine::log("Cannot unpack the package's entry \"{}\"", name);
            return false;
        }
    }
    return true;
}

} // namespace

bool AssetsManager::uncompress(const std::string& zipFile, const std::string& root)
{
    // zip_discard closes the archive without writing to it, which suits one that is only read.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) {
        engine::log("Cannot open the package {}", zipFile);
        return false;
    }
    const auto accept = [](const std::string&, std::string_view) { return true; };
    const auto install = [&](const std::string& name, std::string_view content) {
        const std::string path = root + "/" + name;
        return name.ends_with('/') ? engine::files::makeFolder(path) : engine::files::write(path, content);
    };
    // The first pass reads every entry and writes nothing; && lets the second start only when all
    // have passed. Each entry is therefore decompressed twice, and held in memory whole, one at a
    // time. A write that fails in the second pass ends it, and the entries before it stay written.
    return forEachEntry(archive.get(), accept) && forEachEntry(archive.get(), install);
}
