#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// A new, empty folder that is removed with this object.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "gearyard-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
