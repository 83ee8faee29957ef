#pragma once

#include "engine/device/device_profile.h"
#include "engine/scene/application.h"

struct WindowOptions {
    std::filesystem::path dataDir;
    DeviceProfile device;
    Int2 size{1280, 720};
};

// Runs a game in a window, on the real clock, until the player or the game ends it. Throws FatalError.
void RunInWindow(const WindowOptions& options, GameDefinition game);
