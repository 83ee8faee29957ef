#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shapes.h"
#include "engine/scene/component.h"

class Scene;
struct Template;

enum class Placement { KeepWorld, KeepLocal };
enum class Search { ActiveOnly, AlsoInactive };

// A named place in a scene's tree, and the components on it.
class Object final : public Tracked {
public:
    // A new root in the scene that is being built, or else in the active scene.
    static Ref<Object> Create(std::string name);
    Ref<Object> AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    // With its components and everything under it, at the end of the frame or of a later one.
    void Destroy();
    void DestroyAfter(float seconds);
    // Without waiting: every Ref to them is false on return.
    void DestroyNow();

    std::string name;
    std::string tag;

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);
    // The names from the root down, parted by slashes.
    std::string Path() const;
    Ref<Scene> GetScene() const { return Root().scene_; }
    // Moves this object out of its scene and its parent, so that it outlives scene changes.
    void KeepAcrossScenes();

    // Whether this object and all above it are switched on.
    bool Active() const { return active_; }
    bool ActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    // The tree

    Ref<Object> Parent() const { return parent_; }
    const Object& Root() const { return parent_ ? parent_->Root() : *this; }
    // No parent makes it a root of the scene that it is in.
    void SetParent(Ref<Object> parent, Placement placement = Placement::KeepWorld);
    // Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Ref<Object>>& Children() const { return children_; }
    // Whether this is `other` or lies somewhere under it.
    bool IsWithin(const Object& other) const;
    int SiblingIndex() const;
    // Clamped to the last place; a negative index also means the last.
    void SetSiblingIndex(int index);
    // The first object of that name at any depth under this one, active or not.
    Ref<Object> Find(std::string_view wanted) const;
    // The same for an object that must be there: throws MissingReference with its name.
    Ref<Object> Require(std::string_view wanted) const;

    // Visits this object and then, depth first, all under it. `visit` must leave the tree as it is.
    template <class Visit>
    void VisitTree(Visit&& visit, Search search = Search::AlsoInactive) {
        visit(*this);
        for (const Ref<Object>& child : children_) {
            if (child->activeSelf_ || search == Search::AlsoInactive) child->VisitTree(visit, search);
        }
    }

    // The transform

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(const Pose& pose);
    Pose LocalPose() const { return {localPosition_, localRotation_}; }

    const Mat4& WorldMatrix() const {
        if (stale_) Recompute();
        return worldMatrix_;
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const {
        if (stale_) Recompute();
        return worldRotation_;
    }
    // Exact unless an object above is both turned and unevenly scaled.
    Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);
    // Changes whenever the world transform does.
    std::uint32_t TransformRevision() const {
        if (stale_) Recompute();
        return transformRevision_;
    }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 target, Vec3 up = kUp);
    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // Components

    // On an active object, the component is initialised and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args) {
        const Ref<T> added = *new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(added.Get()), Component::StepsOf<T>());
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    // On this object, or else on the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    // On this object, or else on the first under it.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) {
        Ref<T> found;
        VisitTree([&](Object& visited) { found = found ? found : visited.Get<T>(); }, search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() {
        std::vector<Ref<T>> found;
        ForEach<T>([&](T& component) { found.push_back(component); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        VisitTree([&](Object& visited) { visited.ForEach<T>([&](T& each) { found.push_back(each); }); },
                  search);
        return found;
    }

    // Calls `visit` with each component that is a T, which may be any interface. This is how a message is
    // sent to an object.
    template <class T, class Visit>
    void ForEach(Visit&& visit) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (T* found = dynamic_cast<T*>(components_[i].get())) visit(*found);
        }
    }

    // The template that this object is the root of an instance of, if any.
    const std::shared_ptr<const Template>& Origin() const { return origin_; }

private:
    friend class ObjectStore;
    friend class Scene;
    friend struct Template;

    Object() = default;

    void Attach(std::unique_ptr<Component> component, std::uint8_t steps);
    std::vector<Ref<Object>>& Siblings() const;
    void Link(Object* parent, Ref<Scene> scene);
    void Unlink();
    void Relink(Object* parent, Ref<Scene> scene, Placement placement);
    void Notify(void (Component::*notice)());

    bool ShouldBeActive() const;
    void RefreshActive();
    // Sets `active_` down the tree and lists the components of the objects that changed.
    void SpreadActive(std::vector<Ref<Component>>& affected);
    static void Wake(std::vector<Ref<Component>>& affected);

    void MarkMoved();
    void Recompute() const;

    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
    mutable std::uint32_t transformRevision_ = 0;
    mutable bool stale_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false; // Its template is still running.
    bool dying_ = false;
    int layer_ = 0;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};

    Object* parent_ = nullptr; // A parent outlives its children.
    Ref<Scene> scene_;         // of a root
    std::vector<Ref<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> origin_;
    std::size_t storeIndex_ = 0;
};
