/*
 * Switches a scene on once its objects exist, and destroys them when it goes.
 */
#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/core/globals.h"
#include "engine/scene/object_store.h"

float Scene::SinceLoaded() const { return Time::Now() - loadedAt_; }

void Scene::Activate() {
    loaded_ = true;
    loadedAt_ = Time::Now();
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& root : roots_) root->SpreadActive(affected);
    // Woken after the walk, since a component's code may add roots.
    Object::Wake(affected);
}

void Scene::DestroyObjects() {
    // Last steps may make new roots.
    while (!roots_.empty()) Global<ObjectStore>().Destroy(std::vector(roots_));
}
