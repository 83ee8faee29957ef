#include "engine/scene/scene.h"

#include "engine/core/globals.h"
#include "engine/scene/object_store.h"

void Scene::Activate() {
    loaded_ = true;
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& root : roots_) root->SpreadActive(affected);
    Object::Wake(affected);
}

void Scene::DestroyObjects() {
    // Last steps may make new roots.
    while (!roots_.empty()) Global<ObjectStore>().Destroy(std::vector(roots_));
}
