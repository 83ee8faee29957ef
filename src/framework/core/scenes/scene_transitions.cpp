/*
 * Two ways to replace the current scene behind a dark screen, both ending in LoadTargetScene. The
 * default one asks the offers at full dark and loads while the old scene is still there. The other
 * swaps the old scene for an empty one first and asks the offers after that, so its LoadAction
 * starts from within CheckAllOffers or once an ad has gone.
 */
#include "framework/core/scenes/scene_transitions.h"

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/ui/service_fade.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::SceneManagement {
namespace {

using Utility::kSceneLog;

constexpr float kFirstProgress = 0.01f;

} // namespace

void TransitionHandlerMain::PrepareTransition() {
    // Indexed by the value of FadeType, so the order has to follow that enum.
    constexpr const char* kFadeNames[] = {"Standard", "FillAmount", "Animation"};
    kSceneLog.Log(fmt::format("Prepare default transition {}", kFadeNames[static_cast<int>(fadeType_)]));
    Obscure({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() { CheckAllOffers(SceneLoaderBase::GetCurrentSceneName()); }

Routine TransitionHandlerMain::LoadAction() {
    ShowLoading();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    const float startTime = Time::Unscaled();
    if (handleLoadables_) {
        if (const Routine resources = SceneLoaderBase::LoadResourcesAction()) co_await resources;
        else co_await NextFrame();
    }
    co_await LoadTargetScene(startTime, 1, 0.05f);
}

TransitionViaEmpty::TransitionViaEmpty(std::string scene, FadeType fade_type)
    : TransitionHandler(std::move(scene), SceneLoaderBase::kDefaultDuration, fade_type) {}

void TransitionViaEmpty::PrepareTransition() {
    kSceneLog.Log("Prepare transition via empty");
    Obscure({this, [this] { StartWork(LeaveScene()); }});
}

Routine TransitionViaEmpty::LeaveScene() {
    ShowLoading();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    // Read before the swap, because the offers are asked afterwards about the scene being left.
    const std::string left = SceneLoaderBase::GetCurrentSceneName();

    kSceneLog.Log("Load empty scene");
    World::CreateEmptyScene(std::string(SceneLoaderBase::none_scene));
    // Unloading fills the first half of the progress: 0.6 unloaded is reported as 0.3. Without an
    // operation the loop is skipped.
    for (const AsyncOperationPtr unload = World::Unload(World::ActiveScene()); unload && !unload->Done();) {
        SceneLoaderBase::ChangeLoadProgress(unload->progress * 0.5f);
        co_await NextFrame();
    }
    // Uncovers the screen for the ad; LoadAction makes it dark again.
    if (CheckAllOffers(left) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    const float startTime = Time::Unscaled();
    if (handleLoadables_) co_await SceneLoaderBase::LoadResourcesAction();
    // Carries on above the half that unloading reached: a load progress of 0.2 is reported as 0.7,
    // and from 0.8 on the value is capped at 1.
    co_await LoadTargetScene(startTime, 0.5f, 0.6f);
}

} // namespace ZEB::SceneManagement
