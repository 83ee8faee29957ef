#pragma once

#include "engine/core/routine.h"
#include "engine/device/device.h"
#include "engine/ui/pointer.h"
#include "framework/core/settings/zeb_settings.h"

namespace ZEB::Utility {

// Shows an overlay while the device is offline. Presses on the overlay go no further.
class NoInternetPlug final : public Component, public PressListener {
public:
    Ref<Object> plug;
    bool forAssetBundlesOnly = false;

    void Refresh() {
        if (plug) plug->SetActive(!Device::Online());
    }

private:
    static constexpr float kPeriod = 1; // seconds

    void OnEnable() override {
        if (forAssetBundlesOnly && !ZEBSettings::AllowedAssetBundles()) return;
        Refresh();
        action_ = StartRoutine(RefreshEverySecond());
    }
    void OnDisable() override { action_.Stop(); }

    // Its own routine, in scaled time, so that it lasts as long as the plug does, also across scene changes.
    Routine RefreshEverySecond() {
        while (true) {
            co_await Seconds(kPeriod);
            Refresh();
        }
    }

    RoutineHandle action_;
};

} // namespace ZEB::Utility
