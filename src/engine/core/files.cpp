/*
 * Reads and writes whole files and checks relative names, reporting file errors through the return
 * value.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <fstream>

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // It lies next to the target, so the rename stays within one folder.
    const std::filesystem::path unfinished = path.string() + ".unfinished";

    std::ofstream file(unfinished, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes)); // NOLINT(bugprone-suspicious-stringview-data-usage): sized
    // Closing flushes the buffer, so a write that failed, as on a full disk, shows in the stream
    // state before the old file is replaced.
    file.close();
    if (file) std::filesystem::rename(unfinished, path, error);
    if (file && !error) return true;
    std::filesystem::remove(unfinished, error);
    return false;
}

bool StaysInsideFolder(std::string_view name) {
    // The explicit length of 2 keeps the null character in the search set.
    if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return false;
    const std::filesystem::path path(name);
    // No step may be "..", so "a/../b" is refused although it would end up inside.
    return path.is_relative() && std::ranges::none_of(path, [](const auto& step) { return step == ".."; });
}
