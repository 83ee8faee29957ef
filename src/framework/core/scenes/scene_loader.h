#pragma once

#include "framework/core/host/safe_event.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/utility/enum_names.h"

namespace ZEB {

// Each enumerator is the name of its scene.
enum class Scenes { None, InitScene, MainMenu, Scene_Day };
std::span<const Enumerator<Scenes>> Enumerators(Scenes);

// The scene loader in terms of this game's scenes.
class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    using TransitionPtr = SceneManagement::TransitionPtr;
    using OnSceneLoadedDelegate = ServiceEvent<Scenes, Scenes>; // from which scene, to which

    // Follows the engine's change of the active scene from the first handler to the last.
    static OnSceneLoadedDelegate OnSceneLoaded();
    static Scenes GetCurrentScene() { return Utils::ToEnum<Scenes>(GetCurrentSceneName()); }

    static TransitionPtr SwitchToScene(Scenes target_scene, float fade_duration = kDefaultDuration,
                                       LoadMode scene_load_mode = LoadMode::Single) {
        return SceneLoaderBase::SwitchToScene(NameOf(target_scene), fade_duration, scene_load_mode);
    }
    static TransitionPtr SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                       float fade_duration, LoadMode scene_load_mode = LoadMode::Single) {
        return SceneLoaderBase::SwitchToScene(NameOf(target_scene), transition_type, fade_duration,
                                              scene_load_mode);
    }
    static TransitionPtr SimulateTransition(Action on_screen_obscured, bool show_ads,
                                            float override_duration);
};

} // namespace ZEB
