/*
 * Runs scene changes one at a time. Switches and simulations build a transition handler and pass
 * it to ApplyTransition, which puts it in a single shared slot if the slot is free and the handler
 * accepts. While the slot is filled, IsLoadingLevel is true, GetTargetSceneName reads the
 * handler's target, and further requests are refused. Transitions report through ScreenObscured
 * and ChangeLoadProgress, which pass the news to the subscribers of two shared events.
 * CompleteTransition empties the slot, and until then no other change can begin.
 */
#include "framework/core/scenes/scene_loader_base.h"

#include "framework/core/ads/ads_interop.h"
#include "framework/core/host/awake_static.h"
#include "framework/core/scenes/scene_transitions.h"
#include "framework/core/scenes/simulated_transitions.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::SceneManagement {
namespace {

using Utility::kSceneLog;

// A null `transition` means that none is running; IsLoadingLevel tests just that.
struct LoaderState {
    TransitionPtr transition;
    SafeEvent<> screenObscured;
    Event<float> progressChanged;
};

std::string Describe(const TransitionHandler& handler) {
    return TypeName(typeid(handler)) + ": " + handler.target_scene;
}

} // namespace

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done();
    // When the game is started in another scene, it stays there.
    if (GetCurrentSceneName() != zero_scene) return;
    CoroutineHandler::Start(&CoroutineHandler::WaitEndOfFrame, &SwithToFirstScene, false, false);
}

void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(first_scene()); }
const std::string& SceneLoaderBase::first_scene() { return ZEBSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return ZEBSettings::settings().transition_duration; }

TransitionPtr SceneLoaderBase::SwitchToScene(std::string target_scene, float fade_duration, LoadMode) {
    return ApplyTransition(
        std::make_shared<TransitionHandlerMain>(std::move(target_scene), fade_duration, GetFadeType()));
}

TransitionPtr SceneLoaderBase::SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                             float fade_duration, LoadMode) {
    // Default is resolved first, so that a None from the settings also counts below: Default with
    // a duration of 0.5 becomes 0 if the settings say None, and stays 0.5 otherwise.
    if (transition_type == TransitionMethod::Default)
        transition_type = ZEBSettings::settings().transition_method;
    return SwitchToScene(std::move(target_scene),
                         transition_type == TransitionMethod::None ? 0 : fade_duration);
}

TransitionPtr SceneLoaderBase::SwitchViaEmpty(std::string target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::move(target_scene), GetFadeType()));
}

TransitionPtr SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                  float override_duration) {
    // Worked out before the call below, since `show_ads` is moved from there and could no longer
    // be tested.
    const FadeType fade =
        show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
        std::move(on_screen_obscured), std::move(show_ads), override_duration, fade));
}

TransitionPtr SceneLoaderBase::SimulateTransition(std::string name, Action on_screen_obscured,
                                                  float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
        std::move(name), std::move(on_screen_obscured), override_duration, GetFadeType()));
}

TransitionPtr SceneLoaderBase::ApplyTransition(TransitionPtr handler) {
    // A reference to the shared slot, so the return at the end gives what the slot holds by then:
    // the earlier transition, the new one, or null if the handler did not accept. Accept runs
    // while the slot is still empty, so IsLoadingLevel is false inside it.
    TransitionPtr& running = Global<LoaderState>().transition;
    if (running) {
        kSceneLog.Error("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler->Accept()) {
        running = std::move(handler);
        kSceneLog.Log("Apply " + Describe(*running));
    }
    return running;
}

// Children are told by a different fade that an ad is coming.
FadeType SceneLoaderBase::GetFadeType() {
    if (!AdsInterop::isChildrenAudience()) return FadeType::Standard;
    // Has to come first, as it refreshes the value tested next. A chosen priority of -5 gives
    // FillAmount; 40 gives Standard, and so does 0, which means that no ad offer would show.
    ChooseAdOfferAhead();
    return ChosenAdOffer() < 0 ? FadeType::FillAmount : FadeType::Standard;
}

const TransitionPtr& SceneLoaderBase::GetTransitionHandler() { return Global<LoaderState>().transition; }

std::string SceneLoaderBase::GetCurrentSceneName() {
    const Ref<Scene> scene = World::ActiveScene();
    return scene ? scene->Name() : "";
}

std::string SceneLoaderBase::GetTargetSceneName() {
    // During a transition the answer can change, because SetTargetScene rewrites the handler's
    // target when an offer redirects it.
    return IsLoadingLevel() ? GetTransitionHandler()->target_scene : GetCurrentSceneName();
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    const Ref<Scene> scene = World::ActiveScene();
    // Letter case does not matter. The none_scene name also matches whichever scene has build
    // index 0, and without an active scene nothing matches.
    return scene && (EqualsIgnoreCase(scene->Name(), scene_name) ||
                     (scene->BuildIndex() == 0 && EqualsIgnoreCase(scene_name, none_scene)));
}

SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return Global<LoaderState>().screenObscured; }
Event<float>& SceneLoaderBase::OnLoadProgressChange() { return Global<LoaderState>().progressChanged; }

void SceneLoaderBase::ScreenObscured() {
    kSceneLog.Log("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    kSceneLog.Attempt("OnLoadProgressChange", [=] { OnLoadProgressChange()(percent); });
}

void SceneLoaderBase::CompleteTransition() {
    // The slot is emptied before the handler is released, while `finished` keeps it alive for the
    // log line. A call with no transition running does nothing.
    if (const TransitionPtr finished = std::exchange(Global<LoaderState>().transition, nullptr)) {
        kSceneLog.Log("Complete " + Describe(*finished));
    }
}

} // namespace ZEB::SceneManagement
