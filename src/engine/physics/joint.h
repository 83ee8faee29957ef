#pragma once

#include <array>

#include "engine/physics/rigid_body.h"

struct JointProxy;

// How far a joint lets its body go along or about one axis, in metres or degrees from where it was connected.
struct JointMotion {
    float low = 0, high = 0;

    static constexpr JointMotion Locked() { return {}; }
    static constexpr JointMotion Limited(float low, float high) { return {low, high}; }
    static constexpr JointMotion Free() { return {1, -1}; }
    bool operator==(const JointMotion&) const = default;
};

struct JointSettings {
    // In the object's space: the pivot, and the joint's x and y.
    Vec3 anchor;
    Vec3 axis = kRight, secondaryAxis = kUp;
    // By the joint's x, y and z; all locked at first. Angles count as in AngleAxis. Keep the one about y
    // within 80.
    std::array<JointMotion, 3> linear, angular;
    bool bodiesCollide = false;

    static JointSettings Hinge(Vec3 anchor, Vec3 axis, JointMotion swing = JointMotion::Free()) {
        return {.anchor = anchor, .axis = axis, .angular = {swing}};
    }
};

// Ties the body on its object to another body, or to the world. Their poses at its first physics step are its
// rest pose. It holds while it and both bodies are running.
class Joint final : public Component {
public:
    explicit Joint(Ref<RigidBody> connected = {}, JointSettings settings = {});
    ~Joint() override;

    Ref<RigidBody> Connected() const { return connected_; }
    // Takes a new rest pose.
    void Connect(Ref<RigidBody> connected);
    const JointSettings& Settings() const { return settings_; }
    // Keeps the rest pose.
    void SetSettings(const JointSettings& settings);
    // Degrees about the joint's x from the rest pose.
    float HingeAngle() const;

    int ExecutionOrder() const override { return kEngineOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<JointProxy> proxy_;
    Ref<RigidBody> connected_;
    JointSettings settings_;
};
