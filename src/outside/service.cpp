/*
 * Builds a service's settings from its packaged record, with the fields of the device profile laid
 * over it.
 */
#include "outside/service.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace {

constexpr std::string_view kAsset = "outside/services.json";

struct PackagedServiceSettings {
    Json all = Assets::Load(kAsset);
};

} // namespace

Json ServiceSettings(std::string_view name) {
    Json settings = Global<PackagedServiceSettings>().all[name];
    // The packaged record is required even when the profile has one of that name.
    if (!settings.IsRecord()) Assets::Reject(kAsset, fmt::format("there is no record \"{}\"", name));
    if (const Json* changes = Device::Profile().services.Find(name)) {
        // Fields the profile leaves out keep their packaged values: {a: 1, b: 2} changed by {b: 3}
        // gives {a: 1, b: 3}.
        for (const auto& [field, value] : changes->Fields()) settings.Set(field, value);
    }
    return settings;
}

void RejectServiceSettings(std::string_view name, std::string_view reason) {
    throw FatalError(
        fmt::format("Cannot use the settings of the service \"{}\" ({}). Mend them in assets/{} or in the "
                    "device profile.",
                    name, reason, kAsset));
}
