#pragma once

#include "engine/graphics/mesh.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/object.h"

struct ColliderProxy;

// A shape that blocks bodies and casts, or as a trigger reports them. It belongs to the nearest RigidBody at
// or above its object, and follows that object's pose, scale, layer and parent. Without a body it is part of
// the world.
class Collider : public Component {
public:
    ~Collider() override;

    PhysicsMaterial material;
    // Clear it for what opens or goes away, such as a door, so that paths lead through.
    bool blocksNavigation = true;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Ref<RigidBody> Body() const;

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;
    // A point inside is its own closest; of a mesh that is not convex, only the surface counts.
    Vec3 ClosestPoint(Vec3 point) const;

    int ExecutionOrder() const override { return kEngineOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override { Reshape(); }

protected:
    Collider();
    void Reshape();

    template <class T>
    void Change(T& dimension, const T& value) {
        if (std::exchange(dimension, value) != value) Reshape();
    }

private:
    friend struct ColliderProxy;

    std::unique_ptr<ColliderProxy> proxy_;
    bool trigger_ = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size_(size), center_(center) {}
    explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}

    Vec3 Size() const { return size_; }
    Vec3 Center() const { return center_; }
    void SetSize(Vec3 size) { Change(size_, size); }
    void SetCenter(Vec3 center) { Change(center_, center); }
    Bounds LocalBounds() const override { return Bounds::Around(center_, size_); }

private:
    Vec3 size_, center_;
};

// It stays round under uneven scale, of which the largest counts.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius_(radius), center_(center) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    Bounds LocalBounds() const override { return Bounds::Around(center_, Vec3(2 * radius_)); }

private:
    float radius_;
    Vec3 center_;
};

// Along its object's y. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : radius_(radius), height_(height), center_(center) {}

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    void SetHeight(float height) { Change(height_, height); }
    Bounds LocalBounds() const override {
        return Bounds::Around(center_, {2 * radius_, std::max(height_, 2 * radius_), 2 * radius_});
    }

private:
    float radius_, height_;
    Vec3 center_;
};

// A mesh's triangles, which rays hit from the front only, or a hull around them. As a trigger, and on a body
// that physics moves, it is always the hull.
class MeshCollider final : public Collider {
public:
    enum class Fit { Triangles, Convex };

    explicit MeshCollider(MeshPtr mesh = nullptr, Fit fit = Fit::Triangles)
        : mesh_(std::move(mesh)), fit_(fit) {}

    const MeshPtr& GetMesh() const { return mesh_; }
    bool Convex() const { return fit_ == Fit::Convex; }
    // The collider keeps a copy of the shape, so set the mesh again after editing it.
    void SetMesh(MeshPtr mesh);
    Bounds LocalBounds() const override { return mesh_ ? mesh_->LocalBounds() : Bounds(); }

private:
    MeshPtr mesh_;
    Fit fit_;
};
