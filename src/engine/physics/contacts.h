#pragma once

#include <span>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

class Collider;
class RigidBody;

// Notices come after each physics step, for each pair of colliders, to the components (enabled or not) on the
// objects of both colliders and of their bodies. A collider that is disabled or destroyed reports no exit.

// For a pair of which at least one is a trigger and at least one has a body. Stay begins in the step after
// Enter.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal; // away from the other collider
};

// A touch between solid colliders, as one of them feels it. On exit only the colliders and the body are set.
struct Collision {
    Ref<Collider> own, other;
    Ref<RigidBody> otherBody;
    Vec3 relativeVelocity;                  // the other's less one's own, before the impact
    Vec3 impulse;                           // N s received in this step
    std::span<const ContactPoint> contacts; // valid during the notice
};

// For a pair of which at least one is moved by physics. There is no Stay while both sleep.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~CollisionListener() = default;
};
