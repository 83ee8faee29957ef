#include "framework/core/pause/pause_manager.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_mixer.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/host/application_event_agent.h"
#include "framework/core/host/awake_static.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB {
namespace {

struct PauseState {
    bool paused = false;
    bool allowAppPause = true;
    SafeEvent<bool> changed;
    RoutineHandle guard;
    std::vector<Tween> pausedTweens;
};

PauseState& State() { return Global<PauseState>(); }

// A physics step during the pause means that something has set the time going again.
Routine UpdateTimeScale() {
    while (true) {
        Time::SetScale(0);
        co_await NextPhysicsStep();
    }
}

} // namespace

void PauseManager::StaticAwake() {
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause() += &HandleAppPause;
}

SafeEvent<bool>& PauseManager::OnPause() { return State().changed; }
bool PauseManager::IsPaused() { return State().paused; }

void PauseManager::SetPause(bool pause) {
    if (std::exchange(State().allowAppPause, !pause) == pause)
        Utility::kSceneLog.Log(pause ? "App pause locked" : "App pause unlocked");
    ApplyPauseState(pause);
}

void PauseManager::HandleAppPause(bool appPause) {
    if (!State().allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    Utility::kSceneLog.Log(
        fmt::format("App pause changed to {} by the application event", appPause ? "True" : "False"));
    ApplyPauseState(appPause);
}

void PauseManager::ApplyPauseState(bool newState) {
    if (std::exchange(State().paused, newState) == newState) return;
    AudioMixer::Get().paused = newState;
    State().guard.Stop();
    if (newState) State().guard = CoroutineHandler::Start(UpdateTimeScale(), false);
    else Time::SetScale(1);
    State().changed.Invoke(newState);
}

void TweenEngineInit::InitDefault() {
    AwakeStatic::Done();
    PauseManager::OnPause() += &OnPause;
}

// Tweens that were paused before stay paused afterwards.
void TweenEngineInit::OnPause(bool paused) {
    for (const Tween& tween : std::exchange(State().pausedTweens, {})) tween.Play();
    if (!paused) return;
    State().pausedTweens = Tweens::All();
    std::erase_if(State().pausedTweens, [](const Tween& tween) { return tween.Paused(); });
    for (const Tween& tween : State().pausedTweens) tween.Pause();
}

} // namespace ZEB
