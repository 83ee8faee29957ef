/*
 * Drives one transition from acceptance to completion. Accept queues NextFrameInit, which calls
 * the subclass's PrepareTransition; Obscure then darkens the screen, the offers are asked, and
 * ContinueLoad starts LoadAction, at once or when an ad has gone. Complete clears the screen and
 * tells the loader. The state, `loadStarted_` and `completed_` keep a stage from running twice,
 * and callbacks check them because Stop can complete the transition between two stages.
 */
#include "framework/core/scenes/transition_handler.h"

#include "framework/core/ads/ads_interop.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/core/ui/service_fade.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::SceneManagement {
namespace {

using Utility::kSceneLog;

// Negative stands for the loader's default; zero is kept as a real duration.
float OrDefault(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

} // namespace

// Members are initialized in the order of their declaration, so `fadeInDuration_` must stay
// declared ahead of `fadeOutDuration_`, which copies it.
TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType fade_type)
    : target_scene(std::move(scene)),
      fadeType_(fade_type),
      fadeInDuration_(OrDefault(duration)),
      fadeOutDuration_(fadeInDuration_) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible_loading_ui) {
    visibleLoadingUi_ = visible_loading_ui;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color fade_color) {
    fadeColor_ = fade_color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handleLoadables_ = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animationDuration_ = duration;
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fadeInDuration_ = OrDefault(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fadeOutDuration_ = OrDefault(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    kSceneLog.Log("Set Wait of allowance to complete transition");
    allowScreenObscuredEvent_ = allow;
    return *this;
}

// Works before and during the load: the flag is kept for an operation that LoadTargetScene has yet
// to create, and a running one is told directly.
TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    if (operation_) operation_->allowActivation = allow;
    kSceneLog.Log(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
    allowActivation_ = allow;
    return *this;
}

bool TransitionHandler::Accept() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        kSceneLog.Error("Switch to Null scene is impossible!");
        return false;
    }
    if (loadStarted_ || completed_) {
        kSceneLog.Error("The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState_ = loadStateWaitOfPrepare;
    NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
    return true;
}

void TransitionHandler::NextFrameInit() {
    // Covers a second queued call, which finds the state moved on, and a Stop that came while the
    // start was still queued.
    if (loadState_ != loadStateWaitOfPrepare || completed_) {
        return kSceneLog.Log("The call init the scene transition, was ignored since init already started.");
    }
    loadState_ = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::Stop() {
    const TransitionPtr running = SceneLoaderBase::GetTransitionHandler();
    if (!running) return;
    kSceneLog.Log("Stop transition action");
    // The routine is stopped before Complete is called, or it could go on loading and complete a
    // second time. The local `running` keeps the object alive when the loader lets go of it.
    running->work_.Stop();
    // A load that was left held would hold up every later one.
    if (running->operation_) running->operation_->allowActivation = true;
    running->fadeOutDuration_ = 0;
    running->Complete();
}

void TransitionHandler::Obscure(Action next) {
    Fade(1, {this, [this, next] {
                 // A handler of the screen-obscured event may call Stop, which makes the loader
                 // drop this transition. The reference keeps the object valid for the second test
                 // of `completed_`, and that test keeps `next` from running.
                 const TransitionPtr alive = shared_from_this();
                 if (!completed_ && allowScreenObscuredEvent_) SceneLoaderBase::ScreenObscured();
                 if (!completed_) next();
             }});
}

void TransitionHandler::Fade(float alpha, Action then) {
    const float duration = alpha > 0 ? fadeInDuration_ : fadeOutDuration_;
    // Animation shares the fill branch with FillAmount. The fade colour has no effect there.
    if (fadeType_ == FadeType::Standard)
        ServiceFade::FadeScreen(alpha, duration, std::move(then), fadeColor_);
    else ServiceFade::FadeScreenFillAmount(alpha, duration, std::move(then), visibleLoadingUi_);
}

void TransitionHandler::ShowLoading() const {
    if (visibleLoadingUi_) ServiceFade::ShowLoadingUI();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    // Only ShowWithAds has to wait. ShownNoAds goes on like Skipped and loads whatever
    // `target_scene` names by then.
    if (reply == OfferReply::ShowWithAds) ContinueLoadAfterAd();
    else ContinueLoad();
    return reply;
}

// For as long as it takes: whatever learns that the ad has gone says so.
void TransitionHandler::ContinueLoadAfterAd() {
    AdsInterop::OnFullscreenAdVisibilityChanged() +=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // The event also reports an ad that appears; the wait goes on until one disappears.
    // Unsubscribing comes next, so that later ads don't call into this transition.
    if (adsVisible) return;
    AdsInterop::OnFullscreenAdVisibilityChanged() -=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    kSceneLog.Log("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    // The exchange comes first, so the flag is set even if the transition was already completed.
    // The first call passes and later ones are just logged.
    if (std::exchange(loadStarted_, true) || completed_) {
        return kSceneLog.Log(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since "
            "the load already started.");
    }
    kSceneLog.Log("Start coroutine of Load scene resources");
    StartWork(LoadAction());
}

// Needs a shared_ptr to own the transition already. The local reference keeps `work_` valid for
// the assignment even if the routine finishes while it is being started. It isn't bound to the
// scene, since the scene may be replaced while it runs.
void TransitionHandler::StartWork(Routine work) {
    const TransitionPtr alive = shared_from_this();
    work_ = CoroutineHandler::Start(KeepAlive(alive, std::move(work)), false);
}

// The loader lets go of a transition in the middle of that transition's own routine.
Routine TransitionHandler::KeepAlive([[maybe_unused]] TransitionPtr transition, Routine work) {
    co_await work;
}

Routine TransitionHandler::WaitOutAnimation(float startTime) const {
    // With a duration of 3 seconds and 1.2 already spent, 1.8 are left; a slower load adds no
    // wait.
    const float left = animationDuration_ - (Time::Unscaled() - startTime);
    if (left > 0) co_await UnscaledSeconds(left);
}

Routine TransitionHandler::LoadTargetScene(float startTime, float progressScale, float progressOffset) {
    kSceneLog.Log("Load target scene: " + target_scene);
    operation_ = World::LoadAsync(target_scene);
    if (!operation_ && target_scene != SceneLoaderBase::first_scene()) {
        // The name is replaced too, because the last wait below checks that this very scene is
        // active.
        target_scene = SceneLoaderBase::first_scene();
        operation_ = World::LoadAsync(target_scene);
    }
    if (!operation_) {
        kSceneLog.Error("First scene " + target_scene + " are not found.");
        WarningPanel::ShowNoConnection(true, true);
        // Completing after a failure as well keeps the screen from staying dark and releases the
        // loader.
        co_return Complete();
    }

    // Hands over a permission that was set before the operation existed.
    operation_->allowActivation = allowActivation_;
    co_await WaitOutAnimation(startTime);
    while (!operation_->Done()) {
        SceneLoaderBase::ChangeLoadProgress(
            std::min(operation_->progress * progressScale + progressOffset, 1.f));
        co_await NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    // A finished operation isn't enough: the caller must allow the activation and the scene must
    // be the active one before the dark is lifted.
    co_await Until([this] { return allowActivation_ && SceneLoaderBase::IsSceneActive(target_scene); });
    Complete();
}

void TransitionHandler::Complete() {
    // Set before the calls below, so whatever they trigger sees a finished transition. The loader
    // is told last, as it then lets go of the object.
    completed_ = true;
    if (visibleLoadingUi_) ServiceFade::HideLoadingUI();
    Fade(0);
    SceneLoaderBase::CompleteTransition();
}

} // namespace ZEB::SceneManagement
