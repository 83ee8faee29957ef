#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/body_proxy.h"

// What the simulation keeps of a Joint. Its constraint is dropped whenever a body changes, and made again
// before the next step.
struct JointProxy {
    explicit JointProxy(Joint& of) : owner(of) {}

    void Join();
    void Leave();
    void Tighten();
    void Loosen();
    bool Holds(const BodyProxy& body) const;

    Joint& owner;
    std::optional<btTransform> rest; // the object's pose in the connected body's object

private:
    Simulation* simulation_ = nullptr;
    std::unique_ptr<btRigidBody> ground_; // stands in for the world
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};
