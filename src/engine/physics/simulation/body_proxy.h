#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/collider_proxy.h"

// What the simulation keeps of a RigidBody. The library's body sits at the centre of mass, with the object's
// axes.
struct BodyProxy {
    explicit BodyProxy(RigidBody& of);
    static BodyProxy& Of(const RigidBody& body) { return *body.proxy_; }

    void Join();
    void Leave();
    // Its colliders look for their body again.
    void ReviewColliders() const;

    void AddPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);
    void MovePart(const ColliderProxy& part);
    void NoteChange();
    // Takes over the owner's settings and its present parts.
    void Rebuild();
    void ApplyGravity();
    void Halt();

    void NoteMoved() { moved_ = true; }
    // Follows the object, if something other than Show has moved it.
    void Pull();
    void BeforeStep();
    void AfterStep();
    // Puts the object that far from the last step's pose to this one's.
    void Show(float blend);

    bool Dynamic() const { return simulation && !owner.Kinematic(); }
    Vec3 VelocityBeforeStep(Vec3 point) const;

    RigidBody& owner;
    Simulation* simulation = nullptr; // while it is running
    btCompoundShape compound{false};
    btRigidBody body;
    Vec3 center;                           // of mass
    Pose previous, current;                // of the object, in the last two steps
    std::optional<Pose> target;            // of a kinematic move
    std::vector<ColliderProxy*> colliders; // also the triggers
    int depth = 0;                         // in the tree of objects

private:
    void WeighParts();
    btTransform InCompound(const ColliderProxy& part) const;
    void PlaceBody();
    void AimAtTarget();
    void Damp();
    void StopTunnelling();
    void NoteShown();

    std::vector<ColliderProxy*> parts_;
    bool changed_ = false;
    float innerRadius_ = 0;
    Vec3 velocityBefore_, spinBefore_;
    Pose shown_;
    std::uint32_t shownRevision_ = 0;
    // Since it was shown. Unless it was, the object is not looked at, for most bodies keep still.
    bool moved_ = false;
    bool showsCurrent_ = true;
};
