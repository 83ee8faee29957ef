#include "engine/device/device_profile.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

void FromJson(const Json& json, Platform& platform) {
    platform = json.AsChoice<Platform>({"android", "ios", "desktop"});
}

void FromJson(const Json& json, Reachability& reachability) {
    reachability = json.AsChoice<Reachability>({"none", "carrier", "wifi"});
}

void FromJson(const Json& json, DeviceProfile::Insets& insets) {
    json.AllowOnly({"left", "bottom", "right", "top"});
    json.Read("left", insets.left);
    json.Read("bottom", insets.bottom);
    json.Read("right", insets.right);
    json.Read("top", insets.top);
}

void FromJson(const Json& json, DeviceProfile& profile) {
    json.AllowOnly({"platform", "model", "language", "country", "utcOffsetMinutes", "reachability",
                    "safeArea", "system", "processorCount", "processorMhz", "graphicsMemoryMb", "memoryMb",
                    "noAds", "developmentBuild", "services"});
    json.Read("platform", profile.platform);
    json.Read("model", profile.model);
    json.Read("language", profile.language);
    json.Read("country", profile.country);
    json.Read("utcOffsetMinutes", profile.utcOffsetMinutes);
    json.Read("reachability", profile.reachability);
    json.Read("safeArea", profile.safeArea);
    json.Read("system", profile.system);
    json.Read("processorCount", profile.processorCount);
    json.Read("processorMhz", profile.processorMhz);
    json.Read("memoryMb", profile.memoryMb);
    json.Read("graphicsMemoryMb", profile.graphicsMemoryMb);
    json.Read("noAds", profile.noAds);
    json.Read("developmentBuild", profile.developmentBuild);
    if (const Json* services = json.Find("services")) {
        for (const auto& [name, changes] : services->Fields()) {
            Json service = profile.services[name];
            for (const auto& [field, value] : changes.Fields()) service.Set(field, value);
            profile.services.Set(name, std::move(service));
        }
    }
}

DeviceProfile DeviceProfile::OfHost() {
    DeviceProfile profile;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value; // such as ru_RU.UTF-8
        if (locale.size() >= 5 && locale[2] == '_') {
            profile.language = locale.substr(0, 2);
            profile.country = locale.substr(3, 2);
        }
        break;
    }
    const std::time_t now = std::time(nullptr);
    if (std::tm local{}; localtime_r(&now, &local))
        profile.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    return profile;
}

void DeviceProfile::ApplyFile(const std::filesystem::path& path) {
    try {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) throw JsonError("it cannot be read");
        FromJson(Json::Parse(*text), *this);
    } catch (const JsonError& error) {
        throw FatalError(
            fmt::format("Cannot use the device profile {} ({}). See docs/configuration.md for its form.",
                        path.string(), error.what()));
    }
}
