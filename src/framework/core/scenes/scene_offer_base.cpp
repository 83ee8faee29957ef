/*
 * Decides whether an offer may take over a transition, and sends the player on afterwards. TryShow
 * rules out unsuitable scenes and too early repeats, then lets OnShow decide and points the
 * running transition at the offer's scene. OnComplete ends the show and resumes the journey
 * through CompleteOffer.
 */
#include "framework/core/scenes/scene_offer_base.h"

#include "engine/device/device.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::SceneManagement {

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string own = OfferScene();
    if (target_scene == own) {
        Utility::kSceneLog.Error("You can't call transition to " + own +
                                 "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    if (current_scene == own || (!allowOnSameScene && current_scene == target_scene))
        return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene)) return OfferReply::Skipped;

    const OfferReply reply = OnShow(current_scene);
    // Comes after OnShow, so a Skipped reply leaves the target untouched.
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(own);
    return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Device::Online() && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // With the default interval of 65, a show that ended at 100 allows the next one after 165. The
    // initial lowest value lets the first show pass.
    return Time::Now() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
    // The interval counts from the end of a show, not its start.
    last_show_time = Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }
bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) { return World::InBuild(scene_name); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
    return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // A transition still running is told to go on by itself; otherwise a new one leads to the
    // suspended scene.
    if (const TransitionPtr running = SceneLoaderBase::GetTransitionHandler())
        return running->CompleteOffer(offer);
    Utility::kSceneLog.Log("Complete Offer and continue load: " + SceneLoaderBase::GetSuspendedSceneName());
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
}

} // namespace ZEB::SceneManagement
