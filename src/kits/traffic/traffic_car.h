#pragma once

#include "engine/physics/physics.h"
#include "kits/traffic/route.h"

// Drives the kinematic body on its object round a route. It slows for bends, and stops for any body that is
// on the route ahead. Behind one that stands and is not traffic, it waits a moment, then pulls out beside it
// when that side is clear, and back in once past.
class TrafficCar final : public Component {
public:
    TrafficCar(Route route, float startAt) : route_(std::move(route)), distance_(startAt) {}

    float cruisingSpeed = 10; // m/s
    float passingSide = -3;   // m to the right of the route, where it goes round what stands in its way
    float length = 4.5f, wheelRadius = 0.33f;
    std::vector<Ref<Object>> wheels; // turned about their x

    float Speed() const { return speed_; }
    bool Passing() const { return passUntil_ > travelled_; }

private:
    void OnInit() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    Pose PoseAt(float distance, float aside) const;
    // Where it drives: beside the route while it passes, and on it otherwise.
    float Lane() const { return Passing() ? passingSide : 0; }
    float SafeSpeed();
    // Whether a body is there, and whether that body stands still and is not traffic.
    bool Occupied(const Pose& place, bool* standing = nullptr);
    void ThinkOfPassing(bool standing);
    bool ClearBetween(float from, float to, float aside);
    void Steer();

    Route route_;
    Ref<RigidBody> body_;
    float distance_;
    float speed_ = 0, wantedSpeed_ = 0;
    float aside_ = 0, sideSpeed_ = 0; // m and m/s, to the right of the route
    float waitedBehind_ = 0;          // s, behind something that stands
    float travelled_ = 0;             // m, unlike the distance along the route never wrapped
    float passUntil_ = 0;             // what it will have travelled when it pulls back in
    int stepsToNextLook_ = 0;
    float wheelAngle_ = 0;
    std::vector<Ref<Collider>> found_;
};
