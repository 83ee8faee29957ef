/*
 * Holds the project settings and the progress switch in one global object, built on first access.
 * Both accessors return references into it, so a change made through them is seen by every later
 * caller.
 */
#include "framework/core/settings/zeb_settings.h"

#include "engine/core/assets.h"
#include "framework/core/host/awake_static.h"
#include "framework/services/devmenu/canvas_constructor.h"

namespace ZEB {
namespace {

struct LoadedSettings {
    LoadedSettings() {
        // Fills the member directly, since settings() would ask for the global object that is
        // still being built. The load must come before the next line, which hands a loaded value
        // to AwakeStatic.
        Assets::TryLoad(ZEBSettings::kAsset, data);
        AwakeStatic::enabled() = data.static_awake_initialization;
    }

    ZEBSettingsData data;
    bool unlockedProgress = false;
};

void ToggleUnlockProgressInHiddenMenu(CanvasConstructor::ChangeToggle&, bool enabled) {
    ZEBSettings::isUnlockedProgress() = enabled;
}

} // namespace

ZEBSettingsData& ZEBSettings::settings() { return Global<LoadedSettings>().data; }
bool& ZEBSettings::isUnlockedProgress() { return Global<LoadedSettings>().unlockedProgress; }

void ZEBSettings::AddUnlockProgressToHiddenMenu(Ref<Object> parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress(),
                                 &ToggleUnlockProgressInHiddenMenu);
}

} // namespace ZEB
