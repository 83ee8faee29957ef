#pragma once

#include "engine/device/device.h"

// Whether the player is spared ads. The game never sets this: it comes with the device.
struct AdFreeStatus {
    static bool IsNoAds() { return Device::Profile().noAds; }
    static bool IsPremium() { return Device::Profile().services["store"]["premium"] == Json(true); }
};
