#pragma once

#include "engine/device/device.h"
#include "framework/core/settings/zeb_settings.h"

namespace ZEB::SceneManagement::SplashMovie {

// The start-up step that plays the video of the project settings, if they name one.
inline void Play() {
    const std::string& path = ZEBSettings::settings().splash_video_path;
    if (!path.empty()) Device::System().playVideo(path);
}

} // namespace ZEB::SceneManagement::SplashMovie
