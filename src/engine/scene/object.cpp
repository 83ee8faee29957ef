/*
 * Keeps the tree of objects and works out which of them are active. Link and Unlink are the two
 * ends of every change of parent, and Relink puts them together with the transform, the notices
 * and the activity. Activity flows downwards: SpreadActive flips the flags and collects the
 * components concerned, and only then do Wake or RefreshActive run their steps, so those steps see
 * a tree that is already consistent. The steps may destroy things, which is why the collected list
 * holds Refs that are tested before each use.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/scene/object_store.h"
#include "engine/scene/step_runner.h"
#include "engine/scene/world.h"

namespace {

Routine DestroyLater(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

} // namespace

Ref<Object> Object::Create(std::string name) {
    Object& object = Global<ObjectStore>().Create(std::move(name));
    object.Link(nullptr, World::SceneForNewObjects());
    // Must follow Link, since ShouldBeActive asks the parent or the scene.
    object.active_ = object.ShouldBeActive();
    return object;
}

Ref<Object> Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = Global<ObjectStore>().Create(std::move(childName));
    // The place is set before Link, whose notice to the parent's components may already lead them
    // to look at the child.
    child.localPosition_ = localPosition;
    child.localRotation_ = localRotation;
    child.Link(this, {});
    child.active_ = child.ShouldBeActive();
    return child;
}

void Object::Destroy() { Global<ObjectStore>().Doom(*this); }
void Object::DestroyNow() { Global<ObjectStore>().Destroy(*this); }

void Object::DestroyAfter(float seconds) {
    if (seconds <= 0) Destroy();
    else Global<Scheduler>().Start(DestroyLater(this, seconds), this);
}

void Object::SetLayer(int layer) {
    if (std::exchange(layer_, layer) != layer) Notify(&Component::OnLayerChanged);
}

void Object::SetLayerWithChildren(int layer) {
    VisitTree([layer](Object& visited) { visited.SetLayer(layer); });
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

void Object::KeepAcrossScenes() { Relink(nullptr, World::PersistentScene(), Placement::KeepWorld); }

void Object::SetParent(Ref<Object> parent, Placement placement) {
    if (parent.Get() == parent_) return;
    // A loop in the tree would make Path, Root and the other walks up the parents recurse without
    // end.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot go under itself.");
    // An object that loses its parent stays in its scene, which has to be looked up now, while the
    // old root can still be reached.
    Relink(parent.Get(), parent ? Ref<Scene>() : GetScene(), placement);
}

void Object::Relink(Object* parent, Ref<Scene> scene, Placement placement) {
    // A tree that is being destroyed stays as it is, even if a last step tries to move part of it.
    if (dying_) return;
    // Both are derived from the old parents, so they are read before Unlink.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent, scene);
    MarkMoved();
    if (placement == Placement::KeepWorld) {
        const Vec3 inherited = parent_ ? parent_->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. If the parent is flat on
        // some axis there is nothing to divide by, and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
        SetPose(pose);
    }
    VisitTree([](Object& visited) { visited.Notify(&Component::OnReparented); });
    RefreshActive();
}

std::vector<Ref<Object>>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void Object::Link(Object* parent, Ref<Scene> scene) {
    parent_ = parent;
    scene_ = scene;
    Siblings().push_back(this);
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

void Object::Unlink() {
    // An object in no list has neither parent nor scene, and Siblings would then follow a null
    // scene.
    if (!parent_ && !scene_) return;
    std::erase(Siblings(), Ref<Object>(this));
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
    parent_ = nullptr;
    scene_ = nullptr;
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<Object>::Get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, Ref<Object>(this));
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index,
                    this);
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

Ref<Object> Object::Find(std::string_view wanted) const {
    for (const Ref<Object>& child : children_) {
        if (child->name == wanted) return child;
    }
    // Direct children were all checked first, so one of them wins over a deeper object of the same
    // name in an earlier branch.
    for (const Ref<Object>& child : children_) {
        if (const Ref<Object> found = child->Find(wanted)) return found;
    }
    return {};
}

Ref<Object> Object::Require(std::string_view wanted) const {
    const Ref<Object> found = Find(wanted);
    if (!found) throw MissingReference("There is no " + std::string(wanted) + " under " + Path() + '.');
    return found;
}

void Object::Attach(std::unique_ptr<Component> component, std::uint8_t steps) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object = this;
    added.steps_ = steps;
    added.serial_ = Global<StepRunner>().NextSerial();
    // Both calls do nothing on an inactive object; Wake makes them once it becomes active.
    added.Initialise();
    added.Refresh();
}

void Object::Notify(void (Component::*notice)()) {
    // By index, because a notice may add a component and so move the vector's memory.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->running_) (*components_[i].*notice)();
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

bool Object::ShouldBeActive() const {
    return activeSelf_ && !building_ && (parent_ ? parent_->active_ : scene_ && scene_->Loaded());
}

void Object::RefreshActive() {
    if (active_ == ShouldBeActive()) return;
    // The list's memory is borrowed, so that switching an object allocates nothing.
    auto& spare = Global<ObjectStore>().spareList;
    // Taking the list leaves the spare empty, so a step that switches another object in the
    // meantime works with a list of its own.
    std::vector<Ref<Component>> affected = std::move(spare);
    affected.clear();
    SpreadActive(affected);
    if (active_) {
        Wake(affected);
    } else {
        for (const Ref<Component>& component : affected) {
            // Stopped here and not in Refresh, because disabling a component alone leaves its
            // routines running.
            if (component) component->StopRoutines();
            if (component) component->Refresh();
        }
    }
    spare = std::move(affected);
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
    // A child that is switched off itself stays inactive whatever its parent does, so the walk
    // ends there. The flag is flipped before the children are visited because they read it.
    if (active_ == ShouldBeActive()) return;
    active_ = !active_;
    for (const auto& component : components_) affected.push_back(*component);
    for (const Ref<Object>& child : children_) child->SpreadActive(affected);
}

// One execution order after the other: all its components are initialised, and then all are enabled.
void Object::Wake(std::vector<Ref<Component>>& affected) {
    std::ranges::sort(affected, {},
                      [](Ref<Component> c) { return std::pair(c->ExecutionOrder(), c->serial_); });
    for (auto first = affected.begin(); first != affected.end();) {
        // Steps of an earlier group may have destroyed this one; its empty Ref then only needs
        // some order to get past it.
        const int order = *first ? (*first)->ExecutionOrder() : Component::kEngineOrder;
        const auto end = std::find_if(first + 1, affected.end(), [order](Ref<Component> c) {
            return c && c->ExecutionOrder() != order;
        });
        // With orders 0, 0 and 5, both zeros get OnInit, then both get OnEnable, and only then
        // does the 5 get its OnInit.
        for (const Ref<Component>& component : std::span(first, end)) {
            if (component) component->Initialise();
        }
        for (const Ref<Component>& component : std::span(first, end)) {
            if (component) component->Refresh();
        }
        first = end;
    }
}
