#include "framework/core/pause/pause_controls.h"

#include "engine/device/display.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/scheduling/key_listener.h"

namespace ZEB {

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause() += {this, &PausePanel::OnPause};
    if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause() -= {this, &PausePanel::OnPause};
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    KeyListener::OnKeyPressed() -= {this, &PausePanel::OnKey};
    if (defaultSleepTimeout_ && isVisible()) Display::Get().sleepTimeout = *defaultSleepTimeout_;
}

void PausePanel::OnApplicationPause(bool paused) {
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnPause(bool pause) {
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::OnKey(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    int& timeout = Display::Get().sleepTimeout;
    if (!defaultSleepTimeout_) defaultSleepTimeout_ = timeout;
    if (*defaultSleepTimeout_ != Display::kNeverSleep)
        timeout = param ? Display::kNeverSleep : *defaultSleepTimeout_;
}

} // namespace ZEB
