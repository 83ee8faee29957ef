#pragma once

#include "engine/input/controls.h"
#include "engine/physics/rigid_body.h"

// Spins the body on its object about the vertical with the axis "Horizontal", up to a limit.
class CarRot final : public Component {
public:
    float rotationSpeed = 10;
    float maxRotationAngle = 30;
    float currentRotationAngle = 0; // The body gains a radian a second for each unit of this.

    void OnStart() override { rb_ = object->Get<RigidBody>(); }
    void OnPhysicsStep() override {
        const float wanted =
            currentRotationAngle + Controls::Axis("Horizontal") * rotationSpeed * Time::kPhysicsStep;
        const float angle = Clamp(wanted, -maxRotationAngle, maxRotationAngle);
        rb_->AddTorque(kUp * (angle - currentRotationAngle), ForceMode::VelocityChange);
        currentRotationAngle = angle;
    }

private:
    Ref<RigidBody> rb_;
};
