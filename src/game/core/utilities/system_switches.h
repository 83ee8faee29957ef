#pragma once

#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/ui/label.h"

// Keeps the screen from dimming for as long as the game runs.
class DontSleepDisplay final : public Component {
    void OnStart() override {
        Display::Get().sleepTimeout = Display::kNeverSleep;
        object->KeepAcrossScenes();
    }
};

// Captures the cursor whenever the game gains focus.
class MouseLock final : public Component {
    void OnApplicationFocus(bool focused) override {
        if (!focused) return;
        Display::Get().cursorLocked = true;
        Display::Get().cursorVisible = false;
    }
};

// Names the graphics device and interface in the label on its object.
class DeviceTypeUI final : public Component {
    void OnStart() override {
        object->Get<Label>()->SetText(Device::System().graphicsName + "\n" +
                                      Device::System().graphicsInterface);
    }
};
