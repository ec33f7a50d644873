// Fetches the resource packages that the device lacks, and puts their folders in front of the search paths.
#pragma once

#include "engine/platform/DeviceLanguage.h"
#include "shell/update/Transfer.h"
#include "shell/update/VersionFile.h"

#include <atomic>
#include <deque>
#include <thread>

class AssetsManagerDelegateProtocol;

/// Only the download of a package leaves the main thread. Destroying the updater cancels it, and every report.
class AssetsManager {
public:
    enum class ErrorCode { CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

    AssetsManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath);

    static const char* keyOfVersion() { return "current-version-code"; }
    static const char* keyOfDownloadedVersion() { return "downloaded-version-code"; }
    /// Makes the one folder, whose parent must be there; true also when it is there already.
    static bool createDirectory(const std::string& path);
    /// Writes the zip's entries below `root`, in place of the files that are there. Every name and checksum is tested
    /// first, so a damaged or hostile package changes nothing.
    static bool uncompress(const std::string& zipFile, const std::string& root);

    /// Starts a run unless one is under way. It ends with `onSuccess` for its last package or with `onError`.
    void update();
    /// Fetches and judges the version file; true when a package is to be fetched.
    bool checkUpdate();

    std::string getVersion() const;
    void deleteVersion();

    void setDelegate(AssetsManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    void setLanguageType(engine::Language language) { language_ = language; }
    void setDefaultVersion(std::string version) { defaultVersion_ = std::move(version); }
    /// For the version file; 0 is no limit.
    void setConnectionTimeout(unsigned seconds) { connectionTimeout_ = seconds; }
    unsigned getConnectionTimeout() const { return connectionTimeout_; }

    const std::string& getPackageUrl() const { return packageUrl_; }
    void setPackageUrl(std::string url) { packageUrl_ = std::move(url); }
    const std::string& getVersionFileUrl() const { return versionFileUrl_; }
    void setVersionFileUrl(std::string url) { versionFileUrl_ = std::move(url); }
    const std::string& getStoragePath() const { return storageRoot_; }
    void setStoragePath(std::string path) { storageRoot_ = std::move(path); }

private:
    std::optional<std::vector<UpdateItem>> fetchVersionFile();
    bool isWanted(const UpdateItem& package) const;
    std::string folderOf(const UpdateItem& package) const;
    void setSearchPath(const std::string& folder);
    void delSerachPath();

    void downloadAndUncompress();
    void downloadPackage();
    void uncompressPackage();
    void finishRun();
    void giveUp(ErrorCode error);

    // On the worker.
    std::optional<ErrorCode> downLoad(const std::string& address, const std::string& file, std::stop_token stop);
    void assetsManagerProgressFunc(std::int64_t bytes, std::int64_t total);

    /// Runs the step on the main thread, in the order of posting, if the updater still exists by then.
    void post(std::function<void()> step);
    void report(std::function<void(AssetsManagerDelegateProtocol&)> call);

    std::string packageUrl_;
    std::string versionFileUrl_;
    std::string storageRoot_;
    std::string defaultVersion_;
    engine::Language language_ = engine::Language::English;
    unsigned connectionTimeout_ = 0;
    AssetsManagerDelegateProtocol* delegate_ = nullptr;

    bool busy_ = false;
    int highestVersion_ = 0;
    /// The last percent reported, one for every package of every run, so that a new package's 0 is reported too.
    static inline std::atomic<int> percent_ = 0;
    std::deque<UpdateItem> queue_;
    std::vector<std::string> searchFolders_;
    /// Their temporary files are deleted at the end of the run.
    std::vector<std::string> unpackedFolders_;

    Transfer transfer_;
    const std::shared_ptr<void> life_ = std::make_shared<bool>();
    std::jthread worker_; // last, so that it is stopped and joined before anything that it uses goes
};

/// Hears of a run, on the main thread.
class AssetsManagerDelegateProtocol {
public:
    virtual ~AssetsManagerDelegateProtocol() = default;

    virtual void onError(AssetsManager::ErrorCode) {}
    virtual void onProgress(int /*percent*/) {}
    /// Once for each package. By the last call the new files are the ones that are found; the new version is stored
    /// after it.
    virtual void onSuccess() {}
    virtual void setPackageCnt(int /*count*/) {}
};
