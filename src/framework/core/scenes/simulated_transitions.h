#pragma once

#include "framework/core/scenes/transition_handler.h"

namespace ZEB::SceneManagement {

// What the transitions share that fade out and in without changing the scene.
class SimulatedTransition : public TransitionHandler {
protected:
    SimulatedTransition(std::string name, Action screen_changed, float duration, FadeType fade_type);

    virtual void AtFullDark() = 0;
    Routine RunLoadUnits(float startTime);
    void Finish();

private:
    void PrepareTransition() final;

    Action screenChanged_;
};

// Optionally with an ad behind the dark screen.
class SimulationTransitionHandler final : public SimulatedTransition {
public:
    SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration, FadeType fade_type);

private:
    void AtFullDark() override;
    Routine LoadAction() override;

    Action showAds_;
};

// Asks the scene offers as a real transition would. An offer's scene is shown over the current one.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
public:
    SimulationTransitionOffersHandler(std::string name, Action screen_changed, float duration,
                                      FadeType fade_type);

    void CompleteOffer(ISceneOffer& sceneOffer) override;

private:
    void AtFullDark() override;
    Routine ShowOfferScene();
    Routine LoadAction() override;

    std::string transitionName_;
};

} // namespace ZEB::SceneManagement
