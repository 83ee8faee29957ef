#pragma once

#include "kits/vehicle/driver_input.h"
#include "kits/vehicle/gearbox.h"
#include "kits/vehicle/vehicle_settings.h"
#include "kits/vehicle/vehicle_wheel.h"

class VehicleDamage;

enum class Axle { Front, Rear };

// A car: one rigid body on four sprung wheels, with arcade handling. Left alone it holds its brakes and falls
// asleep, and then costs next to nothing.
class Vehicle final : public Component {
public:
    enum Corner { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

    Ref<RigidBody> body; // on the same object
    std::array<Ref<VehicleWheel>, 4> wheels;
    Ref<VehicleDamage> damage;

    float topSpeed = 130;     // km/h
    float engineTorque = 220; // N m at most
    float brakeTorque = 800;  // N m on each wheel

    bool controlled = false; // It follows the player's controls.
    bool engineRunning = false;

    float Speed() const; // km/h, whichever way it goes
    // The pedal that drives it, which in reverse is the brake: 0 to 1.
    float ThrottleInput() const { return gearbox_.InReverse() ? input_.brake : input_.gas; }
    // Eased, from -1 to 1.
    float SteerInput() const { return steer_; }
    int Gear() const { return gearbox_.Gear(); }
    float Revs() const { return engineRunning ? gearbox_.Revs() : 0; }
    // Degrees by which the nose points to the right of where it is going.
    float SlideAngle() const;
    // The mean of the two rear wheels', without its sign.
    float RearSidewaysSlip() const;

    void SetCamber(Axle axle, float degrees);
    void SetSuspensionDistance(Axle axle, float metres);
    // Every dent and every loose part.
    void Repair();
    // To stand still there.
    void Teleport(const Pose& pose);

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    float ForwardSpeed() const { return glm::dot(body->Velocity(), object->Forward()); }
    float Wheelbase() const;
    void ChooseDirection();
    float SteerAngle(const Handling& handling) const;
    float BrakeShare() const;
    void StepWheels(const Handling& handling);
    void SteadySlide(const Handling& handling);
    bool Settled();

    DriverInput input_;
    Gearbox gearbox_;
    float steer_ = 0;
    float lastSlide_ = 0;
    float stillFor_ = 0; // seconds
};
