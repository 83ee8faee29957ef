#pragma once

#include "engine/physics/physics.h"
#include "kits/traffic/route.h"

// Drives the kinematic body on its object round a route. It slows for bends, and stops for any body that is
// on the route ahead.
class TrafficCar final : public Component {
public:
    TrafficCar(Route route, float startAt) : route_(std::move(route)), distance_(startAt) {}

    float cruisingSpeed = 10; // m/s
    float length = 4.5f, wheelRadius = 0.33f;
    std::vector<Ref<Object>> wheels; // turned about their x

    float Speed() const { return speed_; }

private:
    void OnInit() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    Pose PoseAt(float distance) const;
    float SafeSpeed();
    bool Occupied(const Pose& place);

    Route route_;
    Ref<RigidBody> body_;
    float distance_;
    float speed_ = 0, wantedSpeed_ = 0;
    int stepsToNextLook_ = 0;
    float wheelAngle_ = 0;
    std::vector<Ref<Collider>> found_;
};
