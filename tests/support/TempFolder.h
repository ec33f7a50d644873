// A folder that lasts as long as one test.
#pragma once

#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "vornhale-XXXXXX")
    {
        if (!mkdtemp(path_.data()))
            std::abort();
        path_ += '/';
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { engine::files::remove(path_); }

    /// Ends in "/".
    const std::string& path() const { return path_; }

    /// Returns the file's full path.
    std::string write(const std::string& name, std::string_view content) const
    {
        engine::files::write(path_ + name, content);
        return path_ + name;
    }

private:
    std::string path_;
};
