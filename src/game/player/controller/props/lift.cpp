/*
 * Go only raises a flag; each physics step then advances the trip's own clock and places the
 * kinematic body along the offset with MovingPlatform's easing.
 */
#include "game/player/controller/props/lift.h"

#include "engine/physics/rigid_body.h"
#include "game/player/controller/props/moving_platform.h"

namespace Trekline::Extras {

// An offset of 3 m at 2 m/s gives 3 s. Without speed it is 0, so a trip ends on its first step.
float Lift::RoundTrip() const { return speed > 0 ? 2 * glm::length(moveOffset) / speed : 0; }

void Lift::OnStart() {
    rb_ = object->Get<RigidBody>();
    rb_->SetUseGravity(false);
    rb_->SetKinematic(true);
    startPosition_ = object->Position();
}

void Lift::OnPhysicsStep() {
    if (!running_) return;
    elapsed_ += Time::kPhysicsStep;
    if (elapsed_ >= RoundTrip()) {
        running_ = false;
        elapsed_ = 0;
        return rb_->MovePosition(startPosition_);
    }
    rb_->MovePosition(startPosition_ + moveOffset * MovingPlatform::Travel(elapsed_, RoundTrip() / 2));
}

} // namespace Trekline::Extras
