#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/simulation/shape.h"

struct BodyProxy;
class ColliderTree;
class Simulation;

// What the simulation keeps of a Collider. Changes are noted as they come and taken over by Refresh.
struct ColliderProxy {
    enum Change : std::uint8_t { kMoved = 1, kReparented = 2, kReshaped = 4 };

    explicit ColliderProxy(Collider& of) : collider(of) {}
    static ColliderProxy& Of(const Collider& collider) { return *collider.proxy_; }

    void Join();
    void Leave();
    // The body goes away; the next Refresh finds another, or none.
    void LeaveBody();
    void Note(Change change);
    void Refresh();
    // Has the touches look at this collider anew: it was placed again, or changed.
    void Stir();

    const btTransform& Transform() const { return placed.getWorldTransform(); }
    // Whether the layers, the ignored pairs and the tree of bodies let the two meet.
    bool Meets(const ColliderProxy& other) const;
    bool Ignores(const ColliderProxy& other) const {
        return std::ranges::find(ignored, Ref(other.collider)) != ignored.end();
    }

    Collider& collider;
    Simulation* simulation = nullptr; // while it is running
    std::uint32_t serial = 0;         // new each time that it is enabled; 0 in between
    int layer = 0;
    bool trigger = false;
    std::vector<Ref<Collider>> ignored;

    std::shared_ptr<Shape> shape;
    btCollisionObject placed; // in the dynamics world only if it is solid and has no body
    Bounds bounds;
    BodyProxy* body = nullptr;
    Pose inBody; // the shape's pose in the body's object
    btDbvtNode* leaf = nullptr;
    btDbvtNode* triggerLeaf = nullptr;
    bool stirred = false; // since touches were last gathered

private:
    BodyProxy* FindBody() const;
    Pose PoseInBody() const;
    bool NeedsNewShape(const BodyProxy* newBody) const;
    void Place();
    void Follow();
    void Attach();
    void Detach();
    ColliderTree& Tree() const;

    std::uint8_t changes_ = 0;
    Vec3 scale_;
};
