#pragma once

#include "kits/vehicle/vehicle.h"

// Keeps its object behind a vehicle and on this side of any wall. The player can swing it round with the look
// pad or the right stick; it swings back once the vehicle moves on.
class ChaseCamera final : public Component {
public:
    float height = 2.3f;       // m above the vehicle's origin
    float distance = 6;        // m behind it
    Vec2 orbitSpeed{250, 150}; // thousandths of a degree for each unit of the look pad's axes

    Ref<Vehicle> Target() const { return target_; }
    // It jumps into place behind the new one. None leaves it where it is.
    void SetTarget(Ref<Vehicle> target);

private:
    void OnEnable() override { placed_ = false; }
    void OnAfterFrame() override;
    void Orbit();
    float WantedHeading() const;
    Vec3 ClearOfWalls(Vec3 pivot, Vec3 wanted);

    Ref<Vehicle> target_;
    bool placed_ = false;
    Vec3 anchor_; // the vehicle's position, with its bouncing smoothed away
    float heading_ = 0;
    Vec2 orbit_; // degrees round and down
    float untouchedFor_ = 0;
    float rush_ = 0; // 0 to 1, by speed
    std::vector<RayHit> hits_;
};
