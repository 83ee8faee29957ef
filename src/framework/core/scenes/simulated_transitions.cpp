/*
 * Runs the fade, the ads or offers and the resource loading of a transition while the current
 * scene stays loaded. PrepareTransition darkens the screen and calls AtFullDark, where the
 * subclass chooses to load at once, after an ad, or after an offer's scene laid over the current
 * one. These ways meet in ContinueLoad, whose LoadAction goes through RunLoadUnits to Finish, and
 * there the caller's callback runs.
 */
#include "framework/core/scenes/simulated_transitions.h"

#include "engine/audio/audio_listener.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/ui/service_fade.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::SceneManagement {
namespace {

using Utility::kSceneLog;

// The scene underneath keeps listening.
void DisableListener(const Scene& scene) {
    for (const Ref<Object>& root : scene.Roots()) {
        if (const auto listener = root->Get<AudioListener>()) return listener->SetEnabled(false);
    }
}

} // namespace

SimulatedTransition::SimulatedTransition(std::string name, Action screen_changed, float duration,
                                         FadeType fade_type)
    : TransitionHandler(std::move(name), duration, fade_type), screenChanged_(std::move(screen_changed)) {
    // Only defaults: ShowLoading does nothing in these transitions unless the caller chains
    // VisibleLoading(true) onto the switch.
    VisibleLoading(false).FadeColor(kBlack);
}

void SimulatedTransition::PrepareTransition() {
    kSceneLog.Log("Prepare simulation transition without change scene");
    Obscure({this, &SimulatedTransition::AtFullDark});
}

// The wait for the animation counts from `startTime`, so loading is part of it: with a duration of
// 2 seconds and 0.5 spent on resources, 1.5 remain. After that the screen stays dark until
// AllowSceneActivation permits the end.
Routine SimulatedTransition::RunLoadUnits(float startTime) {
    if (handleLoadables_ && SceneLoaderBase::IsResourcesAreWaiting()) {
        ShowLoading();
        co_await SceneLoaderBase::LoadResourcesAction();
    }
    co_await WaitOutAnimation(startTime);
    co_await Until([this] { return IsSceneActivationAllowed(); });
}

void SimulatedTransition::Finish() {
    // Completes first, so the callback finds this transition already over. The routine that is
    // running still holds a reference to the object, which keeps `screenChanged_` valid after the
    // loader lets go.
    Complete();
    kSceneLog.Log("Simulation call Screen Changed event");
    kSceneLog.Attempt("On Screen Changed", screenChanged_);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float duration, FadeType fade_type)
    : SimulatedTransition(std::string(SceneLoaderBase::transition_simulation), std::move(screen_changed),
                          duration, fade_type),
      showAds_(std::move(show_ads)) {}

void SimulationTransitionHandler::AtFullDark() {
    if (!showAds_ || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // Subscribes before the ad is requested, or a change of visibility raised during showAds_()
    // would be missed and the screen would stay dark.
    ContinueLoadAfterAd();
    showAds_();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await RunLoadUnits(Time::Unscaled());
    Finish();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, Action screen_changed,
                                                                     float duration, FadeType fade_type)
    : SimulatedTransition(name, std::move(screen_changed), duration, fade_type),
      transitionName_(std::move(name)) {}

// The offers see the transition's own name as the current scene and the simulation's name as the
// target. ShowOfferScene loads whatever `target_scene` names, so for ShownNoAds it has to name the
// offer's scene by then.
void SimulationTransitionOffersHandler::AtFullDark() {
    switch (SceneLoaderBase::CheckAllOffers(transitionName_,
                                            std::string(SceneLoaderBase::transition_simulation))) {
        case OfferReply::ShownNoAds: return StartWork(ShowOfferScene());
        case OfferReply::ShowWithAds: return ContinueLoadAfterAd();
        case OfferReply::Skipped: return ContinueLoad();
    }
}

Routine SimulationTransitionOffersHandler::ShowOfferScene() {
    ShowLoading();
    kSceneLog.Log("Load Offer scene: " + target_scene);
    const AsyncOperationPtr load = World::LoadAsync(target_scene, LoadMode::Additive);
    if (!load) co_return ContinueLoad();
    co_await WaitOutAnimation(Time::Unscaled());
    co_await Until([&] { return load->Done(); });

    const Ref<Scene> scene = World::FindScene(target_scene);
    // Done before the new scene becomes visible, so that two listeners aren't active together.
    DisableListener(*scene);
    World::SetActiveScene(scene);
    ServiceFade::HideLoadingUI();
    // The routine ends here with the offer on show. The transition rests until CompleteOffer is
    // called.
    Fade(0);
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    kSceneLog.Log("Complete offer");
    // Darkens the screen again before the offer's scene is unloaded. It uses Fade and not Obscure,
    // so the screen-obscured event isn't raised a second time.
    Fade(1, {this, [this] { ContinueLoad(); }});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const float startTime = Time::Unscaled();
    // A different name means that an offer's scene was put on top and must be unloaded first. The
    // clock is already running, so the unloading counts towards the animation's duration.
    if (target_scene != transitionName_) {
        const AsyncOperationPtr unload = World::Unload(World::FindScene(target_scene));
        co_await Until([&] { return !unload || unload->Done(); });
        target_scene = transitionName_;
    }
    co_await RunLoadUnits(startTime);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transitionName_);
    Finish();
}

} // namespace ZEB::SceneManagement
