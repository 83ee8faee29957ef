#pragma once

#include <optional>

#include "engine/scene/object.h"

struct BodyProxy;

enum class ForceMode {
    Force,          // N, for one step
    Acceleration,   // m/s², for one step
    Impulse,        // N s
    VelocityChange, // m/s
};

// Has physics move its object, with the colliders at and under it. Moving the object by hand teleports the
// body. In a physics step the object has its true pose; in the rest of the frame, one between the last two
// steps.
class RigidBody final : public Component {
public:
    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float drag = 0, angularDrag = 0.05f; // share of the speed lost in a second
    float maxAngularSpeed = 20;          // radians a second
    bool interpolate = true;
    bool continuous = false; // It does not pass through thin, fixed things, however fast it is.

    float Mass() const { return mass_; }
    void SetMass(float mass);
    // A kinematic body pushes others, and is itself moved only by hand. It never collides with a body above
    // it.
    bool Kinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return gravity_; }
    void SetUseGravity(bool use);
    // Along and about the world's axes.
    void Freeze(glm::bvec3 position, glm::bvec3 rotation);
    void FreezeRotation() { Freeze(frozenPosition_, glm::bvec3(true)); }

    // In metres along the object's axes. Unless it is set, it is the middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(std::optional<Vec3> center);
    Vec3 WorldCenterOfMass() const;
    // kg m² about the object's axes. Unless it is set, it follows from the colliders.
    Vec3 Inertia() const;
    void SetInertia(std::optional<Vec3> inertia);

    Vec3 Velocity() const;
    Vec3 AngularVelocity() const; // radians a second
    Vec3 VelocityAt(Vec3 point) const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    // In world space. Whatever the mode, they take effect in the next simulation, and Velocity() shows them
    // after it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // A kinematic body travels there in the next step, taking along what lies on it. Any other is teleported.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool Sleeping() const;
    // It stops, and rests until something disturbs it.
    void Sleep();
    void Wake();

    int ExecutionOrder() const override { return kEngineOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnMoved() override;
    void OnReparented() override;

private:
    friend struct BodyProxy;

    // The proxy, brought up to date with the object and its colliders.
    BodyProxy& Current() const;

    std::unique_ptr<BodyProxy> proxy_;
    float mass_;
    bool kinematic_ = false, gravity_ = true;
    glm::bvec3 frozenPosition_{false}, frozenRotation_{false};
    std::optional<Vec3> centerOfMass_, inertia_;
};
