#pragma once

#include "engine/device/device.h"
#include "engine/ui/pointer.h"
#include "framework/core/scheduling/delayed_call_handler.h"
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
        action_ = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kPeriod);
    }
    void OnDisable() override { action_.Stop(); }

    RoutineHandle action_;
};

} // namespace ZEB::Utility
