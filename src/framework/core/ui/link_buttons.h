/*
 * Opens web pages on a click, with the address picked by platform: one class looks it up in the
 * settings each time, the other carries its own.
 */
#pragma once

#include "engine/device/device.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/core/ui/click_widgets.h"

namespace ZEB {

// Opens the privacy policy or the terms of use, and hides itself where the settings name no such page.
class OpenPolicyURL final : public PointerClickBase {
public:
    bool openTermsOfUse = false;

    const std::string& GetURL() const {
        const ZEBSettingsData& settings = ZEBSettings::settings();
        if (Device::Profile().platform == Platform::IOS)
            return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
        return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
    }

private:
    void OnStart() override {
        // Checked once, at the start; a page named later does not bring the object back.
        if (GetURL().empty()) object->SetActive(false);
    }
    void Click(const Pointer&) override { Device::OpenLink(GetURL()); }
};

class OpenURL final : public PointerClickBase {
public:
    // Copied from the settings when the component is constructed, so a later change there does not
    // reach it.
    std::string URL = ZEBSettings::settings().site_url;
    std::string overrideForIOS;

private:
    // An empty override falls back to URL, also on iOS.
    void Click(const Pointer&) override {
        Device::OpenLink(
            Device::Profile().platform == Platform::IOS && !overrideForIOS.empty() ? overrideForIOS : URL);
    }
};

} // namespace ZEB
