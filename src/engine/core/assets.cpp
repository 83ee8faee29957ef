#include "engine/core/assets.h"

#include <map>

#include "engine/core/files.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace {

struct AssetOverrides {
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

void Assets::Override(std::string path, std::optional<std::string> contents) {
    Global<AssetOverrides>().byPath[std::move(path)] = std::move(contents);
}

void Assets::Reject(std::string_view path, std::string_view reason) {
    throw FatalError(fmt::format("Cannot use assets/{} ({}). Mend the file or restore it.", path, reason));
}
