#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/async_operation.h"
#include "engine/scene/scene.h"

enum class LoadMode { Single, Additive };

// The loaded scenes, and searches through all their objects. A search walks the trees: keep what it finds.
class World {
public:
    static Ref<Scene> ActiveScene();
    static void SetActiveScene(Ref<Scene> scene);
    // With the old scene, which may be gone, and the new one.
    static Event<Ref<Scene>, Ref<Scene>>& ActiveSceneChanged();
    static Event<Ref<Scene>>& SceneLoaded();
    static std::vector<Ref<Scene>> LoadedScenes();
    static Ref<Scene> FindScene(std::string_view name);
    // Where objects go that are kept across scenes.
    static Ref<Scene> PersistentScene();

    // Names are matched ignoring case.
    static bool InBuild(std::string_view name);
    // Loads at the start of the next frame. For a scene that is not in the build, it logs an error and gives
    // no operation.
    static AsyncOperationPtr Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static AsyncOperationPtr Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // Loads a frame later than that, so a loading screen is drawn first and activation can be held.
    static AsyncOperationPtr LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static AsyncOperationPtr LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    // No operation for the only loaded scene, which has to stay.
    static AsyncOperationPtr Unload(Ref<Scene> scene);
    static Ref<Scene> CreateEmptyScene(std::string name);

    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        Ref<T> found;
        VisitObjects([&](Object& object) { found = found ? found : object.Get<T>(); }, search);
        return found;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        VisitObjects([&](Object& object) { object.ForEach<T>([&](T& each) { found.push_back(each); }); },
                     search);
        return found;
    }

    static Ref<Object> FindNamed(std::string_view name, Search search = Search::ActiveOnly);
    static Ref<Object> FindTagged(std::string_view tag);
    static std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
    // `visit` must leave the trees as they are. A scene that is being built has no active objects yet.
    static void VisitObjects(const std::function<void(Object&)>& visit, Search search);
    static std::size_t ObjectCount();

private:
    friend class Application;
    friend class FrameLoop;
    friend class Object;

    static void Define(std::vector<SceneDefinition> build);
    static Ref<Scene> SceneForNewObjects();
    static AsyncOperationPtr Request(int buildIndex, LoadMode mode, int framesToWait);
    static void ServeRequests();
    static void LoadNow(int buildIndex, LoadMode mode);
    static void UnloadNow(Ref<Scene> scene);
    static void DestroyEverything();
};
