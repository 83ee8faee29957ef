/*
 * Looks up game files in three layers: overrides kept in a Global, then the asset folder, then the
 * baked folder, and the first match wins. Reading and listing both apply the overrides, so a
 * replaced or hidden file looks the same through either. Without a running Application that layer
 * is skipped, because Global would throw.
 */
#include "engine/core/assets.h"

#include <map>
#include <set>

#include "engine/core/files.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace {

struct AssetOverrides {
    // An empty optional is an entry too: it hides the file on disk.
    std::map<std::string, std::optional<std::string>, std::less<>> byPath;
};

} // namespace

std::optional<std::string> Assets::Read(std::string_view path) {
    if (Globals::Exist()) {
        const auto& overrides = Global<AssetOverrides>().byPath;
        if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    }
    if (!StaysInsideFolder(path)) return std::nullopt;
    for (const std::filesystem::path folder : {GEARYARD_ASSET_DIR, GEARYARD_BAKED_DIR}) {
        if (auto contents = ReadFile(folder / path)) return contents;
    }
    return std::nullopt;
}

std::filesystem::path Assets::Folder() { return GEARYARD_ASSET_DIR; }

void Assets::Override(std::string path, std::optional<std::string> contents) {
    Global<AssetOverrides>().byPath[std::move(path)] = std::move(contents);
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::set<std::string> paths;
    if (!StaysInsideFolder(folder)) return {};
    for (const std::filesystem::path root : {GEARYARD_ASSET_DIR, GEARYARD_BAKED_DIR}) {
        // With an error code, a folder that is missing from one root yields no entries instead of
        // throwing.
        std::error_code absent;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file()) paths.insert(folder / entry.path().filename());
        }
    }
    if (Globals::Exist()) {
        for (const auto& [path, contents] : Global<AssetOverrides>().byPath) {
            if (std::filesystem::path(path).parent_path() != folder) continue;
            // The set has already merged paths found in both roots; an override adds its path or
            // takes a hidden one out.
            if (contents) paths.insert(path);
            else paths.erase(path);
        }
    }
    return {paths.begin(), paths.end()};
}

void Assets::Reject(std::string_view path, std::string_view reason) {
    throw FatalError(fmt::format("Cannot use assets/{} ({}). Mend the file or restore it.", path, reason));
}
