#include "framework/core/scenes/scene_loader.h"

namespace ZEB {
namespace {

// Listens to the engine only while someone listens to it.
struct SceneChanges {
    SafeEvent<Scenes, Scenes> loaded;
    bool attached = false;
};

SceneChanges& Changes() { return Global<SceneChanges>(); }

void SceneLoadedReady(Ref<Scene> last, Ref<Scene> next);

void Attach(bool attach) {
    SceneChanges& changes = Changes();
    if (std::exchange(changes.attached, attach) == attach) return;
    if (attach) World::ActiveSceneChanged() += &SceneLoadedReady;
    else World::ActiveSceneChanged() -= &SceneLoadedReady;
}

// A single load unloads the old scene before the new one becomes active, so `last` is then empty, and so is
// `from`.
void SceneLoadedReady(Ref<Scene> last, Ref<Scene> next) {
    SafeEvent<Scenes, Scenes>& loaded = Changes().loaded;
    if (!loaded) return Attach(false); // Its handlers' targets are gone.
    const auto scene = [](Ref<Scene> scene) {
        return scene ? Utils::ToEnum<Scenes>(scene->Name()) : Scenes::None;
    };
    loaded.Invoke(scene(last), scene(next));
}

} // namespace

std::span<const Enumerator<Scenes>> Enumerators(Scenes) {
    using enum Scenes;
    static constexpr Enumerator<Scenes> kAll[] = {
        {None, "None"}, {InitScene, "InitScene"}, {MainMenu, "MainMenu"}, {Scene_Day, "Scene_Day"}};
    return kAll;
}

ServiceEvent<Scenes, Scenes> SceneLoader::OnSceneLoaded() {
    return {Changes().loaded,
            [] {
                Attach(true);
                return true;
            },
            [] { Attach(false); }};
}

SceneLoader::TransitionPtr SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                           float override_duration) {
    if (show_ads) Log::Error("Simulate Transition with Ads not supported. Required exist ZEB.ADS module");
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), Action(), override_duration);
}

} // namespace ZEB
