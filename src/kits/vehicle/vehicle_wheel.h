#pragma once

#include "engine/physics/physics.h"

// A spring on a ray, and the tyre at its end. Its object is a child of the vehicle's, where the wheel's
// middle is at rest. While that object is inactive, the wheel is missing.
class VehicleWheel final : public Component {
public:
    static constexpr float kStockSuspension = 0.2f;

    // What the vehicle asks of it in one step.
    struct Demand {
        float sprungMass;        // kg
        float steer;             // degrees
        float drive, brake;      // N m; the brake's is never negative
        float grip, slidingGrip; // as in Handling
        bool locked;
    };

    float radius = 0.33f, width = 0.22f;
    // What the wheel's model hangs on: a sibling, which is steered, tilted, spun and sprung.
    Ref<Object> hub;

    // Degrees; below zero, the top leans in.
    float Camber() const { return camber_; }
    void SetCamber(float degrees);
    // Metres of travel. The body stands higher by as much as this is more than stock.
    float SuspensionDistance() const { return suspension_; }
    void SetSuspensionDistance(float metres);

    bool Grounded() const { return grounded_; }
    Vec3 ContactPoint() const { return contact_; }
    Vec3 ContactNormal() const { return normal_; }
    // The sine of the angle between where it points and where it goes; positive when sliding to the right.
    float SidewaysSlip() const { return sidewaysSlip_; }
    // From 0 to 1: how hard it is scrubbing, by sliding, spinning or being locked.
    float Skid() const { return skid_; }

    // For the vehicle
    void Step(RigidBody& body, const Demand& demand);
    void Show(float delta);

private:
    void OnEnable() override { Disturb(); }
    void OnDisable() override;
    void Disturb();
    void Lift();
    const RayHit* FindGround(RigidBody& body, const Ray& ray, float reach);
    float SpringForce(float length, float closingSpeed, float mass) const;
    Vec2 TyreForce(Vec2 velocity, float load, const Demand& demand);

    float camber_ = 0, suspension_ = kStockSuspension;
    bool grounded_ = false;
    Vec3 contact_, normal_ = kUp;
    float sidewaysSlip_ = 0, skid_ = 0;
    float rise_ = 0, shownRise_ = 0;             // of the hub from its rest
    float steer_ = 0, rolling_ = 0, turned_ = 0; // degrees; m/s at the tread; degrees
    std::vector<RayHit> hits_;
};
