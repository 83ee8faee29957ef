#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/scene/async_operation.h"
#include "framework/core/scenes/scene_offer.h"

namespace ZEB {

enum class FadeType { Standard, FillAmount, Animation };

namespace SceneManagement {

// One transition, used once: dark, offers, loading, and back. It starts in the pass after it was accepted, so
// what is chained onto the switch takes effect.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
public:
    TransitionHandler(std::string scene, float duration, FadeType fade_type);

    TransitionHandler& VisibleLoading(bool visible_loading_ui);
    TransitionHandler& FadeColor(Color fade_color);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    // The least time for which the loading screen stays.
    TransitionHandler& AnimationDuration(float duration);
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allowActivation_; }

    // Ends the running transition where it is, and clears the screen at once.
    static void Stop();
    virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}

    // For the loader: queues the start, or logs why not.
    bool Accept();

    std::string target_scene;

protected:
    // Starts the fade to dark.
    virtual void PrepareTransition() = 0;
    // What happens behind the dark screen once the offers are through; it ends with Complete().
    virtual Routine LoadAction() = 0;

    // Raises the screen-obscured event at full dark, and then calls `next`.
    void Obscure(Action next);
    void Fade(float alpha, Action then = {});
    void ShowLoading() const;
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoadAfterAd();
    void ContinueLoad();
    void StartWork(Routine work);
    Routine WaitOutAnimation(float startTime) const;
    // Loads the target, or else the first scene, reporting min(progress * scale + offset, 1); then completes.
    Routine LoadTargetScene(float startTime, float progressScale, float progressOffset);
    void Complete();

    FadeType fadeType_;
    Color fadeColor_ = kClear; // the fade's own
    bool visibleLoadingUi_ = true;
    bool handleLoadables_ = true;

private:
    enum LoadState : std::uint8_t { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare };

    static Routine KeepAlive(std::shared_ptr<TransitionHandler> transition, Routine work);
    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);

    float fadeInDuration_ = 0, fadeOutDuration_ = 0, animationDuration_ = 0;
    LoadState loadState_ = loadStateAwake;
    bool allowScreenObscuredEvent_ = true;
    bool allowActivation_ = true;
    bool loadStarted_ = false;
    bool completed_ = false;
    RoutineHandle work_;
    AsyncOperationPtr operation_;
};

using TransitionPtr = std::shared_ptr<TransitionHandler>;

} // namespace SceneManagement
} // namespace ZEB
