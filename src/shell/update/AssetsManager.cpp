/*
 * Brings the game's resource packages up to date. A run reads the version file, queues the
 * packages that are newer than the stored versions, then downloads and unpacks them one at a time,
 * and finally records the new version and puts the package folders on the search path. Only the
 * package download runs on a worker thread; its outcome is posted back to the main thread, where
 * the queue and the stored versions are handled. Reports to the delegate are posted too, so they
 * arrive after the step that caused them has returned.
 */
#include "shell/update/AssetsManager.h"

#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Scheduler.h"
#include "shell/ResourceFolders.h"
#include "ui/resources/I18NUtils.h"

#include <filesystem>
#include <fstream>

using engine::Language;
namespace files = engine::files;
namespace store = engine::userDefaults;

namespace {

constexpr std::size_t kExtensionLength = 4; // ".zip"
constexpr const char* kTemporarySuffix = "-download.zip";

/// The first language whose folder name is part of the package's name.
std::optional<Language> languageOf(const std::string& packageName)
{
    for (int number = 0; number <= static_cast<int>(Language::TraditionalChinese); ++number)
        if (packageName.find(I18NUtils::getI18nPath(Language{number})) != std::string::npos)
            return Language{number};
    return std::nullopt;
}

void storeAndFlush(std::string_view key, std::string value)
{
    store::set(key, std::move(value));
    store::flush();
}

} // namespace

AssetsManager::AssetsManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath)
    : packageUrl_(std::move(packageUrl)), versionFileUrl_(std::move(versionFileUrl)),
      storageRoot_(std::move(storagePath))
{}

// A folder that already exists counts as success. Parents are not created, so a path with a
// missing parent fails.
bool AssetsManager::createDirectory(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return !error && files::isFolder(path);
}

std::string AssetsManager::getVersion() const
{
    return store::get(keyOfVersion()).asString(defaultVersion_);
}

void AssetsManager::deleteVersion()
{
    storeAndFlush(keyOfVersion(), "");
}

void AssetsManager::update()
{
    if (busy_ || !checkUpdate())
        return;
    // Set only after checkUpdate, which itself refuses to work while a run is on.
    busy_ = true;
    downloadAndUncompress();
}

// ---- Judging the version file

bool AssetsManager::checkUpdate()
{
    if (busy_ || versionFileUrl_.empty() || !transfer_.open())
        return false;
    const auto packages = fetchVersionFile();
    if (!packages) {
        giveUp(ErrorCode::Network);
        transfer_.close();
        return false;
    }

    highestVersion_ = engine::Value(getVersion()).asInt();
    searchFolders_.clear();
    queue_.clear();
    for (const UpdateItem& package : *packages) {
        // Packages in other languages count here as well. They are still wanted after a change of
        // language, because isWanted judges them by their own language's key, and finishRun writes
        // only the current one.
        highestVersion_ = std::max(highestVersion_, package.version);
        // Every listed package is noted, wanted or not, since an earlier run may have unpacked it.
        setSearchPath(folderOf(package));
        if (isWanted(package))
            queue_.push_back(package);
    }

    if (queue_.empty()) {
        // No finishRun follows on this path, so the folders of earlier runs must be put on the
        // search path here.
        delSerachPath();
        giveUp(ErrorCode::NoNewVersion);
        return false;
    }
    if (delegate_)
        delegate_->setPackageCnt(static_cast<int>(queue_.size()));
    return true;
}

std::optional<std::vector<UpdateItem>> AssetsManager::fetchVersionFile()
{
    std::string text;
    const auto keep = [&](std::string_view piece) {
        text += piece;
        return true;
    };
    // An error status with a body is judged like a version file: only a transfer that fails is a network failure.
    if (!transfer_.fetch({.address = versionFileUrl_,
                          .receive = keep,
                          .connectSeconds = connectionTimeout_,
                          .failOnErrorStatus = false}))
        return std::nullopt;
    return parseVersionFile(text);
}

// A language package must match the current language and beat that language's stored version; any
// other package is compared with the general version. With version 5 stored, a package of version
// 6 is wanted and one of version 5 is not.
bool AssetsManager::isWanted(const UpdateItem& package) const
{
    if (const auto language = languageOf(package.name))
        return language == language_ && store::get(I18NUtils::getI18nPath(language_)).asInt() < package.version;
    return engine::Value(getVersion()).asInt() < package.version;
}

// "a.zip" gives the folder "a" under the storage root, and its download is saved beside it as
// "a-download.zip".
std::string AssetsManager::folderOf(const UpdateItem& package) const
{
    const std::string& name = package.name;
    return storageRoot_ + "/" +
           (name.size() < kExtensionLength ? name : name.substr(0, name.size() - kExtensionLength));
}

void AssetsManager::setSearchPath(const std::string& folder)
{
    std::vector<std::string> folders{folder};
    for (const char* inner : kResourceFolders)
        folders.push_back(folder + "/" + inner);
    searchFolders_.insert(searchFolders_.begin(), folders.begin(), folders.end());
}

// Each folder goes to the very front, so of two packages with one file, the one that is listed first wins.
void AssetsManager::delSerachPath()
{
    // Tested this late because a package of the current run may have had no folder when it was
    // listed.
    std::erase_if(searchFolders_, [](const std::string& folder) { return !files::isFolder(folder); });
    std::vector<std::string> paths = files::searchPaths();
    // The reversal also puts a package's inner folders ahead of the package folder itself.
    paths.insert(paths.begin(), searchFolders_.rbegin(), searchFolders_.rend());
    files::setSearchPaths(std::move(paths));
}

// ---- Fetching the packages

void AssetsManager::downloadAndUncompress()
{
    if (queue_.empty())
        finishRun();
    else
        downloadPackage();
}

void AssetsManager::downloadPackage()
{
    const UpdateItem& package = queue_.front();
    packageUrl_ = package.baseAddress + package.name;
    const std::string file = folderOf(package) + kTemporarySuffix;
    // The address and file name are copied, so the worker never touches the queue. Assigning to
    // the jthread joins the worker before it, which has already posted its result and has nothing
    // left to do.
    worker_ = std::jthread([this, address = packageUrl_, file](std::stop_token stop) {
        if (const auto error = downLoad(address, file, std::move(stop))) {
            post([this, error] { giveUp(*error); });
        } else {
            post([this] { uncompressPackage(); });
        }
    });
}

std::optional<AssetsManager::ErrorCode> AssetsManager::downLoad(const std::string& address, const std::string& file,
                                                                std::stop_token stop)
{
    std::ofstream out(file, std::ios::binary);
    if (!out)
        return ErrorCode::CreateFile;
    const auto save = [&](std::string_view piece) { return static_cast<bool>(out << piece); };
    const auto proceed = [&](std::int64_t bytes, std::int64_t total) {
        assetsManagerProgressFunc(bytes, total);
        return !stop.stop_requested();
    };
    // A piece that cannot be written fails the transfer like a lost connection.
    bool fetched = transfer_.fetch({.address = address, .receive = save, .proceed = proceed});
    // Closing writes out what is still buffered, so a full disk may show only now; the stream has
    // to be tested after this.
    out.close();
    fetched = fetched && out;
    return fetched ? std::nullopt : std::optional(ErrorCode::Network);
}

void AssetsManager::assetsManagerProgressFunc(std::int64_t bytes, std::int64_t total)
{
    // Without a known total there is no percentage, and a zero would be divided by.
    if (total <= 0)
        return;
    const auto percent = static_cast<int>(bytes * 100 / total);
    // Pieces arrive far more often than the percentage changes: 512 of 2048 bytes gives 25, and
    // further pieces stay silent until 26.
    if (percent_.exchange(percent) != percent)
        report([percent](auto& delegate) { delegate.onProgress(percent); });
}

void AssetsManager::uncompressPackage()
{
    const std::string folder = folderOf(queue_.front());
    // Flushed before unpacking starts, so the mark survives if unpacking fails or the program ends
    // during it. It is cleared only after a success.
    storeAndFlush(keyOfDownloadedVersion(), std::to_string(queue_.front().version));
    if (!uncompress(folder + kTemporarySuffix, storageRoot_))
        return giveUp(ErrorCode::Uncompress);

    // Remembers which archives to delete. They stay on disk until a run finishes, even if this one
    // gives up at a later package.
    unpackedFolders_.push_back(folder);
    queue_.pop_front();
    post([this] {
        storeAndFlush(keyOfDownloadedVersion(), "");
        if (delegate_)
            delegate_->onSuccess();
    });
    downloadAndUncompress();
}

// The search paths are set here, on the main thread, before the last report reaches the delegate: it reloads the
// tables and pictures from them.
void AssetsManager::finishRun()
{
    // The version is copied because a new run may change the member before this step is served. It
    // is stored only at the end of a full run, so after a failure the next run fetches all of its
    // packages again.
    post([this, version = std::to_string(highestVersion_)] {
        for (const std::string& folder : std::exchange(unpackedFolders_, {}))
            files::remove(folder + kTemporarySuffix);
        store::set(keyOfVersion(), version);
        storeAndFlush(I18NUtils::getI18nPath(language_), version);
    });
    delSerachPath();
    transfer_.close();
    busy_ = false;
}

// Also ends a check that found nothing new. The manager is idle again before the delegate hears of
// it, so onError may start another update.
void AssetsManager::giveUp(ErrorCode error)
{
    queue_.clear();
    busy_ = false;
    report([error](auto& delegate) { delegate.onError(error); });
}

void AssetsManager::post(std::function<void()> step)
{
    // The step holds a bare pointer to the manager, and the weak pointer drops the step once the
    // manager is gone. This relies on the manager being destroyed on the thread that serves the
    // steps.
    engine::scheduler().post([life = std::weak_ptr(life_), step = std::move(step)] {
        if (!life.expired())
            step();
    });
}

void AssetsManager::report(std::function<void(AssetsManagerDelegateProtocol&)> call)
{
    post([this, call = std::move(call)] {
        // Looked up when the step is served, so a delegate that has been taken away in the
        // meantime is not called.
        if (delegate_)
            call(*delegate_);
    });
}
