#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/json.h"

// Records as JSON lines in a file of the data folder, which is where the stand-ins "send" things. When the
// file is full it takes the place of the one before it, so the two never hold more than twice the limit.
class Journal {
public:
    static constexpr std::uintmax_t kLimit = 1 << 20; // bytes

    explicit Journal(std::filesystem::path file) : file_(std::move(file)) {}

    // Adds the field "time". A file that cannot be written is reported once.
    void Append(Json record);
    // From the oldest on. A line that was cut short is skipped.
    std::vector<Json> ReadAll() const;

private:
    std::filesystem::path Previous() const { return file_.string() + ".old"; }

    std::filesystem::path file_;
    bool reported_ = false;
};
