#pragma once

#include "engine/input/keys.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/ui/dialogue_panel.h"

namespace ZEB {

// A panel that is open while the application is paused, and keeps the screen awake meanwhile.
class PausePanel final : public DialoguePanel {
public:
    bool show_on_esc = true;
    bool ignore_application_pause = true; // else the background pauses as the player would

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void ShowPannel(bool param, bool use_tween) override;

private:
    void OnEnable() override;
    void OnStart() override { ShowPannel(PauseManager::IsPaused(), false); }
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnBlockerClick() override { PauseManager::SetPause(false); }
    void OnPause(bool pause);
    void OnKey(Key key);

    std::optional<int> defaultSleepTimeout_;
};

class PauseButton final : public ButtonClickHandler {
public:
    bool pause = true;

private:
    void OnButtonClick() override { PauseManager::SetPause(pause); }
};

class PauseToggleButton final : public ButtonClickHandler {
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

} // namespace ZEB
