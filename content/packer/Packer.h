// One run of the packer: hands the steps their sources, and brings the output folder up to date with what they make.
#pragma once

#include "content/packer/Source.h"

#include <functional>
#include <map>
#include <mutex>

namespace pack {

inline constexpr const char* kLanguageFolders[] = {"en_us", "zh_cn", "zh_tw", "ja_jp"};

class Packer {
public:
    using Maker = std::function<std::string()>;

    // What it remembers between runs lies beside the output, in a folder of that name with "-cache" appended.
    Packer(std::string sourceRoot, std::string outputRoot);

    // The files of every area that end in the suffix, sorted. Their paths serve `read` and `Place`.
    std::vector<std::string> sources(std::string_view suffix) const;
    static std::string read(const std::string& path);

    // Runs the work and notes an `Error` instead of passing it on, so that one run reports many. True without one.
    bool attempt(const std::function<void()>& work);

    // Attempts every line of the files that end in the suffix, ranges expanded.
    void forEachLine(std::string_view suffix, const std::function<void(const Line&)>& work);

    // An output that is cheap to make. The path is relative to the output; "i18n/*/..." writes every language's copy.
    void write(const Place& from, const std::string& path, std::string bytes);

    // An output that is dear. The maker runs later, beside others, and only if the key differs from the last run's:
    // the key is all that the bytes depend on.
    void make(const Place& from, const std::string& path, std::string_view key, Maker maker);

    // A dear piece of an output, kept between runs while the version stays the same. Makers may call it.
    std::string remember(const std::string& version, std::string_view key, const Maker& maker);

    // A digest of one folder of the packer's own code, for keys: changing how a thing is drawn draws it again.
    std::string versionOf(std::string_view codeFolder) const;

    // Runs the makers and removes the outputs that nothing makes any more. False if anything failed.
    bool finish();

    const std::vector<std::string>& errors() const { return errors_; }
    size_t outputCount() const { return origins_.size(); }
    size_t writtenCount() const { return written_; }

private:
    struct Job {
        std::vector<std::string> paths;
        std::string digest;
        Maker maker;
    };

    void runJobs();
    void removeStaleOutputs();
    void saveManifest() const;

    std::string sourceRoot_;
    std::string outputRoot_;
    std::string cacheRoot_;
    std::vector<std::string> sources_;
    std::map<std::string, Place> origins_;
    std::map<std::string, std::string> manifest_; // output path to the digest of the key that it was made from
    std::vector<Job> jobs_;
    std::vector<std::string> errors_;
    std::string keptVersion_;
    size_t written_ = 0;
    std::mutex mutex_;
};

} // namespace pack
