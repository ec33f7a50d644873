/*
 * Brings an output folder up to date by remaking just the files whose key differs from the one
 * noted in a manifest. The constructor lists the sources and loads that manifest; `write` and
 * `make` then note who declares each output and queue a job where it is out of date. `finish` runs
 * the queue on several threads and deletes what is no longer declared. The mutex guards the
 * errors, the manifest, the count and the kept version while workers run. The job list and the
 * origins have no lock, so a maker must not declare outputs.
 */
#include "content/packer/Packer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace pack {
namespace {

// Sixteen hex digits without a blank, so a digest can be one word of a manifest line and also a
// file name in the cache.
std::string digestOf(std::string_view bytes)
{
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

// A missing folder gives an empty list. Sorting matters because directories are walked in no fixed
// order, and `versionOf` joins the files in the order of this list.
std::vector<std::string> filesUnder(const fs::path& folder)
{
    std::vector<std::string> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    std::ranges::sort(files);
    return files;
}

// Goes through a second name, so that an interrupted run or a game that is running never meets half a file.
void save(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The thread is part of the name because two makers may save the same piece at once and would
    // otherwise write into one partial file.
    const fs::path partial =
        fmt::format("{}.{:x}.part", path.string(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (file)
        fs::rename(partial, path, error);
    if (!file || error)
        fail({path.string()}, "cannot be written");
}

std::vector<std::string> inEveryLanguage(const std::string& path)
{
    const size_t star = path.find('*');
    if (star == std::string::npos)
        return {path};
    std::vector<std::string> paths;
    for (const char* language : kLanguageFolders)
        paths.push_back(std::string(path).replace(star, 1, language));
    return paths;
}

} // namespace

Packer::Packer(std::string sourceRoot, std::string outputRoot)
    : sourceRoot_(std::move(sourceRoot)), outputRoot_(std::move(outputRoot))
{
    // "out/" must lead to "out-cache" beside the output, not to "out/-cache" within it.
    while (outputRoot_.ends_with('/'))
        outputRoot_.pop_back();
    cacheRoot_ = outputRoot_ + "-cache";

    if (!fs::is_directory(sourceRoot_))
        errors_.push_back(sourceRoot_ + ": no such folder");
    sources_ = filesUnder(sourceRoot_);
    // The final slash keeps the prefix from also matching a neighbour such as "packers/".
    const std::string code = (fs::path(sourceRoot_) / "packer/").string();
    std::erase_if(sources_, [&](const std::string& path) { return path.starts_with(code); });

    std::ifstream manifest(cacheRoot_ + "/manifest");
    // The digest is one word and the path is the rest of the line, so paths may hold blanks.
    // Without a manifest the loop ends at once and every output counts as out of date.
    for (std::string digest, path; manifest >> digest >> std::ws && std::getline(manifest, path);)
        manifest_[path] = digest;
}

std::vector<std::string> Packer::sources(std::string_view suffix) const
{
    std::vector<std::string> found;
    std::ranges::copy_if(sources_, std::back_inserter(found), [&](const auto& path) { return path.ends_with(suffix); });
    return found;
}

std::string Packer::read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail({path}, "cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// The work runs outside the lock, because `remember` and the jobs take the same mutex themselves.
// Only `Error` is caught, and a message that is already noted is not added again.
bool Packer::attempt(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        const std::lock_guard lock(mutex_);
        if (std::ranges::find(errors_, error.what()) == errors_.end())
            errors_.emplace_back(error.what());
        return false;
    }
}

void Packer::forEachLine(std::string_view suffix, const std::function<void(const Line&)>& work)
{
    for (const std::string& source : sources(suffix))
        for (const Line& line : splitLines(source, read(source)))
            attempt([&] {
                for (std::string& text : expandRanges(line.place, line.text))
                    work({line.place, std::move(text)});
            });
}

void Packer::write(const Place& from, const std::string& path, std::string bytes)
{
    // Taken before the bytes move into the maker. The bytes are their own key here, so equal
    // content is not written again.
    const std::string key = digestOf(bytes);
    make(from, path, key, [bytes = std::move(bytes)] { return bytes; });
}

void Packer::make(const Place& from, const std::string& path, std::string_view key, Maker maker)
{
    if (path.starts_with('/') || path.find("..") != std::string::npos)
        fail(from, "{} lies outside the output folder", path);

    Job job{{}, digestOf(key), std::move(maker)};
    for (const std::string& output : inEveryLanguage(path)) {
        // Noted even if the file proves up to date, because `removeStaleOutputs` deletes whatever
        // has no origin.
        if (const auto [first, isNew] = origins_.emplace(output, from); !isNew)
            fail(from, "{} is already made by {}", output, first->second.text());
        const auto last = manifest_.find(output);
        // A new output, a changed key or a deleted file each call for work. If one language's copy
        // is gone, the job holds that path alone; if the key changed, it holds them all and the
        // maker still runs once.
        if (last == manifest_.end() || last->second != job.digest || !fs::exists(fs::path(outputRoot_) / output))
            job.paths.push_back(output);
    }
    if (!job.paths.empty())
        jobs_.push_back(std::move(job));
}

std::string Packer::remember(const std::string& version, std::string_view key, const Maker& maker)
{
    const fs::path folder = fs::path(cacheRoot_) / "pieces";
    // The lock covers just this statement: pieces of an older version are gone before another
    // thread passes, yet the makers below run side by side.
    if (const std::lock_guard lock(mutex_); keptVersion_ != version) {
        if (!fs::exists(folder / version))
            fs::remove_all(folder);
        keptVersion_ = version;
    }

    const fs::path path = folder / version / digestOf(key);
    if (fs::exists(path))
        return read(path.string());
    std::string bytes = maker();
    save(path, bytes);
    return bytes;
}

std::string Packer::versionOf(std::string_view codeFolder) const
{
    std::string code;
    for (const std::string& path : filesUnder(fs::path(sourceRoot_) / "packer" / codeFolder))
        code += read(path);
    return digestOf(code);
}

bool Packer::finish()
{
    // What is about to change is forgotten first: an interrupted run must not leave it looking up to date.
    for (const Job& job : jobs_)
        for (const std::string& path : job.paths)
            manifest_[path] = "-";
    attempt([&] { saveManifest(); });

    runJobs();
    // After an error some outputs may not have been declared, and they would wrongly look stale.
    if (errors_.empty())
        removeStaleOutputs();
    // Saved after errors too, so that the next run need not repeat the jobs that succeeded.
    attempt([&] { saveManifest(); });
    return errors_.empty();
}

void Packer::runJobs()
{
    const auto run = [this](const Job& job) {
        const std::string bytes = job.maker();
        for (const std::string& path : job.paths) {
            save(fs::path(outputRoot_) / path, bytes);
            const std::lock_guard lock(mutex_);
            // Follows the save, so a failed write keeps its "-". The saving itself needs no lock.
            manifest_[path] = job.digest;
            ++written_;
        }
    };

    std::atomic<size_t> next = 0;
    // `hardware_concurrency` may return 0, and the jobs need at least one worker.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t i = next++; i < jobs_.size(); i = next++)
                attempt([&] { run(jobs_[i]); });
        });
    // Destroying the threads joins them, which has to happen before the jobs they read are
    // cleared.
    workers.clear();
    jobs_.clear();
}

void Packer::removeStaleOutputs()
{
    // Goes by the manifest, so a file that the packer did not make is left alone.
    std::erase_if(manifest_, [this](const auto& entry) {
        if (origins_.contains(entry.first))
            return false;
        std::error_code alreadyGone;
        fs::remove(fs::path(outputRoot_) / entry.first, alreadyGone);
        return true;
    });
}

void Packer::saveManifest() const
{
    std::string text;
    for (const auto& [path, digest] : manifest_)
        text += fmt::format("{} {}\n", digest, path);
    save(fs::path(cacheRoot_) / "manifest", text);
}

} // namespace pack
