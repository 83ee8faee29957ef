/*
 * Adds the pause button and the pause dialog to the HUD, and hands the dialog's frame and dimmer
 * to a PausePanel. The HUD must already hold "PlayPanel" with "CornerButtons" in it, or Part
 * throws.
 */
#include "content/screens/pause_screen.h"

#include "framework/core/pause/pause_controls.h"

namespace {

constexpr float kPanelWidth = 520;

void AddResumeButton(const Pane& panel) {
    const Pane resume =
        panel.Content().Button("ResumeButton", "Resume", Style::Primary).WithIcon("play").GoesBack();
    resume->Add<ZEB::PauseButton>()->pause = false;
}

} // namespace

void AddPauseScreen(const Pane& hud) {
    hud.Part("PlayPanel")
        .Part("CornerButtons")
        .RoundButton("PauseButton", "pause")
        ->Add<ZEB::PauseToggleButton>();

    const Pane screen = hud.Dialog("PausePanel", "Paused", kPanelWidth);
    // Dialog() gave this button the back key. It is removed so that Resume answers to that key
    // instead.
    screen.Part("Frame").Part("CloseButton")->DestroyNow();
    AddResumeButton(screen.Part("Frame").CoversPlay()); // The frame is shown and hidden with the pause.
    const Ref<ZEB::PausePanel> panel = screen->Add<ZEB::PausePanel>();
    panel->pannel = screen.Part("Frame");
    panel->blocker = screen.Part("Dimmer");
    panel->show_on_esc = false; // Escape opens the settings
}
