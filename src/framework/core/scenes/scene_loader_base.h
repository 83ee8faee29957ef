#pragma once

#include <functional>
#include <vector>

#include "engine/scene/world.h"
#include "framework/core/host/safe_event.h"
#include "framework/core/scenes/loadable.h"
#include "framework/core/scenes/transition_handler.h"
#include "framework/core/settings/zeb_settings_data.h"

namespace ZEB::SceneManagement {

// Changes scenes behind a fade, one transition at a time. It also keeps what a transition works through: the
// scene offers and the queue of load units.
class SceneLoaderBase {
public:
    using OfferMaker = std::function<SceneOfferPtr()>;

    static constexpr std::string_view zero_scene = "InitScene";
    static constexpr std::string_view none_scene = "None";
    static constexpr std::string_view transition_simulation = "Simulation-Scene";
    // As a duration: take the one of the project settings.
    static constexpr float kDefaultDuration = -1;

    // The start-up step that leaves the start-up scene after its first frame.
    static void StaticAwake();
    static void SwithToFirstScene();
    static const std::string& first_scene();
    static float transition_duration();

    // Each gives the transition that is running afterwards: the new one, an earlier one that it had to give
    // way to, or none. The target always replaces all scenes, whatever the load mode.
    static TransitionPtr SwitchToScene(std::string target_scene, float fade_duration = kDefaultDuration,
                                       LoadMode scene_load_mode = LoadMode::Single);
    static TransitionPtr SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                       float fade_duration, LoadMode scene_load_mode = LoadMode::Single);
    static TransitionPtr SwitchViaEmpty(std::string target_scene);
    static TransitionPtr SimulateTransition(Action on_screen_obscured, Action show_ads,
                                            float override_duration);
    static TransitionPtr SimulateTransition(std::string name, Action on_screen_obscured,
                                            float override_duration);
    static TransitionPtr ApplyTransition(TransitionPtr handler);
    static FadeType GetFadeType();

    static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
    static const TransitionPtr& GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }

    static SafeEvent<>& OnScreenObscured();
    static Event<float>& OnLoadProgressChange();

    // For transitions.
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();

    // Load units (load_queue.cpp)

    static void AddLoadable(LoadablePtr loadable);
    static void RemoveLoadable(const LoadablePtr& loadable);
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOf<T>(LoadQueue());
    }
    static bool IsResourcesAreWaiting();
    // Runs the queued units one after another; an empty routine when none waits.
    static Routine LoadResourcesAction();

    // Scene offers (offer_list.cpp)

    // The application's offers, each made when the list is first needed.
    static void RegisterOffers(std::vector<OfferMaker> makers);
    static void InitializeSceneOffers();
    static void AddOffer(SceneOfferPtr offer);
    static void RemoveOffer(const SceneOfferPtr& offer);
    // By rising priority; empty until the list is first needed.
    static const std::vector<SceneOfferPtr>& OffersList();
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOf<T>(NeededOffers());
    }
    // From the end of the list to its start, so the highest priority goes first.
    template <class T>
    static void RemoveOffers() {
        const std::vector<SceneOfferPtr> offers = OffersList();
        for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
            if (std::dynamic_pointer_cast<T>(*offer)) RemoveOffer(*offer);
        }
    }
    static bool SortByPriority(const SceneOfferPtr& x, const SceneOfferPtr& y) {
        return x->priority() < y->priority();
    }

    // Asks the offers from the highest priority down, until one shows something.
    static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);
    // The priority of the ad offer that would show, or 0.
    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);
    static void SetTargetScene(std::string scene);
    // The scene that a redirecting offer put off.
    static const std::string& GetSuspendedSceneName();
    // The last scene left that was no offer's.
    static const std::string& GetPreviousSceneName();
    static bool TrySetPreviousSceneName(const std::string& scene);

private:
    static const std::vector<LoadablePtr>& LoadQueue();
    static std::vector<SceneOfferPtr>& NeededOffers();
    static void ChooseAdOfferAhead();
    static int ChosenAdOffer();

    template <class T, class List>
    static std::shared_ptr<T> FirstOf(const List& list) {
        for (const auto& each : list) {
            if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
        }
        return nullptr;
    }
};

} // namespace ZEB::SceneManagement
