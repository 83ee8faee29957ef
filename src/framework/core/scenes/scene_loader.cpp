#include "framework/core/scenes/scene_loader.h"

namespace ZEB {
namespace {

struct SceneChanges {
    SceneChanges() { World::ActiveSceneChanged() += {this, &SceneChanges::SceneLoadedReady}; }

    // The scene that was left is gone by now, so its name is remembered.
    void SceneLoadedReady(Ref<Scene>, Ref<Scene> next) {
        const Scenes from = std::exchange(current, Utils::ToEnum<Scenes>(next->Name()));
        loaded(from, current);
    }

    Scenes current = SceneLoader::GetCurrentScene();
    SceneLoader::OnSceneLoadedDelegate loaded;
};

} // namespace

std::span<const Enumerator<Scenes>> Enumerators(Scenes) {
    using enum Scenes;
    static constexpr Enumerator<Scenes> kAll[] = {
        {None, "None"}, {InitScene, "InitScene"}, {MainMenu, "MainMenu"}, {Scene_Day, "Scene_Day"}};
    return kAll;
}

SceneLoader::OnSceneLoadedDelegate& SceneLoader::OnSceneLoaded() { return Global<SceneChanges>().loaded; }

SceneLoader::TransitionPtr SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                           float override_duration) {
    if (show_ads) Log::Error("Simulate Transition with Ads not supported. Required exist ZEB.ADS module");
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), Action(), override_duration);
}

} // namespace ZEB
