#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Trekline::Extras {

// A trigger that pushes the player: once on entering, or for as long as they stay.
class AddForcePlatform final : public Component, public TriggerListener {
public:
    ForceMode mode = ForceMode::Force;
    Vec3 force; // in this object's space
    bool continuous = false;
    float smoothSpeed = 1;       // share of the full force gained in a second
    bool matchDirection = false; // Only a player who already moves the force's way is pushed.
    float matchMaxAngle = 80;
    Event<> OnAddForce;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    bool Matches(const RigidBody& body) const;
    void Rest();
    void Push(RigidBody& body, float share);

    float currentSpeed_ = 0;
    bool eventFlag_ = false;
};

} // namespace Trekline::Extras
