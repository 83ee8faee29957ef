#pragma once

#include "engine/core/ref.h"
#include "framework/core/settings/zeb_settings_data.h"

class Object;

namespace ZEB {

// The project settings, read from their asset when they are first asked for.
class ZEBSettings {
public:
    static constexpr std::string_view kAsset = "ProjectSettings.json";

    static ZEBSettingsData& settings();
    static void Init() { settings(); }
    static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

    // A developer's switch that lasts until the application ends.
    static bool& isUnlockedProgress();
    static void AddUnlockProgressToHiddenMenu(Ref<Object> parent);
};

} // namespace ZEB
