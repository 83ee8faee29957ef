/*
 * Keeps the table of scenes, and loads and unloads them through a queue. Load, LoadAsync and
 * Unload only add a request; ServeRequests later carries out those that are due and completes
 * their operations. New objects go to the scene being built, else to the active one, else to the
 * persistent one. The searches share VisitObjects, which takes the loaded scenes in the order of
 * loading and the persistent scene last.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <deque>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/object_store.h"

namespace {

constexpr float kHeldProgress = 0.9f;

struct SceneRequest {
    AsyncOperationPtr operation;
    std::function<void()> serve;
    // Counted down only while the request is at the front, so those ahead of it add to the wait.
    int framesToWait = 0;
};

struct SceneTable {
    std::vector<SceneDefinition> build;
    std::vector<std::unique_ptr<Scene>> loaded;
    // Kept out of `loaded`, so loading and unloading scenes leaves it alone; only
    // DestroyEverything empties it.
    Scene persistent{"Persistent", Scene::kNotInBuild};
    // Nothing here resets `active` when its scene goes: LoadNow and Unload rely on the reference
    // then testing as null.
    Ref<Scene> active, building;
    std::deque<SceneRequest> requests;
    Event<Ref<Scene>, Ref<Scene>> activeChanged;
    Event<Ref<Scene>> sceneLoaded;
};

SceneTable& Table() { return Global<SceneTable>(); }

int IndexOf(std::string_view name) {
    const auto& build = Table().build;
    const auto found =
        std::ranges::find_if(build, [&](const auto& scene) { return EqualsIgnoreCase(scene.name, name); });
    return found == build.end() ? Scene::kNotInBuild : static_cast<int>(found - build.begin());
}

bool CheckInBuild(std::string_view name) {
    if (IndexOf(name) == Scene::kNotInBuild) Log::Error("There is no scene \"{}\" in the build.", name);
    return IndexOf(name) != Scene::kNotInBuild;
}

AsyncOperationPtr Enqueue(std::function<void()> serve, int framesToWait) {
    return Table()
        .requests.emplace_back(std::make_shared<AsyncOperation>(), std::move(serve), framesToWait)
        .operation;
}

} // namespace

Ref<Scene> World::ActiveScene() { return Table().active; }
Event<Ref<Scene>, Ref<Scene>>& World::ActiveSceneChanged() { return Table().activeChanged; }
Event<Ref<Scene>>& World::SceneLoaded() { return Table().sceneLoaded; }
bool World::InBuild(std::string_view name) { return IndexOf(name) != Scene::kNotInBuild; }
std::size_t World::ObjectCount() { return Global<ObjectStore>().Count(); }
void World::Define(std::vector<SceneDefinition> build) { Table().build = std::move(build); }

Ref<Scene> World::PersistentScene() {
    // This scene does not go through Activate, so it is marked loaded here and its load time stays
    // 0.
    Table().persistent.loaded_ = true;
    return Table().persistent;
}

Ref<Scene> World::SceneForNewObjects() {
    return Table().building ? Table().building : Table().active ? Table().active : PersistentScene();
}

void World::SetActiveScene(Ref<Scene> scene) {
    if (!scene || scene == Table().active) return;
    const Ref<Scene> previous = std::exchange(Table().active, scene);
    Guarded("a handler of the scene change", [&] { Table().activeChanged(previous, scene); });
}

std::vector<Ref<Scene>> World::LoadedScenes() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : Table().loaded) scenes.push_back(*scene);
    return scenes;
}

Ref<Scene> World::FindScene(std::string_view name) {
    for (const auto& scene : Table().loaded) {
        if (EqualsIgnoreCase(scene->Name(), name)) return *scene;
    }
    return {};
}

AsyncOperationPtr World::Load(std::string_view name, LoadMode mode) {
    return CheckInBuild(name) ? Load(IndexOf(name), mode) : nullptr;
}

AsyncOperationPtr World::LoadAsync(std::string_view name, LoadMode mode) {
    return CheckInBuild(name) ? LoadAsync(IndexOf(name), mode) : nullptr;
}

AsyncOperationPtr World::Load(int buildIndex, LoadMode mode) { return Request(buildIndex, mode, 0); }
AsyncOperationPtr World::LoadAsync(int buildIndex, LoadMode mode) { return Request(buildIndex, mode, 1); }

AsyncOperationPtr World::Request(int buildIndex, LoadMode mode, int framesToWait) {
    if (buildIndex < 0 || buildIndex >= std::ssize(Table().build)) {
        Log::Error("There is no scene {} in the build.", buildIndex);
        return nullptr;
    }
    return Enqueue([=] { LoadNow(buildIndex, mode); }, framesToWait);
}

AsyncOperationPtr World::Unload(Ref<Scene> scene) {
    if (!scene || scene == PersistentScene() || Table().loaded.size() < 2) return nullptr;
    return Enqueue(
        [scene] {
            UnloadNow(scene);
            // If the active scene was the one unloaded, the one loaded last takes its place.
            if (!Table().active && !Table().loaded.empty()) SetActiveScene(*Table().loaded.back());
        },
        0);
}

Ref<Scene> World::CreateEmptyScene(std::string name) {
    Scene& scene = *Table().loaded.emplace_back(std::make_unique<Scene>(std::move(name), Scene::kNotInBuild));
    scene.Activate();
    return scene;
}

// Requests are served in order, so one that is held holds those behind it.
void World::ServeRequests() {
    auto& requests = Table().requests;
    // The count is taken once, so requests added while serving wait for the next call. Load (0
    // frames) is served by the first call that finds it in front. For LoadAsync (1 frame) that
    // call only lowers the count to 0, and the next one serves it if activation is allowed.
    for (std::size_t due = requests.size(); due > 0; --due) {
        SceneRequest& next = requests.front();
        next.operation->progress = kHeldProgress;
        if (next.framesToWait > 0) --next.framesToWait;
        else if (next.operation->allowActivation) {
            // Moved out and popped before it is served, because serving runs game code that may
            // add requests to the queue.
            const SceneRequest request = std::move(next);
            requests.pop_front();
            request.serve();
            Guarded("a handler of a scene operation", [&] { request.operation->Complete(); });
            continue;
        }
        break;
    }
}

void World::LoadNow(int buildIndex, LoadMode mode) {
    SceneTable& table = Table();
    if (mode == LoadMode::Single) {
        // LoadedScenes gives a copy, which the loop needs because UnloadNow erases from the table.
        for (const Ref<Scene>& old : LoadedScenes()) UnloadNow(old);
        // Frees the old objects before the new ones are built, so the two sets are not in memory
        // together.
        Global<ObjectStore>().Sweep();
    }

    const SceneDefinition& definition = table.build[buildIndex];
    const Ref<Scene> scene = *table.loaded.emplace_back(std::make_unique<Scene>(definition.name, buildIndex));
    // Read after the unloading: a single load has lost the active scene by now, so the new one
    // takes over, while an additive load leaves an existing active scene in place.
    const bool becomesActive = !table.active;
    if (becomesActive) table.active = scene;
    table.building = scene;
    if (definition.build) Guarded("the builder of " + definition.name, definition.build);
    table.building = nullptr;
    // With `building` cleared, objects that components make as they wake go to the active scene,
    // which after an additive load may be another one.
    scene->Activate();

    Guarded("a handler of the scene change", [&] {
        if (becomesActive) table.activeChanged({}, scene);
        table.sceneLoaded(scene);
    });
}

void World::UnloadNow(Ref<Scene> scene) {
    if (!scene) return;
    scene->DestroyObjects();
    // The scene leaves the table only after its objects are destroyed, so their last steps can
    // still find it.
    std::erase_if(Table().loaded, [gone = scene.Get()](const auto& loaded) { return loaded.get() == gone; });
}

void World::DestroyEverything() {
    for (const Ref<Scene>& scene : LoadedScenes()) UnloadNow(scene);
    // Comes after the other scenes, so their objects can still reach the persistent ones in their
    // last steps.
    PersistentScene()->DestroyObjects();
    Global<ObjectStore>().Sweep();
}

void World::VisitObjects(const std::function<void(Object&)>& visit, Search search) {
    const auto visitScene = [&](const Scene& scene) {
        for (const Ref<Object>& root : scene.Roots()) {
            if (root->Active() || search == Search::AlsoInactive) root->VisitTree(visit, search);
        }
    };
    for (const auto& scene : Table().loaded) visitScene(*scene);
    visitScene(Table().persistent);
}

Ref<Object> World::FindNamed(std::string_view name, Search search) {
    Ref<Object> found;
    // The walk cannot be stopped, so the first match is kept and later ones change nothing.
    VisitObjects([&](Object& object) { found = !found && object.name == name ? Ref(object) : found; },
                 search);
    return found;
}

Ref<Object> World::FindTagged(std::string_view tag) {
    const std::vector<Ref<Object>> all = FindAllTagged(tag);
    return all.empty() ? Ref<Object>() : all.front();
}

std::vector<Ref<Object>> World::FindAllTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    VisitObjects(
        [&](Object& object) {
            if (object.tag == tag) found.push_back(object);
        },
        Search::ActiveOnly);
    return found;
}
