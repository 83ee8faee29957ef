/*
 * Owns the objects and ends them in stages. Destroy finishes the components while the trees are
 * still whole, then unlinks the roots and buries everything, which makes the Refs false but keeps
 * the memory. Sweep does this for whatever was doomed and then frees the buried.
 */
#include "engine/scene/object_store.h"

#include <algorithm>

Object& ObjectStore::Create(std::string name) {
    Object& object = *objects_.emplace_back(new Object);
    object.name = std::move(name);
    object.storeIndex_ = objects_.size() - 1;
    return object;
}

void ObjectStore::Destroy(Object& object) {
    // A last step that destroys its own object again ends here.
    if (!object.dying_) Destroy(std::vector<Ref<Object>>{object});
}

void ObjectStore::Destroy(const std::vector<Ref<Object>>& roots) {
    while (FinishComponents(roots)) {
        // Last steps may add to the trees, so go round until nothing new is found.
    }
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        root->Unlink();
        Bury(*root);
    }
}

bool ObjectStore::FinishComponents(const std::vector<Ref<Object>>& roots) {
    std::vector<Ref<Component>> components;
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        root->VisitTree([&](Object& visited) {
            // Marked on each round, so that objects added by last steps are covered too.
            visited.dying_ = true;
            for (const auto& component : visited.components_) {
                if (!component->finished_) components.push_back(*component);
            }
        });
    }
    // The engine's components go last, so that the game's can still use them.
    std::ranges::stable_partition(components, [](Ref<Component> component) {
        return component->ExecutionOrder() > Component::kEngineOrder;
    });
    for (const Ref<Component>& component : components) {
        if (component) component->Finish();
    }
    return !components.empty();
}

void ObjectStore::Destroy(Component& component) {
    const Ref<Component> doomed = component;
    component.Finish();
    // OnDestroy may itself have destroyed the component, which is then already buried and off its
    // object.
    if (!doomed) return;
    auto& siblings = component.object->components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    siblings.erase(place);
}

void ObjectStore::Bury(Object& object) {
    for (const Ref<Object>& child : std::exchange(object.children_, {})) Bury(*child);
    for (auto& component : std::exchange(object.components_, {})) Bury(std::move(component));
    object.active_ = false;
    object.Untrack();

    const std::size_t index = object.storeIndex_;
    // The last object takes the freed place, which avoids shifting the rest: with five objects,
    // burying index 1 moves the one at 4 to 1, and its stored index must follow.
    std::swap(objects_[index], objects_.back());
    objects_[index]->storeIndex_ = index;
    buried_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void ObjectStore::Bury(std::unique_ptr<Component> component) {
    component->Untrack();
    buried_.push_back(std::move(component));
}

void ObjectStore::Sweep() {
    // Last steps may doom more, so this repeats until both lists stay empty. Each list is swapped
    // out before its loop, so additions do not disturb it.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) Destroy(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) Destroy(*object);
        }
    }
    // Freed only now, so that a component destroyed during its own step can still return from it.
    buried_.clear();
}

void ObjectStore::Abandon() {
    // All Refs are cleared before anything is freed, so a destructor finds none that leads to a
    // half-destroyed neighbour.
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) component->Untrack();
        object->Untrack();
    }
    objects_.clear();
    buried_.clear();
}
