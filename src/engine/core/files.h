#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folders on the way and replaces the file in one step: a process that is killed meanwhile leaves
// the old file or the new one. False when it cannot be written.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Whether `name`, put under a folder, stays inside it. Check every name that comes from outside.
bool StaysInsideFolder(std::string_view name);
