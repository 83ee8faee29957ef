#pragma once

#include "framework/core/host/safe_event.h"

namespace ZEB {

// The one pause of the application: game time and sounds stand still. The player can ask for it, and so can
// the background, which cannot undo what the player asked for.
class PauseManager {
public:
    // The start-up step that ties the pause to the background.
    static void StaticAwake();

    static SafeEvent<bool>& OnPause();
    static bool IsPaused();
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!IsPaused()); }

private:
    static void HandleAppPause(bool appPause);
    static void ApplyPauseState(bool newState);
};

// Pauses the tweens with the application.
class TweenEngineInit {
public:
    // A start-up step.
    static void InitDefault();

private:
    static void OnPause(bool paused);
};

} // namespace ZEB
